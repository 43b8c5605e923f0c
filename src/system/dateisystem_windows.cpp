// The file calls of the file services on Windows (see dateisystem.hpp).

#include <windows.h>

#include <cerrno>
#include <cstdint>

#include "system/dateifehler.hpp"
#include "system/dateisystem.hpp"

namespace lexim {

namespace fs = std::filesystem;

namespace {

constexpr DWORD kontingent_erschoepft = 1295;  // ERROR_DISK_QUOTA_EXCEEDED, which MinGW's headers lack

std::error_code systemfehler(DWORD code = ::GetLastError()) { return {static_cast<int>(code), std::system_category()}; }

// A folder, on which Windows answers "access denied" where POSIX says "is a directory": error 75 on both.
bool ist_ordner(const fs::path& pfad) {
    const DWORD art = ::GetFileAttributesW(pfad.c_str());
    return art != INVALID_FILE_ATTRIBUTES && (art & FILE_ATTRIBUTE_DIRECTORY) && !(art & FILE_ATTRIBUTE_REPARSE_POINT);
}

// The handle of `pfad` opened for writing as `schreibziel_anlegen` describes it; INVALID_HANDLE_VALUE with the
// last error set on failure.
HANDLE ohne_verweis_oeffnen(const fs::path& pfad, bool leeren) {
    const DWORD art = ::GetFileAttributesW(pfad.c_str());
    if (art != INVALID_FILE_ATTRIBUTES) {
        if (art & FILE_ATTRIBUTE_REPARSE_POINT) {  // a symbolic link or junction: removed, never followed
            const BOOL weg =
                (art & FILE_ATTRIBUTE_DIRECTORY) ? ::RemoveDirectoryW(pfad.c_str()) : ::DeleteFileW(pfad.c_str());
            if (!weg) return INVALID_HANDLE_VALUE;
        } else if (art & FILE_ATTRIBUTE_DIRECTORY) {
            ::SetLastError(ERROR_DIRECTORY);  // error 75, as on POSIX
            return INVALID_HANDLE_VALUE;
        }
    }
    // FILE_FLAG_OPEN_REPARSE_POINT: a link made since the check is opened itself, not followed. OPEN_ALWAYS and
    // SetEndOfFile empty a file without the refusal CREATE_ALWAYS gives on a hidden one.
    const HANDLE datei =
        ::CreateFileW(pfad.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                      OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (datei == INVALID_HANDLE_VALUE || !leeren) return datei;
    if (!::SetEndOfFile(datei)) {
        const DWORD fehler = ::GetLastError();
        ::CloseHandle(datei);
        ::SetLastError(fehler);
        return INVALID_HANDLE_VALUE;
    }
    return datei;
}

std::error_code alles_schreiben(HANDLE datei, std::string_view bytes) {
    while (!bytes.empty()) {
        const DWORD stueck = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
        DWORD geschrieben = 0;
        if (!::WriteFile(datei, bytes.data(), stueck, &geschrieben, nullptr)) return systemfehler();
        bytes.remove_prefix(geschrieben);
    }
    return {};
}

}  // namespace

int fehlernummer_aus(const std::error_code& fehler, const fs::path& pfad) {
    if (fehler.category() != std::system_category()) {
        // The C runtime and the library report errno values; a folder opened as a file is "access denied" there.
        if (fehler.value() == EACCES && ist_ordner(pfad)) return fehlernummer::zugriffsfehler;
        return dateisystem::fehlernummer_aus_errno(fehler.value(), pfad);
    }
    switch (static_cast<DWORD>(fehler.value())) {
        case ERROR_FILE_NOT_FOUND: return fehlernummer::datei_nicht_gefunden;
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_NAME:
        case ERROR_BAD_PATHNAME:
        case ERROR_DIRECTORY:
            return ist_ordner(pfad) ? fehlernummer::zugriffsfehler : fehlernummer::pfad_nicht_gefunden;
        case ERROR_NOT_READY:
        case ERROR_INVALID_DRIVE:
        case ERROR_DEV_NOT_EXIST:
        case ERROR_BAD_NETPATH:
        case ERROR_BAD_NET_NAME:
        case ERROR_NO_MEDIA_IN_DRIVE:
        case ERROR_UNRECOGNIZED_MEDIA: return fehlernummer::laufwerk_nicht_bereit;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
        case kontingent_erschoepft: return fehlernummer::datentraeger_voll;
        case ERROR_FILE_TOO_LARGE: return fehlernummer::dateigroesse;
        case ERROR_ACCESS_DENIED:
            return ist_ordner(pfad) ? fehlernummer::zugriffsfehler : fehlernummer::keine_berechtigung;
        case ERROR_WRITE_PROTECT:
        case ERROR_NETWORK_ACCESS_DENIED:
        case ERROR_PRIVILEGE_NOT_HELD: return fehlernummer::keine_berechtigung;
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
        case ERROR_FILE_EXISTS:
        case ERROR_ALREADY_EXISTS:
        case ERROR_UNABLE_TO_REMOVE_REPLACED:
        case ERROR_UNABLE_TO_MOVE_REPLACEMENT:
        case ERROR_UNABLE_TO_MOVE_REPLACEMENT_2: return fehlernummer::zugriffsfehler;
        case ERROR_HANDLE_EOF: return fehlernummer::hinter_dateiende;
        default: return fehlernummer::ein_ausgabe;  // ERROR_CRC, ERROR_READ_FAULT, ERROR_WRITE_FAULT, ...
    }
}

void schreibziel_anlegen(const fs::path& pfad, std::string_view name, bool leeren) {
    const HANDLE datei = ohne_verweis_oeffnen(pfad, leeren);
    if (datei == INVALID_HANDLE_VALUE) throw Dateifehler(fehlernummer_aus(systemfehler(), pfad), std::string(name));
    ::CloseHandle(datei);
}

namespace dateisystem {

// CopyFileW, not the library's copy_file: that takes two files of one drive for the same file on Windows, where
// the C runtime reports no file numbers. The copy takes the source's attributes; a file from a CD is read-only,
// and a read-only working copy could not be deleted again, so that attribute is taken off.
std::error_code kopieren(const fs::path& von, const fs::path& nach) {
    if (!::CopyFileW(von.c_str(), nach.c_str(), FALSE)) return systemfehler();
    const DWORD art = ::GetFileAttributesW(nach.c_str());
    if (art != INVALID_FILE_ATTRIBUTES && (art & FILE_ATTRIBUTE_READONLY) &&
        !::SetFileAttributesW(nach.c_str(), art & ~DWORD{FILE_ATTRIBUTE_READONLY})) {
        return systemfehler();
    }
    return {};
}

Ziel ziel_pruefen(const fs::path& pfad) {
    const DWORD art = ::GetFileAttributesW(pfad.c_str());
    if (art == INVALID_FILE_ATTRIBUTES || (art & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT))) return {};
    return {true, (art & FILE_ATTRIBUTE_READONLY) != 0, static_cast<unsigned>(art)};
}

Neudatei::~Neudatei() {
    if (griff_ != -1) ::CloseHandle(reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(griff_)));
}

std::error_code Neudatei::oeffnen(const fs::path& neu, const Ziel& ziel) {
    pfad_ = neu;
    ziel_ = ziel;
    const HANDLE datei = ohne_verweis_oeffnen(neu, true);
    if (datei == INVALID_HANDLE_VALUE) return systemfehler();
    griff_ = static_cast<long long>(reinterpret_cast<std::intptr_t>(datei));
    return {};
}

std::error_code Neudatei::schreiben(std::string_view bytes) {
    return alles_schreiben(reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(griff_)), bytes);
}

