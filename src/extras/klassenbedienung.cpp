#include "extras/klassenbedienung.hpp"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QStatusBar>
#include <QTimer>

#include "extras/klassendialog.hpp"
#include "extras/klassenuebersicht.hpp"
#include "oberflaeche/farbwahl.hpp"
#include "oberflaeche/oberflaeche.hpp"

namespace lexim {

Klassenbedienung::Klassenbedienung(Klassenanschluss& klasse, Plattform& plattform, const Programmzustand& programm,
                                   QMainWindow& fenster, QAction& einrichten, QAction& uebersicht)
    : klasse_(klasse),
      plattform_(plattform),
      programm_(programm),
      hauptfenster_(fenster),
      einrichten_(einrichten),
      uebersicht_(uebersicht) {
    zeile_ = new QLabel;
    zeile_->setObjectName("klassenstatus");
    zeile_->setTextFormat(Qt::PlainText);
    QStatusBar* leiste = hauptfenster_.statusBar();
    leiste->setObjectName("statusleiste");
    leiste->setSizeGripEnabled(false);
    farben_setzen(leiste, farbe::dunkelrot, farbe::weiss);
    leiste->addWidget(zeile_, 1);
    leiste->hide();

    einrichten_.setEnabled(true);
    connect(&einrichten_, &QAction::triggered, this, &Klassenbedienung::einrichten);
    connect(&uebersicht_, &QAction::triggered, this, &Klassenbedienung::uebersicht);

    uhr_ = new QTimer(this);
    uhr_->setInterval(1000);
    connect(uhr_, &QTimer::timeout, this, &Klassenbedienung::takt);
    // A result of the sender: the next tick at once, in the window's thread.
    QPointer<Klassenbedienung> bedienung(this);
    klasse_.bei_aenderung([bedienung] {
        QMetaObject::invokeMethod(
            qApp,
            [bedienung] {
                if (bedienung) bedienung->takt();
            },
            Qt::QueuedConnection);
    });
    anzeigen();
}

Klassenbedienung::~Klassenbedienung() { klasse_.bei_aenderung({}); }

void Klassenbedienung::anzeigen() {
    const Klassenstand stand = klasse_.stand();
    const std::string text = lexim::statuszeile(stand);
    zeile_->setText(qtext(text));
    zeile_->setToolTip(qtext(stand.grund));
    zeile_->setAccessibleDescription(qtext(stand.grund));
    hauptfenster_.statusBar()->setVisible(!text.empty());
    uebersicht_.setEnabled(stand.rolle == Klassenrolle::lehrer);
    // The clock ticks only while there is a class: without one the trainer is never woken for it.
    if (text.empty()) {
        uhr_->stop();
    } else if (!uhr_->isActive()) {
        uhr_->start();
    }
}

void Klassenbedienung::takt() {
    klasse_.takt();
    anzeigen();
    const Klassenstand stand = klasse_.stand();
    // Asked once a run, and not into an exercise or test that is open (it waits for the main window).
    if (stand.lage != Klassenstand::Lage::kennwort_fehlt || kennwort_gefragt_ || QApplication::activeModalWidget()) {
        return;
    }
    kennwort_gefragt_ = true;
    const std::string& nl = programm_.nl;
    const std::optional<std::string> kennwort = plattform_.dialoge.kennwort(
        "Der Server der Klasse „" + stand.klasse + "“ verlangt ein Kennwort." + nl + nl +
            "Kennwort (gilt bis zum Ende dieser Sitzung; dauerhaft steht es in der Kennwortdatei von PostgreSQL):",
        Klassendialog::titel);
    if (kennwort) klasse_.kennwort_setzen(*kennwort);
    anzeigen();
}

void Klassenbedienung::einrichten() {
    Klassendialog dialog(klasse_, plattform_.dialoge, &hauptfenster_);
    if (dialog.exec() == QDialog::Accepted) kennwort_gefragt_ = false;
    anzeigen();
}

void Klassenbedienung::uebersicht() {
    if (!fenster_) {
        fenster_ = std::make_unique<Klassenuebersicht>(klasse_, plattform_.dialoge, plattform_.dateien, programm_.nl);
    }
    fenster_->show();
    fenster_->raise();
    fenster_->activateWindow();
    fenster_->laden();
}

}  // namespace lexim
