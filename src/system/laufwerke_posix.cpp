// The system's own drives on a system without drive letters (Linux): optical discs from the mounts table take
// the letters from D on that laufwerke/ leaves free, and a mounted medium whose folder is named DATEN is drive A.

#include "system/laufwerke.hpp"
#include "text/text.hpp"

namespace lexim {

namespace fs = std::filesystem;

namespace {

bool optischer_typ(const std::string& typ) { return typ == "iso9660" || typ == "udf"; }

}  // namespace

std::optional<fs::path> Laufwerkskarte::systemlaufwerk(char buchstabe) const {
    if (buchstabe == 'A') {
        for (const auto& punkt : einhaengepunkte_lesen(mounttabelle_)) {
            if (grossbuchstaben(punkt.ordner.filename().string()) == "DATEN" && lesbarer_ordner(punkt.ordner)) {
                return punkt.ordner;
            }
        }
        return std::nullopt;
    }
    if (buchstabe < 'D') return std::nullopt;
    // The optical discs take the letters from D on that laufwerke/ leaves free, in the order of the table.
    char naechster = 'D';
    for (const auto& punkt : einhaengepunkte_lesen(mounttabelle_)) {
        if (!optischer_typ(punkt.typ) || !lesbarer_ordner(punkt.ordner)) continue;
        while (naechster <= 'Z' && eintrag(naechster)) ++naechster;
        if (naechster > 'Z') return std::nullopt;
        if (naechster == buchstabe) return punkt.ordner;
        ++naechster;
    }
    return std::nullopt;
}

std::string Laufwerkskarte::system_cdlaufwerk() const {
    // Asked only when no letter is taken in laufwerke/, so the first optical disc is D.
    return systemlaufwerk('D') ? "D" : "?";
}

}  // namespace lexim
