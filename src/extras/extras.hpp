#pragma once
// The entries of "E&xtras" that read the learning history: the progress chart and the export. (The drill's
// topics are mode entries of the menu tree.)

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dienste/plattform.hpp"
#include "kern/programmzustand.hpp"
#include "oberflaeche/hintergrund.hpp"

namespace lexim {

class Fortschrittsfenster;
struct Fortschritt;

class Extras {
public:
    Extras(Programmzustand& programm, Plattform& plattform);
    ~Extras();
    Extras(const Extras&) = delete;
    Extras& operator=(const Extras&) = delete;

    // "&Lernverlauf...": the chart window in front at once, one window, shown again when chosen again; its figures
    // are read on a worker thread meanwhile ("wird geladen …"). Without a finished session yet, with a history
    // that cannot be read, or when the chart's library cannot be loaded, a box instead.
    void lernverlauf_zeigen();
    // "Verlauf e&xportieren...": the sessions as CSV, into a file the user names, written on a worker thread.
    void verlauf_exportieren();
    // "Prüfungs&termin…": the dialog of the plan's settings; what it takes is kept in "einstellungen.ini" and
    // the plan made anew with it (with a progress box when that takes long).
    void pruefungstermin_einstellen();
    // The plan's settings: as the settings file holds them, or as last chosen in this run.
    const Planeinstellung& planeinstellung();
    // "Über LEX&IM …": version, licence, Qt, the data folder and the history's file, in a dialog.
    void ueber_zeigen();

    // The chart window, once it has been opened.
    Fortschrittsfenster* fenster() const { return fenster_.get(); }
    // Waits for a reading of the figures under way and shows what it read now, the whole chart drawn (for the
    // tests).
    void lesen_abwarten();
    bool liest() const { return lesen_.laeuft(); }
    // The path the export offers: "lexim-verlauf.csv" in the user's documents folder (else the home folder).
    static std::string exportvorschlag();

    static constexpr const char* titel = "Lernverlauf";

    // Where the chart's library is looked for: the program's own places (a test names the build's).
    std::vector<std::filesystem::path> diagrammorte;

private:
    // Reads the figures on the worker thread: all of them, or after a session of `datei` only that topic anew.
    void lesen_starten(const std::optional<std::string>& datei);
    // A session ended: the chart, when it is shown, adds what changed (quietly: a failure keeps what it shows, and
    // the next choice of the entry tells it).
    void nachfuehren(const std::string& datei);
    // The places on the time axis the chart has now.
    int punkte() const;

    Programmzustand& programm_;
    Plattform& plattform_;
    std::unique_ptr<Fortschrittsfenster> fenster_;
    Hintergrund lesen_;
    std::optional<Planeinstellung> plan_;
};

}  // namespace lexim
