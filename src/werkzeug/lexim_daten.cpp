// lexim-daten: the command-line tool for catalogues (see datenwerkzeug.hpp).

#include <filesystem>
#include <iostream>

#include "werkzeug/datenwerkzeug.hpp"

int main(int argc, char** argv) {
    const std::vector<std::string> argumente(argv + 1, argv + argc);
    std::error_code fehler;
    const auto ordner = std::filesystem::current_path(fehler);
    try {
        return lexim::datenwerkzeug(argumente, std::cout, std::cerr, fehler ? std::filesystem::path(".") : ordner);
    } catch (const std::exception& ausnahme) {
        std::cerr << "lexim-daten: Unerwarteter Fehler: " << ausnahme.what() << '\n';
        return lexim::werkzeugende::befund;
    }
}
