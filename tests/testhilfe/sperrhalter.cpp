// lexim-sperrhalter ORDNER: a second trainer for the tests of the lock on Windows, as a process of its own. Takes
// the lock of the data folder, answers "j" (held) or "n" on its output, and holds the lock until its input ends.

#include <cstdio>

#include "text/pfadtext.hpp"
#include "system/prozess.hpp"
#include "system/sperre.hpp"

int main(int argc, char** argv) {
    const auto argumente = lexim::befehlszeile(argc, argv);
    if (argumente.size() != 1) return 2;
    lexim::Sperre sperre;
    const bool haelt = sperre.nehmen(lexim::pfad_aus_utf8(argumente[0])) == lexim::Sperre::Ergebnis::genommen;
    std::fputc(haelt ? 'j' : 'n', stdout);
    std::fflush(stdout);
    while (std::fgetc(stdin) != EOF) {
    }
    return 0;
}
