// The real application on an installed layout: it starts with its data folder (under XDG_DATA_HOME, on Windows
// under APPDATA) as the current folder and the program folder untouched; a second start on the same data folder
// shows its box and ends with 0.

#include <gtest/gtest.h>
#include <QMessageBox>
#include <QTest>
#include <optional>

#include "anwendung/anwendung.hpp"
#include "testhilfe/gui_hilfen.hpp"
#include "text/pfadtext.hpp"

namespace lexim {
namespace {

namespace fs = std::filesystem;
using testhilfe::existiert;

// Sets an environment variable for one test and restores it afterwards (Qt's calls serve on every system).
class Umgebungswert {
public:
    Umgebungswert(const char* name, const std::string& wert) : name_(name) {
        if (qEnvironmentVariableIsSet(name)) alt_ = qgetenv(name);
        qputenv(name, QByteArray::fromStdString(wert));
    }
    ~Umgebungswert() {
        if (alt_) {
            qputenv(name_, *alt_);
        } else {
            qunsetenv(name_);
        }
    }

private:
    const char* name_;
    std::optional<QByteArray> alt_;
};

// The installed layout of each system: PREFIX/bin/lexim with PREFIX/share/lexim and the data folder under
// XDG_DATA_HOME; on Windows the program folder with the installer's uninstaller and the data folder under APPDATA.
class Anwendungstest : public testhilfe::Fenstertest {
protected:
    void SetUp() override {
        fs::create_directories(programmdatei_ordner);
#ifdef _WIN32
        testhilfe::datei_schreiben(programmordner / "uninstall.exe", "");
#endif
        testhilfe::datei_schreiben(programmordner / "laufwerke/D/system/xxx.xxx", "");
        fs::create_directories(nutzerordner);
    }
    void TearDown() override {
        fs::current_path(vorher);
        testhilfe::Fenstertest::TearDown();
    }

    fs::path vorher = fs::current_path();
    testhilfe::TempOrdner wurzel;
    fs::path nutzerordner = wurzel / "nutzer";
#ifdef _WIN32
    fs::path programmdatei_ordner = wurzel / "LEXIM";
    fs::path programmordner = programmdatei_ordner;
    fs::path datenordner = nutzerordner / "LEXIM";
    Umgebungswert appdata{"APPDATA", utf8_aus_pfad(nutzerordner)};
#else
    fs::path programmdatei_ordner = wurzel / "prefix/bin";
    fs::path programmordner = wurzel / "prefix/share/lexim";
    fs::path datenordner = nutzerordner / "lexim";
    Umgebungswert xdg_data_home{"XDG_DATA_HOME", nutzerordner.string()};
#endif
    Umgebungswert ohne_lexim_daten{"LEXIM_DATEN", ""};
};

TEST_F(Anwendungstest, InstalliertImDatenordnerUndNurEinmalJeDatenordner) {
    Anwendung erste(programmdatei_ordner);
    ASSERT_EQ(erste.starten(), std::nullopt);
    EXPECT_TRUE(erste.menue().isVisible());
    EXPECT_EQ(fs::current_path(), datenordner);
    EXPECT_TRUE(existiert(datenordner / "LEXIM.LCK"));
    EXPECT_FALSE(existiert(programmordner / "LEXIM.LCK"));
    EXPECT_FALSE(existiert(programmdatei_ordner / "LEXIM.LCK"));

    QString text;
    QString titel;
    testhilfe::bei_modalem_fenster([&](QWidget* fenster) {
        auto* box = qobject_cast<QMessageBox*>(fenster);
        ASSERT_NE(box, nullptr);
        text = box->text();
        titel = box->windowTitle();
        QTest::keyClick(box, Qt::Key_Return);
    });
    // The running trainer listens from its first frame on.
    ASSERT_TRUE(testhilfe::ereignisse_bis([&] { return !erste.menue().Bldtitel->pixmap().isNull(); }));
    // The user works in another window when the second start comes.
    QWidget anderes;
    anderes.show();
    anderes.activateWindow();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), &anderes);
    Anwendung zweite(programmdatei_ordner);
    EXPECT_EQ(zweite.starten(), 0);
    EXPECT_EQ(titel, QString::fromUtf8("=LEXIM= läuft bereits"));
    EXPECT_TRUE(text.contains(QString::fromStdString(utf8_aus_pfad(datenordner)))) << text.toStdString();
    EXPECT_TRUE(erste.menue().isVisible()) << "der laufende Trainer bleibt, wie er ist";
    // The running trainer's window comes to the front when the call has arrived on its listener's thread.
    EXPECT_TRUE(testhilfe::ereignisse_bis([&] { return QApplication::activeWindow() == &erste.menue(); }))
        << "das laufende Fenster ist nach vorn geholt";
    anderes.close();
    erste.menue().menuend();
}

}  // namespace
}  // namespace lexim
