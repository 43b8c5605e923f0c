// The learn window on a small catalogue built here: paging, go-to, solution, row layouts, hints, end.

#include <gtest/gtest.h>
#include <QApplication>
#include <QScreen>
#include <QTest>
#include <memory>
#include <optional>

#include "lernen/zeiglern.hpp"
#include "oberflaeche/oberflaeche.hpp"
#include "dateien/satzdatei.hpp"
#include "testhilfe/gui_hilfen.hpp"

namespace lexim {
namespace {

using testhilfe::beliebig;

const std::string gehezu_prompt = "Bitte geben Sie die gesuchte Fragennummer ein!";

struct Frage {
    Frage(std::string text_, std::vector<std::string> antworten_, std::string richtig_ = "A", std::string hilfenr_ = "",
          std::string ohnehinweis_ = "")
        : text(std::move(text_)),
          antworten(std::move(antworten_)),
          richtig(std::move(richtig_)),
          hilfenr(std::move(hilfenr_)),
          ohnehinweis(std::move(ohnehinweis_)) {}
    std::string text;
    std::vector<std::string> antworten;  // A, B, ... (missing ones stay blank)
    std::string richtig;
    std::string hilfenr;
    std::string ohnehinweis;
};

Aufgabensatz satz_aus(const Frage& f) {
    Aufgabensatz satz;
    satz.setzen(Aufgabensatz::fragetext, f.text);
    for (std::size_t i = 0; i < f.antworten.size(); ++i) {
        satz.setzen(static_cast<Aufgabensatz::Feld>(Aufgabensatz::antworta + i), f.antworten[i]);
    }
    satz.setzen(Aufgabensatz::richtig, f.richtig);
    satz.setzen(Aufgabensatz::hilfenr, f.hilfenr);
    satz.setzen(Aufgabensatz::ohnehinweis, f.ohnehinweis);
    return satz;
}

Frage nummerierte_frage(int n) {
    return {"Frage Nummer " + std::to_string(n), {"a" + std::to_string(n), "b", "c", "d", "e", "f"}, "B"};
}

// The answer-count label keeps its designed top, height and centre and is wide enough for its whole caption.
void beschriftung_passt(const zeiglern& f) {
    const QRect entwurf = twips_rechteck(1650, 4650, 1170, 345);
    const QRect lage = f.bzf2ant->geometry();
    EXPECT_EQ(lage.top(), entwurf.top());
    EXPECT_EQ(lage.height(), entwurf.height());
    EXPECT_LE(std::abs(lage.center().x() - entwurf.center().x()), 1) << "mittig wie entworfen";
    EXPECT_GE(lage.width(), entwurf.width());
    EXPECT_GE(f.bzf2ant->contentsRect().width(), f.bzf2ant->fontMetrics().horizontalAdvance(f.bzf2ant->text()))
        << "die Beschriftung ist ganz zu lesen: " << f.bzf2ant->text().toStdString();
    EXPECT_GE(lage.left(), f.Frage->x());
    EXPECT_LE(lage.right(), f.Frage->geometry().right()) << "die Beschriftung bleibt unter der Frage";
}

class Lernfenstertest : public testhilfe::Fenstertest {
protected:
    void SetUp() override {
        zustand.datei = "UST1.DAT";
        zustand.titel = "= LEXIM = Lernen / Thema: Umsatzsteuer";
        zustand.hilfedatei = "LXKVTHLP.HLP";
        zustand.hinweisdatei = "U_G_VST.HLP";
        zustand.mithinweis = 1;
        zustand.aktuell = 1;
    }

    void TearDown() override {
        if (fenster && !fenster->geschlossen()) QTest::mouseClick(fenster->ende, Qt::LeftButton);
        fenster.reset();
        testhilfe::Fenstertest::TearDown();
    }

    void katalog(const std::vector<Frage>& fragen) {
        Satzdatei datei(t.dateien, zustand.datei, Aufgabensatz::laenge, Oeffnung::neu);
        for (std::size_t i = 0; i < fragen.size(); ++i) datei.schreiben(i + 1, satz_aus(fragen[i]).bytes());
        datei.schliessen();
    }

    void katalog_mit(int anzahl) {
        std::vector<Frage> fragen;
        for (int n = 1; n <= anzahl; ++n) fragen.push_back(nummerierte_frage(n));
        katalog(fragen);
    }

    // Opens the window as the opener does and shows it, so that focus can be checked.
    zeiglern& oeffnen() {
        fenster = std::make_unique<zeiglern>(zustand, t.plattform, nullptr);
        EXPECT_TRUE(fenster->starten());
        fenster->show();
        fenster->activateWindow();
        QApplication::processEvents();
        return *fenster;
    }

    QString kopf() const { return fenster->Txtkopf->text(); }
    QWidget* fokus() const { return fenster->focusWidget(); }

