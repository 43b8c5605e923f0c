#include "antworten/bewertung.hpp"

#include "antworten/fragebild.hpp"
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
    if (m > 0) {
        for (const Notengrenze& grenze : notengrenzen) {
            if (p > grenze.ueber * m) return {grenze.note, grenze.name};
        }
    }
    return {6, "ungenügend"};
}

std::string notenname(int note) {
    for (const Notengrenze& grenze : notengrenzen) {
        if (grenze.note == note) return grenze.name;
    }
    return note == 6 ? "ungenügend" : "";
}

}  // namespace lexim
