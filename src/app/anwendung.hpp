#pragma once
// The application: the real platform services, the shared state and the main window, put together once.

#include <filesystem>
#include <memory>

#include "app/menue.hpp"
#include "kern/programmzustand.hpp"
#include "platform/dialoge_qt.hpp"
#include "platform/plattform.hpp"
#include "verlauf/verlaufsdatenbank.hpp"

namespace lexim {

class Anwendung {
public:
    explicit Anwendung(std::filesystem::path programmordner);
    ~Anwendung();
    // Start-up, then the main window is shown.
    void starten();
    Menue& menue() { return *menue_; }

    // The folder of the learning history: the one place that decides it (today the program folder, which is
    // the data folder when the trainer runs from its own folder).
    std::filesystem::path verlaufsordner() const { return dateien_.programmordner(); }

private:
    std::filesystem::path programmordner_;
    Dateidienste dateien_;
    QtDialoge dialoge_;
    std::unique_ptr<Hilfe> hilfe_;
    EchterZufall zufall_;
    SystemKalender kalender_;
    Verlaufsdatenbank verlauf_;
    Plattform plattform_;
    Programmzustand programm_;
    std::unique_ptr<Menue> menue_;
};

}  // namespace lexim
