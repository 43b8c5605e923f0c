#pragma once
// The teacher's report as a file: HTML, one file that holds everything (no script, no outside resource, its
// charts as inline SVG, a layout for the printed page), or CSV as German spreadsheet programs read it (the
// history's rules: UTF-8 with byte-order mark, ";", decimal comma, CR LF), three tables one after the other.

#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "dienste/klassenbericht.hpp"

namespace lexim {

void bericht_html(const Klassenbericht& bericht, std::ostream& aus);
void bericht_csv(const Klassenbericht& bericht, std::ostream& aus);

// A topic over the whole class.
struct Themensumme {
    std::string thema;
    long long antworten = 0;
    long long richtig = 0;
    long long punkte = 0;
    long long moeglich = 0;
    std::set<std::string> teilnehmer;
};
// Per catalogue, by catalogue.
std::map<std::string, Themensumme> themensummen(const Klassenbericht& bericht);
// The trainees of the class without an answer in the report, by name.
std::vector<std::string> ohne_antwort(const Klassenbericht& bericht);

// Helpers the report's texts share with the overview window.
// "2025-03-05" as "05.03.2025"; "2025-03-05T14:03:22" as "05.03.2025 14:03".
std::string deutsches_datum(const std::string& iso);
// The number of the ISO calendar week of an ISO date ("2025-03-03" is week 10).
int kalenderwoche(const std::string& iso_datum);
// 60000 as "60.000".
std::string tausender(long long zahl);
// The share as "60,0 %"; "–" without a whole.
std::string prozent(long long teil, long long ganzes);
// An answer as the report names it: letters, "Zeit abgelaufen" for "*", "abgewählt" for "#".
std::string antwortname(const std::string& status);

}  // namespace lexim
