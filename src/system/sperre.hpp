#pragma once
// One running trainer per data folder: a lock on the file "LEXIM.LCK" in the data folder, an advisory flock on
// POSIX (sperre_posix.cpp), LockFileEx on Windows (sperre_windows.cpp). The system releases the lock with the
// process, so a trainer that crashed or was killed never blocks the next start.

#include <cstdint>
#include <filesystem>

namespace lexim {

inline constexpr const char* sperrdatei = "LEXIM.LCK";

class Sperre {
public:
    enum class Ergebnis {
        genommen,  // this process holds the lock until it ends or the Sperre is destroyed
        belegt,    // another running process holds it
        fehler,    // the lock file cannot be opened or locked; fehlernummer() names the cause
    };

    Sperre() = default;
    ~Sperre();
    Sperre(Sperre&& andere) noexcept;
    Sperre& operator=(Sperre&& andere) noexcept;
    Sperre(const Sperre&) = delete;
    Sperre& operator=(const Sperre&) = delete;

    // Takes the lock of a data folder, creating the lock file when it is missing; never waits. The file's content
    // is never read or written, and it stays when the lock is released.
    Ergebnis nehmen(const std::filesystem::path& datenordner);

    bool gehalten() const { return griff_ != kein_griff; }
    // The classic error number of the last failure (70, 75, ...), 0 when there was none.
    int fehlernummer() const { return fehlernummer_; }

private:
    void freigeben() noexcept;

    // The open lock file: a descriptor on POSIX, a HANDLE on Windows; -1 is neither.
    static constexpr std::intptr_t kein_griff = -1;
    std::intptr_t griff_ = kein_griff;
    int fehlernummer_ = 0;
};

}  // namespace lexim
