#include "verlauf/verlaufsausgabe.hpp"

#include <string_view>

#include "text/text.hpp"

namespace lexim {

namespace {

constexpr std::string_view bom = "\xEF\xBB\xBF";

// A field as the format needs it. A text from the history may hold anything a name was given: a tab or line
// break would break the line format and is shown as a blank, every other control character goes through the
// terminal filter (`ohne_steuerzeichen`, the same for both formats). CSV: a text cell is made safe for
// spreadsheets (`tabellentext`), then quoted when it holds the separator or a quote, with its quotes doubled.
std::string feld(const Zelle& zelle, Verlaufsformat format) {
    if (zelle.zahl) return zelle.wert;
    std::string ohne = zelle.wert;
    for (char& c : ohne) {
        if (c == '\t' || c == '\r' || c == '\n') c = ' ';
    }
    ohne = ohne_steuerzeichen(ohne);
    if (format == Verlaufsformat::text) return ohne;
    const std::string sicher = tabellentext(ohne);
    if (sicher.find_first_of(";\"") == std::string::npos) return sicher;
    std::string zitiert = "\"";
    for (char c : sicher) {
        if (c == '"') zitiert += '"';
        zitiert += c;
    }
    return zitiert + "\"";
}

void zeile(const std::vector<Zelle>& felder, Verlaufsformat format, std::ostream& aus) {
    tabellenzeile(felder, format, aus);
}

void anfang(Verlaufsformat format, std::ostream& aus) { tabellenanfang(format, aus); }

// "1997-03-05T14:03:22" as spreadsheet programs take it for a date and time: "1997-03-05 14:03:22".
std::string zeit_text(std::string zeit) {
    if (zeit.size() > 10 && zeit[10] == 'T') zeit[10] = ' ';
    return zeit;
}

Zelle zahl(const std::optional<int>& wert) { return zahlzelle(wert ? std::to_string(*wert) : std::string()); }
Zelle zahl(long long wert) { return zahlzelle(std::to_string(wert)); }

}  // namespace

Zelle zahlzelle(std::string wert) {
    Zelle zelle(std::move(wert));
    zelle.zahl = true;
    return zelle;
}

void tabellenzeile(const std::vector<Zelle>& felder, Verlaufsformat format, std::ostream& aus) {
    const char* trenner = format == Verlaufsformat::csv ? ";" : "\t";
    for (std::size_t i = 0; i < felder.size(); ++i) aus << (i > 0 ? trenner : "") << feld(felder[i], format);
    aus << (format == Verlaufsformat::csv ? "\r\n" : "\n");
}

void tabellenanfang(Verlaufsformat format, std::ostream& aus) {
    if (format == Verlaufsformat::csv) aus << bom;
}

std::string tabellentext(std::string_view text) {
    // A lone "-" (a question left open) is no formula in any spreadsheet and stays as it is.
    if (text.empty() || text == "-" || std::string_view("=+-@\t\r").find(text.front()) == std::string_view::npos) {
        return std::string(text);
    }
    return "'" + std::string(text);
}

std::string artname_deutsch(const std::string& art) {
    if (art == "pruefung1") return "Prüfen 1";
    if (art == "pruefung2") return "Prüfen 2";
    if (art == "uebung") return "Übung";
    if (art == "fehlertraining") return "Fehlertraining";
    if (art == "plan") return "Wiederholen nach Plan";
    return art;
}

std::string anteil_text(long long erreicht, long long moeglich) {
    if (moeglich <= 0 || erreicht < 0) return {};
    // Tenths of a percent, rounded half up, in whole numbers: no locale can change the decimal sign.
    const long long zehntel = (1000LL * erreicht + moeglich / 2) / moeglich;
    return std::to_string(zehntel / 10) + "," + std::to_string(zehntel % 10);
}

void sitzungskopf_ausgeben(Verlaufsformat format, std::ostream& aus) {
    anfang(format, aus);
    zeile({"Nr", "Art", "Thema", "Katalog", "Ausgabe", "Beginn", "Ende", "Fragen", "Sekunden je Frage",
           "Mögliche Punkte", "Erreichte Punkte", "Anteil in %", "Note", "Name", "Ausgang"},
          format, aus);
}

void sitzung_ausgeben(const Sitzungszeile& s, Verlaufsformat format, std::ostream& aus) {
    zeile({zahl(s.nummer), artname_deutsch(s.art), s.thema, s.datei, s.ausgabe, zeit_text(s.beginn),
           zeit_text(s.ende), zahl(s.fragen), zahl(s.sekunden), zahl(s.moeglich), zahl(s.erreicht),
           zahlzelle(s.erreicht ? anteil_text(*s.erreicht, s.moeglich) : std::string()), zahl(s.note), s.name,
           s.ausgang},
          format, aus);
}

void fragenkopf_ausgeben(Verlaufsformat format, std::ostream& aus) {
    anfang(format, aus);
    zeile(
        {"Sitzung", "Art", "Thema", "Katalog", "Position", "Schlüssel", "Richtig", "Antwort", "Punkte", "Beantwortet"},
        format, aus);
}

void frage_ausgeben(const Fragezeile& f, Verlaufsformat format, std::ostream& aus) {
    zeile({zahl(f.sitzung), artname_deutsch(f.art), f.thema, f.datei, zahl(f.position), f.schluessel, f.richtig,
           f.status, zahl(f.punkte), zeit_text(f.beantwortet_um)},
          format, aus);
}

void sitzungen_ausgeben(const std::vector<Sitzungszeile>& sitzungen, Verlaufsformat format, std::ostream& aus) {
    sitzungskopf_ausgeben(format, aus);
    for (const Sitzungszeile& s : sitzungen) sitzung_ausgeben(s, format, aus);
    aus.flush();
}

void fragen_ausgeben(const std::vector<Fragezeile>& fragen, Verlaufsformat format, std::ostream& aus) {
    fragenkopf_ausgeben(format, aus);
    for (const Fragezeile& f : fragen) frage_ausgeben(f, format, aus);
    aus.flush();
}

}  // namespace lexim
