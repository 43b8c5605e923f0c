#include <gtest/gtest.h>

#include <QEvent>
#include <QTest>
#include <cfenv>
#include <cmath>

#include "anwendung/menue.hpp"
#include "anwendung/zufallsanzeige.hpp"
#include "katalog/mischen.hpp"
#include "oberflaeche/oberflaeche.hpp"
#include "testhilfe/fragenbau.hpp"
#include "testhilfe/gui_hilfen.hpp"

namespace lexim {
namespace {

class Zaehler : public QObject {
public:
    int malen = 0;

protected:
    bool eventFilter(QObject*, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::Paint) ++malen;
        return false;
    }
};

bool ist_rot(const QImage& bild, int x, int y) { return QColor(bild.pixel(x, y)) == farbe::rot; }

// Red columns of the bar, counted from the left on a row inside the bar.
int balkenbreite(const Bildfeld& feld) {
    const QImage& bild = feld.bild();
    int x = 0;
    while (x < bild.width() && ist_rot(bild, x, 45)) ++x;
    for (int rest = x; rest < bild.width(); ++rest) {
        if (ist_rot(bild, rest, 45)) return -1;  // red beyond the bar
    }
    return x;
}

// Right edge as the panel must draw it: step x i to the nearest pixel, halves to even; the edge belongs to
// the bar, the panel's edge ends it.
int erwartete_breite(int breite, int i, int n) {
    std::fesetround(FE_TONEAREST);
    const int rand = static_cast<int>(std::nearbyint(static_cast<double>(breite) / n * i));
    return std::min(breite, rand + 1);
}

// The main window's picture box as the main window sets it up.
struct Panel {
    QWidget fenster;
    Bildfeld* bldzufall;
    Panel() {
        fenster.resize(800, 600);
        bldzufall = new Bildfeld(&fenster);
        bldzufall->setGeometry(twips_rechteck(2760, 2850, 5715, 1515));
        farben_setzen(bldzufall, farbe::blau, farbe::weiss);
        bldzufall->setFont(schrift("Times New Roman", 12));
        bldzufall->hide();
        fenster.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    }
};

// Forwards to the real panel and notes the bar after each question.
struct Messanzeige : Mischanzeige {
    Mischanzeige& echt;
    const Bildfeld& feld;
    std::vector<int> breiten;
    std::vector<bool> sichtbar;
    Messanzeige(Mischanzeige& e, const Bildfeld& f) : echt(e), feld(f) {}
    void beginnen() override { echt.beginnen(); }
    void fortschritt(int gezogen, int anzfragen) override {
        echt.fortschritt(gezogen, anzfragen);
        breiten.push_back(balkenbreite(feld));
        sichtbar.push_back(feld.isVisible());
    }
    void beenden() override { echt.beenden(); }
};

class Zufallsanzeigetest : public testhilfe::Fenstertest {};

TEST_F(Zufallsanzeigetest, TexteUndBalkenNachJederFrage) {
    Panel panel;
    Zufallsanzeige anzeige(*panel.bldzufall);
    ASSERT_EQ(panel.bldzufall->width(), 381);
    anzeige.beginnen();
    EXPECT_TRUE(panel.bldzufall->isVisible());
    for (int n : {1, 2, 3, 7, 40}) {
        for (int i = 1; i <= n; ++i) {
            anzeige.fortschritt(i, n);
            EXPECT_EQ(balkenbreite(*panel.bldzufall), erwartete_breite(381, i, n)) << i << " von " << n;
        }
    }
    const std::vector<QString> zeilen = {QString::fromUtf8("Aufgaben werden nach dem Zufallsprinzip aufbereitet! "),
                                         "",
                                         "",
                                         "",
                                         "",
                                         " Bitte warten... "};
    EXPECT_EQ(panel.bldzufall->zeilen(), zeilen);
    anzeige.beenden();
    EXPECT_FALSE(panel.bldzufall->isVisible());
}

TEST_F(Zufallsanzeigetest, BalkenLiegtZwischenDenZeilen30Und60) {
    Panel panel;
    Zufallsanzeige anzeige(*panel.bldzufall);
    anzeige.beginnen();
    anzeige.fortschritt(1, 2);
    const QImage& bild = panel.bldzufall->bild();
    for (int y = 30; y <= 60; ++y) EXPECT_TRUE(ist_rot(bild, 0, y)) << y;
    EXPECT_EQ(QColor(bild.pixel(0, 29)), farbe::blau);
    EXPECT_EQ(QColor(bild.pixel(0, 61)), farbe::blau);
    EXPECT_EQ(QColor(bild.pixel(300, 45)), farbe::blau);
    // The first line is written in white.
    bool weiss = false;
    for (int x = 0; x < 200 && !weiss; ++x) {
        for (int y = 0; y < 20 && !weiss; ++y) weiss = QColor(bild.pixel(x, y)) == farbe::weiss;
    }
    EXPECT_TRUE(weiss);
    anzeige.beenden();
}

TEST_F(Zufallsanzeigetest, BitteWartenStehtGanzImBild) {
    Panel panel;
    Zufallsanzeige anzeige(*panel.bldzufall);
    anzeige.beginnen();
    anzeige.fortschritt(1, 2);
    EXPECT_LE(panel.bldzufall->druckposition(), panel.bldzufall->height())
        << "die letzte Zeile ist nicht abgeschnitten";
    EXPECT_GE(panel.bldzufall->druckposition() - panel.bldzufall->zeilenhoehe(), 60) << "und steht unter dem Balken";
    anzeige.beenden();
}

TEST_F(Zufallsanzeigetest, JederFortschrittWirdSofortGemalt) {
    Panel panel;
    Zufallsanzeige anzeige(*panel.bldzufall);
    Zaehler zaehler;
    panel.bldzufall->installEventFilter(&zaehler);
    anzeige.beginnen();
    for (int i = 1; i <= 3; ++i) {
        const int vorher = zaehler.malen;
        anzeige.fortschritt(i, 3);  // no event loop runs in between, as in the draw
        EXPECT_GT(zaehler.malen, vorher) << i;
    }
    anzeige.beenden();
}

TEST_F(Zufallsanzeigetest, DieZiehungZeigtDenBalkenImHauptfenster) {
    testhilfe::Testplattform tp;
    tp.zufall = testhilfe::TestZufall({0.61, 0.07, 0.93, 0.35, 0.78, 0.21, 0.5});
    Programmzustand zustand;
    zustand.datei = "UST1.DAT";
    testhilfe::katalog_schreiben(tp.ordner / "UST1.DAT", testhilfe::nummerierte_fragen(12));
    Menue menue(zustand, tp.plattform);
    menue.show();
    Messanzeige messung(menue.mischanzeige(), *menue.bldzufall);
    zustand.anzfragen = 7;
    ASSERT_TRUE(aufgaben_mischen(zustand, tp.plattform, messung));
    const int breite = menue.bldzufall->width();
    std::vector<int> erwartet;
    for (int i = 1; i <= 7; ++i) erwartet.push_back(erwartete_breite(breite, i, 7));
    EXPECT_EQ(messung.breiten, erwartet);
    EXPECT_EQ(messung.sichtbar, std::vector<bool>(7, true));
    EXPECT_FALSE(menue.bldzufall->isVisible()) << "nach der Ziehung verborgen";
    EXPECT_EQ(testhilfe::saetze_lesen(tp.ordner / "ZUFALL.TMP").size(), 7u);
    menue.hide();
}

}  // namespace
}  // namespace lexim
