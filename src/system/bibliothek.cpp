#include "system/bibliothek.hpp"

namespace lexim {

std::vector<std::filesystem::path> modulorte(const std::filesystem::path& programmdatei_ordner,
                                             const std::string& datei) {
    std::vector<std::filesystem::path> orte{programmdatei_ordner / datei};
    if (programmdatei_ordner.filename() == "bin") {
        orte.push_back(programmdatei_ordner.parent_path() / "lib" / "lexim" / "module" / datei);
    }
    return orte;
}

}  // namespace lexim
