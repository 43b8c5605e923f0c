// Fuzz target: the GIFT reader and `lexim-daten einlesen --format gift`. Stops at the first finding.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "lesepruefung.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    static const auto& ordner = lexim::fuzz::fuzzordner();
    const std::string_view eingabe(reinterpret_cast<const char*>(daten), groesse);
    if (const auto befund = lexim::fuzz::gift_pruefen(eingabe, ordner)) {
        std::fprintf(stderr, "BEFUND: %s\n", befund->c_str());
        std::abort();
    }
    return 0;
}
