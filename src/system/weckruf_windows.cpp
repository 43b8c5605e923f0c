// The wake-up call on Windows: an auto-reset event "Local\LEXIM-<number of the data folder>" (see weckruf.hpp),
// in the namespace of the user's session. The running trainer waits for it, or for its own end event, on a
// thread of its own. A sender allows any process to take the foreground before it sets the event: the running
// trainer is in the background, and Windows lets it come to the front only with the permission of the program
// the user works with, which the sender is.

#include <windows.h>

#include <cstdio>
#include <string>

#include "system/weckruf.hpp"

namespace lexim {

namespace {

HANDLE als_handle(std::intptr_t griff) { return reinterpret_cast<HANDLE>(griff); }

// The event's name: the same for every spelling Windows treats as the same folder (case, a trailing separator).
std::wstring ereignisname(const std::filesystem::path& datenordner) {
    std::error_code egal;
    std::wstring ordner = std::filesystem::weakly_canonical(datenordner, egal).wstring();
    if (ordner.empty()) ordner = datenordner.wstring();
    while (ordner.size() > 3 && (ordner.back() == L'\\' || ordner.back() == L'/')) ordner.pop_back();
    ::CharUpperBuffW(ordner.data(), static_cast<DWORD>(ordner.size()));
    std::uint64_t zahl = 1469598103934665603ull;  // FNV-1a over the UTF-16 units
    for (wchar_t zeichen : ordner) {
        zahl ^= static_cast<std::uint16_t>(zeichen);
        zahl *= 1099511628211ull;
    }
    wchar_t name[48];
    std::swprintf(name, sizeof name / sizeof name[0], L"Local\\LEXIM-%016llx", static_cast<unsigned long long>(zahl));
    return name;
}

}  // namespace

bool Weckempfang::lauschen(const std::filesystem::path& datenordner, std::function<void()> geweckt) {
    beenden();
    const HANDLE weck = ::CreateEventW(nullptr, FALSE, FALSE, ereignisname(datenordner).c_str());
    if (!weck) return false;
    const HANDLE ende = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (!ende) {
        ::CloseHandle(weck);
        return false;
    }
    griff_ = reinterpret_cast<std::intptr_t>(weck);
    endegriff_ = reinterpret_cast<std::intptr_t>(ende);
    geweckt_ = std::move(geweckt);
    ende_ = false;
    faden_ = std::thread([this] { warten(); });
    return true;
}

void Weckempfang::warten() {
    const HANDLE griffe[2] = {als_handle(endegriff_), als_handle(griff_)};
    for (;;) {
        const DWORD ergebnis = ::WaitForMultipleObjects(2, griffe, FALSE, INFINITE);
        if (ende_ || ergebnis != WAIT_OBJECT_0 + 1) return;
        geweckt_();
    }
}

void Weckempfang::beenden() noexcept {
    if (faden_.joinable()) {
        ende_ = true;
        ::SetEvent(als_handle(endegriff_));
        faden_.join();
    }
    for (std::intptr_t* griff : {&griff_, &endegriff_}) {
        if (*griff != -1) ::CloseHandle(als_handle(*griff));
        *griff = -1;
    }
}

bool wecken(const std::filesystem::path& datenordner) {
    const HANDLE weck = ::OpenEventW(EVENT_MODIFY_STATE, FALSE, ereignisname(datenordner).c_str());
    if (!weck) return false;  // no trainer listens on this folder
    ::AllowSetForegroundWindow(ASFW_ANY);
    const bool gesendet = ::SetEvent(weck) != 0;
    ::CloseHandle(weck);
    return gesendet;
}

}  // namespace lexim
