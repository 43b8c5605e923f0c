// A walk through every window of the trainer and its states, once with the designed colours and once in high
// contrast. In every state each control that takes the focus and each picture box has a German accessible name
// and the role a reader expects, a picture box tells a reader what it draws, and in high contrast every pair of
// background and text reaches 4.5:1. The pairs of the designed colours are printed for the README's table.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QUndoStack>
#include <QTableWidget>
#include <QTextBrowser>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>

#include "extras/diagrammladen.hpp"
#include "extras/extras.hpp"
#include "extras/fortschrittsfenster.hpp"
#include "extras/ueberfenster.hpp"
#include "extras/bogenfenster.hpp"
#include "extras/einlesefenster.hpp"
#include "extras/fragenbearbeitung.hpp"
#include "extras/katalogverwaltung.hpp"
#include "anwendung/menue.hpp"
#include "anwendung/statistik.hpp"
#include "ueben/zeigueb.hpp"
#include "lernen/zeiglern.hpp"
#include "oberflaeche/bildfeld.hpp"
#include "oberflaeche/farbkontrast.hpp"
#include "oberflaeche/farbwahl.hpp"
#include "hilfe/hilfebetrachter.hpp"
#include "katalog/themen.hpp"
#include "oberflaeche/oberflaeche.hpp"
#include "pruefung/ergebnisliste.hpp"
#include "pruefung/pruefungstest.hpp"
#include "pruefung/zeigprf1.hpp"
#include "pruefung/zeigprf2.hpp"
#include "testhilfe/fragenbau.hpp"
#include "testhilfe/gui_hilfen.hpp"
#include "testhilfe/verlaufsbau.hpp"
#include "verlauf/verlaufsdatenbank.hpp"

namespace lexim {
namespace {

namespace fs = std::filesystem;
using testhilfe::Testfrage;

QString name_von(QWidget* w) {
    QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(w);
    return zugang ? zugang->text(QAccessible::Name) : QString();
}

// What one walk finds: each fault in words, and every colour pair with where it was seen.
struct Befunde {
    std::vector<std::string> fehler;
    std::map<std::string, double> paare;  // "Hintergrund / Text (Stelle)" -> contrast

