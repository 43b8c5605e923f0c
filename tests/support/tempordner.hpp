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

// The source folder of the project and the program folder of the build (set by ctest).
std::filesystem::path quellordner();
std::filesystem::path programmordner_des_builds();

}  // namespace lexim::testhilfe
