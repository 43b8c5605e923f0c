// The standard streams on Linux and other POSIX systems (see standardstrom.hpp).

#include <signal.h>
#include <unistd.h>

#include <cerrno>

#include "system/standardstrom.hpp"

namespace lexim {

bool Standardausgabe::roh_schreiben(const char* daten, std::size_t anzahl) {
    if (fehler_) return false;
    while (anzahl > 0) {
        const ssize_t geschrieben = ::write(STDOUT_FILENO, daten, anzahl);
        if (geschrieben < 0) {
            if (errno == EINTR) continue;
            fehler_ = {errno, std::generic_category()};
            return false;
        }
        daten += geschrieben;
        anzahl -= static_cast<std::size_t>(geschrieben);
    }
    return true;
}

void standardstroeme_binaer() {}

void dateigroessensignal_abschalten() { ::signal(SIGXFSZ, SIG_IGN); }

}  // namespace lexim
