#include "katalog/austausch/ausgabefrage.hpp"

#include <cstdio>

#include "katalog/austausch/leximvermerk.hpp"
#include "katalog/austausch/uebernahme.hpp"
#include "text/text.hpp"

namespace lexim {

namespace {

// A field's text with "\n" for its line breaks, without blanks and line breaks at its ends; true in
// `steuerzeichen` when another control character became a blank. A field of nothing but control characters
// becomes empty, as it reads back.
std::string austauschtext(const std::string& feld, bool& steuerzeichen) {
    std::string text;
    for (std::size_t i = 0; i < feld.size(); ++i) {
        const char c = feld[i];
        const auto b = static_cast<unsigned char>(c);
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < feld.size() && feld[i + 1] == '\n') ++i;
            text += '\n';
        } else if (b < 0x20 || b == 0x7F) {
            text += ' ';
            steuerzeichen = true;
        } else {
            text += c;
        }
    }
    return std::string(ohne_leerraum(text));
}

}  // namespace

std::size_t richtige_antworten(const Fremdfrage& frage) {
    std::size_t richtige = 0;
    for (const Fremdantwort& antwort : frage.antworten) richtige += antwort.richtig ? 1 : 0;
    return richtige;
}

double bruchteil(const Fremdfrage& frage, const Fremdantwort& antwort) {
    const std::size_t richtige = richtige_antworten(frage);
    if (richtige == 0) return 0.0;
    const double anteil = 100.0 / static_cast<double>(richtige);
    if (antwort.richtig) return anteil;
    return richtige == 1 ? 0.0 : -anteil;
}

std::string bruchteil_text(double prozent) {
    char puffer[32];
    std::snprintf(puffer, sizeof puffer, "%.5f", prozent);
    std::string text = puffer;
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    if (text == "-0") text = "0";
    return text;
}

Ausgabe ausgabefrage(const Aufgabensatz& satz, std::size_t nummer, const std::string& titel) {
    Ausgabe ergebnis;
    Fremdfrage frage;
    frage.nummer = nummer;
    frage.titel = titel;
    bool steuerzeichen = false;
    frage.text = austauschtext(satz.feld(Aufgabensatz::fragetext), steuerzeichen);

    const std::string richtig = satz.feld(Aufgabensatz::richtig);
    std::size_t benannt = 0;
    for (std::size_t i = 0; i < 6; ++i) {
        const std::string text = austauschtext(satz.antwort(static_cast<int>(i)), steuerzeichen);
        if (text.empty()) continue;
        const bool ist_richtig = richtig.find(antwortbuchstabe(i)) != std::string::npos;
        benannt += ist_richtig ? 1 : 0;
        frage.antworten.push_back({text, ist_richtig, std::nullopt});
    }
    if (frage.text.empty()) {
        ergebnis.grund = "Fragetext ist leer";
        return ergebnis;
    }
    if (benannt != richtig.size()) {
        ergebnis.grund = "Feld richtig \xE2\x80\x9E" + richtig + "\xE2\x80\x9C nennt nicht nur vorhandene Antworten";
        return ergebnis;
    }
    if (const auto hindernis = zahlen_hindernis(frage.antworten.size(), benannt)) {
        ergebnis.grund = *hindernis;
        return ergebnis;
    }
    if (steuerzeichen) ergebnis.aenderungen.emplace_back("Steuerzeichen durch Leerzeichen ersetzt");
    frage.vermerk = leximvermerk_schreiben(satz);
    ergebnis.frage = std::move(frage);
    return ergebnis;
}

}  // namespace lexim
