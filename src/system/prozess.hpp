#pragma once
// What a program learns about itself from the system, one file per system (prozess_posix.cpp,
// prozess_windows.cpp): where its executable lies, and its command line as the program's UTF-8 texts.

#include <filesystem>
#include <string>
#include <vector>

namespace lexim {

// The folder of the running executable; `aufruf` (argv[0]) serves only where the system cannot tell.
std::filesystem::path programmdatei_ordner(const char* aufruf);

// The arguments after the program name, as UTF-8. On Windows they are taken from the system's UTF-16 command
// line, where argv holds them in the code page of the moment, which cannot carry every name.
std::vector<std::string> befehlszeile(int argc, char** argv);

// Makes the console show the program's UTF-8 output as such (Windows); elsewhere it already does. A windowed
// program on Windows (the trainer) has no console of its own: unless its output is redirected, it writes to the
// console it was started from, if any.
void konsole_auf_utf8();

}  // namespace lexim
