#include "extras/extras.hpp"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>

#include "extras/diagrammladen.hpp"
#include "extras/fortschritt.hpp"
#include "extras/fortschrittsfenster.hpp"
#include "extras/ueberfenster.hpp"
#include "extras/verlaufsexport.hpp"
#include "extras/verlaufszugang.hpp"
#include "oberflaeche/oberflaeche.hpp"
#include "text/pfadtext.hpp"

namespace lexim {

Extras::Extras(Programmzustand& programm, Plattform& plattform)
    : diagrammorte(lexim::diagrammorte(pfad_aus_utf8(utf8(QCoreApplication::applicationDirPath())))),
      programm_(programm),
      plattform_(plattform) {
    plattform_.verlauf.bei_sitzungsende([this](const std::string& datei) { nachfuehren(datei); });
}

Extras::~Extras() {
    plattform_.verlauf.bei_sitzungsende({});
    lesen_.anhalten();
}

void Extras::lernverlauf_zeigen() {
    const std::filesystem::path datei = plattform_.verlauf.ablage();
    // Whether there is anything to show: one look into a small table, so that an empty history gets its box at
    // once and no window.
    bool etwas = false;
    const Verlaufslesung lesung = verlauf_lesen(plattform_.verlauf, plattform_.dialoge,
                                                [&](Verlaufsleser& leser) { etwas = leser.etwas_zu_zeigen(); });
    if (lesefehler_melden(lesung, datei, plattform_.dialoge, titel, programm_.nl)) return;
    if (!etwas) {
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
    fenster_->laden_anzeigen();
    fenster_->vorholen();
    lesen_starten(std::nullopt);
}

void Extras::lesen_abwarten() {
    lesen_.abwarten();
    if (fenster_) fenster_->zeichnen_abschliessen();
}

int Extras::punkte() const { return fenster_ ? fenster_->diagrammbreite() : punkte_vorgabe; }

void Extras::lesen_starten(const std::optional<std::string>& datei) {
    struct Ergebnis {
        Verlaufslesung lesung;
        Fortschritt fortschritt;
    };
    auto ergebnis = std::make_shared<Ergebnis>();
    const std::filesystem::path ablage = plattform_.verlauf.ablage();
    const int breite = punkte();
    std::shared_ptr<const Fortschritt> bisher;
    if (datei) bisher = std::make_shared<const Fortschritt>(fenster_->fortschritt());
    lesen_.starten(
        [ergebnis, ablage, breite, bisher, datei](const std::atomic<bool>&) {
            ergebnis->lesung = verlauf_lesen(ablage, [&](Verlaufsleser& leser) {
                ergebnis->fortschritt = bisher ? fortschritt_nachlesen(leser, *bisher, *datei, breite)
                                               : fortschritt_lesen(leser, breite);
            });
        },
        [this, ergebnis, nachgelesen = datei.has_value()] {
            if (!fenster_) return;
            const Verlaufslesung& lesung = ergebnis->lesung;
            if (!lesung.fehler.empty() || !lesung.vorhanden) {
                if (nachgelesen) return;  // the figures shown stay; the next choice of the entry tells why
                fenster_->close();
                lesefehler_melden(lesung, plattform_.verlauf.ablage(), plattform_.dialoge, titel, programm_.nl);
                return;
            }
            fenster_->anzeigen(ergebnis->fortschritt);
        });
}

void Extras::nachfuehren(const std::string& datei) {
    if (!fenster_ || fenster_->isHidden()) return;
    // A reading under way may have missed this session: then everything once more.
    lesen_starten(lesen_.laeuft() ? std::nullopt : std::optional<std::string>(datei));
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
