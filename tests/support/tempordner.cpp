#include "support/tempordner.hpp"

#include <unistd.h>
#include <cstdlib>
#include <fstream>
#include <random>
#include <stdexcept>

namespace lexim::testhilfe {

namespace fs = std::filesystem;

TempOrdner::TempOrdner() {
    std::string muster = (fs::temp_directory_path() / "lexim-test-XXXXXX").string();
    if (!::mkdtemp(muster.data())) throw std::runtime_error("Kein temporärer Ordner: " + muster);
    pfad_ = muster;
}

TempOrdner::~TempOrdner() {
    std::error_code egal;
    // A test may have made folders read-only; their owner may still change that, so that everything goes.
    fs::permissions(pfad_, fs::perms::owner_all, fs::perm_options::add, egal);
    for (fs::recursive_directory_iterator it(pfad_, egal), ende; !egal && it != ende; it.increment(egal)) {
        std::error_code ohne;
        if (it->is_directory(ohne) && !it->is_symlink(ohne)) {
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ohne);
        }
    }
    fs::remove_all(pfad_, egal);
}

void datei_schreiben(const fs::path& pfad, std::string_view bytes) {
    fs::create_directories(pfad.parent_path());
    std::ofstream datei(pfad, std::ios::binary | std::ios::trunc);
    datei.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!datei) throw std::runtime_error("Nicht geschrieben: " + pfad.string());
}

std::string datei_lesen(const fs::path& pfad) {
    std::ifstream datei(pfad, std::ios::binary);
    if (!datei) throw std::runtime_error("Nicht gelesen: " + pfad.string());
    return {std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
}

bool existiert(const fs::path& pfad) {
    std::error_code egal;
    return fs::exists(pfad, egal);
}

fs::path quellordner() {
    const char* wert = std::getenv("LEXIM_QUELLORDNER");
    return wert ? fs::path(wert) : fs::current_path();
}

fs::path programmordner_des_builds() {
    const char* wert = std::getenv("LEXIM_PROGRAMMORDNER");
    return wert ? fs::path(wert) : fs::current_path();
}

}  // namespace lexim::testhilfe
