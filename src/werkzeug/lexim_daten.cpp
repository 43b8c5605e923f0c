// lexim-daten: the command-line tool for catalogues (see datenwerkzeug.hpp).

#include <filesystem>
#include <iostream>

#include "werkzeug/datenwerkzeug.hpp"

namespace {

// The data folder of the trainer, whose learning history `verlauf` reads without a file name: for now the
// folder of this executable, the trainer's own folder beside it. This is the one place that decides it.
std::filesystem::path datenordner(const char* aufruf) {
    std::error_code fehler;
    const auto programm = std::filesystem::read_symlink("/proc/self/exe", fehler);
    if (!fehler) return programm.parent_path();
    return std::filesystem::absolute(std::filesystem::path(aufruf ? aufruf : "."), fehler).parent_path();
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> argumente(argv + 1, argv + argc);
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
