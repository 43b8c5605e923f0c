#include "hilfe/hilfequelle.hpp"

#include <algorithm>
#include <fstream>
#include <system_error>

namespace lexim {

namespace fs = std::filesystem;

namespace {

int hexwert(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "%20" and the like decoded; a broken escape stays as it is.
std::string prozent_dekodiert(std::string_view text) {
    std::string ergebnis;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && hexwert(text[i + 1]) >= 0 && hexwert(text[i + 2]) >= 0) {
            ergebnis += static_cast<char>(hexwert(text[i + 1]) * 16 + hexwert(text[i + 2]));
            i += 2;
        } else {
            ergebnis += text[i];
        }
    }
    return ergebnis;
}

// `innen` lies strictly inside `ordner` (both canonical).
bool liegt_in(const fs::path& innen, const fs::path& ordner) {
    const auto [o, i] = std::mismatch(ordner.begin(), ordner.end(), innen.begin(), innen.end());
    return o == ordner.end() && i != innen.end();
}

}  // namespace

std::optional<fs::path> hilfequelle(const fs::path& ordner, std::string_view name) {
    // Query and fragment do not name a file.
    name = name.substr(0, std::min(name.find('?'), name.find('#')));
    if (name.empty() || name.front() == '/' || name.front() == '\\') return std::nullopt;
    // A scheme ("file:", "http:", "qrc:", "C:") comes before the first slash.
    const auto doppelpunkt = name.find(':');
    if (doppelpunkt != std::string_view::npos && doppelpunkt < name.find('/')) return std::nullopt;

    const std::string teil = prozent_dekodiert(name);
    if (teil.empty() || teil.find('\0') != std::string::npos || teil.front() == '/') return std::nullopt;
    const fs::path relativ(teil);
    if (relativ.is_absolute() || relativ.has_root_name()) return std::nullopt;

    std::error_code fehler;
    const fs::path basis = fs::canonical(ordner, fehler);
    if (fehler) return std::nullopt;
    const fs::path ziel = fs::canonical(basis / relativ, fehler);  // every link followed
    if (fehler || !liegt_in(ziel, basis)) return std::nullopt;
    if (!fs::is_regular_file(ziel, fehler) || fehler) return std::nullopt;
    const auto groesse = fs::file_size(ziel, fehler);
    if (fehler || groesse > groesste_hilfequelle) return std::nullopt;
    return ziel;
}

std::optional<std::string> regulaere_datei_lesen(const fs::path& pfad, std::uintmax_t hoechstens) {
    std::error_code fehler;
    if (!fs::is_regular_file(pfad, fehler) || fehler) return std::nullopt;
    std::ifstream datei(pfad, std::ios::binary);
    if (!datei) return std::nullopt;
    // Read one byte beyond the limit, so that a file that grew since the check (or is no file after all) is
    // caught without reading it all.
    std::string inhalt(static_cast<std::size_t>(std::min<std::uintmax_t>(hoechstens, 1u << 20)), '\0');
    std::size_t gelesen = 0;
    while (datei) {
        if (gelesen == inhalt.size()) {
            if (gelesen > hoechstens) return std::nullopt;
            const std::uintmax_t mehr = std::max<std::uintmax_t>(inhalt.size() * 2, 4096);
            inhalt.resize(static_cast<std::size_t>(std::min<std::uintmax_t>(mehr, hoechstens + 1)));
        }
        datei.read(inhalt.data() + gelesen, static_cast<std::streamsize>(inhalt.size() - gelesen));
        gelesen += static_cast<std::size_t>(datei.gcount());
    }
    if (datei.bad() || gelesen > hoechstens) return std::nullopt;
    inhalt.resize(gelesen);
    return inhalt;
}

}  // namespace lexim
