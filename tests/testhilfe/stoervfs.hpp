#pragma once
// An SQLite file layer for the fault tests: the system's own layer, with failures a test plans. A store opened
// on it (`Verlaufsdatenbank(..., stoervfs_name())`) meets a read-only file or a full disk as SQLite reports
// them, where the tests cannot make the real ones (they run as root).

namespace lexim::testhilfe {

struct Stoerplan {
    bool schreibgeschuetzt = false;  // every file opens read only; a missing file cannot be created
    int voll_nach = -1;              // after this many further writes every write finds the disk full (-1: never)
    int ende_nach = -1;              // after this many further writes the process ends at once, as if killed
    // With `voll_nach`: the write fails as SQLite's system layer reports a disk that fills while it maps or grows
    // a file (an input/output error), with this error of the system behind it (ENOSPC, EFBIG); 0: SQLITE_FULL.
    int systemfehler = 0;
};

// Registers the layer on first use and returns its name.
const char* stoervfs_name();
// The plan in force for every file of the layer; a test sets it and resets it afterwards.
Stoerplan& stoerplan();

}  // namespace lexim::testhilfe