    void paar(const QColor& grund, const QColor& text, const std::string& wo) {
        const double k = kontrast(grund, text);
        paare[grund.name().toStdString() + " / " + text.name().toStdString() + " (" + wo + ")"] = k;
        if (hoher_kontrast() && k < mindestkontrast) {
            fehler.push_back(wo + ": " + grund.name().toStdString() + " unter " + text.name().toStdString() +
                             " hat nur " + std::to_string(k) + ":1");
        }
    }
};

// The colour a control stands on: its own when it fills its background, else that of the nearest one that does.
QColor grund_von(QWidget* w) {
    for (QWidget* x = w; x; x = x->parentWidget()) {
        if (x->autoFillBackground() || x->isWindow()) return x->palette().color(QPalette::Window);
    }
    return w->palette().color(QPalette::Window);
}

void steuerelement_pruefen(QWidget* w, const std::string& wo, Befunde& b) {
    const std::string stelle = wo + "/" + w->objectName().toStdString();
    const auto gruppe = w->isEnabled() ? QPalette::Active : QPalette::Disabled;
    const QPalette& p = w->palette();
    QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(w);
    const QAccessible::Role rolle = zugang ? zugang->role() : QAccessible::NoRole;

    const bool fokus = w->isEnabled() && (w->focusPolicy() & Qt::TabFocus);
    if (fokus && name_von(w).trimmed().isEmpty()) {
        b.fehler.push_back(stelle + ": Steuerelement ohne Namen (" + w->metaObject()->className() + ")");
    }
    if (name_von(w).contains('&')) b.fehler.push_back(stelle + ": Name mit Zugriffszeichen");

    if (auto* knopf = qobject_cast<QAbstractButton*>(w)) {
        const QAccessible::Role erwartet = qobject_cast<QRadioButton*>(w) ? QAccessible::RadioButton
                                           : qobject_cast<QCheckBox*>(w)  ? QAccessible::CheckBox
                                                                          : QAccessible::Button;
        if (rolle != erwartet) b.fehler.push_back(stelle + ": Knopf ohne Knopfrolle");
        if (!knopf->text().isEmpty())
            b.paar(p.color(gruppe, QPalette::Button), p.color(gruppe, QPalette::ButtonText), stelle);
    } else if (qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QTextBrowser*>(w)) {
        if (rolle != QAccessible::EditableText && rolle != QAccessible::StaticText && rolle != QAccessible::Document) {
            b.fehler.push_back(stelle + ": Textfeld ohne Textrolle");
        }
        b.paar(p.color(gruppe, QPalette::Base), p.color(gruppe, QPalette::Text), stelle);
    } else if (qobject_cast<QComboBox*>(w)) {
        if (rolle != QAccessible::ComboBox) b.fehler.push_back(stelle + ": Auswahlliste ohne Rolle");
        b.paar(p.color(gruppe, QPalette::Button), p.color(gruppe, QPalette::ButtonText), stelle);
    } else if (qobject_cast<QSpinBox*>(w)) {
        if (rolle != QAccessible::SpinBox) b.fehler.push_back(stelle + ": Drehfeld ohne Rolle");
        b.paar(p.color(gruppe, QPalette::Base), p.color(gruppe, QPalette::Text), stelle);
    } else if (qobject_cast<QTreeWidget*>(w)) {
        if (rolle != QAccessible::Tree) b.fehler.push_back(stelle + ": Baum ohne Baumrolle");
        b.paar(p.color(gruppe, QPalette::Base), p.color(gruppe, QPalette::Text), stelle);
    } else if (qobject_cast<QListWidget*>(w)) {
        if (rolle != QAccessible::List) b.fehler.push_back(stelle + ": Liste ohne Listenrolle");
        b.paar(p.color(gruppe, QPalette::Base), p.color(gruppe, QPalette::Text), stelle);
    } else if (qobject_cast<QTableWidget*>(w)) {
        if (rolle != QAccessible::Table) b.fehler.push_back(stelle + ": Tabelle ohne Tabellenrolle");
        b.paar(p.color(gruppe, QPalette::Base), p.color(gruppe, QPalette::Text), stelle);
    } else if (auto* feld = qobject_cast<Bildfeld*>(w)) {
        if (name_von(w).trimmed().isEmpty()) b.fehler.push_back(stelle + ": Bildfeld ohne Namen");
        if (rolle != QAccessible::Graphic) b.fehler.push_back(stelle + ": Bildfeld ohne Bildrolle");
        const QString vorgelesen = zugang ? zugang->text(QAccessible::Description) : QString();
        for (const Bildfeld::Zeichnung& z : feld->zeichnungen()) {
            if (z.text.trimmed().isEmpty()) continue;
            if (!vorgelesen.contains(z.text.trimmed())) {
                b.fehler.push_back(stelle + ": zeigt „" + utf8(z.text) + "“, liest aber „" + utf8(vorgelesen) + "“");
            }
            // The text against the box and against every rectangle drawn beneath it.
            b.paar(hintergrund(feld), z.farbe, stelle);
            for (const Bildfeld::Zeichnung& unten : feld->zeichnungen()) {
                if (&unten == &z) break;
                if (unten.text.isEmpty() && unten.lage.intersects(z.lage)) b.paar(unten.farbe, z.farbe, stelle);
            }
        }
        if (!feld->zeichnungen().empty() && vorgelesen.trimmed().isEmpty()) {
            b.fehler.push_back(stelle + ": zeichnet, liest aber nichts vor");
        }
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
        if (!label->pixmap().isNull() && name_von(w).trimmed().isEmpty()) {
            b.fehler.push_back(stelle + ": Bild ohne Namen");
        }
        if (!label->text().trimmed().isEmpty()) b.paar(grund_von(w), p.color(gruppe, QPalette::WindowText), stelle);
    }
}

void fenster_pruefen(QWidget* fenster, const std::string& wo, Befunde& b) {
    QApplication::processEvents();
    if (name_von(fenster).trimmed().isEmpty() && fenster->windowTitle().trimmed().isEmpty()) {
        b.fehler.push_back(wo + ": Fenster ohne Namen");
    }
    for (QWidget* w : fenster->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(fenster) || w->objectName().startsWith("qt_")) continue;
        // The viewport of a scroll area is read as part of its area (its name, its role).
        auto* bereich = qobject_cast<QAbstractScrollArea*>(w->parentWidget());
        if (bereich && bereich->viewport() == w) continue;
        steuerelement_pruefen(w, wo, b);
    }
}

class Rundgang : public testhilfe::Fenstertest {
protected:
    void SetUp() override {
        testhilfe::gesichter_bereitstellen(t.ordner);
        for (int i = 0; i < 2; ++i) {
            ergebnis_anfuegen(t.dateien, ergebnissatz_bilden(Pruefungsform::eins, "Kandidat", "05.03.97",
                                                             Ergebniswerte{10, 13, 9 + i, 2, "Umsatzsteuer I"}));
        }
        zustand.datei = "UST1.DAT";
        zustand.anzahl = 10;
        zustand.anzfragen = 10;
        zustand.sekunden = 60;
        zustand.thema = "Umsatzsteuer I";
        zustand.titel = "= LEXIM = Rundgang";
        zustand.mithinweis = 1;
        zustand.hinweisdatei = "U_G_VST.HLP";
        zustand.hilfedatei = "LXKVTHLP.HLP";
    }
    void TearDown() override {
        hoher_kontrast_setzen(false);
        testhilfe::Fenstertest::TearDown();
    }

