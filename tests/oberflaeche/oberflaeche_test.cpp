#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPlainTextEdit>
#include <QScrollBar>

#include "oberflaeche/fokusrahmen.hpp"
#include "oberflaeche/oberflaeche.hpp"

namespace lexim {
namespace {

// How many pixels of a picture are tinted blue (the style draws shades of the palette, not the colour itself).
int blaue_pixel(const QImage& bild) {
    int anzahl = 0;
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            const QColor c = bild.pixelColor(x, y);
            anzahl += c.blue() > c.red() + 60 && c.blue() > c.green() + 60 ? 1 : 0;
        }
    }
    return anzahl;
}

TEST(Oberflaeche, MarkierteTextfelderBehaltenSchlichteRollbalken) {
    QPlainTextEdit feld;
    feld.resize(300, 60);
    feld.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    feld.setPlainText(QString("Eine lange Antwort, die über viele Zeilen geht. ").repeated(20));
    feld.show();
    farben_setzen(&feld, farbe::blau, farbe::weiss);
    QApplication::processEvents();

    const QImage text = feld.viewport()->grab().toImage();
    EXPECT_GT(blaue_pixel(text), text.width() * text.height() / 2) << "der Text ist markiert";
    QScrollBar* balken = feld.verticalScrollBar();
    const QImage rollbalken = balken->grab().toImage();
    EXPECT_EQ(blaue_pixel(rollbalken), 0) << "der Rollbalken bleibt in den schlichten Farben";
    EXPECT_EQ(balken->palette().color(QPalette::Button), QApplication::palette(balken).color(QPalette::Button));

    // Marked again later, e.g. when the next question is evaluated: still plain.
    farben_setzen(&feld, farbe::weiss, farbe::schwarz);
    farben_setzen(&feld, farbe::blau, farbe::weiss);
    QApplication::processEvents();
    EXPECT_EQ(blaue_pixel(balken->grab().toImage()), 0);
}

TEST(Oberflaeche, EntworfeneSchriftenKommenAlsIhreInstalliertenGegenstuecke) {
#ifdef _WIN32  // Windows' own faces where it has them; Wine and the offscreen display have the metric twins
    EXPECT_EQ(schriftfamilie("MS Sans Serif"),
              QFontDatabase::hasFamily("Microsoft Sans Serif") ? "Microsoft Sans Serif" : "Liberation Sans");
    EXPECT_EQ(schriftfamilie("Times New Roman"),
              QFontDatabase::hasFamily("Times New Roman") ? "Times New Roman" : "Liberation Serif");
#else
    EXPECT_EQ(schriftfamilie("MS Sans Serif"), "Liberation Sans");
    EXPECT_EQ(schriftfamilie("Times New Roman"), "Liberation Serif");
#endif
    EXPECT_EQ(schriftfamilie("Courier"), "Courier");
    for (const char* entwurf : {"MS Sans Serif", "Times New Roman"}) {
        const QFont f = schrift(entwurf, 12);
        EXPECT_TRUE(QFontDatabase::hasFamily(f.family())) << entwurf << ": " << f.family().toStdString() << " fehlt";
        EXPECT_EQ(QFontInfo(f).family(), f.family()) << "ohne Ersatzsuche";
        EXPECT_TRUE(f.bold());
    }
}

TEST(Oberflaeche, TextfelderZeigenDenFokusOhneIhreFarbenZuAendern) {
    QWidget fenster;
    auto* feld = new QPlainTextEdit(&fenster);
    auto* anderes = new QPlainTextEdit(&fenster);
    feld->setReadOnly(true);
    feld->setGeometry(0, 0, 200, 60);
    anderes->setGeometry(0, 80, 200, 60);
    farben_setzen(feld, farbe::blau, farbe::weiss);
    fokusrahmen_geben(feld);
    fenster.show();
    QApplication::setActiveWindow(&fenster);
    anderes->setFocus();
    QApplication::processEvents();
    ASSERT_NE(fokusrahmen(feld), nullptr);
    EXPECT_FALSE(fokusrahmen(feld)->isVisible());

    feld->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(feld->hasFocus());
    EXPECT_TRUE(fokusrahmen(feld)->isVisible());
    EXPECT_EQ(fokusrahmen(feld)->geometry(), feld->rect());
    EXPECT_EQ(hintergrund(feld), farbe::blau) << "die Farben bleiben";
    EXPECT_EQ(textfarbe(feld), farbe::weiss);
    const QImage bild = feld->grab().toImage();
    EXPECT_EQ(bild.pixelColor(1, bild.height() / 2), QColor(Qt::black)) << "der Rahmen ist zu sehen";
    EXPECT_EQ(bild.pixelColor(2, bild.height() / 2), QColor(Qt::white));

    anderes->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(fokusrahmen(feld)->isVisible());
}

}  // namespace
}  // namespace lexim
