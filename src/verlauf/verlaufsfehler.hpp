#pragma once
// The causes of the learning history's failures in German, for the trainer's boxes and the tool's messages, in
// one place: the store (`Verlaufsdatenbank`) and the reader (`verlauf_lesen`) say the same, and SQLite's English
// text never reaches the user (its result code stays in the message for whoever maintains the program).

#include <filesystem>
#include <stdexcept>
#include <string>

#include "verlauf/sqlite.hpp"

namespace lexim {

// What follows the file's name in a message ("Die Datei „verlauf.sqlite“ ist schreibgeschützt."), one German
// phrase ending in a full stop: a full disk, the system's size limit, read only, locked by another program,
// damaged, no database at all, tables of another program, no access, a device fault. The system's error below
// SQLite counts (a disk that fills while the journal grows is an input/output error in SQLite's terms).
std::string verlaufsursache(const Sqlfehler& fehler, const std::filesystem::path& datei);

// The same for a failure that is no SQLite one (memory, the file system): never the library's English text.
std::string verlaufsursache(const std::exception& fehler, const std::filesystem::path& datei);

// „name“: the file as the messages quote it.
std::string verlaufsdateiname(const std::filesystem::path& datei);

}  // namespace lexim