    testhilfe::Testplattform t;
    Programmzustand zustand;
    std::unique_ptr<zeiglern> fenster;
};

// --- The window as designed ---

TEST_F(Lernfenstertest, ControlsMitNamenLageUndSchrift) {
    katalog_mit(3);
    zeiglern& f = oeffnen();
    EXPECT_EQ(f.windowTitle(), QString::fromStdString(zustand.titel));
    EXPECT_EQ(f.size(), QSize(640, 426));
    EXPECT_EQ(f.minimumSize(), f.maximumSize()) << "fester Rahmen";
    EXPECT_EQ(hintergrund(&f), farbe::hellcyan);

    struct Soll {
        const char* name;
        QRect lage;
        QString text;
        const char* schriftart;
        double punkte;
    };
    const Soll soll[] = {
        {"Txtkopf", twips_rechteck(120, 60, 4215, 360), "", "MS Sans Serif", 9.75},
        {"Frage", twips_rechteck(120, 450, 4215, 4125), "", "MS Sans Serif", 9.75},
        {"zurueck", twips_rechteck(120, 5070, 1350, 413), QString::fromUtf8("&Zurück"), "Times New Roman", 14.25},
        {"Gehezu", twips_rechteck(1560, 5070, 1350, 413), "&Gehe zu..", "Times New Roman", 14.25},
        {"vor", twips_rechteck(3000, 5070, 1350, 413), "&Vor", "Times New Roman", 14.25},
        {"Ergaenz", twips_rechteck(120, 5550, 1350, 413), "&Hinweis", "Times New Roman", 14.25},
        {"loesung", twips_rechteck(1560, 5550, 1351, 413), QString::fromUtf8("&Lösung"), "Times New Roman", 14.25},
        {"ende", twips_rechteck(3000, 5550, 1350, 413), "&ENDE", "Times New Roman", 14.25},
        {"wahla", twips_rechteck(4390, 0, 459, 975), "&A", "Times New Roman", 24},
        {"wahlf", twips_rechteck(4390, 5400, 459, 975), "&F", "Times New Roman", 24},
        {"aa", twips_rechteck(4920, 0, 4575, 975), "", "MS Sans Serif", 9.75},
        {"af", twips_rechteck(4920, 5400, 4575, 975), "", "MS Sans Serif", 9.75},
    };
    for (const Soll& s : soll) {
        auto* w = f.findChild<QWidget*>(s.name);
        ASSERT_NE(w, nullptr) << s.name;
        EXPECT_EQ(w->geometry(), s.lage) << s.name;
        EXPECT_EQ(w->font().family(), schriftfamilie(s.schriftart)) << s.name;
        EXPECT_DOUBLE_EQ(w->font().pointSizeF(), s.punkte) << s.name;
        EXPECT_TRUE(w->font().bold()) << s.name;
        EXPECT_FALSE(w->accessibleName().isEmpty()) << s.name;
        if (auto* k = qobject_cast<QPushButton*>(w)) {
            EXPECT_EQ(k->text(), s.text) << s.name;
        }
    }
    for (const char* b : {"a", "b", "c", "d", "e", "f"}) {
        auto* knopf = f.findChild<QPushButton*>(QString("wahl") + b);
        auto* feld = f.findChild<QPlainTextEdit*>(QString("a") + b);
        ASSERT_TRUE(knopf && feld) << b;
        EXPECT_FALSE(knopf->isEnabled()) << "die Buchstaben werden nur gezeigt";
        EXPECT_TRUE(feld->isReadOnly());
        EXPECT_EQ(feld->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        EXPECT_EQ(hintergrund(knopf), farbe::weiss);
        EXPECT_EQ(hintergrund(feld), farbe::weiss);
        EXPECT_EQ(textfarbe(feld), farbe::schwarz);
    }
    EXPECT_FALSE(f.Frage->isReadOnly());
    EXPECT_EQ(f.Frage->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(f.bzf2ant->textFormat(), Qt::PlainText);
    EXPECT_EQ(f.bzf2ant->alignment(), Qt::AlignCenter);
    EXPECT_EQ(f.bzf2ant->frameShape(), QFrame::Box);
    EXPECT_EQ(f.bzf2ant->font().family(), schriftfamilie("Times New Roman"));
    EXPECT_DOUBLE_EQ(f.bzf2ant->font().pointSizeF(), 12);
    beschriftung_passt(f);
}

TEST_F(Lernfenstertest, LageBeimOeffnenUndBeiJederAktivierung) {
    katalog_mit(2);
    zeiglern& f = oeffnen();
    const QRect schirm = f.screen()->geometry();
    const QPoint soll(schirm.left() + (schirm.width() - twips(9600)) / 2,
                      schirm.top() + (schirm.height() - twips(6810)) / 2 - twips(180));
    EXPECT_EQ(f.pos(), soll);
    f.move(3, 4);
    QEvent aktiviert(QEvent::WindowActivate);
    QApplication::sendEvent(&f, &aktiviert);
    EXPECT_EQ(f.pos(), soll);
}

TEST_F(Lernfenstertest, TabfolgeUndFokusBeimOeffnen) {
    katalog_mit(3);
    zeiglern& f = oeffnen();
    EXPECT_EQ(fokus(), f.Frage);
    EXPECT_EQ(QApplication::focusWidget(), f.Frage);
    // The letter buttons are disabled and so skipped by Tab; everything else follows the designed order.
    const std::vector<QWidget*> folge = {f.Frage,      f.antwort[0], f.antwort[1], f.antwort[2], f.antwort[3],
                                         f.antwort[4], f.zurueck,    f.vor,        f.Ergaenz,    f.loesung,
                                         f.ende,       f.Gehezu,     f.antwort[5], f.Txtkopf,    f.Frage};
    for (std::size_t i = 1; i < folge.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), folge[i]) << "Schritt " << i;
    }
}

TEST_F(Lernfenstertest, DieVolleTabfolgeEnthaeltAuchDieBuchstaben) {
    katalog_mit(3);
    zeiglern& f = oeffnen();
    std::vector<QWidget*> soll = {f.Frage};
    for (int i = 0; i < 5; ++i) soll.push_back(f.antwort[i]);
    for (int i = 0; i < 5; ++i) soll.push_back(f.wahl[i]);
    for (QWidget* w : std::initializer_list<QWidget*>{f.zurueck, f.vor, f.Ergaenz, f.loesung, f.ende, f.Gehezu,
                                                      f.antwort[5], f.wahl[5], f.Txtkopf}) {
        soll.push_back(w);
    }
    // The window's own controls that take focus, in chain order from `Frage` (inner parts of the text boxes,
    // viewports and scroll bars, are no controls of their own).
    std::vector<QWidget*> ist;
    QWidget* w = f.Frage;
    do {
        if (w->parentWidget() == &f && w->focusPolicy() != Qt::NoFocus) ist.push_back(w);
        w = w->nextInFocusChain();
    } while (w != f.Frage);
    ASSERT_EQ(ist.size(), soll.size());
    for (std::size_t i = 0; i < soll.size(); ++i) {
        EXPECT_EQ(ist[i], soll[i]) << "Stelle " << i << ": " << ist[i]->objectName().toStdString();
    }
}

TEST_F(Lernfenstertest, OeffnenZeigtDieErsteFrage) {
    katalog({{"Was ist steuerbar?", {"Lieferungen", "Sonstiges", "Nichts", "Alles"}, "AB"}, nummerierte_frage(2)});
    zeiglern& f = oeffnen();
    EXPECT_EQ(zustand.anzahl, 2);
    EXPECT_EQ(kopf(), "Frage  1 von  2");
    EXPECT_EQ(f.Frage->toPlainText(), "Was ist steuerbar?");
    EXPECT_EQ(f.antwort[0]->toPlainText(), "Lieferungen");
    EXPECT_EQ(f.antwort[3]->toPlainText(), "Alles");
    EXPECT_EQ(f.antwort[4]->toPlainText(), "");
    EXPECT_EQ(f.antwort[0]->accessibleName(), "Antwort A: Lieferungen");
    EXPECT_EQ(zustand.satz.feld(Aufgabensatz::fragetext), "Was ist steuerbar?");
    EXPECT_EQ(zustand.anzrichtig, 2);
}

TEST_F(Lernfenstertest, TextAusDemKatalogBleibtKlartext) {
    katalog({{"<b>fett?</b> & mehr", {"<i>A</i>", "B", "C"}}});
    zeiglern& f = oeffnen();
    EXPECT_EQ(f.Frage->toPlainText(), "<b>fett?</b> & mehr");
    EXPECT_EQ(f.antwort[0]->toPlainText(), "<i>A</i>");
}

// --- Paging ---

TEST_F(Lernfenstertest, VorUndZurueckBlaetternMitFokusAufVor) {
    katalog_mit(3);
    zeiglern& f = oeffnen();
    QTest::mouseClick(f.vor, Qt::LeftButton);
    EXPECT_EQ(zustand.aktuell, 2);
    EXPECT_EQ(kopf(), "Frage  2 von  3");
    EXPECT_EQ(f.Frage->toPlainText(), "Frage Nummer 2");
    EXPECT_EQ(fokus(), f.vor);
    QTest::mouseClick(f.zurueck, Qt::LeftButton);
    EXPECT_EQ(zustand.aktuell, 1);
    EXPECT_EQ(f.antwort[0]->toPlainText(), "a1");
    EXPECT_EQ(fokus(), f.vor);
}

TEST_F(Lernfenstertest, ZurueckAufDerErstenFrageMeldetDenDateianfang) {
    katalog_mit(3);
    zeiglern& f = oeffnen();
    f.Frage->setPlainText("vom Benutzer getippt");
    t.dialoge.erwarte_meldung("Dateianfang erreicht!", "Anfang der Datei", 0, 1,
                              [&] { EXPECT_EQ(zustand.aktuell, 0) << "erst nach der Meldung wieder 1"; });
    QTest::mouseClick(f.zurueck, Qt::LeftButton);
    EXPECT_TRUE(t.dialoge.erledigt());
    EXPECT_EQ(zustand.aktuell, 1);
    EXPECT_EQ(kopf(), "Frage  1 von  3");
    EXPECT_EQ(f.Frage->toPlainText(), "Frage Nummer 1") << "das Getippte ist ersetzt";
    EXPECT_EQ(fokus(), f.vor);
}

TEST_F(Lernfenstertest, VorAufDerLetztenFrageMeldetDasDateiendeUndFokussiertEnde) {
    katalog_mit(3);
    zustand.aktuell = 3;
    zeiglern& f = oeffnen();
    t.dialoge.erwarte_meldung("Dateiende erreicht!", "Ende", 0);
    QTest::mouseClick(f.vor, Qt::LeftButton);
    EXPECT_TRUE(t.dialoge.erledigt());
    EXPECT_EQ(zustand.aktuell, 3);
    EXPECT_EQ(kopf(), "Frage  3 von  3");
    EXPECT_EQ(f.Frage->toPlainText(), "Frage Nummer 3");
    EXPECT_EQ(fokus(), f.ende);
    EXPECT_EQ(QApplication::focusWidget(), f.ende);
}

TEST_F(Lernfenstertest, TastaturBedienung) {
    katalog_mit(3);
    zeiglern& f = oeffnen();
    const std::pair<QPushButton*, QKeySequence> zugriff[] = {
        {f.zurueck, QKeySequence(Qt::ALT | Qt::Key_Z)}, {f.Gehezu, QKeySequence(Qt::ALT | Qt::Key_G)},
        {f.vor, QKeySequence(Qt::ALT | Qt::Key_V)},     {f.Ergaenz, QKeySequence(Qt::ALT | Qt::Key_H)},
        {f.loesung, QKeySequence(Qt::ALT | Qt::Key_L)}, {f.ende, QKeySequence(Qt::ALT | Qt::Key_E)}};
    for (const auto& [knopf, taste] : zugriff) EXPECT_EQ(knopf->shortcut(), taste) << knopf->objectName().toStdString();

    QTest::mouseClick(f.vor, Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), f.vor);
    QTest::keyClick(f.vor, Qt::Key_Return);
    EXPECT_EQ(zustand.aktuell, 3) << "Enter auf dem Knopf mit dem Fokus blättert weiter";
    QTest::keyClick(f.vor, Qt::Key_Escape);
    EXPECT_TRUE(f.isVisible()) << "Escape schließt das Fenster nicht";
    EXPECT_EQ(zustand.aktuell, 3);
    for (QWidget* feld : std::initializer_list<QWidget*>{f.Txtkopf, f.antwort[0]}) {
        feld->setFocus();
        QTest::keyClick(feld, Qt::Key_Return);
        EXPECT_EQ(zustand.aktuell, 3) << "Enter in einem Textfeld löst keinen Knopf aus";
    }

