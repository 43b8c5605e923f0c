// The choice of folders on Windows: the per-user data folder is %APPDATA%\LEXIM (see ordnerwahl_system.hpp).

#include <windows.h>

#include <cwchar>
#include <string>
#include <system_error>

#include "system/dateifehler.hpp"
#include "system/ordnerwahl_system.hpp"
#include "text/pfadtext.hpp"
#include "text/text.hpp"

namespace lexim::ordnerwahl_system {

namespace fs = std::filesystem;

std::string umgebungswert(const char* name) {
    const std::wstring breit(name, name + std::char_traits<char>::length(name));  // the names are ASCII
    const DWORD laenge = ::GetEnvironmentVariableW(breit.c_str(), nullptr, 0);
    if (laenge == 0) return "";
    std::wstring wert(laenge, L'\0');
    const DWORD gelesen = ::GetEnvironmentVariableW(breit.c_str(), wert.data(), laenge);
    if (gelesen == 0 || gelesen >= laenge) return "";
    wert.resize(gelesen);
    return utf8_aus_pfad(fs::path(wert));
}

// Whether the user may write a folder depends on its access list, the user's groups and the privileges in force;
// the one sure answer is a try: a probe file that the system deletes when it is closed.
bool beschreibbar(const fs::path& ordner) {
    for (unsigned versuch = 0; versuch < 16; ++versuch) {
        const fs::path probe =
            ordner / (L"LEXIM-" + std::to_wstring(::GetCurrentProcessId()) + L"-" + std::to_wstring(versuch) + L".tmp");
        const HANDLE datei = ::CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                           FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
        if (datei != INVALID_HANDLE_VALUE) {
            ::CloseHandle(datei);
            return true;
        }
        if (::GetLastError() != ERROR_FILE_EXISTS) return false;
    }
    return false;
}

bool vom_installationsprogramm(const fs::path& programmordner) {
    std::error_code fehler;
    return fs::is_regular_file(programmordner / "uninstall.exe", fehler);
}

int ordner_erstellen(const fs::path& ordner) {
    if (::CreateDirectoryW(ordner.c_str(), nullptr) || ::GetLastError() == ERROR_ALREADY_EXISTS) return 0;
    return fehlernummer_aus(std::error_code(static_cast<int>(::GetLastError()), std::system_category()), ordner);
}

void nutzerdatenordner_waehlen(Ordnerwahl& wahl, const Umgebung& umgebung) {
    const fs::path appdata = pfad_aus_utf8(umgebung.appdata);
    if (!appdata.is_absolute()) {
        const std::string nl(nl_text);
        wahl.fehler = "Für den Datenordner ist kein Anwendungsdatenordner bekannt (APPDATA ist nicht gesetzt)." + nl +
                      nl + "Mit LEXIM_DATEN=ORDNER lässt sich ein Datenordner wählen.";
        return;
    }
    wahl.ordner.daten = appdata / "LEXIM";
    std::error_code fehler;
    if (!fs::is_directory(appdata, fehler)) {
        wahl.fehler = meldung("Der Ordner aus APPDATA ist nicht vorhanden:", appdata);
        return;
    }
    wahl.fehler = datenordner_pruefen(wahl.ordner.daten, "");
}

}  // namespace lexim::ordnerwahl_system
