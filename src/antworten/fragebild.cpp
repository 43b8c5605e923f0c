#include "antworten/fragebild.hpp"

#include <array>

#include "text/text.hpp"

namespace lexim {

namespace {

struct Lage {
    int oben;
    int hoehe;
};

// Top and height in twips of rows A to F for 3, 4, 5 and 6 rows; 0/0 = hidden, -1 = the designed top of row A.
constexpr std::array<std::array<Lage, 6>, 4> anordnungen = {{
    {{{121, 1335}, {2400, 1335}, {4680, 1335}, {0, 0}, {0, 0}, {0, 0}}},
    {{{121, 1335}, {1680, 1335}, {3240, 1335}, {4800, 1215}, {0, 0}, {0, 0}}},
    {{{121, 1095}, {1320, 1095}, {2520, 1095}, {3720, 1095}, {4920, 1095}, {0, 0}}},
    {{{-1, 981}, {1087, 981}, {2174, 981}, {3261, 981}, {4348, 981}, {5435, 981}}},
}};

}  // namespace

int zeilenzahl(const Aufgabensatz& satz) {
    const bool d = !satz.feld(Aufgabensatz::antwortd).empty();
    const bool e = !satz.feld(Aufgabensatz::antworte).empty();
    const bool f = !satz.feld(Aufgabensatz::antwortf).empty();
    if (!d && !e) return 3;
    if (!e) return 4;
    if (!f) return 5;
    return 6;
}

Zeilenlage zeilenlage(int zeilen, int zeile, int oben_a) {
    if (zeilen < 3 || zeilen > 6 || zeile < 0 || zeile >= zeilen) return {};
    const Lage lage = anordnungen[static_cast<std::size_t>(zeilen - 3)][static_cast<std::size_t>(zeile)];
    return {true, lage.oben < 0 ? oben_a : lage.oben, lage.hoehe};
}

std::vector<std::string> buchstaben(std::string_view text) {
    std::vector<std::string> ergebnis;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t laenge = 1;
        while (i + laenge < text.size() && (static_cast<unsigned char>(text[i + laenge]) & 0xC0) == 0x80) ++laenge;
        ergebnis.emplace_back(text.substr(i, laenge));
        i += laenge;
    }
    return ergebnis;
}

std::string zeilenbuchstabe(int zeile) { return std::string(1, static_cast<char>('A' + zeile)); }

int zeile_von(std::string_view buchstabe) {
    if (buchstabe.size() != 1 || buchstabe[0] < 'A' || buchstabe[0] > 'F') return -1;
    return buchstabe[0] - 'A';
}

std::optional<std::string> auswertungszeile(const std::string& loesungsbuchstaben, int treffer) {
    const auto c = buchstaben(loesungsbuchstaben);
    std::string richtig;
    switch (c.size()) {
        case 1: richtig = c[0]; break;
        case 2: richtig = c[0] + " und " + c[1]; break;
        case 3: richtig = c[0] + ", " + c[1] + " und " + c[2]; break;
        default: return std::nullopt;
    }
    return " Richtig ist " + richtig + " = " + zahl_text(treffer) + " Zähler ";
}

}  // namespace lexim
