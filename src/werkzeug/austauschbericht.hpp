#pragma once
// What `lexim-daten einlesen` and `ausgeben` have in common: the target's kind by its name, and the report of
// every question not taken or changed, one line each, with a summary at the end.

#include <cstddef>
#include <string>
#include <vector>

#include "werkzeug/datenwerkzeug.hpp"

namespace lexim {

// The extension of a file name in lower case, with its dot (".dat"); empty when it has none.
std::string endung(const std::string& name);

// The file name without folder and extension ("D:\kvt\UST1.DAT" -> "UST1").
std::string namensstamm(const std::string& name);

class Austauschbericht {
public:
    Austauschbericht(const Werkzeugaufruf& aufruf, std::string quelle) : aufruf_(aufruf), quelle_(std::move(quelle)) {}

    // "QUELLE, <wer> übergangen: <grund>."
    void uebergangen(const std::string& wer, const std::string& grund);
    // "QUELLE, <wer> geändert: <a>; <b>." when there are changes; counts the question as taken.
    void genommen(const std::string& wer, const std::vector<std::string>& aenderungen);

    // "<n> Fragen <verb>, davon <g> geändert; <u> übergangen."
    std::string zusammenfassung(const std::string& verb) const;

private:
    const Werkzeugaufruf& aufruf_;
    std::string quelle_;
    std::size_t genommen_ = 0;
    std::size_t geaendert_ = 0;
    std::size_t uebergangen_ = 0;
};

}  // namespace lexim
