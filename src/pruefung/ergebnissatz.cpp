#include "pruefung/ergebnissatz.hpp"

#include <cstdio>

#include "text/text.hpp"

namespace lexim {

namespace {

struct Feldlage {
    std::string Ergebnissatz::*feld;
    std::size_t anfang;
    std::size_t breite;
};

constexpr std::array<Feldlage, 7> feldlagen = {{
    {&Ergebnissatz::name, 2, Ergebnissatz::namensbreite},
    {&Ergebnissatz::datum, 14, Ergebnissatz::datumsbreite},
    {&Ergebnissatz::thema, 22, Ergebnissatz::themenbreite},
    {&Ergebnissatz::fragen, 52, Ergebnissatz::zahlenbreite},
    {&Ergebnissatz::moeglich, 55, Ergebnissatz::zahlenbreite},
    {&Ergebnissatz::erreicht, 58, Ergebnissatz::zahlenbreite},
    {&Ergebnissatz::note, 61, Ergebnissatz::notenbreite},
}};

}  // namespace

std::string Ergebnissatz::bytes() const {
    std::string satz(laenge, ' ');
    const auto wert = static_cast<std::uint16_t>(nummer);
    satz[0] = static_cast<char>(wert & 0xFF);
    satz[1] = static_cast<char>(wert >> 8);
    for (const Feldlage& lage : feldlagen) {
        const std::string text = utf8_nach_cp1252(this->*lage.feld).substr(0, lage.breite);
        satz.replace(lage.anfang, text.size(), text);
    }
    return satz;
}

Ergebnissatz Ergebnissatz::aus_bytes(std::string_view bytes) {
    std::string satz(bytes.substr(0, laenge));
    satz.resize(laenge, ' ');
    Ergebnissatz ergebnis;
    const auto wert =
        static_cast<std::uint16_t>(static_cast<unsigned char>(satz[0]) | static_cast<unsigned char>(satz[1]) << 8);
    ergebnis.nummer = static_cast<std::int16_t>(wert);
    for (const Feldlage& lage : feldlagen) {
        ergebnis.*lage.feld = cp1252_nach_utf8(std::string_view(satz).substr(lage.anfang, lage.breite));
    }
    return ergebnis;
}

std::array<std::string, 7> Ergebnissatz::werte() const {
    return {trimmen(name),     trimmen(datum),    trimmen(thema), trimmen(fragen),
            trimmen(moeglich), trimmen(erreicht), trimmen(note)};
}

std::string zahlfeld(int zahl, std::size_t breite, Pruefungsform form) {
    const std::string mit_blank = zahl_text(zahl);
    if (form == Pruefungsform::eins && mit_blank.size() <= breite) return mit_blank;
    return trimmen(mit_blank);
}

std::string datum_text(const Tagesdatum& datum) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d.%02d.%02d", datum.tag % 100, datum.monat % 100, datum.jahr % 100);
    return text;
}

Ergebnissatz ergebnissatz_bilden(Pruefungsform form, const std::string& name, const std::string& datum,
                                 const Ergebniswerte& werte) {
    Ergebnissatz satz;
    satz.name = name;
    satz.datum = datum;
    satz.thema = werte.thema;
    satz.fragen = zahlfeld(werte.anzfragen, Ergebnissatz::zahlenbreite, form);
    satz.moeglich = zahlfeld(werte.maxpunkte, Ergebnissatz::zahlenbreite, form);
    satz.erreicht = zahlfeld(werte.punkte, Ergebnissatz::zahlenbreite, form);
    satz.note = zahlfeld(werte.note, Ergebnissatz::notenbreite, form);
    return satz;
}

}  // namespace lexim
