#pragma once
// The comma-separated catalogue text of the floppy edition (".RDO"): 14 values a question, normally one question
// a line. A value in double quotes may hold commas and runs to the next double quote, which must stand on the
// same line; a value without quotes runs to the next comma or line end. Blanks before a value are skipped. Line ends (CR LF, LF, or CR) end a
// value like a comma, so a question whose line ends early continues on the next line. Values 1 to 13 fill
// `zusatz1` ... `antwortf`, value 14 is read and discarded, `status` stays blank.
//
// The reader works on bytes in memory and accepts any input: it never reads past the text and always ends. A long
// text can be read in pieces: a reader on a piece that is not the last stops before a question that might go on
// in the next piece (`braucht_mehr()`), and a reader on the next piece goes on from its `stand()`.

#include <cstddef>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "kern/aufgabensatz.hpp"
#include "dateien/satzdatei.hpp"

namespace lexim {

inline constexpr int rdo_werte_je_frage = 14;

// A remark on a question that was read nevertheless (a value cut to its field, a question that starts in the
// middle of a line); for the people who make catalogues.
struct Rdohinweis {
    std::size_t zeile;
    std::string text;
};

// Where and why the text breaks off inside a question.
struct Rdofehler {
    std::size_t zeile;
    std::string text;
};

class Rdoleser {
    enum class Trenner { anfang, komma, zeilenende, ende };

public:
    // Where a reader stopped, for the reader of the next piece: the line and what ended the last value.
    struct Stand {
        std::size_t zeile = 1;
        Trenner trenner = Trenner::anfang;
    };

    explicit Rdoleser(std::string_view text) : text_(text) {}
    // A piece of a longer text, read on from `stand`; `letztes_stueck` says whether the text ends with it.
    Rdoleser(std::string_view stueck, Stand stand, bool letztes_stueck)
        : text_(stueck), zeile_(stand.zeile), trenner_(stand.trenner), letztes_stueck_(letztes_stueck) {}

    // Reads the next question into `satz`. False at the end of the text (only blanks and line ends left), and
    // when the text breaks off inside a question; then `fehler()` says where.
    bool naechste_frage(Aufgabensatz& satz);
    // The same into the `Aufgabensatz::laenge` bytes at `satz`, which hold blanks (a record built in place).
    bool naechste_frage_in(char* satz);

    // Line (from 1) on which the question read last begins.
    std::size_t zeile() const { return fragezeile_; }
    // Remarks on the question read last.
    const std::vector<Rdohinweis>& hinweise() const { return hinweise_; }
    const std::optional<Rdofehler>& fehler() const { return fehler_; }

    // After `naechste_frage` gave false on a piece that is not the last: the next question (or the end of the
    // text) may lie partly in the next piece. Read on from `gelesen()` with `stand()` and more of the text.
    bool braucht_mehr() const { return braucht_mehr_; }
    // The bytes of the piece taken by the questions read so far, and the state after them.
    std::size_t gelesen() const { return pos_; }
    Stand stand() const { return {zeile_, trenner_}; }

private:
    bool rest_leer() const;
    bool zeilenende_hier() const;
    void zeilenende_ueberspringen();
    std::optional<std::string_view> wert_lesen();
    void trenner_lesen();

    std::string_view text_;
    std::size_t pos_ = 0;
    std::size_t zeile_ = 1;
    std::size_t wertzeile_ = 1;  // line on which the value read last begins
    std::size_t fragezeile_ = 1;
    Trenner trenner_ = Trenner::anfang;
    bool letztes_stueck_ = true;
    std::size_t umbruch_ = 0;  // the next line end (CR or LF) at or after the last position searched
    bool braucht_mehr_ = false;
    std::vector<Rdohinweis> hinweise_;
    std::optional<Rdofehler> fehler_;
};

// The text breaks off inside a question (fewer than 14 values, or a quote not closed on its line).
class Rdoformatfehler : public std::runtime_error {
public:
    explicit Rdoformatfehler(Rdofehler fehler) : std::runtime_error(fehler.text), zeile_(fehler.zeile) {}
    std::size_t zeile() const { return zeile_; }

private:
    std::size_t zeile_;
};

// Converts a ".RDO" text into the records 1, 2, ... of `ziel` and returns the number of questions. When the
// text breaks off inside a question, the questions before it are written and Rdoformatfehler is thrown.
// File failures come as Dateifehler. `hinweise` (optional) collects the remarks of every question.
std::size_t rdo_umsetzen(std::string_view text, Satzdatei& ziel, std::vector<Rdohinweis>* hinweise = nullptr);

// The same for a text read in pieces by `lesen` (it fills up to `platz` bytes at `ziel` and returns how many, 0 at
// the end), so that memory does not grow with the text; the records go to `ziel` in large blocks.
using Rdoeingabe = std::function<std::size_t(char* ziel, std::size_t platz)>;
std::size_t rdo_umsetzen_in_stuecken(const Rdoeingabe& lesen, Satzdatei& ziel,
                                     std::vector<Rdohinweis>* hinweise = nullptr);

}  // namespace lexim
