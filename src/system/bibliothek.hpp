#pragma once
// A library of the program loaded while it runs, one file per system (bibliothek_posix.cpp, bibliothek_windows.cpp):
// the program binds a part that needs more of the system (Qt's printing) only when it is used. Only the
// program's own places are looked in, never a search path. A library of the system itself (SQLite, which the
// history needs only once it is used) is loaded by its name through the system's own search for its installed
// libraries, never from the current folder.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace lexim {

// Where a module of the program may lie, first the first: beside the executable (the build, a program folder of
// its own), then PREFIX/lib/lexim/module when the executable is PREFIX/bin/... (installed).
std::vector<std::filesystem::path> modulorte(const std::filesystem::path& programmdatei_ordner,
                                             const std::string& datei);

// "Die Datei X fehlt (gesucht: …)."
std::string bibliothek_fehlt(const std::vector<std::filesystem::path>& orte);

class Bibliothek {
public:
    // The library of the first place that holds one; on failure `fehler()` says, in German, which file and why.
    // A loaded library stays loaded while the program runs: its code must stay while its objects live.
    explicit Bibliothek(const std::vector<std::filesystem::path>& orte);
    // The system's library of that name ("libsqlite3.so.0").
    static std::unique_ptr<Bibliothek> des_systems(const std::string& name);
    ~Bibliothek();
    Bibliothek(const Bibliothek&) = delete;
    Bibliothek& operator=(const Bibliothek&) = delete;

    bool geladen() const { return griff_ != nullptr; }
    const std::string& fehler() const { return fehler_; }
    // The address of an exported function, nullptr when the library has none of that name.
    void* funktion(const char* name) const;

private:
    Bibliothek() = default;

    void* griff_ = nullptr;
    std::string fehler_;
};

}  // namespace lexim
