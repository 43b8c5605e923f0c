#include "plan/pruefungstermin.hpp"

#include <algorithm>

namespace lexim {

int intervall_begrenzen(int intervall, Tag heute, const Planregel& regel) {
    int tage = std::min(intervall, regel.hoechstintervall);
    if (regel.pruefung && heute < *regel.pruefung) tage = std::min(tage, (*regel.pruefung - 1) - heute);
    return std::max(tage, 1);
}

double abruf_am(const Fsrs& modell, const Kartenstand& stand, Tag tag) {
    return modell.abruf(std::max(tag - stand.letzte, 0), stand.gedaechtnis.stabilitaet);
}

double erwarteter_anteil(const Fsrs& modell, std::span<const Kartenstand> gelernt, std::size_t ungelernt,
                         Tag pruefung) {
    const std::size_t alle = gelernt.size() + ungelernt;
    if (alle == 0) return 0.0;
    double summe = 0;
    for (const Kartenstand& stand : gelernt) summe += abruf_am(modell, stand, pruefung);
    return summe / static_cast<double>(alle);
}

namespace {

// The reviews one question needs; `stand` nullopt: never answered, learnt today.
long long noetige_wiederholungen(const Fsrs& modell, std::optional<Kartenstand> stand, Tag heute, Tag pruefung,
                                 const Planregel& regel) {
    const Tag letzter_tag = pruefung - 1;
    long long zahl = 0;
    while (true) {
        Tag termin = heute;
        if (stand) {
            if (abruf_am(modell, *stand, pruefung) >= modell.behalten()) break;
            termin = std::max(heute, std::min(stand->faellig, letzter_tag));
            if (termin <= stand->letzte) break;  // no day left before the exam
        }
        if (termin > letzter_tag) break;
        stand = wiederholen(modell, stand, termin, Note::gut);
        stand->faellig = termin + intervall_begrenzen(stand->intervall(), termin, regel);
        ++zahl;
    }
    return zahl;
}

}  // namespace

Wiederholungsbedarf wiederholungsbedarf(const Fsrs& modell, std::span<const Kartenstand> gelernt,
                                        std::size_t ungelernt, Tag heute, Tag pruefung, int hoechstintervall) {
    Wiederholungsbedarf bedarf;
    if (pruefung <= heute) return bedarf;
    bedarf.tage = pruefung - heute;
    const Planregel regel{pruefung, hoechstintervall};
    for (const Kartenstand& stand : gelernt) {
        bedarf.wiederholungen += noetige_wiederholungen(modell, stand, heute, pruefung, regel);
    }
    if (ungelernt > 0) {
        // Every question never answered takes the same way.
        bedarf.wiederholungen +=
            static_cast<long long>(ungelernt) * noetige_wiederholungen(modell, std::nullopt, heute, pruefung, regel);
    }
    return bedarf;
}

}  // namespace lexim
