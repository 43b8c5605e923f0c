// The system's own drives on Windows: every drive the system reports is its real letter, and the CD drive is the
// first drive of type CD-ROM from D on. The mounts table of the drive map is not used here.

#include <windows.h>

#include "system/laufwerke.hpp"

namespace lexim {

namespace fs = std::filesystem;

namespace {

std::wstring wurzelname(char buchstabe) { return {static_cast<wchar_t>(buchstabe), L':', L'\\'}; }

bool gemeldet(char buchstabe) { return (::GetLogicalDrives() >> (buchstabe - 'A')) & 1u; }

}  // namespace

std::optional<fs::path> Laufwerkskarte::systemlaufwerk(char buchstabe) const {
    if (!gemeldet(buchstabe)) return std::nullopt;
    // A drive without a medium (an empty CD drive, no diskette in A) is no root: error 71 for the caller. The
    // system is not to ask the user to insert one.
    const UINT vorher = ::SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
    fs::path wurzel(wurzelname(buchstabe));
    const bool bereit = lesbarer_ordner(wurzel);
    ::SetErrorMode(vorher);
    if (!bereit) return std::nullopt;
    return wurzel;
}

std::string Laufwerkskarte::system_cdlaufwerk() const {
    for (char buchstabe = 'D'; buchstabe <= 'Z'; ++buchstabe) {
        if (gemeldet(buchstabe) && ::GetDriveTypeW(wurzelname(buchstabe).c_str()) == DRIVE_CDROM) {
            return std::string(1, buchstabe);
        }
    }
    return "?";
}

}  // namespace lexim
