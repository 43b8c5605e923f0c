#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QMenuBar>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include "anwendung/menue.hpp"
#include "dateien/einstellungen.hpp"
#include "oberflaeche/farbwahl.hpp"
#include "oberflaeche/oberflaeche.hpp"
#include "testhilfe/gui_hilfen.hpp"

namespace lexim {
namespace {

class Menuetest : public testhilfe::Fenstertest {
protected:
    void TearDown() override {
        if (menue.isVisible()) menue.menuend();
        hoher_kontrast_setzen(false);
        testhilfe::Fenstertest::TearDown();
    }
    testhilfe::Testplattform t;
    Programmzustand zustand;
    Menue menue{zustand, t.plattform};
};

TEST_F(Menuetest, TitelFarbenUndRahmen) {
    EXPECT_EQ(menue.windowTitle(),
              QString::fromUtf8("= LEXIM = Lern- Übungs- und Prüfungsauswertungsprogramm   Version 2.01"));
    EXPECT_EQ(hintergrund(menue.flaeche()), farbe::dunkelrot);
    EXPECT_EQ(textfarbe(menue.flaeche()), farbe::weiss);
    EXPECT_FALSE(menue.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(menue.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(menue.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(menue.windowIcon().isNull());
}

TEST(Fenstersymbol, ZweiunddreissigPunkteInSechzehnFarben) {
    QFile datei(":/bilder/lexim.ico");
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QByteArray kopf = datei.read(6 + 16 + 40);
    ASSERT_EQ(kopf.size(), 62);
    const auto wert16 = [&kopf](int stelle) { return uchar(kopf[stelle]) | uchar(kopf[stelle + 1]) << 8; };
    EXPECT_EQ(wert16(4), 1) << "ein Bild";
    EXPECT_EQ(uchar(kopf[6]), 32);
    EXPECT_EQ(uchar(kopf[7]), 32);
    EXPECT_EQ(uchar(kopf[8]), 16) << "16 Farben";
    EXPECT_EQ(wert16(6 + 6), 4) << "4 Bit je Punkt im Verzeichnis";
    EXPECT_EQ(wert16(22 + 14), 4) << "4 Bit je Punkt im Bild";
    const QImage bild(":/bilder/lexim.ico");
    ASSERT_EQ(bild.size(), QSize(32, 32));
    EXPECT_EQ(qAlpha(bild.pixel(0, 0)), 0) << "die Ecke ist durchsichtig";
    EXPECT_EQ(bild.pixelColor(4, 16), QColor(128, 0, 0)) << "das dunkelrote Feld";
}

// The desktop icon in every size of the icon theme, each drawn on its own pixel grid: the yellow frame and the
// red square have edges without blended pixels, where a scaled copy of another size would be blurred.
TEST(Desktopsymbol, JedeGroesseScharfAufIhremPunktraster) {
    for (const int groesse : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString pfad = QString::fromStdString(
            (testhilfe::quellordner() / "resources/symbol" / ("lexim-" + std::to_string(groesse) + ".png")).string());
        const QImage bild = QImage(pfad).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(bild.size(), QSize(groesse, groesse)) << pfad.toStdString();
        // Along the middle row from the left: transparent margin, yellow frame, dark red, each pixel pure.
        const int mitte = groesse / 2;
        int x = 0;
        while (x < groesse && qAlpha(bild.pixel(x, mitte)) == 0) ++x;
        const int rand = x;
        while (x < groesse && bild.pixel(x, mitte) == qRgba(255, 255, 0, 255)) ++x;
        const int rahmen = x - rand;
        EXPECT_GE(rand, 1) << groesse;
        EXPECT_GE(rahmen, 1) << groesse;
        EXPECT_EQ(bild.pixel(x, mitte), qRgba(128, 0, 0, 255)) << groesse << ": nach dem Rahmen sofort das Rot";
        // The same edges on every side: the picture is symmetric about its middle.
        EXPECT_EQ(qAlpha(bild.pixel(mitte, rand - 1)), 0) << groesse;
        EXPECT_EQ(bild.pixel(mitte, rand), qRgba(255, 255, 0, 255)) << groesse;
        EXPECT_EQ(bild.pixel(groesse - rand - 1, mitte), qRgba(255, 255, 0, 255)) << groesse;
        EXPECT_EQ(qAlpha(bild.pixel(groesse - rand, mitte)), 0) << groesse;
        EXPECT_EQ(bild.pixel(groesse - rand - rahmen - 1, groesse - rand - rahmen - 1), qRgba(128, 0, 0, 255))
            << groesse;
        EXPECT_EQ(bild.pixel(rand, rand), qRgba(255, 255, 0, 255)) << groesse << ": eine scharfe Ecke";
        // The § is drawn in white inside the frame.
        int weiss = 0;
        for (int y = rand + rahmen; y < groesse - rand - rahmen; ++y) {
            for (int x = rand + rahmen; x < groesse - rand - rahmen; ++x)
                weiss += bild.pixel(x, y) == qRgb(255, 255, 255);
        }
        EXPECT_GT(weiss, groesse / 2) << groesse;
    }
}

TEST_F(Menuetest, SiebenEintraegeInDerMenueleisteUndExtrasZuletzt) {
    QStringList texte, namen;
    for (QAction* a : menue.menuBar()->actions()) {
        texte << a->text();
        namen << a->objectName();
    }
    EXPECT_EQ(texte, (QStringList{"&Ende", "&Lernen", QString::fromUtf8("&Üben"), QString::fromUtf8("Prüfen &1"),
                                  QString::fromUtf8("Prüfen &2"), "&Statistik", "&Information", "E&xtras"}));
    EXPECT_EQ(namen, (QStringList{"menuend", "menulern", "menuueb", "menuprue1", "menuprue2", "menustat", "mnuinfo",
                                  "mnuextras"}));
}

// On a keyboard without Ü (US, UK) Alt+U opens "&Üben"; no other entry of the bar has U as its key.
TEST_F(Menuetest, AltUOeffnetUeben) {
    zustand.laufwerk = "D";  // known: opening a mode menu asks nothing
    menue.show();
    QApplication::setActiveWindow(&menue);
    QTest::keyClick(&menue, Qt::Key_U, Qt::AltModifier);
    EXPECT_TRUE(menue.menuueb->isVisible());
    EXPECT_FALSE(menue.menulern->isVisible());
    menue.menuueb->hide();
}

TEST_F(Menuetest, ExtrasMitLernverlaufFehlertrainingUndExport) {
    QStringList texte, namen;
    for (QAction* a : menue.mnuextras->actions()) {
        texte << (a->isSeparator() ? "----" : a->text());
        namen << a->objectName();
    }
    EXPECT_EQ(texte, (QStringList{"&Lernverlauf...", "&Fehlertraining", "Wiederholen nach &Plan",
                                  QString::fromUtf8("Prüfungs&termin…"), "Verlauf e&xportieren...", "----",
                                  QString::fromUtf8("Eigene &Kataloge…"), QString::fromUtf8("Fragen &einlesen…"),
                                  QString::fromUtf8("Fragen &bearbeiten…"), QString::fromUtf8("Prüfungsbogen &drucken…"),
                                  "----", QString::fromUtf8("Kl&asse…"), QString::fromUtf8("Klassenüber&sicht…"), "----",
                                  "&Hoher Kontrast", "----",
                                  QString::fromUtf8("Über LEX&IM …")}));
    EXPECT_EQ(namen.mid(0, 5), (QStringList{"mnuverlauf", "mnufehler", "mnuplan", "mnutermin", "mnuexport"}));
    EXPECT_EQ(menue.mnuextras->actions()[1]->menu(), menue.mnufehler);
    EXPECT_EQ(menue.mnuextras->actions()[2]->menu(), menue.mnuplan);
    EXPECT_TRUE(menue.mnukontrast->isCheckable());
    EXPECT_FALSE(menue.mnukontrast->isChecked()) << "die Farben des Entwurfs sind die Vorgabe";
}

TEST_F(Menuetest, HoherKontrastGiltUndWirdImDatenordnerBehalten) {
    menue.mnukontrast->trigger();
    EXPECT_TRUE(hoher_kontrast());
    EXPECT_TRUE(Einstellungen(t.dateien).hoher_kontrast()) << "beim nächsten Start wieder so";
    Menue zweites{zustand, t.plattform};
    EXPECT_TRUE(zweites.mnukontrast->isChecked());
    menue.mnukontrast->trigger();
    EXPECT_FALSE(hoher_kontrast());
    EXPECT_FALSE(Einstellungen(t.dateien).hoher_kontrast());
}

TEST_F(Menuetest, HoherKontrastOhneSpeichernGiltDennoch) {
    t.dateien.fehlerplan().schreibgeschuetzt = t.ordner.pfad();
    t.dialoge.erwarte_meldung("Die Farbwahl kann nicht gespeichert werden:\r\n„einstellungen.ini“: " +
                                  fehlertext(fehlernummer::keine_berechtigung) +
                                  "\r\n\r\nSie gilt bis zum Ende dieser Sitzung.",
                              "Hoher Kontrast", stil::ausruf);
    menue.mnukontrast->trigger();
    EXPECT_TRUE(hoher_kontrast());
}

TEST_F(Menuetest, AktivierungFuelltDenBildschirmUndZentriertDieBilder) {
    menue.show();
    menue.bldstatistik->show();
    menue.aktivierung();
    QApplication::processEvents();
    const QRect bildschirm = menue.screen()->geometry();
    EXPECT_EQ(menue.frameGeometry().size(), bildschirm.size());
    EXPECT_EQ(menue.frameGeometry().topLeft(), bildschirm.topLeft());
    EXPECT_EQ(menue.minimumSize(), menue.size()) << "fester Rahmen: die Größe lässt sich nicht ziehen";
    EXPECT_EQ(menue.maximumSize(), menue.size());
    EXPECT_TRUE(menue.Bldtitel->isVisible());
    EXPECT_TRUE(menue.bldstatistik->isVisible()) << "die Statistik behält ihre Sichtbarkeit";
    EXPECT_EQ(menue.Bldtitel->size(), QSize(512, 384));
    const QWidget* flaeche = menue.flaeche();
    for (QWidget* bild : {static_cast<QWidget*>(menue.Bldtitel), static_cast<QWidget*>(menue.bldstatistik),
                          static_cast<QWidget*>(menue.bldzufall)}) {
        EXPECT_EQ(bild->x(), flaeche->width() / 2 - bild->width() / 2) << bild->objectName().toStdString();
        EXPECT_EQ(bild->y(), flaeche->height() / 2 - bild->height() / 2) << bild->objectName().toStdString();
    }
    EXPECT_EQ(menue.bldstatistik->size(), QSize(625, 321));
    EXPECT_EQ(menue.bldzufall->size(), QSize(381, 101));
}

TEST_F(Menuetest, DasTitelbildKommtNachDemErstenBild) {
    EXPECT_TRUE(menue.Bldtitel->pixmap().isNull()) << "vor dem ersten Bild wird nichts entpackt";
    menue.show();
    menue.aktivierung();
    QApplication::processEvents();  // the first frame
    QApplication::processEvents();  // what comes right after it
    ASSERT_FALSE(menue.Bldtitel->pixmap().isNull());
    EXPECT_EQ(menue.Bldtitel->pixmap().deviceIndependentSize().toSize(), QSize(512, 384));
    EXPECT_EQ(menue.Bldtitel->size(), QSize(512, 384));
}

TEST_F(Menuetest, SchliessenDurchDasFenstersystemWirdIgnoriert) {
    menue.show();
    EXPECT_FALSE(menue.close());
    EXPECT_TRUE(menue.isVisible());
}

TEST_F(Menuetest, EndeVerbirgtDieStatistikUndBeendet) {
    QSignalSpy ende(&menue, &Menue::programmende);
    menue.show();
    menue.bldstatistik->show();
    menue.menuend_eintrag->trigger();
    EXPECT_FALSE(menue.isVisible());
    EXPECT_TRUE(menue.bldstatistik->isHidden());
    EXPECT_EQ(ende.count(), 1);
}

}  // namespace
}  // namespace lexim
