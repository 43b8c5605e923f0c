#pragma once
// Authoring hints: what a reviewer of tax questions tells the author of a catalogue, so that a trainee cannot pass
// it by guessing from the form of the answers instead of knowing the law. Hints warn; a question with hints is
// still a sound record (its format is the business of satzpruefung.hpp).
//
// The measures, each on the trimmed texts, lengths in characters:
// - Key length: the length of the right answer, for several right answers their mean length, against the mean
//   length of the wrong answers. Above `grenze_laengenverhaeltnis` a trainee picks the key by its length; a key
//   less than `mindestunterschied_zeichen` longer says nothing (amounts and rates: "5,5 %" against "3 %").
// - Absolute words (stets, immer, nie, niemals, ausschließlich with its inflected forms): standing in wrong answers
//   only, they mark them as wrong to anyone who has learnt that law has exceptions.
// - Across a catalogue, over the questions with one right answer: the share whose key is strictly the longest
//   answer (chance gives a quarter with four answers; above a third it is a pattern), and the key
//   (nearly) always on the same letter. Both only from `mindestzahl_einfachfragen` such questions on: below, a
//   share says nothing.
//
// The question editor calls `frage_hinweise` for the question being written and `katalog_pruefen` for the whole
// catalogue; `lexim-daten pruefen --hinweise` prints the same hints. No Qt, no files.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "kern/aufgabensatz.hpp"

namespace lexim {

inline constexpr double grenze_laengenverhaeltnis = 1.5;      // key length / wrong answers' mean, above: a hint
inline constexpr double mindestunterschied_zeichen = 5;       // ... when the key is at least this much longer
inline constexpr std::size_t grenze_anteil_laengste_zaehler = 1;  // share of keys that are the longest answer,
inline constexpr std::size_t grenze_anteil_laengste_nenner = 3;   // above one third: a hint
inline constexpr std::size_t mindestzahl_einfachfragen = 6;   // catalogue-wide hints only from this many on
// Share of the single-answer questions with the key on one letter from which that is a hint: three quarters.
inline constexpr std::size_t grenze_gleicher_buchstabe_zaehler = 3;
inline constexpr std::size_t grenze_gleicher_buchstabe_nenner = 4;

enum class Hinweisart {
    schluessel_zu_lang,                // one question: the right answers much longer than the wrong ones
    absolutes_wort_nur_falsch,         // one question: absolute words in wrong answers only
    schluessel_oft_laengste,           // catalogue: the key strictly the longest answer too often
    schluessel_gleicher_buchstabe,     // catalogue: the key (nearly) always on the same letter
    absolute_woerter_oefter_falsch,    // catalogue: absolute words more often in wrong answers than in right ones
};

struct Autorenhinweis {
    Hinweisart art;
    std::size_t frage = 0;  // number of the question (from 1) in the catalogue; 0: the catalogue as a whole
    bool streng = false;    // fails the strict check (`lexim-daten pruefen --streng`, the check of the demo media)
    std::string text;       // German, UTF-8, without the question number
};

// What one question shows of its form.
struct Fragenmass {
    std::size_t richtige = 0;  // non-empty answers named in `richtig`
    std::size_t falsche = 0;   // the other non-empty answers
    double laenge_richtig = 0;  // mean length of the right answers, in characters
    double laenge_falsch = 0;   // mean length of the wrong answers
    double laengenverhaeltnis = 0;  // laenge_richtig / laenge_falsch; 0 without right or wrong answers
    char schluessel = 0;  // the letter of the one right answer ('A' to 'F'); 0 with none or several
    bool schluessel_laengste = false;  // one right answer, strictly longer than every wrong one
    // The first absolute word of each answer A to F as it stands there (UTF-8), empty when it has none.
    std::array<std::string, 6> absolutes_wort;
    std::size_t richtige_mit_wort = 0;  // right answers with an absolute word
    std::size_t falsche_mit_wort = 0;   // wrong answers with an absolute word

    bool einfach() const { return schluessel != 0; }
    bool zu_lang() const {
        return laengenverhaeltnis > grenze_laengenverhaeltnis &&
               laenge_richtig - laenge_falsch >= mindestunterschied_zeichen;
    }
};

// The measures of a question; also of the `Aufgabensatz::laenge` bytes of a record as they lie in a file.
Fragenmass fragenmass(const Aufgabensatz& satz);
Fragenmass fragenmass(std::string_view satz);

// The hints of one question (`frage` 0 in each), strongest first.
std::vector<Autorenhinweis> frage_hinweise(const Fragenmass& mass);
std::vector<Autorenhinweis> frage_hinweise(const Aufgabensatz& satz);

// The sums over a catalogue, question by question, so that a file of any size is measured as it is read.
struct Katalogmass {
    std::size_t fragen = 0;
    std::size_t einfachfragen = 0;        // questions with one right answer
    std::size_t schluessel_laengste = 0;  // of those, the key strictly the longest answer
    std::size_t schluessel_zu_lang = 0;   // questions (any) whose key is over the length limit
    std::size_t antworten_richtig = 0;
    std::size_t richtige_mit_wort = 0;
    std::size_t antworten_falsch = 0;
    std::size_t falsche_mit_wort = 0;
    std::array<std::size_t, 6> schluessel_je_buchstabe{};  // keys of the single-answer questions on A to F

    void hinzufuegen(const Fragenmass& mass);
    // Strictly more than a third of enough single-answer questions.
    bool zu_oft_laengste() const;
};

// The hints on the catalogue as a whole (`frage` 0 in each).
std::vector<Autorenhinweis> katalog_hinweise(const Katalogmass& mass);

// The figures of a catalogue in one German sentence, hints or not: share of keys that are the longest answer,
// keys over the length limit, absolute words in right and wrong answers.
std::string kennzahlen_text(const Katalogmass& mass);

struct Katalogpruefung {
    Katalogmass mass;
    std::vector<Autorenhinweis> hinweise;  // every question's, in question order, then the catalogue's
    bool streng_verletzt() const;          // a hint that fails the strict check
};

Katalogpruefung katalog_pruefen(const std::vector<Aufgabensatz>& fragen);

}  // namespace lexim
