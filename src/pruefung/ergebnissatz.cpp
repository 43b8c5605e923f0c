#include "pruefung/ergebnissatz.hpp"

#include <cstdio>
#include <optional>
#include <string_view>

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

namespace {

// A text field as the trainer writes it: no control character, no byte that code page 1252 leaves undefined
// (read as U+FFFD).
bool text_lesbar(std::string_view text) {
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F) return false;
    }
    return text.find("\xEF\xBF\xBD") == std::string_view::npos;
}

// A whole number of at most three digits, with a sign where it is negative.
std::optional<int> ganzzahl(std::string_view text) {
    const bool negativ = !text.empty() && text.front() == '-';
    if (negativ) text.remove_prefix(1);
    if (text.empty() || text.size() > 3 || text.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    const int wert = std::stoi(std::string(text));
    return negativ ? -wert : wert;
}

bool datum_lesbar(std::string_view datum) {
    if (datum.size() != 8 || datum[2] != '.' || datum[5] != '.') return false;
    const auto tag = ganzzahl(datum.substr(0, 2));
    const auto monat = ganzzahl(datum.substr(3, 2));
    const auto jahr = ganzzahl(datum.substr(6, 2));
    return tag && monat && jahr && *tag >= 1 && *tag <= 31 && *monat >= 1 && *monat <= 12 && *jahr >= 0;
}

}  // namespace

bool ergebnis_lesbar(const Ergebnissatz& satz) {
    const auto werte = satz.werte();
    if (!text_lesbar(werte[0]) || !text_lesbar(werte[2]) || !datum_lesbar(werte[1])) return false;
    const auto fragen = ganzzahl(werte[3]);
    const auto moeglich = ganzzahl(werte[4]);
    const auto erreicht = ganzzahl(werte[5]);
    const auto note = ganzzahl(werte[6]);
    return fragen && moeglich && erreicht && note && *fragen >= 0 && *moeglich >= 0 && *erreicht <= *moeglich &&
           *note >= 1 && *note <= 6;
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