    // Alt+E belongs to the end button alone (the letter button E is disabled and takes no key), and it ends at
    // once, without waiting for a click animation.
    QTest::keyClick(f.Frage, Qt::Key_E, Qt::AltModifier);
    EXPECT_TRUE(f.geschlossen()) << "Alt+E beendet sofort";
    EXPECT_FALSE(f.wahl[4]->isDown());
}

// --- Go to ---

struct Gehezufall {
    const char* eingabe;
    int frage;                           // question shown afterwards
    std::optional<std::string> meldung;  // message shown, if any
};

TEST_F(Lernfenstertest, GehezuWertUndRundung) {
    const std::string falsch = "\r\n\r\nBitte nochmal!";
    const Gehezufall faelle[] = {
        {"12x", 12, std::nullopt},
        {"60", 60, std::nullopt},
        {"  7", 7, std::nullopt},
        {"2.5", 3, std::nullopt},
        {"3.5", 3, std::nullopt},
        {"2,5", 2, std::nullopt},
        {"0.5", 1, std::nullopt},
        {"abc", 5, "abc war eine falsche Eingabe." + falsch},
        {"0", 5, "0 war eine falsche Eingabe." + falsch},
        {"-3", 5, "-3 war eine falsche Eingabe." + falsch},
        {"0.3", 5, "0.3 war eine falsche Eingabe." + falsch},
    };
    katalog_mit(60);
    zustand.aktuell = 5;
    zeiglern& f = oeffnen();
    for (const Gehezufall& fall : faelle) {
        SCOPED_TRACE(fall.eingabe);
        zustand.aktuell = 5;
        ASSERT_TRUE(f.frage_zeigen());
        t.dialoge.erwarte_eingabe(gehezu_prompt, "Datensatzwahl", fall.eingabe, " 5");
        if (fall.meldung) t.dialoge.erwarte_meldung(*fall.meldung, "FEHLER", 0);
        QTest::mouseClick(f.Gehezu, Qt::LeftButton);
        EXPECT_TRUE(t.dialoge.erledigt());
        EXPECT_EQ(zustand.aktuell, fall.frage);
        EXPECT_EQ(f.Frage->toPlainText(), QString("Frage Nummer %1").arg(fall.frage));
        if (!fall.meldung) {
            EXPECT_EQ(fokus(), f.vor);
        }
    }
}

TEST_F(Lernfenstertest, GehezuWiederholtEineLangeEingabeGekuerzt) {
    katalog_mit(6);
    zustand.aktuell = 2;
    zeiglern& f = oeffnen();
    t.dialoge.erwarte_eingabe(gehezu_prompt, "Datensatzwahl", std::string(10000, 'x'), " 2")
        .erwarte_meldung(std::string(40, 'x') + "… war eine falsche Eingabe.\r\n\r\nBitte nochmal!", "FEHLER", 0);
    QTest::mouseClick(f.Gehezu, Qt::LeftButton);
    EXPECT_TRUE(t.dialoge.erledigt());
    EXPECT_EQ(zustand.aktuell, 2);
}

TEST_F(Lernfenstertest, GehezuZuGrossFragtMitDerselbenVorgabeNochmal) {
    katalog_mit(60);
    zustand.aktuell = 4;
    zeiglern& f = oeffnen();
    t.dialoge.erwarte_eingabe(gehezu_prompt, "Datensatzwahl", "61", " 4")
        .erwarte_meldung("Im Katalog sind nur  60 Aufgaben", "FEHLER", 0)
        .erwarte_eingabe(gehezu_prompt, "Datensatzwahl", "99999999", " 4")
        .erwarte_meldung("Im Katalog sind nur  60 Aufgaben", "FEHLER", 0)
        .erwarte_eingabe(gehezu_prompt, "Datensatzwahl", "60.4", " 4")
        .erwarte_meldung("Im Katalog sind nur  60 Aufgaben", "FEHLER", 0)
        .erwarte_eingabe(gehezu_prompt, "Datensatzwahl", "59.6", " 4");
    QTest::mouseClick(f.Gehezu, Qt::LeftButton);
    EXPECT_TRUE(t.dialoge.erledigt());
    EXPECT_EQ(zustand.aktuell, 60);
    EXPECT_EQ(kopf(), "Frage  60 von  60");
}

TEST_F(Lernfenstertest, GehezuAbbrechenAendertNichts) {
    katalog_mit(10);
    zustand.aktuell = 4;
    zeiglern& f = oeffnen();
    t.dialoge.erwarte_eingabe(gehezu_prompt, "Datensatzwahl", std::nullopt, " 4");
    QTest::mouseClick(f.Gehezu, Qt::LeftButton);
    t.dialoge.erwarte_eingabe(gehezu_prompt, "Datensatzwahl", "", " 4");
    QTest::mouseClick(f.Gehezu, Qt::LeftButton);
    EXPECT_TRUE(t.dialoge.erledigt());
    EXPECT_EQ(zustand.aktuell, 4);
    EXPECT_EQ(kopf(), "Frage  4 von  10");
}

// --- Solution ---

TEST_F(Lernfenstertest, LoesungMarkiertDieRichtigenUndVorNimmtEsZurueck) {
    katalog({{"Welche?", {"eins", "zwei", "drei", "vier"}, "AC"}, {"Nächste", {"x", "y", "z"}, "B"}});
    zeiglern& f = oeffnen();
    QTest::mouseClick(f.loesung, Qt::LeftButton);
    for (int i : {0, 2}) {
        EXPECT_EQ(hintergrund(f.antwort[i]), farbe::blau) << i;
        EXPECT_EQ(textfarbe(f.antwort[i]), farbe::weiss) << i;
    }
    for (int i : {1, 3, 4, 5}) {
        EXPECT_EQ(hintergrund(f.antwort[i]), farbe::weiss) << i;
        EXPECT_EQ(textfarbe(f.antwort[i]), farbe::schwarz) << i;
    }
    EXPECT_EQ(f.bzf2ant->text(), "Die Antwort ist \"AC\"");
    EXPECT_EQ(hintergrund(f.bzf2ant), farbe::rot);
    EXPECT_EQ(textfarbe(f.bzf2ant), farbe::gelb);
    beschriftung_passt(f);
    EXPECT_EQ(zustand.aktuell, 1) << "die Lösung blättert nicht";

    QTest::mouseClick(f.vor, Qt::LeftButton);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(hintergrund(f.antwort[i]), farbe::weiss) << i;
        EXPECT_EQ(textfarbe(f.antwort[i]), farbe::schwarz) << i;
    }
    EXPECT_EQ(f.bzf2ant->text(), " 1 Antwort! ");
    EXPECT_EQ(hintergrund(f.bzf2ant), farbe::gruen);
    EXPECT_EQ(textfarbe(f.bzf2ant), farbe::schwarz);
    beschriftung_passt(f);
}

