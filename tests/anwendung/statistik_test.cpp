#include <gtest/gtest.h>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "anwendung/menue.hpp"
#include "anwendung/statistik.hpp"
#include "oberflaeche/oberflaeche.hpp"
#include "pruefung/ergebnisliste.hpp"
#include "testhilfe/gui_hilfen.hpp"

namespace lexim {
namespace {

// The short topic names a test can be saved under.
const char* const themen[] = {"Umsatzsteuer I",    "Umsatzsteuer II",    "Umsatzsteuer III",    "Umsatzsteuer IV",
                              "Einkommensteuer I", "Einkommensteuer II", "Einkommensteuer III", "Einkommensteuer IV",
                              "Lohnsteuer",        "Gewerbesteuer",      "Körperschaftsteuer",  "BewG/Vermögenst.",
                              "Wirtschaftslehre",  "Buchführung I",      "Buchführung II",      "Buchführung III"};

class Statistiktest : public testhilfe::Fenstertest {
protected:
    void SetUp() override {
        menue.show();
        QApplication::setActiveWindow(&menue);
        menue.aktivierung();
        QApplication::processEvents();
    }
    void TearDown() override {
        if (menue.isVisible()) menue.menuend();
        testhilfe::Fenstertest::TearDown();
    }

    void speichern(const std::string& name, const std::string& thema, Pruefungsform form = Pruefungsform::eins) {
        ergebnis_anfuegen(t.dateien, ergebnissatz_bilden(form, name, "05.03.97", {20, 31, 25, 2, thema}));
    }
    const std::vector<QString>& zeilen() const { return menue.bldstatistik->zeilen(); }
    bool angezeigt() const { return menue.bldstatistik->isVisible() && !menue.Bldtitel->isVisible(); }
    bool verborgen() const { return menue.bldstatistik->isHidden() && menue.Bldtitel->isVisible(); }

    testhilfe::Testplattform t;
    Programmzustand zustand;
    Menue menue{zustand, t.plattform};
    Statistikansicht ansicht{menue.bldstatistik, menue.Bldtitel, t.dateien};
};

const QString zeile1 = QString::fromUtf8("Die letzten 20 Prüfungsergebnisse:");
const QString zeile2 = "\t\t\t\tFragen-\tPunkte\tPunkte";
const QString zeile3 = QString::fromUtf8("Name\tDatum\tThema\t\tAnzahl\tmöglich\terreicht\tNote");
const QString zeile4 = QString(155, '-');

TEST_F(Statistiktest, ZwanzigErgebnisseAeltesteZuerst) {
    for (int i = 0; i < 20; ++i) {
        speichern("Kandidat" + std::to_string(i + 1), themen[i % 16],
                  i % 2 ? Pruefungsform::zwei : Pruefungsform::eins);
    }
    ansicht.zeigen();
    EXPECT_TRUE(angezeigt());
    EXPECT_TRUE(menue.bldstatistik->isEnabled());
    ASSERT_EQ(zeilen().size(), 24u);
    EXPECT_EQ(zeilen()[0], zeile1);
    EXPECT_EQ(zeilen()[1], zeile2);
    EXPECT_EQ(zeilen()[2], zeile3);
    EXPECT_EQ(zeilen()[3], zeile4);
    for (int i = 0; i < 20; ++i) {
        const QString thema = QString::fromUtf8(themen[i % 16]);
        // Both number forms show the same trimmed values.
        EXPECT_EQ(zeilen()[4 + i], "Kandidat" + QString::number(i + 1) + "\t05.03.97\t" + thema +
                                       QString(25 - thema.size(), ' ') + "\t20\t31\t25\t2");
    }
}

TEST_F(Statistiktest, ThemaInZoneDreiAnzahlInZoneFuenf) {
    const int zone = menue.bldstatistik->zonenbreite();
    ASSERT_GT(zone, 0);
    for (const char* thema : themen) {
        speichern("Maximilian K", thema);
        ansicht.zeigen();
        const std::vector<int> x = menue.bldstatistik->letzte_zonen();
        ASSERT_EQ(x.size(), 7u);
        EXPECT_EQ(x[0], 0);
        EXPECT_EQ(x[1], zone) << thema;
        EXPECT_EQ(x[2], 2 * zone) << thema;
        EXPECT_EQ(x[3], 4 * zone) << thema << ": die Anzahl steht unter \"Anzahl\"";
        EXPECT_EQ(x[4], 5 * zone);
        EXPECT_EQ(x[5], 6 * zone);
        EXPECT_EQ(x[6], 7 * zone);
    }
}

TEST_F(Statistiktest, TextWirdInsBildGezeichnet) {
    speichern("Kandidat", "Umsatzsteuer I");
    ansicht.zeigen();
    const QImage& bild = menue.bldstatistik->bild();
    const int hoehe = menue.bldstatistik->zeilenhoehe();
    auto weisse_punkte = [&](int zeile, int von_x, int bis_x) {
        int anzahl = 0;
        for (int y = zeile * hoehe; y < (zeile + 1) * hoehe; ++y) {
            for (int x = von_x; x < bis_x; ++x) anzahl += bild.pixelColor(x, y) == farbe::weiss;
        }
        return anzahl;
    };
    const int zone = menue.bldstatistik->zonenbreite();
    EXPECT_GT(weisse_punkte(4, 2 * zone, 3 * zone), 0) << "das Thema in Zone 3";
    EXPECT_GT(weisse_punkte(4, 4 * zone, 5 * zone), 0) << "die Anzahl in Zone 5";
    EXPECT_EQ(weisse_punkte(5, 0, bild.width()), 0) << "unter dem einzigen Ergebnis bleibt es blau";
    EXPECT_EQ(bild.pixelColor(bild.width() - 1, bild.height() - 1), farbe::blau);
}

// A list of 166,000 records (10 MB, not made by the trainer) would freeze the view while every line is drawn;
// it shows what it can show, the last 20, and a save keeps the last 20 as always.
TEST_F(Statistiktest, RiesigeListeZeigtDieLetztenZwanzig) {
    constexpr int anzahl = 166000;
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(anzahl) * Ergebnissatz::laenge);
    for (int i = 1; i <= anzahl; ++i) {
        bytes +=
            ergebnissatz_bilden(Pruefungsform::zwei, "Nr" + std::to_string(i), "05.03.97", {10, 12, 9, 3, "Lohnsteuer"})
                .bytes();
    }
    testhilfe::datei_schreiben(t.ordner / "LISTE.DBF", bytes);
    ansicht.zeigen();
    ASSERT_EQ(zeilen().size(), 24u);
    EXPECT_EQ(zeilen()[3], zeile4);
    for (int i = 0; i < 20; ++i) {
        EXPECT_TRUE(zeilen()[4 + i].startsWith("Nr" + QString::number(anzahl - 19 + i) + "\t"))
            << zeilen()[4 + i].toStdString();
    }

