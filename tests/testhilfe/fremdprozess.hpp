#pragma once
// Other processes for tests that need one: a check run as an ordinary user (so that file permissions count also
// when the tests run as root), and a second trainer that holds the lock of a data folder until it is killed.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace lexim::testhilfe {

struct Kindergebnis {
    int rueckgabe = -1;   // the value `tat` returned; -1 when the child did not end normally
    std::string bericht;  // what `tat` wrote into its report
};

#ifndef _WIN32

// Only on POSIX: runs `tat` in a child process as the user "nobody" (uid and gid 65534) when the tests run as root, else as
// the user the tests run as. The child must not use test assertions; it reports through its return value and
// `bericht`. Folders it needs must be open to every user (see fuer_alle_oeffnen).
Kindergebnis als_gewoehnlicher_nutzer(const std::function<int(std::string& bericht)>& tat);

// Only on POSIX: runs `tat` in a child process whose files may grow to at most `dateigrenze` bytes (`ulimit -f`;
// 0: no limit), as `als_gewoehnlicher_nutzer` runs it otherwise.
Kindergebnis im_kindprozess(const std::function<int(std::string& bericht)>& tat, std::uintmax_t dateigrenze);

// Only on POSIX: opens a folder of the test (and the folders above it up to the temp folder) for every user to
// enter and read.
// With `beschreibbar` every user may write into it; without, no one but root may, its owner included.
void fuer_alle_oeffnen(const std::filesystem::path& ordner, bool beschreibbar = false);

#endif

// A run of a built program: its exit code (-1 when it did not end normally) and what it wrote.
struct Programmlauf {
    int rueckgabe = -1;
    int signal = 0;  // the signal that ended it (POSIX), 0 when it ended normally
    std::string aus;
    std::string fehler;
};

// How a program is run: what its standard input reads (empty: nothing), where its standard output goes (empty:
// kept in `Programmlauf::aus`; "/dev/full" to make every write fail), and on POSIX the size limit of the files it
// writes (`ulimit -f`, in bytes; 0: none).
struct Laufangaben {
    std::filesystem::path eingabe;
    std::filesystem::path ausgabe;
    std::uintmax_t dateigrenze = 0;
};

// Runs `programm` with the arguments in the folder `ordner` and waits for its end.
Programmlauf programm_ausfuehren(const std::filesystem::path& programm, const std::vector<std::string>& argumente,
                                 const std::filesystem::path& ordner, const Laufangaben& angaben = {});

// A process that holds the lock of a data folder, as a running trainer does: a child of the test on POSIX
// (fremdprozess.cpp), the program lexim-sperrhalter on Windows (fremdprozess_windows.cpp).
class Sperrprozess {
public:
    // Returns when the child holds the lock (or has failed to take it: then `haelt()` is false).
    explicit Sperrprozess(const std::filesystem::path& datenordner);
    ~Sperrprozess();
    Sperrprozess(const Sperrprozess&) = delete;
    Sperrprozess& operator=(const Sperrprozess&) = delete;

    bool haelt() const { return haelt_; }
    // Ended as a crash would end it (SIGKILL, TerminateProcess): no clean-up of any kind runs.
    void toeten();

private:
    std::intptr_t prozess_ = -1;  // the process id on POSIX, the process handle on Windows
    std::intptr_t schluss_ = -1;  // write end of the pipe the child waits on
    bool haelt_ = false;
};

}  // namespace lexim::testhilfe
