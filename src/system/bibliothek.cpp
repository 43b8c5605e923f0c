#include "system/bibliothek.hpp"

#include "text/pfadtext.hpp"

namespace lexim {

std::vector<std::filesystem::path> modulorte(const std::filesystem::path& programmdatei_ordner,
                                             const std::string& datei) {
    std::vector<std::filesystem::path> orte{programmdatei_ordner / datei};
    if (programmdatei_ordner.filename() == "bin") {
        orte.push_back(programmdatei_ordner.parent_path() / "lib" / "lexim" / "module" / datei);
    }
    return orte;
}

std::string bibliothek_fehlt(const std::vector<std::filesystem::path>& orte) {
    std::string gesucht;
    for (const std::filesystem::path& ort : orte) gesucht += (gesucht.empty() ? "" : ", ") + utf8_aus_pfad(ort);
    return "Die Datei " + (orte.empty() ? std::string() : utf8_aus_pfad(orte.front().filename())) + " fehlt (gesucht: " +
           gesucht + ").";
}

}  // namespace lexim
