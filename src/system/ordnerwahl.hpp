#pragma once
// Which folders the trainer works with, decided once at start (see Trainerordner in trainerordner.hpp).
//
// - Run from a folder of its own that the user may write (the build's program folder, or a copy of it): the
//   program folder and the data folder are that folder.
// - Installed (the executable in PREFIX/bin, its files in PREFIX/share/lexim; on Windows a folder that holds the
//   installer's uninstall.exe), or run from a program folder the user may not write: the data folder is
//   $XDG_DATA_HOME/lexim, else ~/.local/share/lexim, created when missing; on Windows it is %APPDATA%\LEXIM
//   (ordnerwahl_posix.cpp, ordnerwahl_windows.cpp).
// - LEXIM_DATEN=FOLDER chooses the data folder in every case, created when missing.

#include <filesystem>
#include <string>

#include "system/trainerordner.hpp"

namespace lexim {

// The environment variables the choice depends on, as UTF-8; empty means unset.
struct Umgebung {
    std::string lexim_daten;    // LEXIM_DATEN
    std::string xdg_data_home;  // XDG_DATA_HOME
    std::string home;           // HOME
    std::string appdata = {};   // APPDATA (Windows)

    static Umgebung aus_prozess();
};

struct Ordnerwahl {
    Trainerordner ordner;
    // Empty when the data folder is ready for writing; else the German message that names the folder and the
    // cause (nothing has been written then, apart from folders of a LEXIM_DATEN or XDG path that could be made).
    std::string fehler;
};

// PREFIX/share/lexim when the executable's folder is PREFIX/bin and that folder exists, else the executable's folder.
std::filesystem::path programmordner_bestimmen(const std::filesystem::path& programmdatei_ordner);

// Chooses both folders and makes sure the data folder exists and may be written.
Ordnerwahl ordner_waehlen(const std::filesystem::path& programmdatei_ordner, const Umgebung& umgebung);

}  // namespace lexim
