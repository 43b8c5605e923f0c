// lexim-daten: the command-line tool for catalogues (see datenwerkzeug.hpp).

#include <filesystem>
#include <iostream>
#include <new>

#include "lehrerpult/druckmodul.hpp"
#include "system/bibliothek.hpp"
#include "system/ordnerwahl.hpp"
#include "system/prozess.hpp"
#include "system/standardstrom.hpp"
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
    lexim::dateigroessensignal_abschalten();
    lexim::standardstroeme_binaer();
    const std::vector<std::string> argumente = lexim::befehlszeile(argc, argv);
    std::error_code fehler;
    const auto ordner = std::filesystem::current_path(fehler);
    // Standard output through a buffer that keeps the cause of a failed write, which the tool then names.
    lexim::Standardausgabe ausgabe;
    std::ostream aus(&ausgabe);
    try {
        const char* aufruf = argc > 0 ? argv[0] : nullptr;
        return lexim::datenwerkzeug(argumente, aus, std::cerr, fehler ? std::filesystem::path(".") : ordner,
                                    datenordner(aufruf), &std::cin,
                                    lexim::modulorte(lexim::programmdatei_ordner(aufruf), lexim::druckbibliothek));
    } catch (const std::bad_alloc&) {
        std::cerr << "lexim-daten: Der Arbeitsspeicher reicht dafür nicht aus.\n";
    } catch (const std::exception& ausnahme) {
        std::cerr << "lexim-daten: Unerwarteter Fehler: " << ausnahme.what() << '\n';
    }
    return lexim::werkzeugende::befund;
}
