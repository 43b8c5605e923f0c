#pragma once
// The results list "LISTE.DBF" in the program folder: records of 63 bytes, oldest first, at most the last 20
// results. Records are counted as the file length divided by 63; an incomplete rest does not count.

#include <cstddef>
#include <string_view>
#include <vector>

#include "dateien/dateien.hpp"
#include "pruefung/ergebnissatz.hpp"

namespace lexim {

inline constexpr const char* ergebnisdatei = "LISTE.DBF";
// Scratch file of the list's earlier rewrite; a copy left behind by an interrupted run is removed. The safe
// rewrite of today writes "LISTE.DBF.neu~" beside the list and renames it over the list (Dateidienste::ersetzen),
// so a crash leaves either the old list or the new one, never a part.
inline constexpr const char* ergebnis_hilfsdatei = "LISTE.NEU";
inline constexpr std::size_t listenlaenge = 20;

// The records of a results list in file order. A missing file is an empty list; any other failure to read is
// reported as Dateifehler. Nothing is written, so a read-only folder reads like any other.
std::vector<Ergebnissatz> ergebnisliste_lesen(Dateidienste& dateien, std::string_view name = ergebnisdatei);

// The last `hoechstens` records of a results list in file order, read without the ones before them. A missing
// file is an empty list; any other failure to read is reported as Dateifehler.
std::vector<Ergebnissatz> letzte_ergebnisse(Dateidienste& dateien, std::size_t hoechstens,
                                            std::string_view name = ergebnisdatei);

// Appends a result to "LISTE.DBF" and keeps the last 20 records. `nummer` becomes the number of whole records
// the list held before. The list is replaced as a whole (a new file written, flushed and renamed over it), so a
// failure at any point leaves the earlier list byte for byte; the failure is reported as Dateifehler.
void ergebnis_anfuegen(Dateidienste& dateien, Ergebnissatz satz);

}  // namespace lexim
