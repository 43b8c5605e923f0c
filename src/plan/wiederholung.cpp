#include "plan/wiederholung.hpp"

#include <algorithm>
#include <stdexcept>

namespace lexim {

namespace {

// The intervals of "schwer", "gut" and "leicht" after a review of a question in review, in their order.
int geordnetes_intervall(const Fsrs& modell, const Gedaechtnis& vorher, int tage, double r, Note note,
                         const Gedaechtnis& neu) {
    const auto intervall_fuer = [&](Note andere) {
        return modell.intervall(andere == note ? neu.stabilitaet : modell.nach(vorher, tage, andere, r).stabilitaet);
    };
    const int gut_allein = intervall_fuer(Note::gut);
    const int schwer = std::min(intervall_fuer(Note::schwer), gut_allein);
    if (note == Note::schwer) return schwer;
    const int gut = std::max(gut_allein, schwer + 1);
    if (note == Note::gut) return gut;
    return std::max(intervall_fuer(Note::leicht), gut + 1);
}

}  // namespace

Kartenstand wiederholen(const Fsrs& modell, const std::optional<Kartenstand>& bisher, Tag tag, Note note) {
    if (!bisher) {
        const Gedaechtnis neu = modell.anfang(note);
        return {neu, tag, tag + modell.intervall(neu.stabilitaet)};
    }
    const int tage = tag - bisher->letzte;
    if (tage < 0) throw std::invalid_argument("Eine Wiederholung liegt vor der vorigen.");
    const double r = modell.abruf(tage, bisher->gedaechtnis.stabilitaet);
    const Gedaechtnis neu = modell.nach(bisher->gedaechtnis, tage, note, r);
    const int intervall = note == Note::nochmal ? modell.intervall(neu.stabilitaet)
                                                : geordnetes_intervall(modell, bisher->gedaechtnis, tage, r, note, neu);
    return {neu, tag, tag + intervall};
}

}  // namespace lexim
