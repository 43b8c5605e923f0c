// The standard streams: what every system shares (see standardstrom.hpp); the write itself is in
// standardstrom_posix.cpp and standardstrom_windows.cpp.

#include "system/standardstrom.hpp"

namespace lexim {

namespace {
constexpr std::size_t puffergroesse = 64 * 1024;
}

Standardausgabe::Standardausgabe() : puffer_(puffergroesse) { setp(puffer_.data(), puffer_.data() + puffer_.size()); }

Standardausgabe::~Standardausgabe() { leeren(); }

bool Standardausgabe::leeren() {
    const std::size_t anzahl = static_cast<std::size_t>(pptr() - pbase());
    setp(puffer_.data(), puffer_.data() + puffer_.size());
    return roh_schreiben(puffer_.data(), anzahl);
}

Standardausgabe::int_type Standardausgabe::overflow(int_type zeichen) {
    if (!leeren()) return traits_type::eof();
    if (traits_type::eq_int_type(zeichen, traits_type::eof())) return traits_type::not_eof(zeichen);
    *pptr() = traits_type::to_char_type(zeichen);
    pbump(1);
    return zeichen;
}

std::streamsize Standardausgabe::xsputn(const char* daten, std::streamsize anzahl) {
    const auto n = static_cast<std::size_t>(anzahl);
    if (n <= static_cast<std::size_t>(epptr() - pptr())) {
        traits_type::copy(pptr(), daten, n);
        pbump(static_cast<int>(n));
        return anzahl;
    }
    // A large piece goes out at once, after what is in the buffer.
    if (!leeren() || !roh_schreiben(daten, n)) return 0;
    return anzahl;
}

int Standardausgabe::sync() { return leeren() ? 0 : -1; }

}  // namespace lexim