    // Every window in its states; each state is checked as it is shown.
    Befunde rundgang() {
        Befunde b;
        hauptfenster(b);
        lernfenster(b);
        uebungsfenster(b);
        pruefung1(b);
        pruefung2(b);
        hilfebetrachter(b);
        lernverlauf(b);
        ueber(b);
        eigene_kataloge(b);
        return b;
    }

    void hauptfenster(Befunde& b) {
        Menue menue{zustand, t.plattform};
        menue.show();
        menue.aktivierung();
        menue.titelbild_laden();
        fenster_pruefen(&menue, "Hauptfenster", b);
        menue.statistik().zeigen();
        fenster_pruefen(&menue, "Hauptfenster/Statistik", b);
        menue.statistik().verbergen();
        menue.mischanzeige().beginnen();
        menue.mischanzeige().fortschritt(5, 20);
        fenster_pruefen(&menue, "Hauptfenster/Auswahl", b);
        menue.mischanzeige().beenden();
        for (QMenu* m : menue.menuBar()->findChildren<QMenu*>()) {
            for (QAction* a : m->actions()) {
                if (!a->isSeparator() && a->text().isEmpty()) b.fehler.push_back("Menü ohne Text");
            }
        }
    }

    // Closing a mode window removes the working copy, so each window gets it anew.
    void katalog_bereitstellen() {
        testhilfe::saetze_schreiben(t.ordner / "UST1.DAT", testhilfe::zehn_fragen());
        zustand.aktuell = 1;
        t.zufall = testhilfe::TestZufall::in_reihenfolge(10);
    }

    void lernfenster(Befunde& b) {
        katalog_bereitstellen();
        zeiglern f{zustand, t.plattform, nullptr};
        ASSERT_TRUE(f.starten());
        f.show();
        fenster_pruefen(&f, "Lernen", b);
        testhilfe::klicken(f.loesung);
        fenster_pruefen(&f, "Lernen/Lösung", b);
        zustand.aktuell = 4;  // without a hint: the hint button is disabled
        testhilfe::klicken(f.vor);
        fenster_pruefen(&f, "Lernen/ohne Hinweis", b);
        f.schliessen();
    }

    void uebungsfenster(Befunde& b) {
        katalog_bereitstellen();
        zeigueb f{zustand, t.plattform, anzeige, nullptr};
        ASSERT_TRUE(f.starten());
        f.show();
        for (int sekunde = 0; sekunde < 58; ++sekunde) {
            f.Zeit1_Timer();
            if (sekunde == 0 || sekunde == 50 || sekunde == 56)
                fenster_pruefen(&f, "Üben/Zeit " + std::to_string(sekunde), b);
        }
        testhilfe::waehlen(f, "A");  // wrong: B is right
        fenster_pruefen(&f, "Üben/ausgewertet", b);
        zustand.aktuell = 3;
        ASSERT_TRUE(f.aufgabe_anzeigen());
        fenster_pruefen(&f, "Üben/drei Antworten", b);
        f.schliessen();
    }

