// The standard streams on Windows (see standardstrom.hpp).

#include <windows.h>
// after windows.h
#include <fcntl.h>
#include <io.h>

#include <cstdio>

#include "system/standardstrom.hpp"

namespace lexim {

bool Standardausgabe::roh_schreiben(const char* daten, std::size_t anzahl) {
    if (fehler_) return false;
    const HANDLE ausgabe = ::GetStdHandle(STD_OUTPUT_HANDLE);
    while (anzahl > 0) {
        const DWORD stueck = static_cast<DWORD>(anzahl < (1u << 30) ? anzahl : (1u << 30));
        DWORD geschrieben = 0;
        if (!::WriteFile(ausgabe, daten, stueck, &geschrieben, nullptr)) {
            fehler_ = {static_cast<int>(::GetLastError()), std::system_category()};
            return false;
        }
        daten += geschrieben;
        anzahl -= geschrieben;
    }
    return true;
}

void standardstroeme_binaer() {
    ::_setmode(::_fileno(stdin), _O_BINARY);
    ::_setmode(::_fileno(stdout), _O_BINARY);
}

void dateigroessensignal_abschalten() {}

}  // namespace lexim
