#pragma once
// The classic error numbers of file operations, the exception that carries one, their German texts, and the two
// calls every system implements on its own: an error number from the system's error, and a working file created
// without following a link (dateisystem_posix.cpp, dateisystem_windows.cpp).

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace lexim {

namespace fehlernummer {
inline constexpr int datei_nicht_gefunden = 53;
inline constexpr int ein_ausgabe = 57;
inline constexpr int dateigroesse = 60;  // the system's limit of a file's size (`ulimit -f`) reached
inline constexpr int datentraeger_voll = 61;
inline constexpr int hinter_dateiende = 62;
inline constexpr int keine_berechtigung = 70;
inline constexpr int laufwerk_nicht_bereit = 71;
inline constexpr int zugriffsfehler = 75;
inline constexpr int pfad_nicht_gefunden = 76;
}  // namespace fehlernummer

class Dateifehler : public std::runtime_error {
public:
    Dateifehler(int nummer, std::string name);
    int nummer() const { return nummer_; }
    // The file as the program named it ("UST1.DAT", "D:\kvt\UST1.DAT").
    const std::string& name() const { return name_; }

private:
    int nummer_;
    std::string name_;
};

// German text of an error number, for messages that name the cause ("Der Datenträger ist voll.").
std::string fehlertext(int nummer);

// Makes `pfad` a regular file of its folder before it is written, without ever following a link: a symbolic
// link of that name (planted in the data folder) is removed, so that the write lands in the folder and never at
// the link's target; a missing file is created; with `leeren` the file is emptied. Anything else in the way (a
// folder, a device, a pipe) is error 75; other failures carry their error number, `name` names the file.
void schreibziel_anlegen(const std::filesystem::path& pfad, std::string_view name, bool leeren);

// Error number for an operating system error on a file.
int fehlernummer_aus(const std::error_code& fehler, const std::filesystem::path& pfad);

}  // namespace lexim
