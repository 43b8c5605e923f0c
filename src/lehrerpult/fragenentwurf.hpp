#pragma once
// A question of an own catalogue as the question editor holds it while it is written: its texts as typed (UTF-8,
// "\n" between lines, any length), and the checks that run while it is typed – the findings of `lexim-daten
// pruefen` for the record it becomes, a text longer than its field, characters code page 1252 lacks, the same
// question twice – and the authoring hints (katalog/autorenhinweise.hpp). Neither blocks anything: the editor
// shows them, and asks before it stores findings.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "katalog/autorenhinweise.hpp"
#include "kern/aufgabensatz.hpp"

namespace lexim {

inline constexpr std::size_t entwurf_antworten = 6;

struct Fragenentwurf {
    std::string text;
    std::array<std::string, entwurf_antworten> antworten;
    std::array<bool, entwurf_antworten> richtig{};
    std::string hilfenr;        // the help reference: the number of the hint page
    bool ohne_hinweis = true;   // the record's `ohnehinweis`: the question has no hint
    // The fields the editor does not show, kept as the record had them (code page 1252 bytes).
    std::string zusatz1, zusatz2, zusatz3;

    bool operator==(const Fragenentwurf&) const = default;
};

// The record's texts with CR LF as "\n"; `status` is not part of a question.
Fragenentwurf entwurf_aus(const Aufgabensatz& satz);
// The record the question is stored as: texts cut to their fields, line breaks as CR LF, code page 1252.
Aufgabensatz satz_aus(const Fragenentwurf& entwurf);

// The letters of the right answers, "AC".
std::string richtige_buchstaben(const Fragenentwurf& entwurf);

// What is wrong with question `index` of the catalogue `fragen`, German sentences: the record's findings as
// `lexim-daten pruefen` reports them, a text cut on storing, characters stored as "?", the same question text as
// another question of the catalogue. Empty when it is sound.
std::vector<std::string> entwurf_befunde(const std::vector<Fragenentwurf>& fragen, std::size_t index);

// For each question of the catalogue whether `entwurf_befunde` finds something, in one pass (for the marks of a
// list and the question before storing).
std::vector<bool> befundmarken(const std::vector<Fragenentwurf>& fragen);

// The authoring hints of question `index`, and those of the catalogue as a whole.
std::vector<std::string> entwurf_hinweise(const std::vector<Fragenentwurf>& fragen, std::size_t index);
std::vector<std::string> katalog_hinweistexte(const std::vector<Fragenentwurf>& fragen);
// The same from the measures of each question, which an editor keeps as the questions change, so that a keystroke
// measures one question, not the whole catalogue.
Fragenmass entwurfsmass(const Fragenentwurf& entwurf);
std::vector<std::string> katalog_hinweistexte(const std::vector<Fragenmass>& massen);

// The question in one line of a list: "3 Wer schuldet die Umsatzsteuer?" ("3 (ohne Text)" for an empty one).
std::string listenzeile(const Fragenentwurf& entwurf, std::size_t nummer);

}  // namespace lexim
