#include "extras/extras.hpp"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>

#include "extras/diagrammladen.hpp"
#include "extras/fortschrittsfenster.hpp"
#include "extras/ueberfenster.hpp"
#include "extras/verlaufsexport.hpp"
#include "extras/verlaufszugang.hpp"
#include "oberflaeche/oberflaeche.hpp"

namespace lexim {

Extras::Extras(Programmzustand& programm, Plattform& plattform)
    : diagrammorte(lexim::diagrammorte(utf8(QCoreApplication::applicationDirPath()))),
      programm_(programm),
      plattform_(plattform) {
    plattform_.verlauf.bei_sitzungsende([this] { nachfuehren(); });
}

Extras::~Extras() { plattform_.verlauf.bei_sitzungsende({}); }

void Extras::lernverlauf_zeigen() {
    const std::filesystem::path datei = plattform_.verlauf.ablage();
    Fortschritt fortschritt;
    const Verlaufslesung lesung =
        verlauf_lesen(datei, [&](Verlaufsleser& leser) { fortschritt = fortschritt_lesen(leser); });
    if (lesefehler_melden(lesung, datei, plattform_.dialoge, titel, programm_.nl)) return;
    if (fortschritt.leer()) {
        plattform_.dialoge.meldung("Es gibt noch keinen Lernverlauf." + programm_.nl + programm_.nl +
                                       "Er zeigt jede Übung und Prüfung, die bis zu ihrem Ergebnis bearbeitet wurde.",
                                   titel, stil::information);
        return;
    }
    if (!fenster_) {
        Diagrammladung ladung = diagramm_laden(diagrammorte);
        if (!ladung.diagramm) {
            plattform_.dialoge.meldung("Das Diagramm des Lernverlaufs kann nicht gezeigt werden." + programm_.nl +
                                           programm_.nl + ladung.fehler,
                                       titel, stil::stopp);
            return;
        }
        fenster_ = std::make_unique<Fortschrittsfenster>(std::move(ladung.diagramm));
    }
    fenster_->anzeigen(fortschritt);
    fenster_->vorholen();
}

void Extras::nachfuehren() {
    if (!fenster_ || fenster_->isHidden()) return;
    Fortschritt fortschritt;
    const Verlaufslesung lesung = verlauf_lesen(plattform_.verlauf.ablage(),
                                                [&](Verlaufsleser& leser) { fortschritt = fortschritt_lesen(leser); });
    if (lesung.vorhanden && lesung.fehler.empty() && !fortschritt.leer()) fenster_->anzeigen(fortschritt);
}

void Extras::verlauf_exportieren() {
    lexim::verlauf_exportieren(plattform_.verlauf.ablage(), exportvorschlag(), plattform_.dialoge, plattform_.dateien,
                               programm_.nl);
}

void Extras::ueber_zeigen() {
    const std::filesystem::path datei = plattform_.verlauf.ablage();
    const Verlaufslesung lesung = verlauf_lesen(datei, [](Verlaufsleser&) {});
    Ueberfenster fenster(plattform_.dateien.datenordner(), datei, lesung, plattform_.dialoge,
                         QApplication::activeWindow());
    fenster.exec();
}

std::string Extras::exportvorschlag() {
    QString ordner = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (ordner.isEmpty() || !QDir(ordner).exists()) ordner = QDir::homePath();
    return utf8(QDir::toNativeSeparators(QDir(ordner).filePath(exportname)));
}

}  // namespace lexim
