#include "testhilfe/tempordner.hpp"

#include <cstdlib>
#include <fstream>
#include <random>
#include <stdexcept>

namespace lexim::testhilfe {

namespace fs = std::filesystem;

// A folder of a name no one else has taken: create_directory makes it only when it is not there yet. Its mode is
// the owner's alone, as mkdtemp gives it.
TempOrdner::TempOrdner() {
    static std::mt19937_64 zufall{std::random_device{}()};
    const fs::path temp = fs::temp_directory_path();
    for (int versuch = 0; versuch < 100; ++versuch) {
        const fs::path pfad = temp / ("lexim-test-" + std::to_string(zufall() % 1000000000000ull));
        std::error_code fehler;
        if (fs::create_directory(pfad, fehler)) {
            fs::permissions(pfad, fs::perms::owner_all, fehler);
            pfad_ = pfad;
            return;
        }
    }
    throw std::runtime_error("Kein temporärer Ordner in " + temp.string());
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

void ordner_kopieren(const fs::path& von, const fs::path& nach) {
    for (const auto& eintrag : fs::recursive_directory_iterator(von)) {
        const fs::path ziel = nach / fs::relative(eintrag.path(), von);
        if (eintrag.is_directory()) {
            fs::create_directories(ziel);
        } else {
            datei_schreiben(ziel, datei_lesen(eintrag.path()));
        }
    }
}

fs::path quellordner() {
    const char* wert = std::getenv("LEXIM_QUELLORDNER");
    return wert ? fs::path(wert) : fs::current_path();
}

fs::path programmordner_des_builds() {
    const char* wert = std::getenv("LEXIM_PROGRAMMORDNER");
    return wert ? fs::path(wert) : fs::current_path();
}

fs::path gebautes_programm(const std::string& name) {
#ifdef _WIN32
    return programmordner_des_builds() / (name + ".exe");
#else
    return programmordner_des_builds() / name;
#endif
}

}  // namespace lexim::testhilfe
