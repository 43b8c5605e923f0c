#pragma once
// Start-up before the main window is first shown, and the drive-letter dialog.

#include "kern/arbeitsdateien.hpp"
#include "kern/programmzustand.hpp"
#include "platform/dateien.hpp"
#include "platform/dialoge.hpp"

namespace lexim {

// The fixed values, the edition and data drive, and the removal of a leftover "ZUFALL.TMP". Silent.
// The caller has made the program folder the current folder.
void programmstart(Programmzustand& zustand, Dateidienste& dateien);

// Asks for the drive letter until a drive with the disc is given or the user gives up ("?").
// Does nothing while `laufwerk` already holds a letter from D to Z.
void laufwerkbestimmen(Programmzustand& zustand, Dialoge& dialoge, Dateidienste& dateien);

}  // namespace lexim
