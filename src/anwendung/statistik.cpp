#include "anwendung/statistik.hpp"

#include <algorithm>

#include "oberflaeche/oberflaeche.hpp"
#include "text/text.hpp"
#include "pruefung/ergebnisliste.hpp"

namespace lexim {

namespace {

// The topic is padded to this many characters, so that the number of questions lands under "Anzahl".
constexpr int themenspalte = 25;

}  // namespace

Statistikansicht::Statistikansicht(Bildfeld* bldstatistik, QLabel* Bldtitel, Dateidienste& dateien, QObject* eltern)
    : QObject(eltern), bldstatistik_(bldstatistik), Bldtitel_(Bldtitel), dateien_(dateien) {
    connect(bldstatistik_, &Bildfeld::angeklickt, this, &Statistikansicht::verbergen);
    connect(bldstatistik_, &Bildfeld::taste_gedrueckt, this, &Statistikansicht::verbergen);
    connect(bldstatistik_, &Bildfeld::fokus_verloren, this, &Statistikansicht::verbergen);
}

void Statistikansicht::zeigen() {
    Bldtitel_->hide();
    bldstatistik_->show();
    bldstatistik_->setEnabled(true);
    bldstatistik_->setFocus(Qt::OtherFocusReason);
    bldstatistik_->leeren();
    kopf_drucken();
    ergebnisse_drucken();
}

void Statistikansicht::verbergen() {
    bldstatistik_->hide();
    Bldtitel_->show();
}

void Statistikansicht::kopf_drucken() {
    bldstatistik_->drucken(QString::fromUtf8("Die letzten 20 Prüfungsergebnisse:"));
    bldstatistik_->drucken_in_zonen({"", "", "", "", "Fragen-", "Punkte", "Punkte"});
    bldstatistik_->drucken_in_zonen(
        {"Name", "Datum", "Thema", "", "Anzahl", QString::fromUtf8("möglich"), "erreicht", "Note"});
    bldstatistik_->drucken(QString(155, '-'));
}

void Statistikansicht::ergebnisse_drucken() {
    std::vector<Ergebnissatz> liste;
    try {
        // The view shows what fits in it, the last 20 results (the trainer never writes more); a list made
        // elsewhere with thousands of records is not drawn line by line.
        liste = letzte_ergebnisse(dateien_, listenlaenge);
    } catch (const Dateifehler& fehler) {
        // The view stays open and says why it is empty; nothing was changed.
        bldstatistik_->drucken(qtext("FEHLER" + zahl_text(fehler.nummer()) + " bei der Datei „" + fehler.name() +
                                     "“: " + fehlertext(fehler.nummer())));
        return;
    }
    std::size_t beschaedigt = 0;
    for (const Ergebnissatz& satz : liste) {
        // A record the trainer cannot have written is no result: it is counted, not shown as one.
        if (!ergebnis_lesbar(satz)) {
            ++beschaedigt;
            continue;
        }
        const auto werte = satz.werte();
        const std::size_t luecke =
            static_cast<std::size_t>(std::max(0, themenspalte - static_cast<int>(zeichenzahl(werte[2]))));
        bldstatistik_->drucken_in_zonen({qtext(werte[0]), qtext(werte[1]), qtext(werte[2] + std::string(luecke, ' ')),
                                         qtext(werte[3]), qtext(werte[4]), qtext(werte[5]), qtext(werte[6])});
    }
    if (beschaedigt > 0) bldstatistik_->drucken(qtext(beschaedigt_text(beschaedigt, liste.size())));
}

std::string Statistikansicht::beschaedigt_text(std::size_t beschaedigt, std::size_t gelesen) {
    const std::string datei = std::string("„") + ergebnisdatei + "“";
    if (beschaedigt == gelesen) {
        return gelesen == 1 ? "Der Datensatz in " + datei + " ist beschädigt und wird nicht gezeigt."
                            : "Die " + std::to_string(gelesen) + " Datensätze in " + datei +
                                  " sind beschädigt und werden nicht gezeigt.";
    }
    return beschaedigt == 1
               ? "Einer der letzten " + std::to_string(gelesen) + " Datensätze in " + datei +
                     " ist beschädigt und wird nicht gezeigt."
               : std::to_string(beschaedigt) + " der letzten " + std::to_string(gelesen) + " Datensätze in " + datei +
                     " sind beschädigt und werden nicht gezeigt.";
}

}  // namespace lexim
