#pragma once
// Staging a topic's catalogue from the data medium into the program folder, and the clean-up of the working
// files when a mode window closes.

#include <string>

#include "kern/programmzustand.hpp"
#include "platform/dateien.hpp"
#include "platform/dialoge.hpp"

namespace lexim {

// `datei` without its last four characters ("UST1.DAT" -> "UST1").
std::string basisname(const std::string& datei);

// Places the working copy `datei` in the program folder: a plain copy from the CD (`laufwerk` D to Z) or the
// conversion of the diskette's ".RDO" text (`laufwerk` "A"). Every failure offers retry (OK) or cancel; cancel
// sets `abbruch`. The caller has set `abbruch` to false.
void katalog_bereitstellen(Programmzustand& zustand, Dialoge& dialoge, Dateidienste& dateien);

// CD edition: copies `laufwerk` + ":\kvt\" + `datei` into the program folder.
void katalog_kopieren(Programmzustand& zustand, Dialoge& dialoge, Dateidienste& dateien);

// Floppy edition: copies base name + ".RDO" from "A:\kvt\" into the program folder, converts it into the
// record file `datei` (created anew) and deletes the copy. OK after a failed copy or conversion copies the file
// from the diskette again before converting it.
void katalog_umsetzen(Programmzustand& zustand, Dialoge& dialoge, Dateidienste& dateien);

// The text of the error dialog for an error number (53, 71, 76; any other number is an other failure).
std::string bereitstellungsfehler_text(bool diskette, int nummer, const Programmzustand& zustand);

// Deletes "ZUFALL.TMP", `datei` and base name + ".RDO" from the program folder, each when present.
// Never throws: a file that cannot be deleted stays until the next start or the next clean-up.
void arbeitsdateien_aufraeumen(const Programmzustand& zustand, Dateidienste& dateien);

}  // namespace lexim
