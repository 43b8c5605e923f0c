#pragma once
// What the progress chart shows, read from the learning history: one series per topic with the share of points
// of every finished session, and the table of figures per topic. Plain data and German texts; the window only
// draws them.

#include <array>
#include <string>
#include <vector>

#include "verlauf/verlaufsabfragen.hpp"

namespace lexim {

struct Fortschrittspunkt {
    std::string zeit;       // end of the session, ISO 8601 local time
    double anteil = 0;      // share of the points reached, in percent
    bool pruefung = false;  // a test (I or II), else an exercise
    int note = 0;
};

// The finished sessions of one catalogue, oldest first.
struct Fortschrittsreihe {
    std::string datei;
    std::string name;  // the topic's short name ("Umsatzsteuer I")
    std::vector<Fortschrittspunkt> punkte;
};

// The columns of the table, one row per topic.
inline constexpr std::array<const char*, 7> tabellenspalten = {
    "Thema", "Sitzungen", "Zuletzt", "Durchschnitt", "Beste Note", "Letzte Note", "Zuletzt falsch beantwortet"};
using Tabellenzeile = std::array<std::string, tabellenspalten.size()>;

struct Fortschritt {
    std::vector<Fortschrittsreihe> reihen;  // in the order of the topics in the menus
    std::vector<Tabellenzeile> tabelle;     // the same order
    bool leer() const { return reihen.empty(); }
};

// Reads the figures: every session that ended with its evaluation and had points to reach. Throws what the
// reader throws.
Fortschritt fortschritt_lesen(Verlaufsleser& leser);

// Sessions and figures put together (the reading's second half, without a file).
Fortschritt fortschritt_aus(const std::vector<Sitzungszeile>& sitzungen, const std::vector<Themenzahlen>& zahlen);

// The short name of a catalogue's topic ("UST1.DAT" -> "Umsatzsteuer I"); `ersatz` for a catalogue that no
// topic of the menus has.
std::string themenname(const std::string& datei, const std::string& ersatz);

// "1997-03-05T10:10:00" -> "05.03.1997 10:10".
std::string datum_text(const std::string& iso);
// 62.5 -> "62,5 %".
std::string prozent_text(double anteil);
// 2 -> "2 (gut)".
std::string notentext(int note);

// What the chart shows, as text for screen readers: per topic every session with its date, kind, share and
// grade.
std::string diagrammtext(const Fortschritt& fortschritt);

}  // namespace lexim