    void pruefung1(Befunde& b) {
        katalog_bereitstellen();
        zeigprf1 f{zustand, t.plattform, anzeige, nullptr};
        ASSERT_TRUE(f.starten());
        f.show();
        fenster_pruefen(&f, "Prüfen 1", b);
        testhilfe::waehlen(f, "B");
        fenster_pruefen(&f, "Prüfen 1/gewählt", b);
        testhilfe::klicken(f.weiter);
        testhilfe::klicken(f.zurueckstellen);
        fenster_pruefen(&f, "Prüfen 1/zurückgestellt", b);
        f.timer3sek_Timer();
        for (int i = 0; i < 50; ++i) f.Zeit1_Timer();
        fenster_pruefen(&f, "Prüfen 1/Zeit", b);
        t.dialoge.verwerfen();
        f.schliessen();
    }

    void pruefung2(Befunde& b) {
        katalog_bereitstellen();
        zeigprf2 f{zustand, t.plattform, anzeige, nullptr};
        ASSERT_TRUE(f.starten());
        f.show();
        fenster_pruefen(&f, "Prüfen 2", b);
        zustand.aktuell = 3;
        ASSERT_TRUE(f.aufgabe_anzeigen());
        fenster_pruefen(&f, "Prüfen 2/drei Antworten", b);
        testhilfe::waehlen(f, "AB");
        fenster_pruefen(&f, "Prüfen 2/gewählt", b);
        for (int i = 0; i < 560; ++i) f.gesamtzeit_Timer();
        fenster_pruefen(&f, "Prüfen 2/Zeit", b);
        t.dialoge.verwerfen();
        f.schliessen();
    }

    void hilfebetrachter(Befunde& b) {
        Hilfebetrachter h(testhilfe::programmordner_des_builds());
        h.oeffnen("LXKVTHLP.HLP", 2);
        h.show();
        fenster_pruefen(&h, "Hilfe", b);
        h.close();
    }

    // The progress window on a history of two exercises and a test.
    void lernverlauf(Befunde& b) {
        testhilfe::TempOrdner ordner;
        Verlaufsdatenbank db{ordner / verlaufsdatei, t.kalender};
        testhilfe::sitzung_eintragen(db, t.kalender, "UST1.DAT", 0, {{"k1", "A", "A"}, {"k2", "A", "B"}}, 3);
        testhilfe::sitzung_eintragen(db, t.kalender, "UST1.DAT", 20, {{"k1", "A", "A"}, {"k2", "A", "A"}}, 1);
        testhilfe::sitzung_eintragen(db, t.kalender, "BUCH1.DAT", 40, {{"b1", "B", "C"}}, 6, Sitzungsart::pruefung1);
        Plattform mit_verlauf{t.dialoge, t.hilfe, t.dateien, t.zufall, t.kalender, db};
        Extras extras{zustand, mit_verlauf};
        extras.diagrammorte = {testhilfe::programmordner_des_builds() / diagrammbibliothek};
        extras.lernverlauf_zeigen();
        ASSERT_NE(extras.fenster(), nullptr);
        fenster_pruefen(extras.fenster(), "Lernverlauf", b);
        extras.fenster()->close();
    }

    // "Über LEX&IM …", without a history yet and with one.
    void ueber(Befunde& b) {
        for (const bool vorhanden : {false, true}) {
            Ueberfenster f{t.ordner.pfad(), t.ordner / verlaufsdatei, Verlaufslesung{vorhanden, ""}, t.dialoge};
            f.show();
            fenster_pruefen(&f, vorhanden ? "Über/mit Verlauf" : "Über", b);
            f.close();
        }
    }