TEST_F(Lernfenstertest, LoesungVerschwindetAuchBeimDateiende) {
    katalog({{"Einzige", {"x", "y", "z", "w", "v", "u"}, "F"}});
    zeiglern& f = oeffnen();
    QTest::mouseClick(f.loesung, Qt::LeftButton);
    EXPECT_EQ(hintergrund(f.antwort[5]), farbe::blau);
    t.dialoge.erwarte_meldung("Dateiende erreicht!", "Ende", 0);
    QTest::mouseClick(f.vor, Qt::LeftButton);
    EXPECT_EQ(hintergrund(f.antwort[5]), farbe::weiss);
    EXPECT_EQ(f.bzf2ant->text(), " 1 Antwort! ");
}

TEST_F(Lernfenstertest, AntwortzahlBeschriftungUndFarben) {
    struct Fall {
        const char* richtig;
        const char* text;
        QColor grund;
        QColor schrift;
    };
    const Fall faelle[] = {{"D", " 1 Antwort! ", farbe::gruen, farbe::schwarz},
                           {"BD", " 2 Antworten! ", farbe::blau, farbe::weiss},
                           {"ABC", " 3 Antworten! ", farbe::rot, farbe::weiss}};
    std::vector<Frage> fragen;
    for (const Fall& fall : faelle) fragen.push_back({"F", {"a", "b", "c", "d"}, fall.richtig});
    katalog(fragen);
    zeiglern& f = oeffnen();
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.richtig);
        EXPECT_EQ(f.bzf2ant->text(), fall.text);
        EXPECT_EQ(hintergrund(f.bzf2ant), fall.grund);
        EXPECT_EQ(textfarbe(f.bzf2ant), fall.schrift);
        EXPECT_TRUE(f.bzf2ant->isVisible());
        beschriftung_passt(f);
        EXPECT_EQ(zustand.anzrichtig, static_cast<int>(std::string(fall.richtig).size()));
        if (zustand.aktuell < 3) QTest::mouseClick(f.vor, Qt::LeftButton);
    }
}

