#pragma once
// Small catalogues built by the tests themselves.

#include <filesystem>
#include <string>
#include <vector>

#include "catalogue/aufgabensatz.hpp"
#include "support/tempordner.hpp"

namespace lexim::test {

// A question with its text, correct letters and answers (A, B, C, ...).
inline Aufgabensatz frage(const std::string& text, const std::string& richtig = "A",
                          const std::vector<std::string>& antworten = {"eins", "zwei", "drei"}) {
    Aufgabensatz satz;
    satz.setzen(Aufgabensatz::fragetext, text);
    satz.setzen(Aufgabensatz::richtig, richtig);
    for (std::size_t i = 0; i < antworten.size() && i < 6; ++i) {
        satz.setzen(static_cast<Aufgabensatz::Feld>(Aufgabensatz::antworta + i), antworten[i]);
    }
    return satz;
}

inline std::string katalogbytes(const std::vector<Aufgabensatz>& saetze) {
    std::string bytes;
    for (const auto& satz : saetze) bytes += satz.bytes();
    return bytes;
}

// Questions "Frage 1" ... "Frage n".
inline std::vector<Aufgabensatz> nummerierte_fragen(int n) {
    std::vector<Aufgabensatz> saetze;
    for (int i = 1; i <= n; ++i) saetze.push_back(frage("Frage " + std::to_string(i)));
    return saetze;
}

inline void katalog_schreiben(const std::filesystem::path& pfad, const std::vector<Aufgabensatz>& saetze,
                              const std::string& anhang = "") {
    datei_schreiben(pfad, katalogbytes(saetze) + anhang);
}

// The records of a file, split at every 3735 bytes (a short rest is dropped).
inline std::vector<Aufgabensatz> saetze_lesen(const std::filesystem::path& pfad) {
    const std::string bytes = datei_lesen(pfad);
    std::vector<Aufgabensatz> saetze;
    for (std::size_t pos = 0; pos + Aufgabensatz::laenge <= bytes.size(); pos += Aufgabensatz::laenge) {
        saetze.push_back(Aufgabensatz::aus_bytes(std::string_view(bytes).substr(pos, Aufgabensatz::laenge)));
    }
    return saetze;
}

}  // namespace lexim::test