    // The teacher's desk: the own catalogues with one chosen.
    void eigene_kataloge(Befunde& b) {
        testhilfe::TempOrdner ordner;
        Dateidienste dateien{ordner.pfad(), ordner / "keine-mounts"};
        Plattform eigene{t.dialoge, t.hilfe, dateien, t.zufall, t.kalender, t.verlauf};
        Eigenkataloge kataloge(dateien);
        kataloge.speichern(kataloge.anlegen("Abgabenordnung"), testhilfe::nummerierte_fragen(3));
        kataloge.anlegen("Leer");
        Katalogverwaltung f(eigene, zustand.nl);
        f.show();
        fenster_pruefen(&f, "Eigene Kataloge", b);
        f.close();

        const std::string datei =
            "$CATEGORY: $course$/top/Umsatzsteuer\n\n::Satz::Wie hoch ist der Regelsteuersatz? {=19 % ~7 % ~16 %}\n\n"
            "Welcher Steuersatz gilt für Bücher? {=7 %}\n";
        Einlesefenster einlesen(eigene, zustand.nl, "berger.gift", vorschau_lesen(datei, "berger.gift"));
        einlesen.show();
        fenster_pruefen(&einlesen, "Fragen einlesen", b);
        einlesen.ziel_vorhanden->setChecked(true);
        fenster_pruefen(&einlesen, "Fragen einlesen/vorhanden", b);
        einlesen.close();

        Fragenbearbeitung bearbeiten(eigene, zustand.nl);
        bearbeiten.show();
        fenster_pruefen(&bearbeiten, "Fragen bearbeiten", b);
        bearbeiten.richtig[0]->setChecked(false);  // a finding beside the form
        fenster_pruefen(&bearbeiten, "Fragen bearbeiten/Befund", b);
        bearbeiten.schritte->setClean();
        bearbeiten.close();

        Bogenfenster bogen(zustand, eigene, {}, {});
        bogen.show();
        fenster_pruefen(&bogen, "Prüfungsbogen", b);
        bogen.close();
    }

