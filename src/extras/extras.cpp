#include "extras/extras.hpp"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>

#include "extras/diagrammladen.hpp"
#include "extras/fortschritt.hpp"
#include "extras/fortschrittsfenster.hpp"
#include "extras/planansicht.hpp"
#include "extras/planeinstellungen.hpp"
#include "extras/planeinstellungsdialog.hpp"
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
    // The history makes its plans with these when it opens (nothing is opened now).
    plattform_.verlauf.plan_einstellen(planeinstellung(), plattform_.dialoge);
}

const Planeinstellung& Extras::planeinstellung() {
    if (!plan_) plan_ = planeinstellung_lesen(Einstellungen(plattform_.dateien));
    return *plan_;
}

void Extras::pruefungstermin_einstellen() {
    Planeinstellungsdialog dialog(planeinstellung(), plattform_.kalender.heute(), QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted) return;
    plan_ = dialog.einstellung();
    try {
        Einstellungen einstellungen(plattform_.dateien);
        planeinstellung_speichern(einstellungen, *plan_);
    } catch (const Dateifehler& fehler) {
        const std::string& nl = programm_.nl;
        plattform_.dialoge.meldung("Der Prüfungstermin kann nicht gespeichert werden:" + nl + "„" + fehler.name() +
                                       "“: " + fehlertext(fehler.nummer()) + nl + nl +
                                       "Er gilt bis zum Ende dieser Sitzung.",
                                   Planeinstellungsdialog::titel, stil::ausruf);
    }
    plattform_.verlauf.plan_einstellen(*plan_, plattform_.dialoge);
    const std::string stoerung = plattform_.verlauf.stoerung_abholen();
    if (!stoerung.empty()) plattform_.dialoge.meldung(stoerung, titel, stil::ausruf);
    if (fenster_ && fenster_->isVisible()) lesen_starten(std::nullopt);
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
        Planansicht plan;
    };
    auto ergebnis = std::make_shared<Ergebnis>();
    const std::filesystem::path ablage = plattform_.verlauf.ablage();
    const int breite = punkte();
    const Tagesdatum heute = plattform_.kalender.heute();
    const Planeinstellung einstellung = planeinstellung();
    std::shared_ptr<const Fortschritt> bisher;
    if (datei) bisher = std::make_shared<const Fortschritt>(fenster_->fortschritt());
    lesen_.starten(
        [ergebnis, ablage, breite, bisher, datei, heute, einstellung](const std::atomic<bool>&) {
            ergebnis->lesung = verlauf_lesen(ablage, [&](Verlaufsleser& leser) {
                ergebnis->fortschritt = bisher ? fortschritt_nachlesen(leser, *bisher, *datei, breite)
                                               : fortschritt_lesen(leser, breite);
                ergebnis->plan = planansicht_lesen(leser, heute, einstellung);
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
            fenster_->plan_anzeigen(ergebnis->plan);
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
