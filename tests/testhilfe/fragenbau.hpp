#pragma once
// Questions and catalogues built by the tests themselves: records in memory, written as a catalogue or as
// "ZUFALL.TMP" into a temp folder, and read back.

#include <filesystem>
#include <string>
#include <vector>

#include "kern/aufgabensatz.hpp"
#include "testhilfe/tempordner.hpp"

namespace lexim::testhilfe {

// A question as the tests of the answering windows need it: a hint number, a status, answers A, B, C, ...
struct Testfrage {
    std::string richtig = "B";
    std::vector<std::string> antworten = {"Antwort A", "Antwort B", "Antwort C"};  // "" = no answer
    std::string status;
    std::string hilfenr = "12";
    std::string ohnehinweis;
    std::string text = "Eine Frage";
};

Aufgabensatz als_satz(const Testfrage& frage);

// A question with its text, correct letters and answers, no hint number and no status.
Aufgabensatz frage(const std::string& text, const std::string& richtig = "A",
                   const std::vector<std::string>& antworten = {"eins", "zwei", "drei"});

// Questions "Frage 1" ... "Frage n".
std::vector<Aufgabensatz> nummerierte_fragen(int n);

std::string katalogbytes(const std::vector<Aufgabensatz>& saetze);
void katalog_schreiben(const std::filesystem::path& pfad, const std::vector<Aufgabensatz>& saetze,
                       const std::string& anhang = "");
void saetze_schreiben(const std::filesystem::path& pfad, const std::vector<Testfrage>& fragen);

// The records of a file, split at every 3735 bytes (a short rest is dropped).
std::vector<Aufgabensatz> saetze_lesen(const std::filesystem::path& pfad);
// Record n (from 1) of a record file, and its status.
Aufgabensatz satz_lesen(const std::filesystem::path& pfad, int n);
std::string status_von(const std::filesystem::path& pfad, int n);

// One question as a line of a diskette text file (".RDO"): 14 quoted values, answers a, b, c, CR LF.
std::string rdo_zeile(const std::string& frage, const std::string& richtig = "A", const std::string& hilfenr = "10");

// The two faces of the program folder, copied from the sources.
void gesichter_bereitstellen(const TempOrdner& ordner);

}  // namespace lexim::testhilfe
