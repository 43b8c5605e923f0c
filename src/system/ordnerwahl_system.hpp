#pragma once
// What the choice of folders (ordnerwahl.cpp) asks of the system, one file per system: ordnerwahl_posix.cpp and
// ordnerwahl_windows.cpp. Only system/ includes this.

#include <filesystem>
#include <string>

#include "system/ordnerwahl.hpp"

namespace lexim::ordnerwahl_system {

// The value of an environment variable as UTF-8; empty when it is unset.
std::string umgebungswert(const char* name);

// The user may create and delete files in the folder.
bool beschreibbar(const std::filesystem::path& ordner);

// Creates one folder (its parent exists), open to its owner only where the system has modes. 0 when it is there
// afterwards, else the error number.
int ordner_erstellen(const std::filesystem::path& ordner);

// The program folder was laid by the installer and so serves no user as data folder, even where it may be
// written (a classroom PC: every trainee has results of their own). On Windows: the installer's uninstaller
// "uninstall.exe" lies in it; elsewhere never (there the installed layout PREFIX/bin, PREFIX/share/lexim tells).
bool vom_installationsprogramm(const std::filesystem::path& programmordner);

// The per-user data folder, for a program folder that cannot serve as one: sets `wahl.ordner.daten` and, when
// that folder cannot be used, `wahl.fehler`.
void nutzerdatenordner_waehlen(Ordnerwahl& wahl, const Umgebung& umgebung);

// Shared by both systems (ordnerwahl.cpp): the message that names a folder and the cause, with the hint at
// LEXIM_DATEN; and the check that a data folder is there (created when missing) and may be written ("" when so).
std::string meldung(const std::string& was, const std::filesystem::path& ordner, const std::string& warum = "");
std::string datenordner_pruefen(const std::filesystem::path& ordner, const std::string& herkunft);

}  // namespace lexim::ordnerwahl_system
