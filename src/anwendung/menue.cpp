#include "anwendung/menue.hpp"

#include <QCloseEvent>
#include <QEvent>
#include <QIcon>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <functional>
#include <utility>

#include "extras/extras.hpp"
#include "extras/klassenbedienung.hpp"
#include "extras/lehrerpult.hpp"
#include "anwendung/fensteroeffner.hpp"
#include "anwendung/menuebaum.hpp"
#include "anwendung/programmstart.hpp"
#include "anwendung/statistik.hpp"
#include "anwendung/themenstart.hpp"
#include "anwendung/zufallsanzeige.hpp"
#include "dateien/einstellungen.hpp"
#include "extras/planeinstellungen.hpp"
#include "oberflaeche/farbwahl.hpp"
#include "oberflaeche/oberflaeche.hpp"
#include "oberflaeche/umlauttasten.hpp"

namespace lexim {

namespace {

// The client area of the main window; it keeps the pictures centred whenever its size changes, and calls
// `nach_erstem_bild` once, right after its first paint has reached the screen.
class Hauptflaeche : public QWidget {
public:
    Hauptflaeche(QWidget* eltern, std::function<void()> bei_groesse, std::function<void()> nach_erstem_bild)
        : QWidget(eltern), bei_groesse_(std::move(bei_groesse)), nach_erstem_bild_(std::move(nach_erstem_bild)) {}

protected:
    void resizeEvent(QResizeEvent*) override { bei_groesse_(); }
    void paintEvent(QPaintEvent* ereignis) override {
        QWidget::paintEvent(ereignis);
        if (nach_erstem_bild_) QTimer::singleShot(0, this, std::exchange(nach_erstem_bild_, nullptr));
    }

private:
    std::function<void()> bei_groesse_;
    std::function<void()> nach_erstem_bild_;
};

constexpr QSize titelbildgroesse(512, 384);

QMenu* modusmenue(QMenuBar* leiste, const char* name, const QString& text) {
    QMenu* menue = leiste->addMenu(text);
    menue->setObjectName(name);
    menue->menuAction()->setObjectName(name);
    return menue;
}

}  // namespace

Menue::Menue(Programmzustand& programm, Plattform& plattform, QWidget* eltern)
    : QMainWindow(eltern, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      programm_(programm),
      plattform_(plattform) {
    setObjectName("Menue");
    setWindowTitle(QString::fromUtf8("= LEXIM = Lern- Übungs- und Prüfungsauswertungsprogramm   Version 2.01"));
    setWindowIcon(QIcon(":/bilder/lexim.ico"));
    setFont(schrift("MS Sans Serif", 12));
    setGeometry(twips_rechteck(810, 2100, 8325, 6090));

    // The title picture is decoded after the first frame: the window appears at once, its picture a moment later.
    flaeche_ = new Hauptflaeche(
        this, [this] { bilder_zentrieren(); },
        [this] {
            titelbild_laden();
            emit erstes_bild_gezeigt();
        });
    flaeche_->setObjectName("flaeche");
    farben_setzen(flaeche_, farbe::dunkelrot, farbe::weiss);
    setCentralWidget(flaeche_);

    Bldtitel = new QLabel(flaeche_);
    Bldtitel->setObjectName("Bldtitel");
    Bldtitel->resize(titelbildgroesse);
    Bldtitel->setAccessibleName(QString::fromUtf8("LEXIM – Lern-, Übungs- und Prüfungsprogramm"));
    Bldtitel->hide();

    bldstatistik = new Bildfeld(flaeche_);
    bldstatistik->setObjectName("bldstatistik");
    bldstatistik->setGeometry(twips_rechteck(1200, 1200, 9375, 4815));
    farben_setzen(bldstatistik, farbe::blau, farbe::weiss);
    bldstatistik->setFont(schrift("MS Sans Serif", 8.25));
    bldstatistik->setAccessibleName("Die letzten 20 Prüfungsergebnisse");
    bldstatistik->hide();

    bldzufall = new Bildfeld(flaeche_);
    bldzufall->setObjectName("bldzufall");
    bldzufall->setGeometry(twips_rechteck(2760, 2850, 5715, 1515));
    farben_setzen(bldzufall, farbe::blau, farbe::weiss);
    bldzufall->setFont(schrift("Times New Roman", 12));
    bldzufall->setAccessibleName("Fortschritt der Aufgabenauswahl");
    bldzufall->hide();

    QMenuBar* leiste = menuBar();
    menuend_eintrag = leiste->addAction("&Ende");
    menuend_eintrag->setObjectName("menuend");
    connect(menuend_eintrag, &QAction::triggered, this, &Menue::menuend);
    menulern = modusmenue(leiste, "menulern", "&Lernen");
    menuueb = modusmenue(leiste, "menuueb", QString::fromUtf8("&Üben"));
    menuprue1 = modusmenue(leiste, "menuprue1", QString::fromUtf8("Prüfen &1"));
    menuprue2 = modusmenue(leiste, "menuprue2", QString::fromUtf8("Prüfen &2"));
    menustat = leiste->addAction("&Statistik");
    menustat->setObjectName("menustat");
    statistik_ = new Statistikansicht(bldstatistik, Bldtitel, plattform_.dateien, this);
    connect(menustat, &QAction::triggered, statistik_, &Statistikansicht::zeigen);
    mnuinfo = modusmenue(leiste, "mnuinfo", "&Information");
    mnuextras = modusmenue(leiste, "mnuextras", "E&xtras");
    mnuverlauf = mnuextras->addAction("&Lernverlauf...");
    mnuverlauf->setObjectName("mnuverlauf");
    mnufehler = mnuextras->addMenu("&Fehlertraining");
    mnufehler->setObjectName("mnufehler");
    mnufehler->menuAction()->setObjectName("mnufehler");
    mnuplan = mnuextras->addMenu("Wiederholen nach &Plan");
    mnuplan->setObjectName("mnuplan");
    mnuplan->menuAction()->setObjectName("mnuplan");
    mnutermin = mnuextras->addAction(QString::fromUtf8("Prüfungs&termin…"));
    mnutermin->setObjectName("mnutermin");
    mnuexport = mnuextras->addAction("Verlauf e&xportieren...");
    mnuexport->setObjectName("mnuexport");
    mnuextras->addSeparator();  // the teacher's desk
    mnueigene = mnuextras->addAction(QString::fromUtf8("Eigene &Kataloge…"));
    mnueigene->setObjectName("mnueigene");
    mnueinlesen = mnuextras->addAction(QString::fromUtf8("Fragen &einlesen…"));
    mnueinlesen->setObjectName("mnueinlesen");
    mnubearbeiten = mnuextras->addAction(QString::fromUtf8("Fragen &bearbeiten…"));
    mnubearbeiten->setObjectName("mnubearbeiten");
    mnubogen = mnuextras->addAction(QString::fromUtf8("Prüfungsbogen &drucken…"));
    mnubogen->setObjectName("mnubogen");
    mnuextras->addSeparator();  // the class on a server
    mnuklasse = mnuextras->addAction(QString::fromUtf8("Kl&asse…"));
    mnuklasse->setObjectName("mnuklasse");
    mnuklasse->setEnabled(false);
    mnuklassensicht = mnuextras->addAction(QString::fromUtf8("Klassenüber&sicht…"));
    mnuklassensicht->setObjectName("mnuklassensicht");
    mnuklassensicht->setEnabled(false);
    mnuextras->addSeparator();  // the display settings follow here
    mnukontrast = mnuextras->addAction("&Hoher Kontrast");
    mnukontrast->setObjectName("mnukontrast");
    mnukontrast->setCheckable(true);
    mnukontrast->setChecked(hoher_kontrast());
    connect(mnukontrast, &QAction::toggled, this, &Menue::kontrast_umschalten);
    mnuextras->addSeparator();
    mnuueber = mnuextras->addAction(QString::fromUtf8("Über LEX&IM …"));
    mnuueber->setObjectName("mnuueber");

    umlauttasten_ergaenzen(leiste);  // "&Üben" also by Alt+U

    mischanzeige_ = std::make_unique<Zufallsanzeige>(*bldzufall);
    fensteroeffner_ = std::make_unique<Fensteroeffner>(programm_, plattform_, *mischanzeige_, this);
    themenstart_ = std::make_unique<Themenstart>(programm_, plattform_.dialoge, plattform_.dateien, *fensteroeffner_);
    extras_ = std::make_unique<Extras>(programm_, plattform_);
    lehrerpult_ = std::make_unique<Lehrerpult>(programm_, plattform_, this);
    lehrerpult_->laufwerk_bestimmen = [this] { laufwerkbestimmen(programm_, plattform_.dialoge, plattform_.dateien); };
    menuebaum_aufbauen(*this, *themenstart_);

    // The help key of the main window opens the program description of the main help file (no mode window is
    // open then, so no question's hint can be meant).
    auto* hilfetaste = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(hilfetaste, &QShortcut::activated, this, &Menue::hilfetaste);
}

Menue::~Menue() = default;

void Menue::klasse_anschliessen(Klassenanschluss& klasse) {
    klassenbedienung_ =
        std::make_unique<Klassenbedienung>(klasse, plattform_, programm_, *this, *mnuklasse, *mnuklassensicht);
}

void Menue::hilfetaste() { plattform_.hilfe.oeffnen(programm_.hilfedatei, hilfekontext_programm); }

void Menue::oeffner_setzen(Modusoeffner& oeffner) { themenstart_->oeffner_setzen(oeffner); }

void Menue::modusmenue_geoeffnet() {
    statistik_verbergen();
    if (programm_.laufwerk == "?") laufwerkbestimmen(programm_, plattform_.dialoge, plattform_.dateien);
}

void Menue::statistik_verbergen() { statistik_->verbergen(); }

bool Menue::event(QEvent* ereignis) {
    if (ereignis->type() == QEvent::WindowActivate) {
        aktivierung();
        emit wieder_aktiv();
    }
    return QMainWindow::event(ereignis);
}

void Menue::kontrast_umschalten(bool an) {
    hoher_kontrast_setzen(an);
    try {
        Einstellungen(plattform_.dateien).hoher_kontrast_setzen(an);
    } catch (const Dateifehler& fehler) {
        const std::string& nl = programm_.nl;
        plattform_.dialoge.meldung("Die Farbwahl kann nicht gespeichert werden:" + nl + "„" + fehler.name() + "“: " +
                                       fehlertext(fehler.nummer()) + nl + nl + "Sie gilt bis zum Ende dieser Sitzung.",
                                   "Hoher Kontrast", stil::ausruf);
    }
}

void Menue::titelbild_laden() {
    if (!Bldtitel->pixmap().isNull()) return;
    // Through QIcon, which takes "titelbild@2x.png" on a screen of twice the pixel density.
    Bldtitel->setPixmap(QIcon(":/bilder/titelbild.png").pixmap(titelbildgroesse, devicePixelRatioF()));
}

void Menue::aktivierung() {
    if (QScreen* bildschirm = screen()) {
        const QRect ganz = bildschirm->geometry();
        // The frame fills the screen, so the client area is the screen less the window frame. The size is fixed
        // (a fixed single border): a window manager offers no way to drag it to another size.
        const QSize rahmen = frameGeometry().size() - geometry().size();
        setFixedSize(ganz.size() - rahmen);
        move(ganz.topLeft());
    }
    bilder_zentrieren();
    Bldtitel->show();
    programm_.nl = "\r\n";
}

void Menue::bilder_zentrieren() {
    const int breite = flaeche_->width();
    const int hoehe = flaeche_->height();
    for (QWidget* bild :
         {static_cast<QWidget*>(bldzufall), static_cast<QWidget*>(Bldtitel), static_cast<QWidget*>(bldstatistik)}) {
        bild->move(breite / 2 - bild->width() / 2, hoehe / 2 - bild->height() / 2);
    }
}

void Menue::menuend() {
    bldstatistik->hide();
    beenden_ = true;
    close();
    emit programmende();
}

void Menue::closeEvent(QCloseEvent* ereignis) {
    // Only "&Ende" ends the program.
    if (beenden_) {
        ereignis->accept();
    } else {
        ereignis->ignore();
    }
}

Planeinstellung Menue::planeinstellung() const { return planeinstellung_lesen(Einstellungen(plattform_.dateien)); }

}  // namespace lexim
