#pragma once
// Questions of a learning platform's file (Moodle XML, GIFT, Aiken) or of a diskette text (".RDO") brought into
// own catalogues: first a preview of every question – taken with its answers and key, or not taken with its
// place and the reason –, then a plan of where each goes, and only then, when the user agrees, the writing. The
// readers and the rules of taking a question are those of `lexim-daten einlesen` (katalog/austausch/).

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dateien/dateien.hpp"
#include "katalog/austausch/fremdfrage.hpp"
#include "katalog/eigene.hpp"
#include "kern/aufgabensatz.hpp"

namespace lexim {

struct Vorschaufrage {
    std::size_t nummer = 0;  // place among the questions of the file, from 1
    std::size_t zeile = 0;   // line of the file on which it begins; 0 where the format has none
    std::string titel;
    std::string kategorie;  // the category of the file it stands in, "" none
    // What the file holds, as far as it could be read: the text and the answers with their marks.
    std::string text;
    std::vector<Fremdantwort> antworten;
    std::optional<Aufgabensatz> satz;      // the record when it is taken
    std::vector<std::string> aenderungen;  // taken: each change, a German phrase
    std::vector<std::string> hinweise;     // taken: what changes nothing but should be known
    std::string grund;                     // not taken: why

    // "Frage 3 „Titel“ (Zeile 12)"
    std::string bezeichnung() const;
};

struct Einlesevorschau {
    std::string format;                   // "GIFT", "Moodle XML", "Aiken", "Textdatei der Diskettenausgabe"
    std::vector<std::string> hinweise;    // on the file as a whole
    std::vector<std::string> kategorien;  // of its questions, in the order they first appear, each once
    std::vector<Vorschaufrage> fragen;

    std::size_t genommen() const;
};

// Reads a file's bytes; `name` is its name, whose ending tells a diskette text (".RDO"); the platforms' formats are
// told by their content and read as `lexim-daten einlesen` reads them, within its limits (einlesegrenze_bytes,
// einlesegrenze_fragen). Throws Einlesefehler with a German text (and the line and column where there are any)
// for an empty or too large file, one of no known format, and one that breaks off.
Einlesevorschau vorschau_lesen(std::string_view bytes, const std::string& name);
// The same for a file the user names: one beyond the limit is refused before it is read. A file that cannot be
// read is thrown as Dateifehler.
Einlesevorschau vorschau_aus_datei(Dateidienste& dateien, const std::string& datei);

// The name an own catalogue gets from a category: its last part ("$course$/top/Umsatzsteuer" -> "Umsatzsteuer"),
// cut to the length of a name; empty for the platform's default category alone ("$course$/top").
std::string katalogname_aus_kategorie(const std::string& kategorie);
// The name an own catalogue gets from a file: its name without folder and ending.
std::string katalogname_aus_datei(const std::string& datei);

struct Einleseziel {
    enum class Art { neu, vorhanden, je_kategorie };
    Art art = Art::neu;
    std::string name;       // neu: the new catalogue's name; je_kategorie: the name for questions without one
    std::string dateiname;  // vorhanden: the own catalogue's file
};

struct Einleseplan {
    struct Ziel {
        std::optional<EigenerKatalog> vorhanden;  // an existing own catalogue; else a new one named `name`
        std::string name;
        std::vector<std::size_t> fragen;   // indexes into the preview's questions, appended in this order
        std::vector<std::size_t> doppelt;  // the same question is in the catalogue already (or earlier in the file)
    };
    std::vector<Ziel> ziele;
    std::optional<std::string> fehler;  // why the plan cannot be carried out (a name that cannot be one)

    std::size_t fragenzahl() const;
    // One German line per target: "21 Fragen in den neuen Katalog „Lohnsteuer“", "… an „AO“ angehängt (2 schon
    // dort)".
    std::vector<std::string> beschreibung() const;
};

// Where the questions the preview takes go. Reads the target catalogues to find questions already in them (by
// their question key, fragenschluessel): those are not taken twice.
Einleseplan einlesen_planen(const Einlesevorschau& vorschau, const Eigenkataloge& kataloge, const Einleseziel& ziel);

// Carries the plan out: new catalogues are made, existing ones get the questions appended, each file written once
// and atomically. A failure is thrown as Dateifehler; the catalogues written before it stay written, the others
// as they were. Returns the catalogues written.
std::vector<EigenerKatalog> einlesen_ausfuehren(const Einlesevorschau& vorschau, const Einleseplan& plan,
                                                Eigenkataloge& kataloge);

}  // namespace lexim
