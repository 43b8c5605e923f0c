#pragma once
// Staging a topic's catalogue from the data medium into the data folder (the program folder when the trainer runs
// from a folder of its own), and the clean-up of the working files when a mode window closes.

#include <filesystem>
#include <string>

#include "katalog/themen.hpp"
#include "kern/programmzustand.hpp"
#include "dateien/dateien.hpp"
#include "dienste/dialoge.hpp"

namespace lexim {

// `datei` without its last four characters ("UST1.DAT" -> "UST1").
std::string basisname(const std::string& datei);

// Places the working copy `datei` in the data folder: a plain copy from the CD (`laufwerk` D to Z) or the
// conversion of the diskette's ".RDO" text (`laufwerk` "A"). Every failure offers retry (OK) or cancel; cancel
// sets `abbruch`. The caller has set `abbruch` to false.
void katalog_bereitstellen(Programmzustand& zustand, Dialoge& dialoge, Dateidienste& dateien);

// CD edition: copies `laufwerk` + ":\kvt\" + `datei` into the data folder.
void katalog_kopieren(Programmzustand& zustand, Dialoge& dialoge, Dateidienste& dateien);

// Floppy edition: copies base name + ".RDO" from "A:\kvt\" into the data folder, converts it into the
// record file `datei` (created anew) and deletes the copy. OK after a failed copy or conversion copies the file
// from the diskette again before converting it.
void katalog_umsetzen(Programmzustand& zustand, Dialoge& dialoge, Dateidienste& dateien);

// An own catalogue (katalog/eigene.hpp) named `name`: copies `quelle` of the data folder into the working copy
// `datei`, with the same retry-or-cancel dialog on every failure.
void eigenen_katalog_bereitstellen(Programmzustand& zustand, Dialoge& dialoge, Dateidienste& dateien,
                                   const std::string& quelle, const std::string& name);

// The working copy `datei` of a topic's catalogue: an own catalogue (`Thema::quelle`) from the data folder, else
// from the data medium (`katalog_bereitstellen`). Sets `datei`; the caller has set `abbruch` to false.
void thema_bereitstellen(const Thema& thema, Programmzustand& zustand, Dialoge& dialoge, Dateidienste& dateien);

// The text of the error dialog for an error number (53, 71, 76; any other number is an other failure).
std::string bereitstellungsfehler_text(bool diskette, int nummer, const Programmzustand& zustand);

// A failure that means the data folder cannot be written (70, 75), is full (61) or a file reached the size the
// system allows (60): a name without a drive.
bool schreibfehler_im_datenordner(const Dateifehler& fehler);

// The text of the error dialog for such a failure, in both editions: the file, the folder and the cause.
std::string schreibfehler_text(const Dateifehler& fehler, const std::filesystem::path& datenordner,
                               const Programmzustand& zustand);

// Deletes "ZUFALL.TMP", `datei` and base name + ".RDO" from the data folder, each when present.
// Never throws: a file that cannot be deleted stays until the next start or the next clean-up.
void arbeitsdateien_aufraeumen(const Programmzustand& zustand, Dateidienste& dateien);

}  // namespace lexim
