#include <dlfcn.h>

#include "system/bibliothek.hpp"
#include "text/pfadtext.hpp"

namespace lexim {

Bibliothek::Bibliothek(const std::vector<std::filesystem::path>& orte) {
    for (const std::filesystem::path& ort : orte) {
        std::error_code egal;
        if (!std::filesystem::is_regular_file(ort, egal)) continue;
        griff_ = ::dlopen(ort.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!griff_) {
            const char* grund = ::dlerror();
            fehler_ = "Die Datei " + utf8_aus_pfad(ort) + " lässt sich nicht laden: " + (grund ? grund : "?") + ".";
        }
        return;
    }
    fehler_ = bibliothek_fehlt(orte);
}

std::unique_ptr<Bibliothek> Bibliothek::des_systems(const std::string& name) {
    std::unique_ptr<Bibliothek> b(new Bibliothek);
    // A bare name: the dynamic linker's search of the system's libraries.
    b->griff_ = ::dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!b->griff_) {
        const char* grund = ::dlerror();
        b->fehler_ = name + " lässt sich nicht laden: " + (grund ? grund : "?") + ".";
    }
    return b;
}

// Never unloaded (see the header).
Bibliothek::~Bibliothek() = default;

void* Bibliothek::funktion(const char* name) const { return griff_ ? ::dlsym(griff_, name) : nullptr; }

}  // namespace lexim
