#pragma once
// What a start settles before anything is written: the program folder and the data folder, and the lock that
// keeps a second trainer off the same data folder.

#include <filesystem>
#include <optional>
#include <string>
#include <variant>

#include "dateien/dateien.hpp"
#include "dienste/dialoge.hpp"
#include "system/ordnerwahl.hpp"
#include "system/sperre.hpp"

namespace lexim {

// A start that may go on: its folders, and the lock it holds for as long as it runs.
struct Startfreigabe {
    Trainerordner ordner;
    Sperre sperre;
};

namespace startende {
inline constexpr int schon_geoeffnet = 0;  // a trainer runs on the data folder already
inline constexpr int fehler = 1;           // a folder or the lock file cannot be used
}  // namespace startende

// Chooses the folders (creating the data folder when it is missing) and takes the data folder's lock. A reason
// not to start is told in one message box, and the result is then the exit code of `startende`; the running
// trainer and its files are not touched. When a trainer runs on the data folder already, it is woken after the
// box (`wecken`) and brings its window to the front. A `datei` to open (a question file named on the command
// line) is handed to that trainer instead, which opens it in its import preview; then there is no box, unless
// the running trainer does not listen, when the box says where to open the file.
std::variant<Startfreigabe, int> start_vorbereiten(const std::filesystem::path& programmdatei_ordner,
                                                   const Umgebung& umgebung, Dialoge& dialoge,
                                                   const std::optional<std::string>& datei = std::nullopt);

}  // namespace lexim
