// A password asked for on the console on Windows (see kennwortabfrage.hpp).

#include <windows.h>

#include "system/kennwortabfrage.hpp"

namespace lexim {

std::optional<std::string> kennwort_abfragen(const std::string& aufforderung) {
    const HANDLE eingabe = CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                       nullptr, OPEN_EXISTING, 0, nullptr);
    const HANDLE ausgabe = CreateFileW(L"CONOUT$", GENERIC_WRITE, FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    if (eingabe == INVALID_HANDLE_VALUE || ausgabe == INVALID_HANDLE_VALUE) {
        if (eingabe != INVALID_HANDLE_VALUE) CloseHandle(eingabe);
        if (ausgabe != INVALID_HANDLE_VALUE) CloseHandle(ausgabe);
        return std::nullopt;
    }
    DWORD modus = 0;
    GetConsoleMode(eingabe, &modus);
    SetConsoleMode(eingabe, (modus & ~ENABLE_ECHO_INPUT) | ENABLE_LINE_INPUT);
    DWORD geschrieben = 0;
    WriteConsoleA(ausgabe, aufforderung.data(), static_cast<DWORD>(aufforderung.size()), &geschrieben, nullptr);
    // UTF-16 from the console, so that every character of a password arrives.
    std::wstring zeile;
    wchar_t puffer[256];
    DWORD gelesen = 0;
    while (ReadConsoleW(eingabe, puffer, 256, &gelesen, nullptr) && gelesen > 0) {
        zeile.append(puffer, gelesen);
        if (zeile.find(L'\n') != std::wstring::npos) break;
    }
    SetConsoleMode(eingabe, modus);
    WriteConsoleA(ausgabe, "\r\n", 2, &geschrieben, nullptr);
    CloseHandle(eingabe);
    CloseHandle(ausgabe);
    while (!zeile.empty() && (zeile.back() == L'\n' || zeile.back() == L'\r')) zeile.pop_back();
    const int laenge = WideCharToMultiByte(CP_UTF8, 0, zeile.data(), static_cast<int>(zeile.size()), nullptr, 0, nullptr, nullptr);
    std::string kennwort(static_cast<std::size_t>(laenge), '\0');
    WideCharToMultiByte(CP_UTF8, 0, zeile.data(), static_cast<int>(zeile.size()), kennwort.data(), laenge, nullptr, nullptr);
    return kennwort;
}

}  // namespace lexim
