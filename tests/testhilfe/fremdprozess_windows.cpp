// Other processes for the tests on Windows (see fremdprozess.hpp): the second trainer is the program
// lexim-sperrhalter, whose path the build gives as LEXIM_SPERRHALTER.

#include <windows.h>

#include <stdexcept>
#include <string>

#include "text/pfadtext.hpp"
#include "testhilfe/fremdprozess.hpp"
#include "testhilfe/tempordner.hpp"

namespace lexim::testhilfe {

namespace fs = std::filesystem;

namespace {

HANDLE als_handle(std::intptr_t griff) { return reinterpret_cast<HANDLE>(griff); }

// One argument of a command line as the C runtime splits it again: in quotes, a quote escaped, and the
// backslashes before a quote (and before the closing one) doubled.
std::wstring in_anfuehrung(const std::wstring& text) {
    std::wstring ergebnis = L"\"";
    std::size_t striche = 0;
    for (const wchar_t zeichen : text) {
        if (zeichen == L'\\') {
            ++striche;
            continue;
        }
        ergebnis.append(zeichen == L'"' ? 2 * striche + 1 : striche, L'\\');
        striche = 0;
        ergebnis += zeichen;
    }
    ergebnis.append(2 * striche, L'\\');
    return ergebnis + L"\"";
}

// A file the child writes into: an inheritable handle.
HANDLE ablagedatei(const fs::path& pfad, DWORD zugriff, DWORD art) {
    SECURITY_ATTRIBUTES vererbbar{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    const HANDLE datei = ::CreateFileW(pfad.c_str(), zugriff, FILE_SHARE_READ | FILE_SHARE_WRITE, &vererbbar, art,
                                       FILE_ATTRIBUTE_NORMAL, nullptr);
    if (datei == INVALID_HANDLE_VALUE) throw std::runtime_error("Keine Ablage für den Kindprozess");
    return datei;
}

}  // namespace

// The size limit of `angaben` is POSIX only; the tests that set it do not run on Windows.
Programmlauf programm_ausfuehren(const fs::path& programm, const std::vector<std::string>& argumente,
                                 const fs::path& ordner, const Laufangaben& angaben) {
    TempOrdner ablage;
    const HANDLE leer = angaben.eingabe.empty() ? ablagedatei(ablage / "ein", GENERIC_READ, CREATE_ALWAYS)
                                                : ablagedatei(angaben.eingabe, GENERIC_READ, OPEN_EXISTING);
    const fs::path ausgabe = angaben.ausgabe.empty() ? ablage / "aus" : angaben.ausgabe;
    const HANDLE aus = ablagedatei(ausgabe, GENERIC_WRITE, CREATE_ALWAYS);
    const HANDLE fehler = ablagedatei(ablage / "fehler", GENERIC_WRITE, CREATE_ALWAYS);
    STARTUPINFOW start{};
    start.cb = sizeof start;
    start.dwFlags = STARTF_USESTDHANDLES;
    start.hStdInput = leer;
    start.hStdOutput = aus;
    start.hStdError = fehler;
    std::wstring befehl = in_anfuehrung(programm.wstring());
    for (const std::string& argument : argumente) befehl += L" " + in_anfuehrung(pfad_aus_utf8(argument).wstring());
    PROCESS_INFORMATION prozess{};
    const BOOL gestartet =
        ::CreateProcessW(nullptr, befehl.data(), nullptr, nullptr, TRUE, 0, nullptr, ordner.c_str(), &start, &prozess);
    ::CloseHandle(leer);
    ::CloseHandle(aus);
    ::CloseHandle(fehler);
    Programmlauf lauf;
    if (!gestartet) return lauf;
    ::WaitForSingleObject(prozess.hProcess, INFINITE);
    DWORD rueckgabe = 0;
    if (::GetExitCodeProcess(prozess.hProcess, &rueckgabe)) lauf.rueckgabe = static_cast<int>(rueckgabe);
    ::CloseHandle(prozess.hThread);
    ::CloseHandle(prozess.hProcess);
    if (angaben.ausgabe.empty()) lauf.aus = datei_lesen(ablage / "aus");
    lauf.fehler = datei_lesen(ablage / "fehler");
    return lauf;
}

Sperrprozess::Sperrprozess(const fs::path& datenordner) {
    SECURITY_ATTRIBUTES vererbbar{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE antwort_lesen = nullptr, antwort_schreiben = nullptr, warten_lesen = nullptr, warten_schreiben = nullptr;
    if (!::CreatePipe(&antwort_lesen, &antwort_schreiben, &vererbbar, 0) ||
        !::CreatePipe(&warten_lesen, &warten_schreiben, &vererbbar, 0)) {
        throw std::runtime_error("Keine Pipe für den Sperrprozess");
    }
    // The child gets only its ends of the two pipes.
    ::SetHandleInformation(antwort_lesen, HANDLE_FLAG_INHERIT, 0);
    ::SetHandleInformation(warten_schreiben, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW start{};
    start.cb = sizeof start;
    start.dwFlags = STARTF_USESTDHANDLES;
    start.hStdInput = warten_lesen;
    start.hStdOutput = antwort_schreiben;
    start.hStdError = ::GetStdHandle(STD_ERROR_HANDLE);
    std::wstring befehl =
        in_anfuehrung(fs::path(LEXIM_SPERRHALTER).wstring()) + L" " + in_anfuehrung(datenordner.wstring());
    PROCESS_INFORMATION prozess{};
    const BOOL gestartet =
        ::CreateProcessW(nullptr, befehl.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &start, &prozess);
    ::CloseHandle(antwort_schreiben);
    ::CloseHandle(warten_lesen);
    if (!gestartet) {
        ::CloseHandle(antwort_lesen);
        ::CloseHandle(warten_schreiben);
        throw std::runtime_error("Kein Sperrprozess");
    }
    ::CloseHandle(prozess.hThread);
    prozess_ = reinterpret_cast<std::intptr_t>(prozess.hProcess);
    schluss_ = reinterpret_cast<std::intptr_t>(warten_schreiben);
    char antwort = 0;
    DWORD gelesen = 0;
    haelt_ = ::ReadFile(antwort_lesen, &antwort, 1, &gelesen, nullptr) && gelesen == 1 && antwort == 'j';
    ::CloseHandle(antwort_lesen);
}

Sperrprozess::~Sperrprozess() {
    if (schluss_ != -1) ::CloseHandle(als_handle(schluss_));  // the child ends when its input ends
    if (prozess_ != -1) {
        ::WaitForSingleObject(als_handle(prozess_), INFINITE);
        ::CloseHandle(als_handle(prozess_));
    }
}

void Sperrprozess::toeten() {
    if (prozess_ == -1) return;
    ::TerminateProcess(als_handle(prozess_), 137);
    ::WaitForSingleObject(als_handle(prozess_), INFINITE);
    ::CloseHandle(als_handle(prozess_));
    prozess_ = -1;
    haelt_ = false;
}

}  // namespace lexim::testhilfe
