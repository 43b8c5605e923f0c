#pragma once
// The teacher's desk in "E&xtras": own catalogues, the import of questions from learning platforms, the question
// editor and the printed test sheets. Each entry opens its window modally over the main window; what the windows
// decide lives in the core (katalog/eigene.hpp and the files beside it).

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "dienste/plattform.hpp"
#include "kern/programmzustand.hpp"

class QWidget;

namespace lexim {

class Lehrerpult {
public:
    Lehrerpult(Programmzustand& programm, Plattform& plattform, QWidget* eltern);

    // "Eigene &Kataloge…"
    void eigene_kataloge();
    // "Fragen &einlesen…": the file the user picks (or `datei`, from the command line), then its preview. A file
    // that cannot be read, is too large or is none of the formats is told in a box instead.
    void fragen_einlesen(std::optional<std::string> datei = std::nullopt);

    // "Fragen &bearbeiten…": the question editor on the own catalogue of that file (the first when none is given).
    // Without an own catalogue a box says where one is made.
    void fragen_bearbeiten(const std::string& dateiname = "");

    // "Prüfungsbogen &drucken…"
    void bogen_drucken();

    // Where the print module is looked for: the program's own places (a test names the build's).
    std::vector<std::filesystem::path> druckorte;
    // Asks for the data drive while it is not known, before a topic of the disc is staged (the main window's).
    std::function<void()> laufwerk_bestimmen;

    // The file types the open dialog offers, one a line.
    static const char* const einlesearten;

private:
    Programmzustand& programm_;
    Plattform& plattform_;
    QWidget* eltern_;
};

}  // namespace lexim