TEST_F(Lernfenstertest, VierBuchstabenOderKeinerLassenDieBeschriftungStehen) {
    katalog({{"zwei", {"a", "b", "c"}, "AB"}, {"vier", {"a", "b", "c", "d"}, "ABCD"}, {"keine", {"a", "b", "c"}, ""}});
    zeiglern& f = oeffnen();
    QTest::mouseClick(f.vor, Qt::LeftButton);
    EXPECT_EQ(zustand.anzrichtig, 4);
    EXPECT_EQ(f.bzf2ant->text(), " 2 Antworten! ");
    EXPECT_EQ(hintergrund(f.bzf2ant), farbe::blau);
    EXPECT_EQ(textfarbe(f.bzf2ant), farbe::weiss);
    QTest::mouseClick(f.vor, Qt::LeftButton);
    EXPECT_EQ(zustand.anzrichtig, 0);
    EXPECT_EQ(f.bzf2ant->text(), " 2 Antworten! ");
}

TEST_F(Lernfenstertest, VierBuchstabenBeiDerErstenFrageZeigenDieEntworfeneBeschriftung) {
    katalog({{"vier", {"a", "b", "c", "d"}, "ABCD"}});
    zeiglern& f = oeffnen();
    EXPECT_EQ(f.bzf2ant->text(), " 1 Antwort ");
    EXPECT_EQ(hintergrund(f.bzf2ant), farbe::weiss);
    EXPECT_EQ(textfarbe(f.bzf2ant), farbe::schwarz);
    beschriftung_passt(f);
}

