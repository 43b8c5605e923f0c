#pragma once
// Start-up before the main window is first shown, and the drive-letter dialog.

#include "kern/arbeitsdateien.hpp"
#include "kern/programmzustand.hpp"
#include "dateien/dateien.hpp"
#include "dienste/dialoge.hpp"

namespace lexim {

// The fixed values, the edition and data drive, and the removal of what a crashed run left in the data folder:
// "ZUFALL.TMP" and the working copies and ".RDO" copies of the sixteen catalogues. Silent. The caller holds the
// data folder's lock and has made the data folder the current folder.
void programmstart(Programmzustand& zustand, Dateidienste& dateien);

// Asks for the drive letter until a drive with the disc is given or the user gives up ("?").
// Does nothing while `laufwerk` already holds a letter from D to Z.
void laufwerkbestimmen(Programmzustand& zustand, Dialoge& dialoge, Dateidienste& dateien);

}  // namespace lexim
