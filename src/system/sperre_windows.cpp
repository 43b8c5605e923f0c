// The lock of a data folder on Windows: LockFileEx on "LEXIM.LCK" (see sperre.hpp). A lock belongs to the handle
// that took it; the system releases it when the handle is closed or the process ends.

#include <windows.h>

#include <system_error>

#include "system/dateifehler.hpp"
#include "system/sperre.hpp"

namespace lexim {

namespace {

HANDLE als_handle(std::intptr_t griff) { return reinterpret_cast<HANDLE>(griff); }

}  // namespace

void Sperre::freigeben() noexcept {
    if (griff_ != kein_griff) ::CloseHandle(als_handle(griff_));
    griff_ = kein_griff;
}

Sperre::Ergebnis Sperre::nehmen(const std::filesystem::path& datenordner) {
    freigeben();
    fehlernummer_ = 0;
    const std::filesystem::path pfad = datenordner / sperrdatei;
    const auto misslungen = [&](DWORD code) {
        fehlernummer_ = fehlernummer_aus(std::error_code(static_cast<int>(code), std::system_category()), pfad);
        freigeben();
        return Ergebnis::fehler;
    };
    // Read access is enough for LockFileEx; every kind of sharing, so that the lock, not the open, decides.
    const HANDLE datei =
        ::CreateFileW(pfad.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                      OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (datei == INVALID_HANDLE_VALUE) return misslungen(::GetLastError());
    griff_ = reinterpret_cast<std::intptr_t>(datei);
    if (::GetFileType(datei) != FILE_TYPE_DISK) {  // a device or pipe under that name: error 75, as on POSIX
        freigeben();
        fehlernummer_ = fehlernummer::zugriffsfehler;
        return Ergebnis::fehler;
    }
    OVERLAPPED bereich{};
    if (!::LockFileEx(datei, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &bereich)) {
        const DWORD fehler = ::GetLastError();
        if (fehler == ERROR_LOCK_VIOLATION || fehler == ERROR_IO_PENDING) {
            freigeben();
            return Ergebnis::belegt;
        }
        return misslungen(fehler);
    }
    return Ergebnis::genommen;
}

}  // namespace lexim