    speichern("Neu", "Lohnsteuer");
    const auto liste = ergebnisliste_lesen(t.dateien);
    ASSERT_EQ(liste.size(), 20u);
    EXPECT_EQ(liste.front().werte()[0], "Nr" + std::to_string(anzahl - 18));
    EXPECT_EQ(liste.back().werte()[0], "Neu");
    EXPECT_EQ(liste.back().nummer, 32767) << "die Zahl der Sätze davor, am Rand von 16 Bit gehalten";
}

TEST_F(Statistiktest, OhneDateiNurDieVierKopfzeilen) {
    t.dateien.fehlerplan().schreibgeschuetzt = t.ordner.pfad();
    ansicht.zeigen();
    EXPECT_TRUE(angezeigt());
    EXPECT_EQ(zeilen(), (std::vector<QString>{zeile1, zeile2, zeile3, zeile4}));
}

TEST_F(Statistiktest, UnvollstaendigerSatzWirdNichtGezeigt) {
    speichern("Kandidat", "Lohnsteuer");
    testhilfe::datei_schreiben(t.ordner / "LISTE.DBF",
                               testhilfe::datei_lesen(t.ordner / "LISTE.DBF") + std::string(62, 'x'));
    ansicht.zeigen();
    EXPECT_EQ(zeilen().size(), 5u);
}

// A record the trainer cannot have written (random bytes, impossible values) is no result: the view says how many
// there are instead of drawing them as results.
TEST_F(Statistiktest, BeschaedigteSaetzeWerdenGenanntNichtGezeigt) {
    speichern("Erster", "Lohnsteuer");
    std::string bytes = testhilfe::datei_lesen(t.ordner / "LISTE.DBF");
    for (std::size_t i = 0; i < Ergebnissatz::laenge; ++i) bytes += static_cast<char>((i * 7919 + 13) % 251);
    bytes += ergebnissatz_bilden(Pruefungsform::eins, "Zuviel", "05.03.97", {20, 31, 99, 2, "Lohnsteuer"}).bytes();
    bytes += ergebnissatz_bilden(Pruefungsform::eins, "Datum", "31.13.97", {20, 31, 25, 2, "Lohnsteuer"}).bytes();
    bytes += ergebnissatz_bilden(Pruefungsform::eins, "Note", "05.03.97", {20, 31, 25, 9, "Lohnsteuer"}).bytes();
    testhilfe::datei_schreiben(t.ordner / "LISTE.DBF", bytes);
    speichern("Letzter", "Gewerbesteuer", Pruefungsform::zwei);
    ansicht.zeigen();
    ASSERT_EQ(zeilen().size(), 7u);
    EXPECT_TRUE(zeilen()[4].startsWith("Erster\t"));
    EXPECT_TRUE(zeilen()[5].startsWith("Letzter\t"));
    EXPECT_EQ(zeilen()[6], QString::fromUtf8("4 der letzten 6 Datensätze in „LISTE.DBF“ sind beschädigt und werden "
                                             "nicht gezeigt."));

    std::string zufall;
    for (std::size_t i = 0; i < 3 * Ergebnissatz::laenge; ++i) zufall += static_cast<char>((i * 31 + 7) % 256);
    testhilfe::datei_schreiben(t.ordner / "LISTE.DBF", zufall);
    ansicht.zeigen();
    ASSERT_EQ(zeilen().size(), 5u);
    EXPECT_EQ(zeilen()[4],
              QString::fromUtf8("Die 3 Datensätze in „LISTE.DBF“ sind beschädigt und werden nicht gezeigt."));
    EXPECT_EQ(Statistikansicht::beschaedigt_text(1, 20),
              "Einer der letzten 20 Datensätze in „LISTE.DBF“ ist beschädigt und wird nicht gezeigt.");
}

TEST_F(Statistiktest, LesefehlerWirdImBildGenannt) {
    speichern("Kandidat", "Lohnsteuer");
    t.dateien.fehlerplan().lesefehler_nach = 0;
    ansicht.zeigen();
    EXPECT_TRUE(angezeigt());
    ASSERT_EQ(zeilen().size(), 5u);
    EXPECT_TRUE(zeilen()[4].startsWith("FEHLER 57")) << zeilen()[4].toStdString();
    EXPECT_TRUE(zeilen()[4].contains("LISTE.DBF"));
}

TEST_F(Statistiktest, JedesZeigenLiestDieDateiNeu) {
    speichern("Erster", "Lohnsteuer");
    ansicht.zeigen();
    ASSERT_EQ(zeilen().size(), 5u);
    speichern("Zweiter", "Gewerbesteuer");
    ansicht.zeigen();  // also while it is shown
    ASSERT_EQ(zeilen().size(), 6u);
    EXPECT_TRUE(zeilen()[5].startsWith("Zweiter\t"));
    ansicht.verbergen();
    speichern("Dritter", "Wirtschaftslehre");
    ansicht.zeigen();
    ASSERT_EQ(zeilen().size(), 7u);
    EXPECT_TRUE(zeilen()[6].startsWith("Dritter\t"));
}

TEST_F(Statistiktest, ZeigenGibtDenFokus) {
    ansicht.zeigen();
    EXPECT_TRUE(menue.bldstatistik->hasFocus());
}

TEST_F(Statistiktest, KlickSchliesst) {
    ansicht.zeigen();
    QTest::mouseClick(menue.bldstatistik, Qt::LeftButton, {}, QPoint(40, 40));
    EXPECT_TRUE(verborgen());
}

TEST_F(Statistiktest, ZeichentastenSchliessen) {
    for (Qt::Key taste : {Qt::Key_A, Qt::Key_Space, Qt::Key_Return, Qt::Key_Escape, Qt::Key_7}) {
        ansicht.zeigen();
        ASSERT_TRUE(angezeigt());
        QTest::keyClick(menue.bldstatistik, taste);
        EXPECT_TRUE(verborgen()) << taste;
    }
}

TEST_F(Statistiktest, UmschalttasteAlleinSchliesstNicht) {
    ansicht.zeigen();
    QTest::keyClick(menue.bldstatistik, Qt::Key_Shift);
    EXPECT_TRUE(angezeigt());
}

TEST_F(Statistiktest, FokusverlustSchliesst) {
    auto* anderes = new QLineEdit(menue.flaeche());
    anderes->show();
    ansicht.zeigen();
    ASSERT_TRUE(menue.bldstatistik->hasFocus());
    anderes->setFocus();
    EXPECT_TRUE(verborgen());
}

TEST_F(Statistiktest, VerbergenZeigtDasTitelbild) {
    ansicht.zeigen();
    ansicht.verbergen();
    EXPECT_TRUE(verborgen());
    ansicht.verbergen();
    EXPECT_TRUE(verborgen());
}

}  // namespace
}  // namespace lexim
