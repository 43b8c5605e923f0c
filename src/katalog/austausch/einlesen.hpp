#pragma once
// A file of a learning platform read into catalogue records, with a report of every question that is not taken,
// taken changed, or taken with a warning: what `lexim-daten einlesen` prints and what an import preview shows.
// Qt-free. The questions are handed on one by one as they are read, so that memory does not grow with the file;
// whoever wants them all (a preview) keeps them.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "katalog/austausch/fremdformat.hpp"
#include "katalog/austausch/fremdfrage.hpp"
#include "kern/aufgabensatz.hpp"

namespace lexim {

// The limits of one file: a larger one is refused before it is read (`groesse_pruefen`), one with more questions
// when the first question beyond the limit is reached; nothing of such a file is taken.
inline constexpr std::uintmax_t einlesegrenze_bytes = 64u * 1024 * 1024;
inline constexpr std::size_t einlesegrenze_fragen = 100000;

// The German message for a file of `groesse` bytes beyond the limit ("Die Datei ist mit 87,0 MB größer als die
// 64 MB, die eingelesen werden."); nullopt when it is within.
std::optional<std::string> groesse_pruefen(std::uintmax_t groesse);

// One question of the file: as read, and what becomes of it.
struct Einlesefrage {
    Fremdfrage frage;                      // as the file has it: text, answers and key, title, category, line
    std::optional<Aufgabensatz> satz;      // the record, when the question is taken
    std::vector<std::string> aenderungen;  // taken: each change on the way, a German phrase ("Bild entfernt")
    std::vector<std::string> hinweise;     // taken: what changes nothing but should be known (a grade Moodle refuses)
    std::string grund;                     // not taken: why, a German phrase ("Fragetyp truefalse wird nicht
                                           // übernommen")
};

enum class Vermerkart { uebergangen, geaendert, hinweis };

// One line of the report.
struct Einlesevermerk {
    Vermerkart art = Vermerkart::uebergangen;
    std::size_t nummer = 0;  // the question's place in the file, from 1
    std::size_t zeile = 0;   // the line it begins on, from 1 (0: unknown)
    std::string titel;       // its title in the file, may be empty
    std::string kategorie;   // its category in the file, may be empty
    std::string text;        // the reason, or the changes or warnings joined by "; "

    // The question as the report names it: "Frage 3 „Steuersatz“ (Zeile 17)".
    std::string frage_text() const;
    // "Frage 3 „Steuersatz“ (Zeile 17) übergangen: keine richtige Antwort." (also "geändert:", "Hinweis:").
    std::string zeile_text() const;
};

struct Einlesebericht {
    std::optional<Fremdformat> format;     // as given or recognised
    std::optional<Einlesefehler> fehler;   // the file refused as a whole: where (line 0: nowhere) and why
    std::vector<std::string> hinweise;     // on the file as a whole (its encoding)
    std::vector<std::string> kategorien;   // the categories its questions stand in, in order, each once
    std::vector<Einlesevermerk> vermerke;  // every question not taken, changed, or with a warning, in file order
    std::size_t fragen = 0;                // questions read
    std::size_t uebernommen = 0;           // of them taken
    std::size_t geaendert = 0;             // of those taken with changes
    std::size_t uebergangen = 0;           // not taken

    // "12 Fragen übernommen, davon 2 geändert; 1 übergangen."
    std::string zusammenfassung() const;
};

struct Einleseangaben {
    std::optional<Fremdformat> format;  // nullopt: recognised by the content
};

// Reads the bytes of a file and hands each question, taken or not, to `je_frage` in the file's order (an empty
// function: none); `je_frage` may still add changes or warnings, or refuse a record (clear `satz` and give a
// `grund`): the report counts what it leaves. A file that is empty, larger than `einlesegrenze_bytes` or holds
// more than `einlesegrenze_fragen` questions, of no recognised format, or broken so that its reader stops, gives
// `fehler`; questions handed on before such a stop are not to be used. Never throws.
Einlesebericht fragen_einlesen(std::string_view bytes, const Einleseangaben& angaben,
                               const std::function<void(Einlesefrage&)>& je_frage);

}  // namespace lexim