TEST_F(Lernfenstertest, LoesungMarkiertNurBuchstabenAbisF) {
    katalog({{"F", {"a", "b", "c", "d", "e", "f"}, "Bx9"}});
    zeiglern& f = oeffnen();
    QTest::mouseClick(f.loesung, Qt::LeftButton);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(hintergrund(f.antwort[i]), i == 1 ? farbe::blau : farbe::weiss) << i;
    EXPECT_EQ(f.bzf2ant->text(), "Die Antwort ist \"Bx9\"");
}

// --- Row layouts ---

struct Zeilenfall {
    const char* name;
    std::vector<std::string> antworten;
    std::vector<std::pair<int, int>> zeilen;  // top and height of each shown row, in twips
};

TEST_F(Lernfenstertest, ZeilenlagenNachDenAntwortenDbisF) {
    const std::vector<std::pair<int, int>> drei = {{120, 1326}, {2384, 1326}, {4650, 1326}};
    const std::vector<std::pair<int, int>> vier = {{120, 1326}, {1669, 1326}, {3219, 1326}, {4769, 1207}};
    const std::vector<std::pair<int, int>> fuenf = {
        {120, 1088}, {1311, 1088}, {2504, 1088}, {3696, 1088}, {4888, 1088}};
    const std::vector<std::pair<int, int>> sechs = {{0, 975},    {1080, 975}, {2160, 975},
                                                    {3240, 975}, {4320, 975}, {5400, 975}};
    const Zeilenfall faelle[] = {
        {"drei", {"a", "b", "c"}, drei},
        {"sechs", {"a", "b", "c", "d", "e", "f"}, sechs},
        {"vier", {"a", "b", "c", "d"}, vier},
        {"fuenf", {"a", "b", "c", "d", "e"}, fuenf},
        {"nur A und B", {"a", "b"}, drei},
        {"D leer, E da", {"a", "b", "c", "", "e"}, fuenf},
        {"D leer, E und F da", {"a", "b", "c", "", "e", "f"}, sechs},
        {"D und E leer, F da", {"a", "b", "c", "", "", "f"}, drei},
        {"nur Blanks in D", {"a", "b", "c", "   "}, drei},
    };
    std::vector<Frage> fragen;
    for (const Zeilenfall& fall : faelle) fragen.push_back({fall.name, fall.antworten});
    katalog(fragen);
    zeiglern& f = oeffnen();
    for (const Zeilenfall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        ASSERT_EQ(f.Frage->toPlainText(), fall.name);
        for (std::size_t i = 0; i < 6; ++i) {
            const bool gezeigt = i < fall.zeilen.size();
            EXPECT_EQ(f.wahl[i]->isVisible(), gezeigt) << i;
            EXPECT_EQ(f.antwort[i]->isVisible(), gezeigt) << i;
            if (!gezeigt) continue;
            const auto [oben, hoehe] = fall.zeilen[i];
            EXPECT_EQ(f.wahl[i]->geometry(), twips_rechteck(4390, oben, 459, hoehe)) << i;
            EXPECT_EQ(f.antwort[i]->geometry(), twips_rechteck(4920, oben, 4575, hoehe)) << i;
            EXPECT_EQ(f.antwort[i]->toPlainText(),
                      QString::fromStdString(i < fall.antworten.size() ? fall.antworten[i] : std::string()).trimmed())
                << i;
        }
        if (zustand.aktuell < zustand.anzahl) QTest::mouseClick(f.vor, Qt::LeftButton);
    }
}

// --- Hints and help ---