    testhilfe::Testplattform t;
    Programmzustand zustand;
    testhilfe::TestMischanzeige anzeige;
};

std::string zusammen(const std::vector<std::string>& zeilen) {
    std::string text;
    for (const auto& z : zeilen) text += z + "\n";
    return text;
}

TEST_F(Rundgang, JedesSteuerelementUndJedesBildfeldIstBenannt) {
    const Befunde b = rundgang();
    EXPECT_TRUE(b.fehler.empty()) << zusammen(b.fehler);
    EXPECT_GT(b.paare.size(), 20u) << "der Rundgang hat die Fenster gesehen";
}

TEST_F(Rundgang, InHohemKontrastReichtJedesFarbpaarVierKommaFuenf) {
    hoher_kontrast_setzen(true);
    const Befunde b = rundgang();
    EXPECT_TRUE(b.fehler.empty()) << zusammen(b.fehler);
}

// The designed colours keep pairs below 4.5:1 (they are the default); the list is for the README's table.
TEST_F(Rundgang, DieEntworfenenFarbenHabenSchwachePaare) {
    const Befunde entwurf = rundgang();
    hoher_kontrast_setzen(true);
    const Befunde hoch = rundgang();
    int schwach = 0;
    for (const auto& [paar, k] : entwurf.paare) {
        if (k < mindestkontrast) ++schwach;
        if (std::getenv("LEXIM_FARBTABELLE")) std::printf("%6.2f  %s\n", k, paar.c_str());
    }
    if (std::getenv("LEXIM_FARBTABELLE")) {
        for (const auto& [paar, k] : hoch.paare) std::printf("HK %6.2f  %s\n", k, paar.c_str());
    }
    EXPECT_GT(schwach, 0) << "ohne schwache Paare wäre der hohe Kontrast nicht nötig";
}

// The screenshots of the AppStream data and of the README, made by a walk through the trainer on the demo disc:
// the main window, a learn topic with its solution, an exercise right after an answer, and the progress chart of
// a few weeks. tools/bildschirmfotos.sh runs it on a screen of 1280 x 800 with LEXIM_BILDSCHIRMFOTOS=FOLDER; without
// that it is skipped.
class Bildschirmfotos : public Rundgang {
protected:
    void SetUp() override {
        const char* ziel = std::getenv("LEXIM_BILDSCHIRMFOTOS");
        if (!ziel) GTEST_SKIP() << "nur mit LEXIM_BILDSCHIRMFOTOS=ORDNER (tools/bildschirmfotos.sh)";
        ordner = ziel;
        Rundgang::SetUp();
        // The first topic of the demo disc, with the faces of the evaluation.
        const Thema& thema = themen[0];
        katalog = testhilfe::programmordner_des_builds() / "laufwerke/D/kvt" / thema.datei;
        zustand.datei = thema.datei;
        zustand.anzahl = static_cast<int>(fs::file_size(katalog) / Aufgabensatz::laenge);
        zustand.thementext = thema.titel_lernen;
        zustand.thema = thema.thema;
        zustand.anzfragen = 20;
        zustand.sekunden = 60;
        t.zufall = testhilfe::TestZufall::in_reihenfolge(zustand.anzahl);
    }
    // Closing a mode window removes the working copy, so each window gets it anew.
    void arbeitskopie() {
        fs::copy_file(katalog, t.ordner / zustand.datei, fs::copy_options::overwrite_existing);
        zustand.aktuell = 1;
    }
    void speichern(QWidget* fenster, const char* name) {
        QApplication::processEvents();
        const QString pfad = QString::fromStdString((ordner / name).string());
        EXPECT_TRUE(fenster->grab().save(pfad, "PNG")) << pfad.toStdString();
        std::printf("geschrieben: %s\n", qPrintable(pfad));
    }
    fs::path ordner;
    fs::path katalog;
};

TEST_F(Bildschirmfotos, HauptfensterLernenUebenUndLernverlauf) {
    {
        Menue menue{zustand, t.plattform};
        menue.show();
        menue.aktivierung();
        menue.titelbild_laden();
        speichern(&menue, "hauptfenster.png");
        menue.menuend();
    }
    {
        zustand.titel = "= LEXIM = Lernthema: " + zustand.thementext;
        arbeitskopie();
        zeiglern f{zustand, t.plattform, nullptr};
        ASSERT_TRUE(f.starten());
        f.show();
        testhilfe::klicken(f.loesung);
        speichern(&f, "lernen.png");
        f.schliessen();
    }
    {
        zustand.titel = "= LEXIM = Übungsthema: " + zustand.thementext;
        arbeitskopie();
        zeigueb f{zustand, t.plattform, anzeige, nullptr};
        ASSERT_TRUE(f.starten());
        f.show();
        for (int sekunde = 0; sekunde < 12; ++sekunde) f.Zeit1_Timer();
        testhilfe::waehlen(f, "BCD");  // two of the three right: the evaluation shows both faces
        speichern(&f, "ueben.png");
        t.dialoge.verwerfen();
        f.schliessen();
    }
    {
        // Four weeks of exercises and tests on two topics, and a drill.
        testhilfe::TempOrdner verlaufsordner;
        Verlaufsdatenbank db{verlaufsordner / verlaufsdatei, t.kalender};
        const auto an = [&](int tag, const char* datei, std::vector<testhilfe::Antwortbau> antworten, int note,
                            Sitzungsart art = Sitzungsart::uebung) {
            t.kalender.datum = {tag, 3, 1997};
            testhilfe::sitzung_eintragen(db, t.kalender, datei, 0, antworten, note, art);
        };
        const std::vector<testhilfe::Antwortbau> halb = {{"k1", "A", "A"}, {"k2", "B", "C"}, {"k3", "C", "C"}, {"k4", "D", "A"}};
        const std::vector<testhilfe::Antwortbau> gut = {{"k1", "A", "A"}, {"k2", "B", "B"}, {"k3", "C", "C"}, {"k4", "D", "A"}};
        const std::vector<testhilfe::Antwortbau> alles = {{"k1", "A", "A"}, {"k2", "B", "B"}, {"k3", "C", "C"}, {"k4", "D", "D"}};
        an(3, "UST1.DAT", halb, 4);
        an(5, "LST.DAT", {{"l1", "A", "B"}, {"l2", "B", "B"}, {"l3", "C", "A"}}, 5);
        an(10, "UST1.DAT", gut, 3);
        an(12, "UST1.DAT", {{"k2", "B", "B"}, {"k4", "D", "D"}}, 1);
        an(14, "LST.DAT", {{"l1", "A", "A"}, {"l2", "B", "B"}, {"l3", "C", "A"}}, 3);
        an(19, "UST1.DAT", gut, 3, Sitzungsart::pruefung1);
        an(26, "UST1.DAT", alles, 1, Sitzungsart::pruefung2);
        Plattform mit_verlauf{t.dialoge, t.hilfe, t.dateien, t.zufall, t.kalender, db};
        Extras extras{zustand, mit_verlauf};
        extras.diagrammorte = {testhilfe::programmordner_des_builds() / diagrammbibliothek};
        extras.lernverlauf_zeigen();
        ASSERT_NE(extras.fenster(), nullptr);
        extras.fenster()->resize(1100, 720);
        speichern(extras.fenster(), "lernverlauf.png");
        extras.fenster()->close();
    }
}

}  // namespace
}  // namespace lexim
