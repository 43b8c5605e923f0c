#include "katalog/austausch/uebernahme.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "katalog/austausch/ausgabefrage.hpp"
#include "katalog/austausch/leximvermerk.hpp"
#include "text/text.hpp"

namespace lexim {

namespace {

constexpr std::size_t mindestens_antworten = 3;
constexpr std::size_t hoechstens_antworten = 6;
constexpr std::size_t hoechstens_richtige = 3;

std::string anzahl(std::size_t n, const char* einzahl, const char* mehrzahl) {
    return std::to_string(n) + " " + (n == 1 ? einzahl : mehrzahl);
}

// Stores a text into its field (line breaks as CR LF) and notes a cut; true when every character has a place in
// code page 1252. The text is cut before it is converted, so that a text of megabytes is never copied.
bool text_setzen(Aufgabensatz& satz, Aufgabensatz::Feld feld, const std::string& text, const std::string& wer,
                 std::vector<std::string>& aenderungen) {
    const std::size_t breite = Aufgabensatz::lagen[feld].breite;
    // Each line break takes two characters in the field.
    const std::size_t zeichen = zeichenzahl(text) + static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    const bool gekuerzt = zeichen > breite;
    std::string wert;
    for (char c : gekuerzt ? zeichen_links(text, breite) : text) {
        if (c == '\n') wert += '\r';
        wert += c;
    }
    if (gekuerzt) {
        wert = zeichen_links(wert, breite);
        while (!wert.empty() && (wert.back() == ' ' || wert.back() == '\r' || wert.back() == '\n')) wert.pop_back();
        aenderungen.push_back(wer + " auf " + std::to_string(breite) + " Zeichen gekürzt");
    }
    const std::string bytes = utf8_nach_cp1252(wert);
    satz.setzen_roh(feld, bytes);
    return cp1252_nach_utf8(bytes) == wert;
}

// The shares of the grade Moodle offers for an answer, in percent (and their negatives).
constexpr std::array<double, 21> moodle_gewichte = {100.0,    90.0, 83.33333, 80.0, 75.0,     70.0,     66.66667,
                                                    60.0,     50.0, 40.0,     33.33333, 30.0, 25.0, 20.0,
                                                    16.66667, 14.28571, 12.5, 11.11111, 10.0, 5.0,  0.0};
constexpr double gewichtstoleranz = 0.001;  // Moodle's 0.00001 of a fraction, in percent

// "33,33333 %": a share as a German text names it.
std::string prozenttext(double prozent) {
    std::string text = bruchteil_text(prozent);
    for (char& c : text) {
        if (c == '.') c = ',';
    }
    return text + " %";
}

void ohne_hinweis(Aufgabensatz& satz) {
    for (const auto feld :
         {Aufgabensatz::zusatz1, Aufgabensatz::hilfenr, Aufgabensatz::zusatz2, Aufgabensatz::zusatz3}) {
        satz.setzen_roh(feld, "");
    }
    satz.setzen_roh(Aufgabensatz::ohnehinweis, "X");
}

}  // namespace

std::string antwortbuchstabe(std::size_t index) {
    // A question of a file may have more answers than the alphabet has letters: those are named by number.
    if (index >= 26) return std::to_string(index + 1);
    return std::string(1, static_cast<char>('A' + index));
}

bool moodle_gewicht(double prozent) {
    for (const double wert : moodle_gewichte) {
        if (std::fabs(std::fabs(prozent) - wert) < gewichtstoleranz) return true;
    }
    return false;
}

void schluessel_festlegen(Fremdfrage& frage) {
    bool gewichtet = false;
    bool volle_punkte = false;
    for (const Fremdantwort& antwort : frage.antworten) {
        if (!antwort.prozent) continue;
        gewichtet = true;
        volle_punkte |= *antwort.prozent > 100.0 - gewichtstoleranz;
    }
    if (!gewichtet) return;
    for (std::size_t i = 0; i < frage.antworten.size(); ++i) {
        Fremdantwort& antwort = frage.antworten[i];
        const double prozent = antwort.prozent.value_or(0.0);
        const bool positiv = prozent > gewichtstoleranz;
        antwort.richtig = volle_punkte ? prozent > 100.0 - gewichtstoleranz : positiv;
        if (positiv && !antwort.richtig) {
            frage.aenderungen.push_back("Antwort " + antwortbuchstabe(i) + " mit " + prozenttext(prozent) +
                                        " als falsch übernommen (richtig ist nur, was die volle Punktzahl gibt)");
        }
        if (antwort.prozent && !moodle_gewicht(prozent)) {
            frage.hinweise.push_back("Moodle nimmt die Bewertung " + prozenttext(prozent) + " von Antwort " +
                                     antwortbuchstabe(i) + " nicht an (nur Werte wie 50 %, 33,33333 %, 25 %)");
        }
    }
}

std::optional<std::string> zahlen_hindernis(std::size_t antworten, std::size_t richtige) {
    if (antworten > hoechstens_antworten) {
        return anzahl(antworten, "Antwort", "Antworten") + ", höchstens " + std::to_string(hoechstens_antworten);
    }
    if (antworten < mindestens_antworten) {
        return anzahl(antworten, "Antwort", "Antworten") + ", mindestens " + std::to_string(mindestens_antworten);
    }
    if (richtige == 0) return "keine richtige Antwort";
    if (richtige > hoechstens_richtige) {
        return std::to_string(richtige) + " richtige Antworten, höchstens " + std::to_string(hoechstens_richtige);
    }
    return std::nullopt;
}

Uebernahme uebernehmen(const Fremdfrage& frage) {
    Uebernahme ergebnis;
    if (frage.typ != "multichoice") {
        ergebnis.grund =
            "Fragetyp " + (frage.typ.empty() ? std::string("(ohne Namen)") : frage.typ) + " wird nicht übernommen";
        return ergebnis;
    }
    if (frage.hindernis) {
        ergebnis.grund = *frage.hindernis;
        return ergebnis;
    }
    // An empty answer is a slip of the pen (a blank line in the editor of the platform): it is left out.
    std::vector<const Fremdantwort*> antworten;
    std::vector<std::string> weggelassen;
    std::size_t richtige = 0;
    for (std::size_t i = 0; i < frage.antworten.size(); ++i) {
        const Fremdantwort& antwort = frage.antworten[i];
        if (antwort.text.empty()) {
            weggelassen.push_back("leere Antwort " + antwortbuchstabe(i) + " weggelassen" +
                                  (antwort.richtig ? " (sie war als richtig markiert)" : ""));
            continue;
        }
        antworten.push_back(&antwort);
        richtige += antwort.richtig ? 1 : 0;
    }
    if (const auto hindernis = zahlen_hindernis(antworten.size(), richtige)) {
        ergebnis.grund = *hindernis;
        if (!weggelassen.empty()) ergebnis.grund += " (ohne die leeren)";
        return ergebnis;
    }
    if (frage.text.empty()) {
        ergebnis.grund = "Fragetext ist leer";
        return ergebnis;
    }

    Aufgabensatz satz;
    ergebnis.aenderungen = frage.aenderungen;
    ergebnis.aenderungen.insert(ergebnis.aenderungen.end(), weggelassen.begin(), weggelassen.end());
    bool darstellbar = text_setzen(satz, Aufgabensatz::fragetext, frage.text, "Text", ergebnis.aenderungen);
    std::string richtig;
    for (std::size_t i = 0; i < antworten.size(); ++i) {
        const auto feld = static_cast<Aufgabensatz::Feld>(Aufgabensatz::antworta + static_cast<int>(i));
        darstellbar &= text_setzen(satz, feld, antworten[i]->text, "Antwort " + antwortbuchstabe(i),
                                   ergebnis.aenderungen);
        if (antworten[i]->richtig) richtig += antwortbuchstabe(i);
    }
    if (!darstellbar) ergebnis.aenderungen.emplace_back("Zeichen außerhalb der Codepage 1252 durch ? ersetzt");
    satz.setzen_roh(Aufgabensatz::richtig, richtig);
    if (!frage.vermerk || !leximvermerk_anwenden(*frage.vermerk, satz)) {
        if (frage.vermerk) ergebnis.aenderungen.emplace_back("LEXIM-Vermerk nicht lesbar, ohne Hinweis übernommen");
        ohne_hinweis(satz);
    }
    ergebnis.satz = satz;
    return ergebnis;
}

}  // namespace lexim