TEST_F(Lernfenstertest, HinweisOeffnetDieHinweisdateiAmKontext) {
    katalog({{"ohne Nummer", {"a", "b", "c"}, "A", ""}, {"Nummer 12", {"a", "b", "c"}, "A", "12"}});
    zeiglern& f = oeffnen();
    EXPECT_TRUE(f.Ergaenz->isEnabled());
    EXPECT_EQ(zustand.hilfekontext, 10);
    EXPECT_EQ(zustand.anwendungshilfe, "U_G_VST.HLP");
    EXPECT_EQ(f.fensterhilfe(), 10);
    QTest::mouseClick(f.Ergaenz, Qt::LeftButton);
    QTest::mouseClick(f.vor, Qt::LeftButton);
    EXPECT_EQ(zustand.hilfekontext, 22);
    QTest::mouseClick(f.Ergaenz, Qt::LeftButton);
    QTest::keyClick(f.antwort[1], Qt::Key_F1);
    EXPECT_EQ(t.hilfe.aufrufe,
              (std::vector<testhilfe::Hilfeaufruf>{{"U_G_VST.HLP", 10}, {"U_G_VST.HLP", 22}, {"U_G_VST.HLP", 22}}));
    EXPECT_EQ(zustand.aktuell, 2) << "der Hinweis blättert nicht";
}

TEST_F(Lernfenstertest, HinweiskontextAusDerHilfenummer) {
    const std::pair<const char*, int> faelle[] = {{"", 10},
                                                  {"12", 22},
                                                  {" 7", 17},
                                                  {"x", 10},
                                                  {"2.5", 12},
                                                  {"3.5", 14},
                                                  {"-4", 6},
                                                  // a 16-bit context: held at the ends of its range
                                                  {"32757", 32767},
                                                  {"32758", 32767},
                                                  {"40000", 32767},
                                                  {"-9999", -9989}};
    std::vector<Frage> fragen;
    for (const auto& [nr, kontext] : faelle) fragen.push_back({nr, {"a", "b", "c"}, "A", nr});
    katalog(fragen);
    zeiglern& f = oeffnen();
    for (const auto& [nr, kontext] : faelle) {
        SCOPED_TRACE(nr);
        EXPECT_EQ(zustand.hilfekontext, kontext);
        EXPECT_EQ(f.fensterhilfe(), kontext);
        if (zustand.aktuell < zustand.anzahl) QTest::mouseClick(f.vor, Qt::LeftButton);
    }
}

TEST_F(Lernfenstertest, OhneHinweisdateiKeinHinweisUndDieHilfetasteSchweigt) {
    zustand.mithinweis = 0;
    katalog({{"F", {"a", "b", "c"}, "A", "12", ""}});
    zeiglern& f = oeffnen();
    EXPECT_FALSE(f.Ergaenz->isEnabled());
    EXPECT_EQ(zustand.anwendungshilfe, "");
    t.dialoge.erwarte_meldung("Für diese Frage ist leider keine Lösungshilfe vorhanden", "Keine Lösungshilfe", 64);
    f.Ergaenz_click();
    QTest::keyClick(f.Frage, Qt::Key_F1);
    EXPECT_TRUE(t.dialoge.erledigt());
    EXPECT_TRUE(t.hilfe.aufrufe.empty());
}

TEST_F(Lernfenstertest, FrageOhneHinweisSperrtDenKnopfBisZurNaechsten) {
    katalog({{"mit", {"a", "b", "c"}, "A", "3"},
             {"ohne", {"a", "b", "c"}, "A", "3", "X"},
             {"mit", {"a", "b", "c"}, "A", "5"}});
    zeiglern& f = oeffnen();
    EXPECT_TRUE(f.Ergaenz->isEnabled());
    QTest::mouseClick(f.vor, Qt::LeftButton);
    EXPECT_FALSE(f.Ergaenz->isEnabled());
    EXPECT_EQ(zustand.anwendungshilfe, "");
    QTest::keyClick(f.vor, Qt::Key_F1);
    EXPECT_TRUE(t.hilfe.aufrufe.empty()) << "die Hilfetaste tut ohne Hinweis nichts";
    t.dialoge.erwarte_meldung("Für diese Frage ist leider keine Lösungshilfe vorhanden", "Keine Lösungshilfe", 64);
    f.Ergaenz_click();
    QTest::mouseClick(f.vor, Qt::LeftButton);
    EXPECT_TRUE(f.Ergaenz->isEnabled());
    EXPECT_EQ(f.Ergaenz->text(), "&Hinweis");
    QTest::keyClick(f.vor, Qt::Key_F1);
    EXPECT_EQ(t.hilfe.aufrufe, (std::vector<testhilfe::Hilfeaufruf>{{"U_G_VST.HLP", 15}}));
}

TEST_F(Lernfenstertest, DoppelklickAufDenHintergrundOeffnetDieHauptHilfe) {
    katalog_mit(2);
    zeiglern& f = oeffnen();
    QTest::mouseDClick(&f, Qt::LeftButton, {}, QPoint(twips(60), twips(6200)));
    EXPECT_EQ(t.hilfe.aufrufe, (std::vector<testhilfe::Hilfeaufruf>{{"LXKVTHLP.HLP", 20}}));
}

// --- End and failures ---

TEST_F(Lernfenstertest, EndeRaeumtAufUndSetztAktuellZurueck) {
    katalog_mit(5);
    testhilfe::datei_schreiben(t.ordner / "UST1.RDO", "rest");
    testhilfe::datei_schreiben(t.ordner / "ZUFALL.TMP", "rest");
    testhilfe::datei_schreiben(t.ordner / "UST2.DAT", "anderes Thema");
    zustand.aktuell = 3;
    zeiglern& f = oeffnen();
    QTest::mouseClick(f.vor, Qt::LeftButton);
    ASSERT_EQ(zustand.anwendungshilfe, "U_G_VST.HLP");
    QTest::mouseClick(f.ende, Qt::LeftButton);
    EXPECT_EQ(zustand.anwendungshilfe, "") << "der Hinweis gehört nicht mehr zur Hilfetaste";
    EXPECT_TRUE(f.geschlossen());
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(zustand.aktuell, 1);
    EXPECT_FALSE(testhilfe::existiert(t.ordner / "UST1.DAT"));
    EXPECT_FALSE(testhilfe::existiert(t.ordner / "UST1.RDO"));
    EXPECT_FALSE(testhilfe::existiert(t.ordner / "ZUFALL.TMP"));
    EXPECT_TRUE(testhilfe::existiert(t.ordner / "UST2.DAT"));
}

