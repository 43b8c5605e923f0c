#pragma once
// A temporary program folder for one test, removed again afterwards, with small file helpers.

#include <filesystem>
#include <string>
#include <string_view>

namespace lexim::testhilfe {

class TempOrdner {
public:
    TempOrdner();
    ~TempOrdner();
    TempOrdner(const TempOrdner&) = delete;
    TempOrdner& operator=(const TempOrdner&) = delete;

    const std::filesystem::path& pfad() const { return pfad_; }
    std::filesystem::path operator/(std::string_view name) const { return pfad_ / std::string(name); }

private:
    std::filesystem::path pfad_;
};

void datei_schreiben(const std::filesystem::path& pfad, std::string_view bytes);
std::string datei_lesen(const std::filesystem::path& pfad);
bool existiert(const std::filesystem::path& pfad);
// Copies a folder's files and subfolders into another folder, following links: what fs::copy with
// copy_options::recursive does, which on Windows takes any two files of one drive for the same.
void ordner_kopieren(const std::filesystem::path& von, const std::filesystem::path& nach);

// The source folder of the project and the program folder of the build (set by ctest).
std::filesystem::path quellordner();
std::filesystem::path programmordner_des_builds();
// A built program of the program folder by its name ("lexim-daten"), with the system's ending (".exe").
std::filesystem::path gebautes_programm(const std::string& name);

}  // namespace lexim::testhilfe
