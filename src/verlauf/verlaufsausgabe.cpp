#include "verlauf/verlaufsausgabe.hpp"

#include <string_view>

namespace lexim {

namespace {

constexpr std::string_view bom = "\xEF\xBB\xBF";

// A field as the format needs it. CSV: quoted when it holds the separator, a quote or a line break, with its
// quotes doubled. Text: a tab or line break would break the line format and is shown as a blank.
std::string feld(const std::string& wert, Verlaufsformat format) {
    if (format == Verlaufsformat::text) {
        std::string ohne = wert;
        for (char& c : ohne) {
            if (c == '\t' || c == '\r' || c == '\n') c = ' ';
        }
        return ohne;
    }
    if (wert.find_first_of(";\"\r\n") == std::string::npos) return wert;
    std::string zitiert = "\"";
    for (char c : wert) {
        if (c == '"') zitiert += '"';
        zitiert += c;
    }
    return zitiert + "\"";
}

void zeile(const std::vector<std::string>& felder, Verlaufsformat format, std::ostream& aus) {
    const char* trenner = format == Verlaufsformat::csv ? ";" : "\t";
    for (std::size_t i = 0; i < felder.size(); ++i) aus << (i > 0 ? trenner : "") << feld(felder[i], format);
    aus << (format == Verlaufsformat::csv ? "\r\n" : "\n");
}

void anfang(Verlaufsformat format, std::ostream& aus) {
    if (format == Verlaufsformat::csv) aus << bom;
}

// "1997-03-05T14:03:22" as spreadsheet programs take it for a date and time: "1997-03-05 14:03:22".
std::string zeit_text(std::string zeit) {
    if (zeit.size() > 10 && zeit[10] == 'T') zeit[10] = ' ';
    return zeit;
}

std::string zahl(const std::optional<int>& wert) { return wert ? std::to_string(*wert) : std::string(); }

}  // namespace

std::string artname_deutsch(const std::string& art) {
    if (art == "pruefung1") return "Prüfen 1";
    if (art == "pruefung2") return "Prüfen 2";
    if (art == "uebung") return "Übung";
    return art;
}

std::string anteil_text(int erreicht, int moeglich) {
    if (moeglich <= 0 || erreicht < 0) return {};
    // Tenths of a percent, rounded half up, in whole numbers: no locale can change the decimal sign.
    const long long zehntel = (1000LL * erreicht + moeglich / 2) / moeglich;
    return std::to_string(zehntel / 10) + "," + std::to_string(zehntel % 10);
}

void sitzungen_ausgeben(const std::vector<Sitzungszeile>& sitzungen, Verlaufsformat format, std::ostream& aus) {
    anfang(format, aus);
    zeile({"Nr", "Art", "Thema", "Katalog", "Ausgabe", "Beginn", "Ende", "Fragen", "Sekunden je Frage",
           "Mögliche Punkte", "Erreichte Punkte", "Anteil in %", "Note", "Name", "Ausgang"},
          format, aus);
    for (const Sitzungszeile& s : sitzungen) {
        zeile({std::to_string(s.nummer), artname_deutsch(s.art), s.thema, s.datei, s.ausgabe, zeit_text(s.beginn),
               zeit_text(s.ende), std::to_string(s.fragen), std::to_string(s.sekunden), std::to_string(s.moeglich),
               zahl(s.erreicht), s.erreicht ? anteil_text(*s.erreicht, s.moeglich) : std::string(), zahl(s.note),
               s.name, s.ausgang},
              format, aus);
    }
    aus.flush();
}

void fragen_ausgeben(const std::vector<Fragezeile>& fragen, Verlaufsformat format, std::ostream& aus) {
    anfang(format, aus);
    zeile(
        {"Sitzung", "Art", "Thema", "Katalog", "Position", "Schlüssel", "Richtig", "Antwort", "Punkte", "Beantwortet"},
        format, aus);
    for (const Fragezeile& f : fragen) {
        zeile({std::to_string(f.sitzung), artname_deutsch(f.art), f.thema, f.datei, std::to_string(f.position),
               f.schluessel, f.richtig, f.status, std::to_string(f.punkte), zeit_text(f.beantwortet_um)},
              format, aus);
    }
    aus.flush();
}

}  // namespace lexim
