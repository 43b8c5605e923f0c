#pragma once
// The trainer's command line. `--help` and `--version` print in German and end the program at once, before any
// window or display is needed; every other argument is left to Qt (its own options such as -platform).

#include <string>
#include <vector>

namespace lexim {

struct Befehlszeilenwahl {
    bool beenden = false;  // print `ausgabe` on the standard output and end with exit code 0
    std::string ausgabe;
};

// The arguments without the program name.
Befehlszeilenwahl befehlszeile_auswerten(const std::vector<std::string>& argumente);

}  // namespace lexim
