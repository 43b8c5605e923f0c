// "Über LEX&IM …": what the dialog tells (version, licence, Qt, the data folder, the history's file and its
// state), the button that shows the data folder, and the way in and out by keyboard.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "anwendung/menue.hpp"
#include "extras/extras.hpp"
#include "extras/ueberfenster.hpp"
#include "kern/version.hpp"
#include "testhilfe/gui_hilfen.hpp"
#include "testhilfe/verlaufsbau.hpp"
#include "verlauf/verlaufsdatenbank.hpp"

namespace lexim {
namespace {

namespace fs = std::filesystem;
using testhilfe::datei_schreiben;

class Ueberfenstertest : public testhilfe::Fenstertest {
protected:
    Ueberfenster& fenster(const Verlaufslesung& lesung = {}) {
        ueber = std::make_unique<Ueberfenster>(t.ordner.pfad(), t.ordner / verlaufsdatei, lesung, t.dialoge);
        ueber->ordner_zeigen = [this](const fs::path& ordner) {
            gezeigt.push_back(ordner);
            return zeigen_gelingt;
        };
        return *ueber;
    }
    void TearDown() override {
        if (ueber) ueber->close();
        testhilfe::Fenstertest::TearDown();
    }
    testhilfe::Testplattform t;
    std::unique_ptr<Ueberfenster> ueber;
    std::vector<fs::path> gezeigt;
    bool zeigen_gelingt = true;
};

TEST_F(Ueberfenstertest, VersionLizenzQtUndDieOrdner) {
    Ueberfenster& f = fenster();
    EXPECT_EQ(f.windowTitle(), QString::fromUtf8("Über =LEXIM="));
    EXPECT_EQ(f.version->text(), QString("Version ") + lexim_version);
    EXPECT_EQ(f.version->text(), "Version 2.01") << "dieselbe Version wie in der Titelzeile";
    EXPECT_TRUE(f.lizenz->text().contains("GPL-3.0-or-later"));
    EXPECT_TRUE(f.lizenz->text().contains(QString::fromUtf8("Version 3 oder später")));
    EXPECT_EQ(f.qtversion->text(), QString("Qt ") + qVersion());
    EXPECT_EQ(f.datenordner->text(), QString::fromStdString(t.ordner.pfad().string()));
    EXPECT_EQ(f.verlaufsdatei->text(), QString::fromStdString((t.ordner / verlaufsdatei).string()));
    EXPECT_TRUE(f.datenordner->isReadOnly());
    EXPECT_TRUE(f.verlaufsdatei->isReadOnly());
}

TEST_F(Ueberfenstertest, DerStandDesLernverlaufs) {
    struct Fall {
        Verlaufslesung lesung;
        const char* text;
    };
    const std::vector<Fall> faelle = {
        {{false, ""}, "Noch kein Lernverlauf: Die Datei entsteht mit der ersten Übung oder Prüfung."},
        {{true, ""}, "Hier liegt der Lernverlauf; die Ergebnisliste und die Einstellungen liegen im selben Ordner."},
        {{true, "ist beschädigt (keine Datenbank)."}, "Diese Datei ist beschädigt (keine Datenbank)."},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(fenster(fall.lesung).verlaufsstand->text(), QString::fromUtf8(fall.text));
    }
}

TEST_F(Ueberfenstertest, DerKnopfZeigtDenDatenordner) {
    Ueberfenster& f = fenster();
    f.show();
    testhilfe::klicken(f.ordner_oeffnen);
    EXPECT_EQ(gezeigt, std::vector<fs::path>{t.ordner.pfad()});

    zeigen_gelingt = false;
    t.dialoge.erwarte_meldung(
        "Der Datenordner kann nicht gezeigt werden; auf diesem System ist kein Programm dafür "
        "eingerichtet:\r\n" +
            t.ordner.pfad().string(),
        "Über =LEXIM=", stil::ausruf);
    testhilfe::klicken(f.ordner_oeffnen);
    EXPECT_TRUE(t.dialoge.erledigt());
}

TEST_F(Ueberfenstertest, MitDerTastatur) {
    Ueberfenster& f = fenster();
    f.show();
    QApplication::setActiveWindow(&f);
    EXPECT_EQ(QApplication::focusWidget(), f.schliessen) << "Schließen hat zuerst den Fokus";
    EXPECT_TRUE(f.schliessen->isDefault());
    QTest::keyClick(&f, Qt::Key_F, Qt::AltModifier);
    EXPECT_EQ(gezeigt.size(), 1u) << "Alt+F öffnet den Datenordner";
    QTest::keyClick(&f, Qt::Key_D, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), f.datenordner) << "Alt+D führt zum Datenordner";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), f.ordner_oeffnen);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), f.verlaufsdatei);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), f.schliessen);
    QTest::keyClick(&f, Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible()) << "Escape schließt";
    for (QWidget* w : {static_cast<QWidget*>(&f), static_cast<QWidget*>(f.datenordner),
                       static_cast<QWidget*>(f.verlaufsdatei), static_cast<QWidget*>(f.ordner_oeffnen)}) {
        EXPECT_FALSE(w->accessibleName().isEmpty()) << w->objectName().toStdString();
    }
}

// From the menu: the last entry of "E&xtras" opens the dialog on the data folder and the history of the platform.
TEST_F(Ueberfenstertest, AusDemMenueExtras) {
    Verlaufsdatenbank db{t.ordner / verlaufsdatei, t.kalender};
    testhilfe::sitzung_eintragen(db, t.kalender, "UST1.DAT", 0, {{"k1", "A", "A"}}, 1);
    Plattform plattform{t.dialoge, t.hilfe, t.dateien, t.zufall, t.kalender, db};
    Programmzustand zustand;
    Menue menue{zustand, plattform};
    const QList<QAction*> eintraege = menue.mnuextras->actions();
    ASSERT_FALSE(eintraege.isEmpty());
    EXPECT_EQ(eintraege.back(), menue.mnuueber);
    EXPECT_EQ(menue.mnuueber->text(), QString::fromUtf8("Über LEX&IM …"));
    QString stand, ordner;
    testhilfe::bei_modalem_fenster([&](QWidget* offen) {
        auto* f = qobject_cast<Ueberfenster*>(offen);
        ASSERT_NE(f, nullptr);
        stand = f->verlaufsstand->text();
        ordner = f->datenordner->text();
        QTest::keyClick(f, Qt::Key_Escape);
    });
    menue.mnuueber->trigger();
    EXPECT_EQ(ordner, QString::fromStdString(t.ordner.pfad().string()));
    EXPECT_TRUE(stand.startsWith("Hier liegt der Lernverlauf")) << stand.toStdString();
}

}  // namespace
}  // namespace lexim
