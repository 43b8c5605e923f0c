#include "katalog/austausch/uebernahme.hpp"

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

// Stores a text into its field and notes a cut; true when every character has a place in code page 1252.
bool text_setzen(Aufgabensatz& satz, Aufgabensatz::Feld feld, const std::string& text, const std::string& wer,
                 std::vector<std::string>& aenderungen) {
    std::string wert;
    for (char c : text) {
        if (c == '\n') wert += '\r';
        wert += c;
    }
    const std::size_t breite = Aufgabensatz::lagen[feld].breite;
    if (zeichenzahl(wert) > breite) {
        wert = zeichen_links(wert, breite);
        while (!wert.empty() && (wert.back() == ' ' || wert.back() == '\r' || wert.back() == '\n')) wert.pop_back();
        aenderungen.push_back(wer + " auf " + std::to_string(breite) + " Zeichen gekürzt");
    }
    const std::string bytes = utf8_nach_cp1252(wert);
    satz.setzen_roh(feld, bytes);
    return cp1252_nach_utf8(bytes) == wert;
}

void ohne_hinweis(Aufgabensatz& satz) {
    for (const auto feld :
         {Aufgabensatz::zusatz1, Aufgabensatz::hilfenr, Aufgabensatz::zusatz2, Aufgabensatz::zusatz3}) {
        satz.setzen_roh(feld, "");
    }
    satz.setzen_roh(Aufgabensatz::ohnehinweis, "X");
}

}  // namespace

std::string antwortbuchstabe(std::size_t index) { return std::string(1, static_cast<char>('A' + index)); }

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
    std::size_t richtige = 0;
    for (const Fremdantwort& antwort : frage.antworten) richtige += antwort.richtig ? 1 : 0;
    if (const auto hindernis = zahlen_hindernis(frage.antworten.size(), richtige)) {
        ergebnis.grund = *hindernis;
        return ergebnis;
    }
    if (frage.text.empty()) {
        ergebnis.grund = "Fragetext ist leer";
        return ergebnis;
    }
    for (std::size_t i = 0; i < frage.antworten.size(); ++i) {
        if (frage.antworten[i].text.empty()) {
            ergebnis.grund = "Antwort " + antwortbuchstabe(i) + " ist leer";
            return ergebnis;
        }
    }

    Aufgabensatz satz;
    ergebnis.aenderungen = frage.aenderungen;
    bool darstellbar = text_setzen(satz, Aufgabensatz::fragetext, frage.text, "Text", ergebnis.aenderungen);
    std::string richtig;
    for (std::size_t i = 0; i < frage.antworten.size(); ++i) {
        const auto feld = static_cast<Aufgabensatz::Feld>(Aufgabensatz::antworta + static_cast<int>(i));
        darstellbar &=
            text_setzen(satz, feld, frage.antworten[i].text, "Antwort " + antwortbuchstabe(i), ergebnis.aenderungen);
        if (frage.antworten[i].richtig) richtig += antwortbuchstabe(i);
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
