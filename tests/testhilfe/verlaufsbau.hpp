#pragma once
// Learning histories built by the tests: whole sessions reported to a history (the real store on a temp folder,
// usually) at times of the test's clock, and the keys of the questions of a catalogue file.

#include <filesystem>
#include <string>
#include <vector>

#include "dienste/lernverlauf.hpp"
#include "testhilfe/testdialoge.hpp"

namespace lexim::testhilfe {

// One question of a session: its key, its correct letters and the status it got ("" for none).
struct Antwortbau {
    std::string schluessel;
    std::string richtig;
    std::string status;
};

// A session of `art` on `datei` ("Umsatzsteuer, § 1 UStG"), begun at 10:`minute` of the clock's day, one
// question a minute: each question with a status is stored as answered, then the session is evaluated (a point
// for each correct letter in the status, grade `note`) and ended. Its attainable points are the correct letters
// of all its questions.
Sitzungsnummer sitzung_eintragen(Lernverlauf& verlauf, TestKalender& kalender, const std::string& datei, int minute,
                                 const std::vector<Antwortbau>& antworten, int note = 3,
                                 Sitzungsart art = Sitzungsart::uebung);

// The question key of record n (from 1) of a catalogue file.
std::string schluessel_von(const std::filesystem::path& katalog, int n);

}  // namespace lexim::testhilfe