std::error_code Neudatei::beenden() {
    const HANDLE datei = reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(griff_));
    griff_ = -1;
    std::error_code fehler;
    if (!::FlushFileBuffers(datei)) fehler = systemfehler();
    if (!::CloseHandle(datei) && !fehler) fehler = systemfehler();
    // The replacement carries the attributes the user gave the file (hidden, archive, ...).
    constexpr DWORD uebernommen =
        FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
    if (!fehler && ziel_.datei && (ziel_.modus & uebernommen) &&
        !::SetFileAttributesW(pfad_.c_str(), ziel_.modus & uebernommen)) {
        fehler = systemfehler();
    }
    return fehler;
}

std::error_code an_die_stelle_setzen(const fs::path& neu, const fs::path& ziel, const Ziel& stand) {
    // An existing file is replaced by ReplaceFileW, which keeps what belongs to the name (its security and
    // attributes); a new name is taken by MoveFileExW, which returns only when the move is on the disk.
    if (stand.datei) {
        if (::ReplaceFileW(ziel.c_str(), neu.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr))
            return {};
        const DWORD fehler = ::GetLastError();
        // The file vanished since it was looked at: then the new one simply takes the name.
        if (fehler != ERROR_FILE_NOT_FOUND) return systemfehler(fehler);
    }
    if (!::MoveFileExW(neu.c_str(), ziel.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return systemfehler();
    return {};
}

}  // namespace dateisystem

}  // namespace lexim
