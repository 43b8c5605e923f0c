#pragma once
// Small question sets for the tests of the question area and the exercise window: records built in the test
// and written as "ZUFALL.TMP" or as a catalogue into the temp program folder.

#include <string>
#include <vector>

#include "catalogue/aufgabensatz.hpp"
#include "support/tempordner.hpp"

namespace lexim::test {

struct Testfrage {
    std::string richtig = "B";
    std::vector<std::string> antworten = {"Antwort A", "Antwort B", "Antwort C"};  // A, B, C, ...; "" = none
    std::string status;
    std::string hilfenr = "12";
    std::string ohnehinweis;
    std::string text = "Eine Frage";
};

inline Aufgabensatz als_satz(const Testfrage& frage) {
    Aufgabensatz satz;
    satz.setzen(Aufgabensatz::richtig, frage.richtig);
    satz.setzen(Aufgabensatz::hilfenr, frage.hilfenr);
    satz.setzen(Aufgabensatz::ohnehinweis, frage.ohnehinweis);
    satz.setzen(Aufgabensatz::fragetext, frage.text);
    satz.setzen(Aufgabensatz::status, frage.status);
    for (std::size_t i = 0; i < frage.antworten.size() && i < 6; ++i) {
        satz.setzen(static_cast<Aufgabensatz::Feld>(Aufgabensatz::antworta + static_cast<int>(i)), frage.antworten[i]);
    }
    return satz;
}

inline void saetze_schreiben(const std::filesystem::path& pfad, const std::vector<Testfrage>& fragen) {
    std::string bytes;
    for (const Testfrage& frage : fragen) bytes += als_satz(frage).bytes();
    datei_schreiben(pfad, bytes);
}

// Record n (from 1) of a record file.
inline Aufgabensatz satz_lesen(const std::filesystem::path& pfad, int n) {
    const std::string bytes = datei_lesen(pfad);
    return Aufgabensatz::aus_bytes(
        std::string_view(bytes).substr(static_cast<std::size_t>(n - 1) * Aufgabensatz::laenge, Aufgabensatz::laenge));
}

inline std::string status_von(const std::filesystem::path& pfad, int n) {
    return satz_lesen(pfad, n).feld(Aufgabensatz::status);
}

// The two faces of the program folder, copied from the sources.
inline void gesichter_bereitstellen(const TempOrdner& ordner) {
    for (const char* name : {"face01.ico", "face03.ico"}) {
        datei_schreiben(ordner / name, datei_lesen(quellordner() / "resources" / name));
    }
}

}  // namespace lexim::test
