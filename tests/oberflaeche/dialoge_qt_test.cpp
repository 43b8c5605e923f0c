#include <gtest/gtest.h>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <thread>

#include "oberflaeche/dialoge_qt.hpp"
#include "testhilfe/gui_hilfen.hpp"
#include "testhilfe/tempordner.hpp"

namespace lexim {
namespace {

using testhilfe::bei_modalem_fenster;

struct Boxbild {
    QStringList knoepfe;
    QString standard;
    QString titel;
    QMessageBox::Icon symbol = QMessageBox::NoIcon;
};

// Shows the real box, notes what it offers and answers it with the button of the given text (or Escape).
int zeigen_und_antworten(int stilnummer, const QString& knopftext, Boxbild& bild, const std::string& titel = "T") {
    bei_modalem_fenster([&](QWidget* fenster) {
        auto* box = qobject_cast<QMessageBox*>(fenster);
        ASSERT_NE(box, nullptr);
        for (QAbstractButton* k : box->buttons()) bild.knoepfe << k->text();
        bild.standard = box->defaultButton() ? box->defaultButton()->text() : QString();
        bild.titel = box->windowTitle();
        bild.symbol = box->icon();
        if (knopftext == "Escape") {
            QTest::keyClick(box, Qt::Key_Escape);
            return;
        }
        for (QAbstractButton* k : box->buttons()) {
            if (k->text() == knopftext) k->click();
        }
    });
    QtDialoge dialoge;
    return dialoge.meldung("Text", titel, stilnummer);
}

TEST(Meldungsbox, KnoepfeSymbolUndErgebnisJeStil) {
    struct Fall {
        int stil;
        QStringList knoepfe;
        QMessageBox::Icon symbol;
        QString klick;
        int ergebnis;
    };
    const QString ja = QString::fromUtf8("&Ja"), nein = QString::fromUtf8("&Nein");
    const std::vector<Fall> faelle = {
        {0, {"OK"}, QMessageBox::NoIcon, "OK", 1},
        {17, {"OK", "Abbrechen"}, QMessageBox::Critical, "Abbrechen", 2},
        {17, {"OK", "Abbrechen"}, QMessageBox::Critical, "OK", 1},
        {20, {ja, nein}, QMessageBox::Critical, ja, 6},
        {36, {ja, nein}, QMessageBox::Question, nein, 7},
        {48, {"OK"}, QMessageBox::Warning, "OK", 1},
        {64, {"OK"}, QMessageBox::Information, "OK", 1},
        {65, {"OK", "Abbrechen"}, QMessageBox::Information, "Abbrechen", 2},
        {68, {ja, nein}, QMessageBox::Information, ja, 6},
    };
    for (const auto& fall : faelle) {
        Boxbild bild;
        EXPECT_EQ(zeigen_und_antworten(fall.stil, fall.klick, bild), fall.ergebnis) << fall.stil;
        EXPECT_EQ(bild.knoepfe.size(), fall.knoepfe.size()) << fall.stil;
        for (const auto& k : fall.knoepfe) EXPECT_TRUE(bild.knoepfe.contains(k)) << fall.stil << " " << k.toStdString();
        EXPECT_EQ(bild.standard, fall.knoepfe.front()) << "der erste Knopf ist Standard, Stil " << fall.stil;
        EXPECT_EQ(bild.symbol, fall.symbol) << fall.stil;
    }
}

TEST(Meldungsbox, JaNeinAbbrechenUndDerZweiteKnopfAlsVorgabe) {
    const QString ja = QString::fromUtf8("&Ja"), nein = QString::fromUtf8("&Nein");
    Boxbild bild;
    EXPECT_EQ(zeigen_und_antworten(stil::ja_nein_abbrechen + stil::frage, "Abbrechen", bild), antwort::abbrechen);
    EXPECT_EQ(bild.knoepfe, (QStringList{ja, nein, "Abbrechen"}));
    EXPECT_EQ(bild.standard, ja);
    EXPECT_EQ(zeigen_und_antworten(stil::ja_nein_abbrechen + stil::frage, "Escape", bild), antwort::abbrechen);
    EXPECT_EQ(zeigen_und_antworten(stil::ja_nein_abbrechen + stil::frage, nein, bild), antwort::nein);

    Boxbild loeschen;
    EXPECT_EQ(zeigen_und_antworten(stil::ja_nein + stil::ausruf + stil::zweiter_knopf, ja, loeschen), antwort::ja);
    EXPECT_EQ(loeschen.standard, nein) << "vor einem Verlust ist Nein die Vorgabe";
    EXPECT_EQ(loeschen.symbol, QMessageBox::Warning);
}

TEST(Meldungsbox, EscapeAntwortetAbbrechenOderNein) {
    Boxbild bild;
    EXPECT_EQ(zeigen_und_antworten(17, "Escape", bild), 2);
    EXPECT_EQ(zeigen_und_antworten(36, "Escape", bild), 7);
    EXPECT_EQ(zeigen_und_antworten(0, "Escape", bild), 1);
}

TEST(Meldungsbox, ZugriffstastenAntwortenSofort) {
    for (const auto& [taste, ergebnis] : {std::pair{Qt::Key_J, 6}, std::pair{Qt::Key_N, 7}}) {
        bool zu = false;
        bei_modalem_fenster([&, t = taste](QWidget* fenster) {
            QApplication::setActiveWindow(fenster);  // access keys reach the active window
            QTest::keyClick(fenster, t, Qt::AltModifier);
            zu = !fenster->isVisible();  // in the same turn of the event loop, without a click animation
            if (!zu) qobject_cast<QMessageBox*>(fenster)->buttons().front()->click();  // fail, do not hang
        });
        QtDialoge dialoge;
        EXPECT_EQ(dialoge.meldung("Text", "T", 36), ergebnis);
        EXPECT_TRUE(zu) << "die Box schließt, sobald die Taste gedrückt ist";
    }
}

TEST(Meldungsbox, OhneTitelZeigtSieDenProgrammtitel) {
    Boxbild bild;
    zeigen_und_antworten(0, "OK", bild, "");
    EXPECT_EQ(bild.titel, "=LEXIM=");
}

// A text taller than the screen (a contents file of 20,000 lines) is shown in a box that fits the screen and
// scrolls inside; the whole text and the OK/Cancel choice stay.
TEST(Meldungsbox, LangerTextPasstAufDenBildschirm) {
    std::string text;
    for (int i = 1; i <= 20000; ++i) text += "Zeile " + std::to_string(i) + "\r\n";
    text += "Ende";
    const QRect schirm = QGuiApplication::primaryScreen()->availableGeometry();
    for (const auto& [knopf, ergebnis] :
         std::vector<std::pair<QString, int>>{{"Abbrechen", 2}, {"OK", 1}, {"Escape", 2}}) {
        QSize groesse;
        QString gezeigt;
        QStringList knoepfe;
        bei_modalem_fenster([&, knopf = knopf](QWidget* fenster) {
            groesse = fenster->frameGeometry().size();
            for (auto* feld : fenster->findChildren<QPlainTextEdit*>()) gezeigt += feld->toPlainText();
            for (auto* feld : fenster->findChildren<QLabel*>()) gezeigt += feld->text();
            for (QAbstractButton* k : fenster->findChildren<QAbstractButton*>()) knoepfe << k->text();
            if (knopf == "Escape") QTest::keyClick(fenster, Qt::Key_Escape);
            for (QAbstractButton* k : fenster->findChildren<QAbstractButton*>()) {
                if (k->text() == knopf) k->click();
            }
        });
        QtDialoge dialoge;
        EXPECT_EQ(dialoge.meldung(text, "Inhalt:", 65), ergebnis) << knopf.toStdString();
        EXPECT_LE(groesse.height(), schirm.height());
        EXPECT_LE(groesse.width(), schirm.width());
        EXPECT_TRUE(gezeigt.contains("Zeile 1\n") || gezeigt.contains("Zeile 1\r\n")) << "der Anfang des Textes";
        EXPECT_TRUE(gezeigt.contains("Zeile 20000")) << "das Ende des Textes";
        EXPECT_TRUE(gezeigt.endsWith("Ende"));
        EXPECT_EQ(knoepfe, (QStringList{"OK", "Abbrechen"}));
    }
}

std::optional<std::string> eingeben(const std::string& vorgabe, const QString& tippen, bool abbrechen,
                                    QString* vorausgewaehlt = nullptr) {
    bei_modalem_fenster([=](QWidget* fenster) {
        auto* box = qobject_cast<QInputDialog*>(fenster);
        ASSERT_NE(box, nullptr);
        auto* feld = box->findChild<QLineEdit*>();
        ASSERT_NE(feld, nullptr);
        // Let the box select its default first, then type as a user would.
        QTimer::singleShot(0, box, [=] {
            if (vorausgewaehlt) *vorausgewaehlt = feld->selectedText();
            if (!tippen.isNull()) QTest::keyClicks(feld, tippen);
            if (abbrechen) {
                box->reject();
            } else {
                box->accept();
            }
        });
    });
    QtDialoge dialoge;
    return dialoge.eingabe("Bitte eingeben", "Titel", vorgabe);
}

TEST(Eingabebox, VorgabeIstAusgewaehltUndWirdUeberschrieben) {
    QString ausgewaehlt;
    EXPECT_EQ(eingeben("60", QString(), false, &ausgewaehlt), "60");
    EXPECT_EQ(ausgewaehlt, "60");
    EXPECT_EQ(eingeben("60", "30", false), "30");
}

TEST(Eingabebox, AbbrechenUndLeereAntwortGebenKeineAntwort) {
    EXPECT_EQ(eingeben("20", QString(), true), std::nullopt);
    bei_modalem_fenster([](QWidget* fenster) {
        auto* box = qobject_cast<QInputDialog*>(fenster);
        box->setTextValue("");
        box->accept();
    });
    QtDialoge dialoge;
    EXPECT_EQ(dialoge.eingabe("Bitte eingeben", "Titel", "20"), std::nullopt);
}

// A box with a limit stops taking characters at it while the user types; the answer is what the field shows.
TEST(Eingabebox, HoechstlaengeHaeltDasTippenAn) {
    int grenze = -1;
    QString gezeigt;
    bei_modalem_fenster([&](QWidget* fenster) {
        auto* feld = fenster->findChild<QLineEdit*>();
        ASSERT_NE(feld, nullptr);
        grenze = feld->maxLength();
        feld->selectAll();
        for (const QChar zeichen : QString::fromUtf8("Jürgen Müller")) {  // typed one key at a time
            QTest::sendKeyEvent(QTest::Click, feld, Qt::Key_unknown, QString(zeichen), Qt::NoModifier);
        }
        gezeigt = feld->text();
        qobject_cast<QInputDialog*>(fenster)->accept();
    });
    QtDialoge dialoge;
    EXPECT_EQ(dialoge.eingabe_begrenzt("Name?", "Titel", "  =LEXIM=  ", 12), "Jürgen Mülle");
    EXPECT_EQ(grenze, 12);
    EXPECT_EQ(gezeigt, QString::fromUtf8("Jürgen Mülle"));
}

// What the save dialog showed.
struct Speicherbild {
    QString titel, ordner, name, filter, knopf, abbrechen, namensfeld, zurueck;
};

std::optional<std::string> speichern(const std::string& vorschlag, const QString& name, bool abbrechen,
                                     Speicherbild& bild) {
    bei_modalem_fenster([=, &bild](QWidget* fenster) {
        auto* box = qobject_cast<QFileDialog*>(fenster);
        ASSERT_NE(box, nullptr);
        bild.titel = box->windowTitle();
        bild.ordner = QDir::toNativeSeparators(box->directory().absolutePath());
        auto* feld = box->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(feld, nullptr);
        bild.name = feld->text();
        bild.filter = box->selectedNameFilter();
        auto* knoepfe = box->findChild<QDialogButtonBox*>();
        ASSERT_NE(knoepfe, nullptr);
        bild.knopf = knoepfe->button(QDialogButtonBox::Save) ? knoepfe->button(QDialogButtonBox::Save)->text()
                                                             : knoepfe->buttons().front()->text();
        bild.abbrechen = knoepfe->button(QDialogButtonBox::Cancel)->text();
        if (auto* beschriftung = box->findChild<QLabel*>("fileNameLabel")) bild.namensfeld = beschriftung->text();
        if (auto* zurueck = box->findChild<QWidget*>("backButton")) bild.zurueck = zurueck->toolTip();
        if (abbrechen) {
            box->reject();
            return;
        }
        if (!name.isNull()) feld->setText(name);
        QTest::keyClick(feld, Qt::Key_Return);  // as a user confirms the name
    });
    QtDialoge dialoge;
    return dialoge.speichern_unter("Verlauf exportieren", vorschlag, "CSV-Dateien (*.csv)");
}

TEST(Speicherndialog, DeutschMitDemVorschlag) {
    testhilfe::TempOrdner ordner;
    const std::string vorschlag = (ordner / "lexim-verlauf.csv").string();
    Speicherbild bild;
    EXPECT_EQ(speichern(vorschlag, QString(), false, bild), vorschlag);
    EXPECT_EQ(bild.titel, "Verlauf exportieren");
    EXPECT_EQ(bild.ordner.toStdString(), ordner.pfad().string());
    EXPECT_EQ(bild.name, "lexim-verlauf.csv");
    EXPECT_EQ(bild.filter, "CSV-Dateien (*.csv)");
    EXPECT_EQ(bild.knopf, "&Speichern");
    EXPECT_EQ(bild.abbrechen, "Abbrechen");
    EXPECT_EQ(bild.namensfeld, "Dateiname:");
    EXPECT_EQ(bild.zurueck, QString::fromUtf8("Zurück")) << "auch Qts eigene Texte deutsch";
}

TEST(Speicherndialog, EinNameOhneEndungBekommtDieDesVorschlagsUndAbbrechenGibtNichts) {
    testhilfe::TempOrdner ordner;
    const std::string vorschlag = (ordner / "lexim-verlauf.csv").string();
    Speicherbild bild;
    EXPECT_EQ(speichern(vorschlag, "mein verlauf", false, bild), (ordner / "mein verlauf.csv").string());
    EXPECT_EQ(speichern(vorschlag, QString(), true, bild), std::nullopt);
}

TEST(Oeffnendialog, DeutschImOrdnerMitDenDateiarten) {
    testhilfe::TempOrdner ordner;
    testhilfe::datei_schreiben(ordner / "fragen.gift", "::a:: b {=c ~d}");
    QString titel, verzeichnis, knopf;
    QStringList filter;
    bei_modalem_fenster([&](QWidget* fenster) {
        auto* box = qobject_cast<QFileDialog*>(fenster);
        ASSERT_NE(box, nullptr);
        titel = box->windowTitle();
        verzeichnis = QDir::toNativeSeparators(box->directory().absolutePath());
        filter = box->nameFilters();
        auto* knoepfe = box->findChild<QDialogButtonBox*>();
        ASSERT_NE(knoepfe, nullptr);
        knopf = knoepfe->buttons().front()->text();
        auto* feld = box->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(feld, nullptr);
        feld->setText("fragen.gift");
        QTest::keyClick(feld, Qt::Key_Return);
    });
    QtDialoge dialoge;
    const auto gewaehlt = dialoge.oeffnen("Fragen einlesen", ordner.pfad().string(), "GIFT (*.gift)\nAlle (*)");
    EXPECT_EQ(gewaehlt, (ordner / "fragen.gift").string());
    EXPECT_EQ(titel, "Fragen einlesen");
    EXPECT_EQ(verzeichnis.toStdString(), ordner.pfad().string());
    EXPECT_EQ(filter, (QStringList{"GIFT (*.gift)", "Alle (*)"}));
    EXPECT_EQ(knopf, QString::fromUtf8("Ö&ffnen"));

    bei_modalem_fenster([](QWidget* fenster) { qobject_cast<QFileDialog*>(fenster)->reject(); });
    EXPECT_EQ(dialoge.oeffnen("Fragen einlesen", ordner.pfad().string(), "GIFT (*.gift)"), std::nullopt);
}

}  // namespace
}  // namespace lexim

