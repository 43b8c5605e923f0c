#pragma once
// The application: the real platform services, the shared state and the main window, put together once.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "anwendung/menue.hpp"
#include "kern/programmzustand.hpp"
#include "oberflaeche/dialoge_qt.hpp"
#include "dienste/klassenanschluss.hpp"
#include "dienste/plattform.hpp"
#include "system/sperre.hpp"
#include "system/weckruf.hpp"
#include "verlauf/verlaufsdatenbank.hpp"

namespace lexim {

class Anwendung {
public:
    // `programmdatei_ordner`: the folder of the executable.
    explicit Anwendung(std::filesystem::path programmdatei_ordner);
    ~Anwendung();
    // Start-up: the folders and the data folder's lock, then the main window is shown. A start that must not go
    // on has said why in a message box; the result is then the program's exit code. `datei`, a question file
    // named on the command line, goes to the trainer that runs on the data folder already, if one does.
    std::optional<int> starten(const std::optional<std::string>& datei = std::nullopt);
    Menue& menue() { return *menue_; }

    // The folder of the learning history: the data folder.
    std::filesystem::path verlaufsordner() const { return dateien_->datenordner(); }

private:
    // The files a second start handed over, each in the import preview; while an exercise, a test or another
    // box is open they wait until the main window is the active one again.
    void uebergebene_dateien_oeffnen();

    std::filesystem::path programmdatei_ordner_;
    QtDialoge dialoge_;
    EchterZufall zufall_;
    SystemKalender kalender_;
    // Released last, after everything that writes into the data folder.
    Sperre sperre_;
    std::unique_ptr<Dateidienste> dateien_;
    std::unique_ptr<Hilfe> hilfe_;
    std::unique_ptr<Verlaufsdatenbank> verlauf_;
    // The class on a server, when one is set up: the windows report to its history, which is `verlauf_` with the
    // class's queue beside it.
    std::unique_ptr<Klassenanschluss> klasse_;
    std::unique_ptr<Plattform> plattform_;
    Programmzustand programm_;
    std::unique_ptr<Menue> menue_;
    // A second start on the data folder brings the main window to the front. Ends first, before the window.
    Weckempfang weckempfang_;
};

}  // namespace lexim
