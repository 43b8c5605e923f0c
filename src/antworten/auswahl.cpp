#include "antworten/auswahl.hpp"

#include <algorithm>

namespace lexim {

void Auswahl::leeren() {
    klicks = 0;
    erster.clear();
    zweiter.clear();
    dritter.clear();
}

int noetige_buchstaben(int anzrichtig) { return std::clamp(anzrichtig, 1, 3); }

std::optional<std::string> Auswahl::waehlen(const std::string& buchstabe, int anzrichtig) {
    const int noetig = noetige_buchstaben(anzrichtig);
    if (noetig == 1) return buchstabe;
    ++klicks;
    if (klicks == 1) {
        erster = buchstabe;
    } else if (klicks == 2) {
        zweiter = buchstabe;
    } else {
        dritter = buchstabe;
    }
    if (klicks < noetig) return std::nullopt;
    std::string eingabe = erster + zweiter + dritter;
    leeren();
    return eingabe;
}

}  // namespace lexim