TEST_F(Lernfenstertest, EndeBeendetAuchDasModaleFenster) {
    katalog_mit(2);
    fenster = std::make_unique<zeiglern>(zustand, t.plattform, nullptr);
    ASSERT_TRUE(fenster->starten());
    testhilfe::bei_modalem_fenster([this](QWidget* w) {
        EXPECT_EQ(w, fenster.get());
        QTest::mouseClick(fenster->ende, Qt::LeftButton);
    });
    EXPECT_EQ(fenster->exec(), QDialog::Accepted);
    EXPECT_TRUE(fenster->geschlossen());
    EXPECT_FALSE(testhilfe::existiert(t.ordner / "UST1.DAT"));
}

TEST_F(Lernfenstertest, FehlendeArbeitskopieMeldetFehlerUndSchliesst) {
    fenster = std::make_unique<zeiglern>(zustand, t.plattform, nullptr);
    t.dialoge.erwarte_meldung(beliebig, "FEHLER", 48);
    EXPECT_FALSE(fenster->starten());
    EXPECT_TRUE(fenster->geschlossen());
    ASSERT_EQ(t.dialoge.gezeigt().size(), 1u);
    const std::string& text = t.dialoge.gezeigt()[0].text;
    EXPECT_NE(text.find("UST1.DAT"), std::string::npos) << text;
    EXPECT_NE(text.find("Das Lernen wird beendet."), std::string::npos) << text;
}

TEST_F(Lernfenstertest, LeererKatalogMeldetFehlerUndSchliesst) {
    testhilfe::datei_schreiben(t.ordner / "UST1.DAT", "zu kurz");
    fenster = std::make_unique<zeiglern>(zustand, t.plattform, nullptr);
    t.dialoge.erwarte_meldung(beliebig, "FEHLER", 48);
    EXPECT_FALSE(fenster->starten());
    EXPECT_TRUE(fenster->geschlossen());
    EXPECT_EQ(zustand.anzahl, 0);
    EXPECT_FALSE(testhilfe::existiert(t.ordner / "UST1.DAT")) << "die Arbeitskopie wird auch hier aufgeräumt";
}

TEST_F(Lernfenstertest, LesefehlerBeimBlaetternBeendetDasLernen) {
    katalog_mit(4);
    zeiglern& f = oeffnen();
    t.dateien.fehlerplan().lesefehler_nach = 0;
    t.dialoge.erwarte_meldung(beliebig, "FEHLER", 48);
    QTest::mouseClick(f.vor, Qt::LeftButton);
    EXPECT_TRUE(t.dialoge.erledigt());
    EXPECT_TRUE(f.geschlossen());
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(zustand.aktuell, 1);
    EXPECT_NE(t.dialoge.gezeigt().back().text.find("Das Lernen wird beendet."), std::string::npos);
}

TEST_F(Lernfenstertest, VerschwundeneArbeitskopieBeimGehezu) {
    katalog_mit(4);
    zeiglern& f = oeffnen();
    std::filesystem::remove(t.ordner / "UST1.DAT");
    t.dialoge.erwarte_eingabe(gehezu_prompt, "Datensatzwahl", "3", " 1").erwarte_meldung(beliebig, "FEHLER", 48);
    QTest::mouseClick(f.Gehezu, Qt::LeftButton);
    EXPECT_TRUE(t.dialoge.erledigt());
    EXPECT_TRUE(f.geschlossen());
    EXPECT_NE(t.dialoge.gezeigt().back().text.find("53"), std::string::npos) << t.dialoge.gezeigt().back().text;
}

// Learning is not part of the learning history.
TEST_F(Lernfenstertest, LernenMeldetDemLernverlaufNichts) {
    katalog_mit(3);
    zeiglern& f = oeffnen();
    QTest::mouseClick(f.vor, Qt::LeftButton);
    QTest::mouseClick(f.loesung, Qt::LeftButton);
    QTest::mouseClick(f.ende, Qt::LeftButton);
    EXPECT_TRUE(f.geschlossen());
    EXPECT_TRUE(t.verlauf.meldungen.empty());
}

// A line break (CR LF) in a text, as `lexim-daten einlesen` writes it for a paragraph, shows as a new line.
TEST_F(Lernfenstertest, ZeilenumbruchImTextIstEineNeueZeile) {
    katalog({Frage("Erster Absatz\r\nZweiter Absatz", {"a\r\nb", "c", "d"})});
    zeiglern& f = oeffnen();
    EXPECT_EQ(f.Frage->document()->blockCount(), 2);
    EXPECT_EQ(f.Frage->toPlainText(), "Erster Absatz\nZweiter Absatz");
    EXPECT_EQ(f.antwort[0]->document()->blockCount(), 2);
    EXPECT_EQ(f.antwort[0]->toPlainText(), "a\nb");
}

}  // namespace
}  // namespace lexim
