#pragma once
// What the progress chart shows, read from the learning history: one series per topic with the share of points
// of its finished sessions, and the table of figures per topic. Plain data and German texts; the window only
// draws them.
//
// A series never has more places on the time axis than the chart has pixels across: while the sessions of every
// topic fit, each session is a point of its own; beyond that the sessions are combined per day, week, month or
// year (the finest that fits over the whole span), a point per kind of session with their average share.

#include <array>
#include <string>
#include <vector>

#include "verlauf/verlaufsabfragen.hpp"

namespace lexim {

// The kinds a point tells apart by its mark.
enum class Punktart { uebung, pruefung, fehlertraining, plan };
inline constexpr std::size_t punktarten = 4;

// The kind of a session's `art` ("pruefung1" and "pruefung2" are both tests).
Punktart punktart(const std::string& art);

// What one point stands for.
enum class Zeitstufe { sitzung, tag, woche, monat, jahr };

struct Fortschrittspunkt {
    std::string zeit;        // a session: its end; combined: the middle of the span (ISO 8601 local time)
    long long ms = 0;        // `zeit` in milliseconds since 1970 (the chart's axis), made with the series
    std::string von;         // combined: the first day of the span (ISO date); a session: empty
    double anteil = 0;       // share of the points reached, in percent (combined: the average)
    Punktart art = Punktart::uebung;
    int note = 0;            // a session's grade; combined: 0
    int sitzungen = 1;       // the sessions it stands for
    bool pruefung() const { return art == Punktart::pruefung; }
};

// A place of a series' line: the average share of all its points there.
struct Linienpunkt {
    std::string zeit;
    long long ms = 0;
    double anteil = 0;
};

// The finished sessions of one catalogue, oldest first; points of one time in the order of the kinds.
struct Fortschrittsreihe {
    std::string datei;
    std::string name;  // the topic's short name ("Umsatzsteuer I")
    std::vector<Fortschrittspunkt> punkte;
    std::vector<Linienpunkt> linie;         // `linie(*this)`, made with the points
    std::vector<Fortschrittspunkt> marken;  // the marks of the kinds: the points, or per `Fortschritt::markenstufe`
};

// The columns of the table, one row per topic.
inline constexpr std::array<const char*, 7> tabellenspalten = {
    "Thema", "Sitzungen", "Zuletzt", "Durchschnitt", "Beste Note", "Letzte Note", "Zuletzt falsch beantwortet"};
using Tabellenzeile = std::array<std::string, tabellenspalten.size()>;

struct Fortschritt {
    std::vector<Fortschrittsreihe> reihen;  // in the order of the topics in the menus
    std::vector<Tabellenzeile> tabelle;     // the same order
    Zeitstufe stufe = Zeitstufe::sitzung;
    // The marks are drawn per point while no series has more than `marken_hoechstens` places, else combined
    // coarser: thousands of marks would take the chart seconds to lay out, and no eye tells them apart.
    Zeitstufe markenstufe = Zeitstufe::sitzung;
    std::string titel;  // the chart's: "Anteil der erreichten Punkte je Sitzung" (or "… im Mittel je Woche")
    bool leer() const { return reihen.empty(); }
};

// The places on the time axis a series may have when the chart is not known yet.
inline constexpr int punkte_vorgabe = 800;
// The most places of marks per series.
inline constexpr int marken_hoechstens = 40;

// Reads the figures: every session that ended with its evaluation and had points to reach, at most `punkte`
// places on the time axis per series. Throws what the reader throws.
Fortschritt fortschritt_lesen(Verlaufsleser& leser, int punkte = punkte_vorgabe);

// After a session of catalogue `datei` ended: `bisher` with that topic read anew (its series and its row), or the
// whole chart read anew when the span has outgrown the combination of `bisher`.
Fortschritt fortschritt_nachlesen(Verlaufsleser& leser, const Fortschritt& bisher, const std::string& datei,
                                  int punkte = punkte_vorgabe);

// Sessions and figures put together, a point per session (the reading's second half, without a file).
Fortschritt fortschritt_aus(const std::vector<Sitzungszeile>& sitzungen, const std::vector<Themenzahlen>& zahlen);
// The counts per day and figures put together, combined per `stufe` (not `sitzung`).
Fortschritt fortschritt_aus(const std::vector<Tageszahl>& tage, const std::vector<Themenzahlen>& zahlen,
                            Zeitstufe stufe);

// The finest combination with at most `punkte` places from the first to the last day (ISO dates).
Zeitstufe stufe_fuer(const std::string& erster_tag, const std::string& letzter_tag, int punkte);
// Points combined per `stufe` (coarser than theirs): per span and kind one point, the average weighted by sessions.
std::vector<Fortschrittspunkt> buendeln(const std::vector<Fortschrittspunkt>& punkte, Zeitstufe stufe);

// The line of a series: per place on the time axis the average share of all its points there.
std::vector<Linienpunkt> linie(const Fortschrittsreihe& reihe);

// The short name of a catalogue's topic ("UST1.DAT" -> "Umsatzsteuer I"); `ersatz` for a catalogue that no
// topic of the menus has.
std::string themenname(const std::string& datei, const std::string& ersatz);

// "1997-03-05T10:10:00" -> "05.03.1997 10:10".
std::string datum_text(const std::string& iso);
// 62.5 -> "62,5 %".
std::string prozent_text(double anteil);
// 2 -> "2 (gut)".
std::string notentext(int note);
// "Übung", "Prüfung", "Fehlertraining", "Wiederholen nach Plan".
std::string punktartname(Punktart art);
// "je Sitzung", "im Mittel je Tag", ... (the chart's title and the text for screen readers).
std::string stufentext(Zeitstufe stufe);

// What the chart shows, as text for screen readers: per topic its marks with date, kind, share and grade (or the
// number of sessions of a combined mark).
std::string diagrammtext(const Fortschritt& fortschritt);
// The explanation of the marks under the chart.
std::string zeichenerklaerung(const Fortschritt& fortschritt);

}  // namespace lexim
