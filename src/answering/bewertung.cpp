#include "answering/bewertung.hpp"

#include "answering/fragebild.hpp"
#include "kern/fragestatus.hpp"

namespace lexim {

bool ist_antwort(std::string_view status) {
    using namespace fragestatus;
    return !(status.empty() || status == abgewaehlt || status == zeitablauf || status == ausgelassen ||
             status == zurueckgestellt);
}

int punkte_zaehlen(std::string_view richtig, std::string_view status) {
    int punkte = 0;
    // Letter by letter, so that a character of more than one byte counts once, as in `maxpunkte`.
    for (const std::string& buchstabe : buchstaben(richtig)) {
        if (status.find(buchstabe) != std::string_view::npos) ++punkte;
    }
    return punkte;
}

Note note_bestimmen(int punkte, int maxpunkte) {
    const long long p = 100LL * punkte;
    const long long m = maxpunkte;
    if (m <= 0) return {6, "ungenügend"};
    if (p > 91 * m) return {1, "sehr gut"};
    if (p > 80 * m) return {2, "gut"};
    if (p > 66 * m) return {3, "befriedigend"};
    if (p > 49 * m) return {4, "ausreichend"};
    if (p > 29 * m) return {5, "mangelhaft"};
    return {6, "ungenügend"};
}

}  // namespace lexim
