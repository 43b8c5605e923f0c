#pragma once
// The learning history as text: tab-separated lines for the terminal, or CSV as German spreadsheet programs
// read it (UTF-8 with byte-order mark, ";" between the fields, decimal comma, a header line, quoting by
// RFC 4180, CR LF at the end of every line).

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "verlauf/verlaufsabfragen.hpp"

namespace lexim {

enum class Verlaufsformat { text, csv };

// Row by row: the beginning (the byte-order mark of CSV and the header line), then one line per session or
// answered question.
void sitzungskopf_ausgeben(Verlaufsformat format, std::ostream& aus);
void sitzung_ausgeben(const Sitzungszeile& sitzung, Verlaufsformat format, std::ostream& aus);
void fragenkopf_ausgeben(Verlaufsformat format, std::ostream& aus);
void frage_ausgeben(const Fragezeile& frage, Verlaufsformat format, std::ostream& aus);

// All at once: one line per session, oldest first, after the header line; one line per answered question.
void sitzungen_ausgeben(const std::vector<Sitzungszeile>& sitzungen, Verlaufsformat format, std::ostream& aus);
void fragen_ausgeben(const std::vector<Fragezeile>& fragen, Verlaufsformat format, std::ostream& aus);

// A cell of a line of a table: a text, or a number (`zahlzelle`), which is written as it is.
struct Zelle {
    Zelle(std::string text) : wert(std::move(text)) {}  // NOLINT: a text is the common cell
    Zelle(const char* text) : wert(text) {}              // NOLINT
    std::string wert;
    bool zahl = false;
};
Zelle zahlzelle(std::string wert);

// One line of cells in the format, its line end included, and the start of a CSV file (the byte-order mark): for
// other tables that follow the same rules (the class's report).
void tabellenzeile(const std::vector<Zelle>& felder, Verlaufsformat format, std::ostream& aus);
void tabellenanfang(Verlaufsformat format, std::ostream& aus);

// The share of points in percent with one decimal and a decimal comma ("80,6"); empty without points.
std::string anteil_text(long long erreicht, long long moeglich);

// A text cell that a spreadsheet cannot run: one that begins with "=", "+", "-", "@", a tab or a carriage return
// gets a leading apostrophe, which spreadsheet programs take for "this is text" (a lone "-" stays, it is no
// formula). Both exports of the history (`lexim-daten verlauf --csv`, "Verlauf exportieren") write every text
// cell through this; numbers never pass here and are never altered.
std::string tabellentext(std::string_view text);

// The German name of a session's kind ("Übung", "Prüfen 1", "Prüfen 2", "Fehlertraining", "Wiederholen nach
// Plan").
std::string artname_deutsch(const std::string& art);

}  // namespace lexim
