// The program about itself on Windows (see prozess.hpp).

#include <windows.h>
// after windows.h
#include <shellapi.h>

#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "text/pfadtext.hpp"
#include "system/prozess.hpp"

namespace lexim {

std::filesystem::path programmdatei_ordner(const char* aufruf) {
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD laenge = ::GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        if (laenge == 0) break;
        if (laenge < name.size()) {
            name.resize(laenge);
            return std::filesystem::path(name).parent_path();
        }
        name.resize(name.size() * 2);  // cut off: a longer buffer
    }
    std::error_code fehler;
    return std::filesystem::absolute(pfad_aus_utf8(aufruf ? aufruf : "."), fehler).parent_path();
}

std::vector<std::string> befehlszeile(int argc, char** argv) {
    int anzahl = 0;
    wchar_t** teile = ::CommandLineToArgvW(::GetCommandLineW(), &anzahl);
    if (!teile) return argc < 1 ? std::vector<std::string>{} : std::vector<std::string>(argv + 1, argv + argc);
    std::vector<std::string> argumente;
    for (int i = 1; i < anzahl; ++i) argumente.push_back(utf8_aus_pfad(std::filesystem::path(teile[i])));
    ::LocalFree(teile);
    return argumente;
}

namespace {
UINT vorherige_codepage = 0;
}

// The console's code page outlives the program; the one it had is given back at the end.
void konsole_auf_utf8() {
    if (vorherige_codepage != 0) return;
    const auto fehlt = [](DWORD welche) {
        const HANDLE kanal = ::GetStdHandle(welche);
        return kanal == nullptr || kanal == INVALID_HANDLE_VALUE;
    };
    if (fehlt(STD_OUTPUT_HANDLE) && ::AttachConsole(ATTACH_PARENT_PROCESS)) {
        const bool fehler_fehlt = fehlt(STD_ERROR_HANDLE);
        std::freopen("CONOUT$", "w", stdout);
        if (fehler_fehlt) std::freopen("CONOUT$", "w", stderr);
    }
    vorherige_codepage = ::GetConsoleOutputCP();
    if (vorherige_codepage == 0 || !::SetConsoleOutputCP(CP_UTF8)) return;  // no console: nothing to do
    std::atexit([] { ::SetConsoleOutputCP(vorherige_codepage); });
}

}  // namespace lexim
