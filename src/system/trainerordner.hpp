#pragma once

#include <filesystem>

namespace lexim {

// The two roots of the names without a drive. The program folder holds what the trainer reads by name and never
// writes (help files, contents texts, faces, the demo media); the data folder takes every write (working copies,
// "ZUFALL.TMP", "LISTE.DBF") and what a user adds ("etteksid.sys", entries of laufwerke/). Run from a folder of
// its own, both are that folder.
struct Trainerordner {
    std::filesystem::path programm;
    std::filesystem::path daten;
};

}  // namespace lexim
