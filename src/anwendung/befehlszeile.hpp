#pragma once
// The trainer's command line. `--help` and `--version` print in German and end the program at once, before any
// window or display is needed; so does an option the trainer does not know, with a German message on the error
// stream and exit code 2, as for the catalogue tool. The options of Qt itself (-platform, -style, ...) are left
// to Qt. A file named on it (`lexim DATEI`, as the desktop opens a file of questions with the trainer) opens in the
// import preview once the main window is up.

#include <optional>
#include <string>
#include <vector>

namespace lexim {

namespace befehlszeilenende {
inline constexpr int ok = 0;
inline constexpr int falscher_aufruf = 2;
}  // namespace befehlszeilenende

struct Befehlszeilenwahl {
    bool beenden = false;  // end at once with `rueckgabe`, after `ausgabe` on the standard output and `fehler` on
                           // the error stream
    int rueckgabe = befehlszeilenende::ok;
    std::string ausgabe;
    std::string fehler;
};

// The arguments without the program name.
Befehlszeilenwahl befehlszeile_auswerten(const std::vector<std::string>& argumente);

// The file to read questions from: the first argument that is not an option, among the arguments Qt has left
// (without the program name); nullopt when there is none.
std::optional<std::string> einlesedatei(const std::vector<std::string>& argumente);

}  // namespace lexim
