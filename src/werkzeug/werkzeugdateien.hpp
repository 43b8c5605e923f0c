#pragma once
// What the commands of `lexim-daten` read and write besides their messages: a file by its name, or "-" for
// standard input or standard output, so that the tool can stand in a pipe.

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "dateien/dateien.hpp"
#include "werkzeug/datenwerkzeug.hpp"

namespace lexim {

inline constexpr std::string_view standardstrom = "-";

inline bool ist_standardstrom(std::string_view name) { return name == standardstrom; }

// The name of a source or target in a message: "-" is "Standardeingabe" or "Standardausgabe".
std::string quellenname(const std::string& name);
std::string zielname(const std::string& name);

// A source beyond the size a command reads at once.
struct Zugross {
    std::uintmax_t groesse;  // its size, or the limit plus one for standard input, which is read no further
};

// The whole source `name` of at most `hoechstens` bytes: the file (its size checked before it is read, and read
// into memory once), or standard input. Throws Dateifehler, and Zugross for a larger source.
std::string quelle_lesen(const Werkzeugaufruf& aufruf, const std::string& name, std::uintmax_t hoechstens);

// A target written in pieces: a file that is replaced only when everything is written (`Dateiersatz`: the old
// file stays after any failure, no scratch file is left), or standard output. Failures are Dateifehler.
class Werkzeugziel {
public:
    Werkzeugziel(Werkzeugaufruf& aufruf, const std::string& name);
    void schreiben(std::string_view bytes);
    void abschliessen();
    bool standardausgabe() const { return !datei_; }

private:
    Werkzeugaufruf& aufruf_;
    std::string name_;
    std::unique_ptr<Dateiersatz> datei_;
};

// Standard input for a command that reads a record file (`zeigen`, `pruefen`, `ausgeben`, `liste`): copied into a
// file of its own in a folder of its own in the temp folder, which goes at the end, so that the command reads it
// as it reads any file. Any other name is the file itself. Throws Dateifehler.
class Eingabedatei {
public:
    Eingabedatei(const Werkzeugaufruf& aufruf, const std::string& name);
    ~Eingabedatei();
    Eingabedatei(const Eingabedatei&) = delete;
    Eingabedatei& operator=(const Eingabedatei&) = delete;

    // The name to open: the file's, or the copy's path.
    const std::string& name() const { return name_; }

private:
    std::unique_ptr<class Zwischenordner> ordner_;
    std::string name_;
};

// A folder of its own in the temp folder, for a file on its way to standard output; removed with everything in it.
class Zwischenordner {
public:
    Zwischenordner();
    ~Zwischenordner();
    Zwischenordner(const Zwischenordner&) = delete;
    Zwischenordner& operator=(const Zwischenordner&) = delete;
    const std::filesystem::path& pfad() const { return pfad_; }

private:
    std::filesystem::path pfad_;
};

// Copies the file `pfad` to standard output; throws Dateifehler for standard output that fails.
void auf_standardausgabe(Werkzeugaufruf& aufruf, const std::filesystem::path& pfad);

// The error number of a failed write to standard output: the system's error when the stream writes into a
// `Standardausgabe`, else 57.
int ausgabefehler(const std::ostream& aus);

}  // namespace lexim
