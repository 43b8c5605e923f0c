#include <gtest/gtest.h>

#include <fstream>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <string>
#include <vector>

#include "hilfe/hilfebetrachter.hpp"
#include "hilfe/hilfeseite.hpp"
#include "testhilfe/gui_hilfen.hpp"

namespace lexim {
namespace {

using testhilfe::datei_schreiben;
using testhilfe::TempOrdner;

class Hilfebetrachtertest : public testhilfe::Fenstertest {
protected:
    void SetUp() override {
        datei_schreiben(
            ordner / "U_G_VST.HLP",
            "<section data-kontext=\"1\"><h2>Übersicht</h2><p><a href=\"#112\">§ 1 UStG</a></p></section>\n"
            "<section data-kontext=\"112\"><h2>§ 1 UStG</h2><p>Lieferungen und sonstige Leistungen."
            "</p><p><a href=\"#1\">Zur Übersicht</a></p></section>\n"
            "<section data-kontext=\"130\"><h2>§ 3a UStG</h2><p>Ort der sonstigen Leistung.</p></section>\n");
    }
    void TearDown() override {
        betrachter.close();
        testhilfe::Fenstertest::TearDown();
    }
    TempOrdner ordner;
    Hilfebetrachter betrachter{ordner.pfad()};
};

TEST_F(Hilfebetrachtertest, OeffnetDasThemaMitThemenliste) {
    betrachter.oeffnen("U_G_VST.HLP", 112);
    EXPECT_TRUE(betrachter.isVisible());
    EXPECT_EQ(betrachter.kontext(), 112);
    EXPECT_TRUE(betrachter.anzeige()->toPlainText().contains("Lieferungen und sonstige Leistungen."));
    EXPECT_EQ(betrachter.themenliste()->count(), 3);
    EXPECT_EQ(betrachter.themenliste()->currentItem()->text(), QString::fromUtf8("§ 1 UStG"));
    EXPECT_TRUE(betrachter.meldung().isEmpty());
}

TEST_F(Hilfebetrachtertest, VerweisZurueckUndVor) {
    betrachter.oeffnen("U_G_VST.HLP", 1);
    EXPECT_FALSE(betrachter.zurueckknopf()->isEnabled());
    betrachter.verweis_folgen(QUrl("#112"));
    EXPECT_EQ(betrachter.kontext(), 112);
    EXPECT_TRUE(betrachter.zurueckknopf()->isEnabled());
    QTest::mouseClick(betrachter.zurueckknopf(), Qt::LeftButton);
    EXPECT_EQ(betrachter.kontext(), 1);
    EXPECT_TRUE(betrachter.vorknopf()->isEnabled());
    QTest::mouseClick(betrachter.vorknopf(), Qt::LeftButton);
    EXPECT_EQ(betrachter.kontext(), 112);
    EXPECT_FALSE(betrachter.vorknopf()->isEnabled());
}

TEST_F(Hilfebetrachtertest, TastenSchliessenBlaetternUndSuchen) {
    betrachter.oeffnen("U_G_VST.HLP", 1);
    QApplication::setActiveWindow(&betrachter);
    betrachter.verweis_folgen(QUrl("#112"));
    QTest::keyClick(betrachter.anzeige(), Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(betrachter.kontext(), 1) << "Alt+Links geht zurück";
    QTest::keyClick(betrachter.anzeige(), Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(betrachter.kontext(), 112) << "Alt+Rechts geht vor";
    QTest::keyClick(betrachter.anzeige(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(betrachter.suchfeld()->hasFocus()) << "Strg+F führt in das Suchfeld";
    QTest::keyClick(betrachter.suchfeld(), Qt::Key_Escape);
    EXPECT_FALSE(betrachter.isVisible()) << "Escape schließt den Betrachter";
}

TEST_F(Hilfebetrachtertest, SucheFindetEinWort) {
    betrachter.oeffnen("U_G_VST.HLP", 1);
    QTest::keyClicks(betrachter.suchfeld(), "ort der");
    QTest::keyClick(betrachter.suchfeld(), Qt::Key_Return);
    EXPECT_EQ(betrachter.kontext(), 130);
    EXPECT_EQ(betrachter.themenliste()->count(), 1);
    betrachter.suchen("Grundsteuer");
    EXPECT_TRUE(betrachter.meldung().contains(QString::fromUtf8("Kein Thema enthält")));
}

TEST_F(Hilfebetrachtertest, FehlendesThemaWirdImBetrachterGemeldet) {
    betrachter.oeffnen("U_G_VST.HLP", 999);
    EXPECT_EQ(betrachter.meldung(),
              QString::fromUtf8("Das Thema Nr. 999 ist in der Hilfedatei „U_G_VST.HLP“ nicht vorhanden."));
    EXPECT_EQ(betrachter.themenliste()->count(), 3);
}

TEST_F(Hilfebetrachtertest, FehlendeDateiWirdImBetrachterGemeldet) {
    betrachter.oeffnen("E_L_KST.HLP", 1);
    EXPECT_EQ(betrachter.meldung(),
              QString::fromUtf8("Die Hilfedatei „E_L_KST.HLP“ wurde im Programmordner nicht gefunden."));
    EXPECT_EQ(betrachter.themenliste()->count(), 0);
    EXPECT_TRUE(betrachter.isVisible());
}

// ---- pages from outside: pictures, depth, long search words ----

class Hilfeseitentest : public Hilfebetrachtertest {
protected:
    void seite(const std::string& html) {
        datei_schreiben(ordner / "U_G_VST.HLP", "<section data-kontext=\"1\"><h2>Seite</h2>" + html + "</section>");
    }
    static void bild_speichern(const std::filesystem::path& pfad) {
        std::filesystem::create_directories(pfad.parent_path());
        QImage bild(4, 4, QImage::Format_RGB32);
        bild.fill(Qt::red);
        ASSERT_TRUE(bild.save(QString::fromStdString(pfad.string()), "PNG"));
    }
    QVariant bild_im_dokument(const QString& name) const {
        return betrachter.anzeige()->document()->resource(QTextDocument::ImageResource, QUrl(name));
    }
    TempOrdner draussen;
};

// Only pictures next to the help file are read; a refused one shows its alt text and is never opened
// (/dev/zero would end the program, an absolute path would show any picture of the system).
TEST_F(Hilfeseitentest, NurBilderNebenDerHilfedatei) {
    bild_speichern(ordner / "bild.png");
    bild_speichern(draussen / "fremd.png");
    const std::string fremd = (draussen / "fremd.png").string();
    seite("<p><img src=\"bild.png\" alt=\"Bild\"> <img src=\"" + fremd + "\" alt=\"Fremd\"> " + "<img src=\"file://" +
          fremd + "\" alt=\"Datei\"> <img src=\"/dev/zero\" alt=\"Null\"></p>" +
          "<table background=\"/dev/zero\"><tr><td background=\"" + fremd + "\">Zelle</td></tr></table>");
    betrachter.oeffnen("U_G_VST.HLP", 1);
    ASSERT_EQ(betrachter.kontext(), 1);
    const QString text = betrachter.anzeige()->toPlainText();
    for (const char* alt : {"Fremd", "Datei", "Null", "Zelle"}) EXPECT_TRUE(text.contains(alt)) << alt;
    EXPECT_FALSE(text.contains("Bild")) << "das Bild neben der Datei wird gezeigt, nicht sein Alternativtext";
    EXPECT_EQ(text.count(QChar::ObjectReplacementCharacter), 1) << "nur das Bild neben der Datei steht im Text";
    EXPECT_FALSE(bild_im_dokument("bild.png").toByteArray().isEmpty());
    EXPECT_FALSE(bild_im_dokument(QString::fromStdString(fremd)).isValid());
    EXPECT_TRUE(betrachter.meldung().isEmpty());
}

// Whatever the page names besides <img> (a background, a style sheet) goes through the same gate.
TEST_F(Hilfeseitentest, JedeQuelleGehtDurchDieselbePruefung) {
    bild_speichern(ordner / "bilder" / "bild.png");
    bild_speichern(draussen / "fremd.png");
    std::vector<std::string> fremde = {(draussen / "fremd.png").string(), "file://" + (draussen / "fremd.png").string(),
                                       "../fremd.png", "/dev/zero", "/etc/passwd"};
#ifndef _WIN32  // a link out of the folder (Windows programs make none without a privilege)
    std::filesystem::create_symlink(draussen / "fremd.png", ordner / "verweis.png");
    fremde.push_back("verweis.png");
#endif
    seite("<p>x</p>");
    betrachter.oeffnen("U_G_VST.HLP", 1);
    const auto laden = [&](const std::string& name, int art = QTextDocument::ImageResource) {
        return betrachter.anzeige()->document()->resource(art, QUrl(QString::fromStdString(name)));
    };
    EXPECT_FALSE(laden("bilder/bild.png").toByteArray().isEmpty());
    for (const std::string& name : fremde) {
        EXPECT_FALSE(laden(name).isValid()) << name;
        EXPECT_FALSE(laden(name, QTextDocument::StyleSheetResource).isValid()) << name;
    }
}

// Tables 30 deep would take the layout minutes on the one user-interface thread; the page is refused before it
// is laid out, with the message in the viewer, and the viewer stays usable.
TEST_F(Hilfeseitentest, ZuTiefVerschachtelteSeiteWirdNichtGesetzt) {
    std::string tief;
    for (int i = 0; i < 30; ++i) tief += "<table><tr><td>";
    tief += "tief";
    datei_schreiben(ordner / "U_G_VST.HLP", "<section data-kontext=\"1\"><h2>Tief</h2>" + tief +
                                                "</section>"
                                                "<section data-kontext=\"2\"><h2>Flach</h2><p>flach</p></section>");
    betrachter.oeffnen("U_G_VST.HLP", 1);
    EXPECT_EQ(betrachter.meldung(),
              QString::fromUtf8("Diese Hilfeseite ist zu groß oder zu tief verschachtelt und wird nicht angezeigt."));
    EXPECT_FALSE(betrachter.anzeige()->toPlainText().contains("tief"));
    EXPECT_EQ(betrachter.themenliste()->count(), 2);
    betrachter.verweis_folgen(QUrl("#2"));
    EXPECT_TRUE(betrachter.meldung().isEmpty());
    EXPECT_TRUE(betrachter.anzeige()->toPlainText().contains("flach"));
    QTest::mouseClick(betrachter.zurueckknopf(), Qt::LeftButton);
    EXPECT_EQ(betrachter.kontext(), 1);
    EXPECT_FALSE(betrachter.meldung().isEmpty());
}

TEST_F(Hilfeseitentest, ZuGrosseSeiteWirdNichtGesetzt) {
    seite("<p>" + std::string(groesste_hilfeseite, 'a') + "</p>");
    betrachter.oeffnen("U_G_VST.HLP", 1);
    EXPECT_EQ(betrachter.meldung(),
              QString::fromUtf8("Diese Hilfeseite ist zu groß oder zu tief verschachtelt und wird nicht angezeigt."));
    EXPECT_TRUE(betrachter.anzeige()->toPlainText().isEmpty());
}

// A help file that is no regular file is not read: /dev/zero would never end; on Windows a folder of that name.
TEST_F(Hilfeseitentest, HilfedateiDieKeineDateiIstWirdNichtGelesen) {
#ifdef _WIN32
    std::filesystem::create_directory(ordner / "E_L_KST.HLP");
#else
    std::filesystem::create_symlink("/dev/zero", ordner / "E_L_KST.HLP");
#endif
    betrachter.oeffnen("E_L_KST.HLP", 1);
    EXPECT_EQ(betrachter.meldung(), QString::fromUtf8("Die Hilfedatei „E_L_KST.HLP“ kann nicht gelesen werden."));
    EXPECT_EQ(betrachter.themenliste()->count(), 0);
}

// A help file refused for its size says so, with the limit; it is not read (a sparse file of 190 MB costs no disk).
TEST_F(Hilfeseitentest, ZuGrosseHilfedateiNenntIhreGroesseUndDieGrenze) {
    {
        std::ofstream datei(ordner / "E_L_KST.HLP", std::ios::binary);
        datei.seekp(190 * 1024 * 1024 - 1);
        datei.put('x');
    }
    betrachter.oeffnen("E_L_KST.HLP", 1);
    EXPECT_EQ(betrachter.meldung(), QString::fromUtf8("Die Hilfedatei „E_L_KST.HLP“ ist mit 190 MB zu groß und wird "
                                                      "nicht angezeigt; angezeigt werden Hilfedateien bis 32 MB."));
    EXPECT_EQ(betrachter.themenliste()->count(), 0);
}

// 5,000 characters in the search field do not widen the viewer; the message repeats 40 of them.
TEST_F(Hilfeseitentest, LangesSuchwortMachtDasFensterNichtBreiter) {
    betrachter.oeffnen("U_G_VST.HLP", 1);
    QApplication::processEvents();
    const int breite = betrachter.width();
    const QString wort(5000, 'w');
    betrachter.suchfeld()->setText(wort);
    QTest::keyClick(betrachter.suchfeld(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(betrachter.meldung(), QString::fromUtf8("Kein Thema enthält „%1…“.").arg(QString(40, 'w')));
    EXPECT_EQ(betrachter.width(), breite);
    EXPECT_LE(betrachter.minimumSizeHint().width(), breite);
    betrachter.verweis_folgen(QUrl("http://example.org/" + QString(5000, 'v')));
    QApplication::processEvents();
    EXPECT_EQ(betrachter.width(), breite);
}

}  // namespace
}  // namespace lexim
