#pragma once
// The entries of "E&xtras" that read the learning history: the progress chart and the export. (The drill's
// topics are mode entries of the menu tree.)

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "kern/programmzustand.hpp"
#include "dienste/plattform.hpp"

namespace lexim {

class Fortschrittsfenster;

class Extras {
public:
    Extras(Programmzustand& programm, Plattform& plattform);
    ~Extras();
    Extras(const Extras&) = delete;
    Extras& operator=(const Extras&) = delete;

    // "&Lernverlauf...": the chart window with the history as it is now, in front; one window, shown again when
    // chosen again. Without a finished session yet, with a history that cannot be read, or when the chart's
    // library cannot be loaded, a box instead.
    void lernverlauf_zeigen();
    // "Verlauf e&xportieren...": the sessions as CSV, into a file the user names.
    void verlauf_exportieren();
    // "Über LEX&IM …": version, licence, Qt, the data folder and the history's file, in a dialog.
    void ueber_zeigen();

    // The chart window, once it has been opened.
    Fortschrittsfenster* fenster() const { return fenster_.get(); }
    // The path the export offers: "lexim-verlauf.csv" in the user's documents folder (else the home folder).
    static std::string exportvorschlag();

    static constexpr const char* titel = "Lernverlauf";

    // Where the chart's library is looked for: the program's own places (a test names the build's).
    std::vector<std::filesystem::path> diagrammorte;

private:
    // A session ended: the chart, when it is shown, reads the history anew (quietly: a failure keeps what it
    // shows, and the next choice of the entry tells it).
    void nachfuehren();

    Programmzustand& programm_;
    Plattform& plattform_;
    std::unique_ptr<Fortschrittsfenster> fenster_;
};

}  // namespace lexim
