#pragma once
// What the fuzz targets hold the readers to. Each check reads one input the way the trainer does and tests what
// must hold for any input: no crash and no hang (the sanitizers and the fuzzer watch that), and the properties
// below. A check returns nothing when all holds, else a German finding. The fuzz targets stop at a finding; the
// fault tests run the same checks over every input the fuzzer ever found (fuzz/funde/).

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace lexim::fuzz {

using Befund = std::optional<std::string>;

// The ".RDO" text of the floppy edition: the reader always ends; every question is a 3735-byte record with a
// blank status; the conversion writes exactly the questions read (a file there before is replaced); the records
// written back as ".RDO" text read in again unchanged; staging from drive A either succeeds with that working
// copy or ends in one error box.
Befund rdo_text_pruefen(std::string_view text, const std::filesystem::path& ordner);

// A catalogue or "ZUFALL.TMP" of any content: the record count is the length div 3735, every record reads back
// byte for byte, record 0 and the one after the last are error 62; every field is trimmed UTF-8 of at most its
// width; the question area's rules (rows, points, evaluation line, choosing, hint context) stay in their ranges;
// storing an answer keeps every field and the file length; the evaluation passes count every record once;
// `lexim-daten zeigen` and `pruefen` end with a result; what `ausgeben` writes reads in again, every question.
Befund katalogdatei_pruefen(std::string_view bytes, const std::filesystem::path& ordner);

// A results list "LISTE.DBF" of any content: the count is the length div 63; every record reads back byte for
// byte (bytes that code page 1252 leaves undefined become "?"); `lexim-daten liste` prints one line a record;
// appending a result keeps the last records unchanged, ends with the new one and leaves at most 20 and no
// scratch file.
Befund ergebnisliste_pruefen(std::string_view bytes, const std::filesystem::path& ordner);

// A file of a learning platform (Moodle XML, GIFT, Aiken, or anything), read as each of the three formats: a
// reader ends with its questions or an Einlesefehler on a line of the text; every question taken is a sound
// record (3 to 6 answers without a gap, `richtig` the letters of exactly its correct ones, blank status, and
// without a LEXIM note no hint and no finding of `pruefen`); the records written as GIFT and as Moodle XML read in
// again unchanged, and made to fit a ".RDO" text `umsetzen` reads them back unchanged; `lexim-daten einlesen`
// ends with 0 or 1, writes its target exactly when it says 0, with the records of the recognised format, and
// leaves no scratch file.
Befund austauschdatei_pruefen(std::string_view bytes, const std::filesystem::path& ordner);

// A file read as Moodle XML, as GIFT or as Aiken only (what `lexim-daten einlesen --format` does): the checks of
// `austauschdatei_pruefen` for that format; besides, the import with its report (`fragen_einlesen`) counts every
// question once, takes the same records and names every question it does not take with a German reason and a
// line of the text, and the tool's target holds exactly those records.
Befund moodlexml_pruefen(std::string_view bytes, const std::filesystem::path& ordner);
Befund gift_pruefen(std::string_view bytes, const std::filesystem::path& ordner);
Befund aiken_pruefen(std::string_view bytes, const std::filesystem::path& ordner);

// A learning history of any content, of an older form or damaged, as the trainer finds it in its data folder:
// reading it never throws and never changes it, and says in German why it cannot; the store then takes a session
// (an older form migrated once, every session of it kept), or sets a damaged file aside (never shorter: as it was,
// or with the migration steps that ran before the damage showed) and begins a new history, or stands aside with one German message; no message carries SQLite's English, and no mark of
// an open file stays behind.
Befund verlaufsdatei_pruefen(std::string_view bytes, const std::filesystem::path& ordner);

// A folder of its own for one fuzz process (in memory when /dev/shm is there), removed at its end.
const std::filesystem::path& fuzzordner();

}  // namespace lexim::fuzz
