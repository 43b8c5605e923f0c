#pragma once
// The functions of the SQLite library that the history calls, through one table: on Linux the library is loaded
// when the history is first used (libsqlite3.so.0, Debian's libsqlite3-0), so that a start of the trainer, which
// never touches the history, maps nothing of it; where SQLite is compiled into the program (the Windows build),
// the table holds its functions directly. Only sqlite.cpp calls through it.

#include <sqlite3.h>

namespace lexim {

struct Sqliteaufrufe {
    decltype(&sqlite3_open_v2) open_v2;
    decltype(&sqlite3_close) close;
    decltype(&sqlite3_errmsg) errmsg;
    decltype(&sqlite3_errstr) errstr;
    decltype(&sqlite3_extended_result_codes) extended_result_codes;
    decltype(&sqlite3_exec) exec;
    decltype(&sqlite3_last_insert_rowid) last_insert_rowid;
    decltype(&sqlite3_prepare_v2) prepare_v2;
    decltype(&sqlite3_finalize) finalize;
    decltype(&sqlite3_bind_int64) bind_int64;
    decltype(&sqlite3_bind_double) bind_double;
    decltype(&sqlite3_bind_text) bind_text;
    decltype(&sqlite3_bind_null) bind_null;
    decltype(&sqlite3_step) step;
    decltype(&sqlite3_reset) reset;
    decltype(&sqlite3_clear_bindings) clear_bindings;
    decltype(&sqlite3_column_int64) column_int64;
    decltype(&sqlite3_column_double) column_double;
    decltype(&sqlite3_column_text) column_text;
    decltype(&sqlite3_column_bytes) column_bytes;
    decltype(&sqlite3_column_type) column_type;
    decltype(&sqlite3_system_errno) system_errno;
};

// The table, the library loaded on the first call (from any thread). Throws Sqlfehler (SQLITE_CANTOPEN) when it
// cannot be loaded or lacks a function, with the reason.
const Sqliteaufrufe& sqlite();

}  // namespace lexim
