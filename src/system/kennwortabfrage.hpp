#pragma once
// A password asked for on the terminal, without echo, one file per system (kennwortabfrage_posix.cpp: the
// terminal /dev/tty with echo off; kennwortabfrage_windows.cpp: the console with echo off): for `lexim-daten klasse`
// when the server asks for one and neither the password file nor PGPASSWORD has it.

#include <optional>
#include <string>

namespace lexim {

// Shows `aufforderung` and reads one line; no answer when there is no terminal to ask at.
std::optional<std::string> kennwort_abfragen(const std::string& aufforderung);

}  // namespace lexim
