#include "extras/planansicht.hpp"

#include <cmath>
#include <cstdio>

#include "extras/fortschritt.hpp"
#include "plan/tag.hpp"

namespace lexim {

namespace {

std::string fragen(int n) { return std::to_string(n) + (n == 1 ? " Frage" : " Fragen"); }

}  // namespace

std::string datum_deutsch(const Tagesdatum& d) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d.%02d.%04d", d.tag % 100, d.monat % 100, d.jahr % 10000);
    return text;
}

Planansicht planansicht_aus(const Planlage& lage, const Tagesdatum& heute, const Planeinstellung& einstellung) {
    Planansicht ansicht;
    ansicht.lage = lage;
    const std::string gewuenscht = std::to_string(static_cast<int>(std::lround(einstellung.behalten * 100))) + " %";
    if (lage.im_plan == 0) {
        ansicht.zeilen.push_back("Noch keine Frage im Plan: jede beantwortete Frage kommt hinein.");
    } else {
        ansicht.zeilen.push_back("Im Plan: " + fragen(lage.im_plan) + ". Heute fällig: " + std::to_string(lage.heute) +
                                 ", morgen: " + std::to_string(lage.morgen) +
                                 ", in den nächsten sieben Tagen: " + std::to_string(lage.sieben_tage) + ".");
        if (lage.heute == 0 && lage.naechster) {
            ansicht.zeilen.push_back("Die nächste Frage ist am " + datum_deutsch(*lage.naechster) + " fällig.");
        }
    }
    if (lage.faellige_wiederholungen > 0) {
        ansicht.zeilen.push_back("Behalten gemessen: " +
                                 prozent_text(100.0 * lage.davon_behalten / lage.faellige_wiederholungen) + " von " +
                                 std::to_string(lage.faellige_wiederholungen) +
                                 (lage.faellige_wiederholungen == 1 ? " fälligen Wiederholung" : " fälligen Wiederholungen") +
                                 " gewusst (gewünscht: " + gewuenscht + ").");
    } else {
        ansicht.zeilen.push_back("Behalten gemessen: noch keine fällige Wiederholung (gewünscht: " + gewuenscht + ").");
    }
    if (lage.pruefung) {
        char je_tag[32];
        std::snprintf(je_tag, sizeof je_tag, "%.1f", lage.wiederholungen_je_tag);
        std::string tag_text = je_tag;
        for (char& c : tag_text) {
            if (c == '.') c = ',';
        }
        ansicht.zeilen.push_back("Prüfungstermin " + datum_deutsch(*lage.pruefung) + ": voraussichtlich gewusst " +
                                 prozent_text(100.0 * lage.erwartet_am_pruefungstag) + " der Fragen; um bis dahin " +
                                 gewuenscht + " zu behalten, braucht es " + tag_text + " Wiederholungen am Tag.");
    } else {
        ansicht.zeilen.push_back("Kein Prüfungstermin (unter Extras, Prüfungstermin…): keine Frage wartet länger als " +
                                 std::to_string(einstellung.hoechstintervall) + " Tage.");
    }
    for (std::size_t i = 0; i < lage.vorschau.size(); ++i) {
        const Tagesdatum tag = datum_aus(tag_aus(heute) + static_cast<int>(i));
        char name[16];
        std::snprintf(name, sizeof name, "%02d.%02d.", tag.tag % 100, tag.monat % 100);
        ansicht.vorschau.push_back({name, std::to_string(tag.tag), lage.vorschau[i]});
    }
    return ansicht;
}

Planansicht planansicht_lesen(Verlaufsleser& leser, const Tagesdatum& heute, const Planeinstellung& einstellung) {
    return planansicht_aus(leser.planlage(heute, einstellung, vorschautage), heute, einstellung);
}

}  // namespace lexim
