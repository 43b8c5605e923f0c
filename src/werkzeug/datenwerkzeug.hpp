#pragma once
// `lexim-daten`, the command-line tool for the people who make or check catalogues. Each command is one small
// function in the table `datenbefehle()`; a new command is one more entry there. Messages are German, output is
// UTF-8.

#include <cstddef>
#include <filesystem>
#include <iosfwd>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

#include "dateien/dateien.hpp"

namespace lexim {

namespace werkzeugende {
inline constexpr int ok = 0;
inline constexpr int befund = 1;  // something was found, or a file could not be read or written
inline constexpr int aufruf = 2;  // wrong arguments
}  // namespace werkzeugende

// What a command gets: its arguments (without the command name), the two output streams and the file services
// (names resolve against the current folder).
struct Werkzeugaufruf {
    std::vector<std::string> argumente;
    std::ostream& aus;
    std::ostream& fehler;
    Dateidienste& dateien;
    std::filesystem::path datenordner;  // the trainer's data folder (the learning history)
    std::istream* ein = nullptr;        // what a command reads as standard input; nullptr: std::cin
    bool ausgabe_gemeldet = false;      // a failed write to standard output has been reported
    std::vector<std::filesystem::path> modulorte{};  // where `bogen` looks for the print module

    // One German line on the error stream, prefixed by the tool's name. The text goes through the terminal
    // filter (`ohne_steuerzeichen`): it may quote a file, whose escape sequences must not act on the terminal.
    void melden(const std::string& text) const;
};

struct Datenbefehl {
    std::string_view name;
    std::string_view angaben;       // the arguments as the help shows them: "QUELLE.RDO ZIEL.DAT"
    std::string_view beschreibung;  // one line
    std::size_t mindestens;         // number of arguments
    std::size_t hoechstens;         // SIZE_MAX: any number
    int (*ausfuehren)(Werkzeugaufruf& aufruf);
};

const std::vector<Datenbefehl>& datenbefehle();

// Runs the tool on its command line (without the program name); returns the exit code. `ordner`: the current
// folder; `datenordner`: the data folder of the trainer whose learning history `verlauf` reads (empty: `ordner`);
// `ein`: standard input, which `plan` reads and every command for the name "-" (nullptr: std::cin). A write to
// `aus` that failed (standard output on a full disk, `>/dev/full`) is reported once with its cause, and the exit
// code is not 0.
// `modulorte`: the places of the print module for `bogen` (system/bibliothek.hpp).
int datenwerkzeug(const std::vector<std::string>& argumente, std::ostream& aus, std::ostream& fehler,
                  const std::filesystem::path& ordner, const std::filesystem::path& datenordner = {},
                  std::istream* ein = nullptr, const std::vector<std::filesystem::path>& modulorte = {});

// The commands.
int befehl_umsetzen(Werkzeugaufruf& aufruf);
int befehl_zeigen(Werkzeugaufruf& aufruf);
int befehl_pruefen(Werkzeugaufruf& aufruf);
int befehl_verlauf(Werkzeugaufruf& aufruf);
int befehl_einlesen(Werkzeugaufruf& aufruf);
int befehl_ausgeben(Werkzeugaufruf& aufruf);
int befehl_liste(Werkzeugaufruf& aufruf);
int befehl_klasse(Werkzeugaufruf& aufruf);
int befehl_plan(Werkzeugaufruf& aufruf);
int befehl_bogen(Werkzeugaufruf& aufruf);

// The message of a file that cannot be read or written: "X kann nicht gelesen werden: <Ursache>".
std::string dateimeldung(const std::string& name, const Dateifehler& fehler, bool schreiben = false);

}  // namespace lexim
