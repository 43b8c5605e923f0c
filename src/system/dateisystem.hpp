#pragma once
// The file calls that differ between the systems, under the file services (dateien.cpp). Each system has its
// file: dateisystem_posix.cpp (Linux) and dateisystem_windows.cpp; the build compiles the one of its target.
// Only system/ and the file services (dateien/) include this.

#include <filesystem>
#include <string_view>
#include <system_error>

namespace lexim::dateisystem {

// Error number for an errno value on a file (also what the C runtime of Windows reports).
int fehlernummer_aus_errno(int code, const std::filesystem::path& pfad);

// Copies the file `von` over the regular file `nach`, which is there already.
std::error_code kopieren(const std::filesystem::path& von, const std::filesystem::path& nach);

// What stands under a name that is about to be replaced; a link is not followed.
struct Ziel {
    bool datei = false;              // a regular file
    bool schreibgeschuetzt = false;  // one the user made read-only
    unsigned modus = 0;              // its mode (POSIX) or attributes (Windows), given to its replacement
};
Ziel ziel_pruefen(const std::filesystem::path& pfad);

// A new file `neu` written in pieces (a link of that name is removed, never followed), with the mode of `ziel`
// when that is a file: `oeffnen`, `schreiben` as often as needed, then `beenden`, which makes the bytes durable
// on the disk. Closed without `beenden` (a failure on the way), the file is closed as it is.
class Neudatei {
public:
    Neudatei() = default;
    ~Neudatei();
    Neudatei(const Neudatei&) = delete;
    Neudatei& operator=(const Neudatei&) = delete;

    std::error_code oeffnen(const std::filesystem::path& neu, const Ziel& ziel);
    std::error_code schreiben(std::string_view bytes);
    std::error_code beenden();

private:
    std::filesystem::path pfad_;
    Ziel ziel_;
    long long griff_ = -1;  // the descriptor (POSIX) or handle (Windows); -1: none
};


// Puts the file `neu` in the place of `ziel` in one step, so that the name holds either the old or the new
// content after any failure, and so that the change survives a power loss.
std::error_code an_die_stelle_setzen(const std::filesystem::path& neu, const std::filesystem::path& ziel,
                                     const Ziel& stand);

}  // namespace lexim::dateisystem
