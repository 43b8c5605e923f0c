// The program about itself on Linux (see prozess.hpp).

#include <system_error>

#include "system/prozess.hpp"

namespace lexim {

std::filesystem::path programmdatei_ordner(const char* aufruf) {
    std::error_code fehler;
    auto programm = std::filesystem::read_symlink("/proc/self/exe", fehler);
    if (fehler) programm = std::filesystem::absolute(std::filesystem::path(aufruf ? aufruf : "."), fehler);
    return programm.parent_path();
}

std::vector<std::string> befehlszeile(int argc, char** argv) {
    if (argc < 1) return {};
    return {argv + 1, argv + argc};
}

void konsole_auf_utf8() {}

}  // namespace lexim
