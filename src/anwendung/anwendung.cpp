#include "anwendung/anwendung.hpp"

#include <QApplication>
#include <QStyleFactory>

#include "anwendung/oeffnungsauftrag.hpp"
#include "anwendung/programmstart.hpp"
#include "anwendung/trainerstart.hpp"
#include "dateien/einstellungen.hpp"
#include "extras/lehrerpult.hpp"
#include "klasse/klasse.hpp"
#include "system/bibliothek.hpp"
#include "oberflaeche/farbwahl.hpp"
#include "hilfe/hilfebetrachter.hpp"
#include "oberflaeche/oberflaeche.hpp"
#include "oberflaeche/vorholen.hpp"

namespace lexim {

Anwendung::Anwendung(std::filesystem::path programmdatei_ordner)
    : programmdatei_ordner_(std::move(programmdatei_ordner)) {
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    schriften_einrichten();
}

Anwendung::~Anwendung() = default;

std::optional<int> Anwendung::starten(const std::optional<std::string>& datei) {
    auto vorbereitung = start_vorbereiten(programmdatei_ordner_, Umgebung::aus_prozess(), dialoge_, datei);
    if (const int* ende = std::get_if<int>(&vorbereitung)) return *ende;
    auto& freigabe = std::get<Startfreigabe>(vorbereitung);
    sperre_ = std::move(freigabe.sperre);
    dateien_ = std::make_unique<Dateidienste>(freigabe.ordner);
    hilfe_ = std::make_unique<Hilfeanzeige>(*dateien_);
    verlauf_ = std::make_unique<Verlaufsdatenbank>(verlaufsordner() / verlaufsdatei, kalender_);
    // The part that talks to the class's server comes from a library of its own, loaded when a class first needs
    // it: the start never binds libpq.
    klasse_ = klassenanschluss_anlegen(*verlauf_, *dateien_, kalender_,
                                       [orte = modulorte(programmdatei_ordner_, klassennetzbibliothek)] {
                                           return klassennetz_laden(orte);
                                       });
    plattform_ =
        std::make_unique<Plattform>(Plattform{dialoge_, *hilfe_, *dateien_, zufall_, kalender_, klasse_->verlauf()});
    // Every name without a folder is the data folder's from here on.
    std::error_code egal;
    std::filesystem::current_path(freigabe.ordner.daten, egal);

    programmstart(programm_, *dateien_);
    hoher_kontrast_setzen(Einstellungen(*dateien_).hoher_kontrast());  // before the first window takes its colours
    menue_ = std::make_unique<Menue>(programm_, *plattform_);
    menue_->klasse_anschliessen(*klasse_);
    QObject::connect(menue_.get(), &Menue::programmende, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    menue_->show();
    menue_->aktivierung();
    // A second start is listened for from the first frame on, which the listener's thread need not delay. The call
    // comes on that thread; the window is brought forward in the window's own.
    Menue* hauptfenster = menue_.get();
    QObject::connect(hauptfenster, &Menue::erstes_bild_gezeigt, hauptfenster,
                     [this, hauptfenster, daten = freigabe.ordner.daten] {
                         weckempfang_.lauschen(daten, [this, hauptfenster] {
                             QMetaObject::invokeMethod(
                                 hauptfenster,
                                 [this, hauptfenster] {
                                     nach_vorn_holen(hauptfenster);
                                     uebergebene_dateien_oeffnen();
                                 },
                                 Qt::QueuedConnection);
                         });
                     });
    QObject::connect(hauptfenster, &Menue::wieder_aktiv, hauptfenster, [this] { uebergebene_dateien_oeffnen(); },
                     Qt::QueuedConnection);
    return std::nullopt;
}

void Anwendung::uebergebene_dateien_oeffnen() {
    if (QApplication::activeModalWidget() != nullptr) return;
    for (const std::string& datei : oeffnungen_abholen(*dateien_)) menue_->lehrerpult().fragen_einlesen(datei);
}

}  // namespace lexim
