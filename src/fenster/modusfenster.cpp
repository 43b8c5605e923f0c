#include "fenster/modusfenster.hpp"

#include <QCloseEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QShortcut>

#include "katalog/bereitstellen.hpp"
#include "kern/hinweis.hpp"
#include "oberflaeche/oberflaeche.hpp"
#include "text/text.hpp"

namespace lexim {

namespace {
constexpr int aussenbreite = 9600;
constexpr int aussenhoehe = 6810;
constexpr int innenhoehe = 6390;
}  // namespace

Modusfenster::Modusfenster(Programmzustand& programm, Plattform& plattform, int hilfekontext_fenster, QWidget* eltern)
    : QDialog(eltern, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      programm_(programm),
      plattform_(plattform),
      hilfekontext_fenster_(hilfekontext_fenster) {
    // Window-modal, so that the help viewer beside the program stays usable.
    setWindowModality(eltern ? Qt::WindowModal : Qt::ApplicationModal);
    setFixedSize(twips(aussenbreite), twips(innenhoehe));
    auto* hilfe = new QShortcut(QKeySequence(Qt::Key_F1), this);
    hilfe->setContext(Qt::WindowShortcut);
    connect(hilfe, &QShortcut::activated, this, &Modusfenster::hilfetaste);
    platzieren();
}

void Modusfenster::platzieren() {
    const QScreen* bildschirm = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!bildschirm) return;
    const QRect ganz = bildschirm->geometry();
    const int links = (ganz.width() - twips(aussenbreite)) / 2;
    const int oben = (ganz.height() - twips(aussenhoehe)) / 2 - twips(180);
    move(ganz.left() + links, ganz.top() + oben);
}

bool Modusfenster::event(QEvent* ereignis) {
    if (ereignis->type() == QEvent::WindowActivate) platzieren();
    return QDialog::event(ereignis);
}

void Modusfenster::schliessen() {
    if (geschlossen_) return;
    geschlossen_ = true;
    vor_dem_schliessen();
    arbeitsdateien_aufraeumen(programm_, plattform_.dateien);
    QDialog::done(QDialog::Accepted);
}

void Modusfenster::closeEvent(QCloseEvent* ereignis) {
    // No close box: the window closes only through its own end action.
    if (geschlossen_) {
        ereignis->accept();
    } else {
        ereignis->ignore();
    }
}

void Modusfenster::hideEvent(QHideEvent* ereignis) {
    // Closed: the hint of the last question shown no longer belongs to the help key of the main window.
    programm_.anwendungshilfe.clear();
    QDialog::hideEvent(ereignis);
}

void Modusfenster::hilfetaste() {
    if (!programm_.anwendungshilfe.empty()) plattform_.hilfe.oeffnen(programm_.anwendungshilfe, fensterhilfe_);
}

bool Modusfenster::hinweis_schalten() {
    if (!hat_hinweis(programm_.satz, programm_.mithinweis)) {
        programm_.anwendungshilfe.clear();
        return false;
    }
    programm_.anwendungshilfe = programm_.hinweisdatei;
    programm_.hilfekontext = hinweiskontext(programm_.satz);
    fensterhilfe_setzen(programm_.hilfekontext);
    return true;
}

void Modusfenster::hinweis_oeffnen() {
    if (!hat_hinweis(programm_.satz, programm_.mithinweis)) {
        meldung("Für diese Frage ist leider keine Lösungshilfe vorhanden", "Keine Lösungshilfe", stil::information);
        return;
    }
    hinweis_schalten();
    hilfetaste();
}

void Modusfenster::hauptfensterhilfe() { plattform_.hilfe.oeffnen(programm_.hilfedatei, hilfekontext_fenster_); }

void Modusfenster::mouseDoubleClickEvent(QMouseEvent*) { hauptfensterhilfe(); }

int Modusfenster::meldung(const std::string& text, const std::string& titel, int stilnummer) {
    ++offene_boxen_;
    const int ergebnis = plattform_.dialoge.meldung(text, titel, stilnummer);
    --offene_boxen_;
    if (offene_boxen_ == 0) nach_box();
    return ergebnis;
}

std::optional<std::string> Modusfenster::eingabe(const std::string& prompt, const std::string& titel,
                                                 const std::string& vorgabe) {
    ++offene_boxen_;
    auto ergebnis = plattform_.dialoge.eingabe(prompt, titel, vorgabe);
    --offene_boxen_;
    if (offene_boxen_ == 0) nach_box();
    return ergebnis;
}

void Modusfenster::dateifehler_melden(const Dateifehler& fehler, const std::string& folge) {
    const std::string& nl = programm_.nl;
    ++offene_boxen_;
    plattform_.dialoge.meldung("Fehler" + zahl_text(fehler.nummer()) + " bei der Datei „" + fehler.name() + "“:" + nl +
                                   fehlertext(fehler.nummer()) + nl + nl + folge,
                               "FEHLER", stil::ausruf);
    --offene_boxen_;
    schliessen();
}

}  // namespace lexim
