// lexim-daten: the command-line tool for catalogues (see datenwerkzeug.hpp).

#include <filesystem>
#include <iostream>

#include "system/ordnerwahl.hpp"
#include "system/prozess.hpp"
#include "werkzeug/datenwerkzeug.hpp"

namespace {

// The data folder of the trainer beside this executable, whose learning history `verlauf` reads without a file
// name: chosen by the trainer's own rule (its own folder, or the per-user data folder when it is installed or
// its folder cannot be written, or LEXIM_DATEN).
std::filesystem::path datenordner(const char* aufruf) {
    return lexim::ordner_waehlen(lexim::programmdatei_ordner(aufruf), lexim::Umgebung::aus_prozess()).ordner.daten;
}

}  // namespace

int main(int argc, char** argv) {
    lexim::konsole_auf_utf8();
    const std::vector<std::string> argumente = lexim::befehlszeile(argc, argv);
    std::error_code fehler;
    const auto ordner = std::filesystem::current_path(fehler);
    try {
        return lexim::datenwerkzeug(argumente, std::cout, std::cerr, fehler ? std::filesystem::path(".") : ordner,
                                    datenordner(argc > 0 ? argv[0] : nullptr));
    } catch (const std::exception& ausnahme) {
        std::cerr << "lexim-daten: Unerwarteter Fehler: " << ausnahme.what() << '\n';
        return lexim::werkzeugende::befund;
    }
}
