#include <windows.h>

#include "system/bibliothek.hpp"
#include "text/pfadtext.hpp"

namespace lexim {

Bibliothek::Bibliothek(const std::vector<std::filesystem::path>& orte) {
    for (const std::filesystem::path& ort : orte) {
        std::error_code egal;
        if (!std::filesystem::is_regular_file(ort, egal)) continue;
        // Only this file: the libraries it needs from the program's own folder and the system's.
        griff_ = reinterpret_cast<void*>(
            ::LoadLibraryExW(ort.c_str(), nullptr, LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_DEFAULT_DIRS));
        if (!griff_) {
            fehler_ = "Die Datei " + utf8_aus_pfad(ort) + " lässt sich nicht laden (Windows-Fehler " +
                      std::to_string(::GetLastError()) + ").";
        }
        return;
    }
    fehler_ = bibliothek_fehlt(orte);
}

std::unique_ptr<Bibliothek> Bibliothek::des_systems(const std::string& name) {
    std::unique_ptr<Bibliothek> b(new Bibliothek);
    // The program's folder and the system's, never the current one.
    b->griff_ = reinterpret_cast<void*>(
        ::LoadLibraryExW(pfad_aus_utf8(name).c_str(), nullptr, LOAD_LIBRARY_SEARCH_DEFAULT_DIRS));
    if (!b->griff_) {
        b->fehler_ = name + " lässt sich nicht laden (Windows-Fehler " + std::to_string(::GetLastError()) + ").";
    }
    return b;
}

Bibliothek::~Bibliothek() = default;

void* Bibliothek::funktion(const char* name) const {
    if (!griff_) return nullptr;
    return reinterpret_cast<void*>(::GetProcAddress(static_cast<HMODULE>(griff_), name));
}

}  // namespace lexim