namespace lexim {
namespace {

// ---- long work with a progress box ----

TEST(Fortschrittsbox, DieArbeitLaeuftAufEinemAnderenFadenUndDieFensterBleibenBedient) {
    QtDialoge dialoge;
    std::thread::id faden;
    std::vector<double> anteile;
    EXPECT_TRUE(dialoge.mit_fortschritt("Lernverlauf", "Der Lernverlauf wird geöffnet …", false,
                                        [&](const Fortschrittsmelder& melder) {
                                            faden = std::this_thread::get_id();
                                            for (double a : {0.0, 0.5, 1.0}) EXPECT_TRUE(melder(a));
                                        }));
    EXPECT_NE(faden, std::this_thread::get_id());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "die Box ist wieder zu";
}

TEST(Fortschrittsbox, AbbrechenSagtEsDerArbeit) {
    QtDialoge dialoge;
    dialoge.fortschritt_nach_ms = 0;  // the box at once
    QString titel, text;
    bei_modalem_fenster([&](QWidget* box) {
        titel = box->windowTitle();
        text = box->findChild<QLabel*>()->text();
        QPushButton* abbrechen = box->findChild<QPushButton*>();
        ASSERT_NE(abbrechen, nullptr);
        EXPECT_EQ(abbrechen->text(), "Abbrechen");
        testhilfe::klicken(abbrechen);
    });
    bool gestoppt = false;
    EXPECT_FALSE(dialoge.mit_fortschritt("Verlauf exportieren", "Der Lernverlauf wird exportiert …", true,
                                         [&](const Fortschrittsmelder& melder) {
                                             while (melder(0.25)) {
                                             }  // until the user cancels
                                             gestoppt = true;
                                         }));
    EXPECT_EQ(titel, "Verlauf exportieren");
    EXPECT_EQ(text, QString::fromUtf8("Der Lernverlauf wird exportiert …"));
    EXPECT_TRUE(gestoppt) << "die Arbeit erfährt den Abbruch";
}

TEST(Fortschrittsbox, OhneAbbrechenKeinKnopf) {
    QtDialoge dialoge;
    dialoge.fortschritt_nach_ms = 0;
    std::atomic<bool> gesehen{false}, fertig{false};
    bei_modalem_fenster([&](QWidget* box) {
        EXPECT_EQ(box->findChild<QPushButton*>(), nullptr);
        QTest::keyClick(box, Qt::Key_Escape);  // does not stop the work
        gesehen = true;
    });
    EXPECT_TRUE(dialoge.mit_fortschritt("Lernverlauf", "…", false, [&](const Fortschrittsmelder& melder) {
        while (!gesehen) EXPECT_TRUE(melder(0.5));
        fertig = true;
    }));
    EXPECT_TRUE(fertig);
}

}  // namespace
}  // namespace lexim
