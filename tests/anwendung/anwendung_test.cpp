// The real application on an installed layout: it starts with its data folder under XDG_DATA_HOME as the current
// folder and the program folder untouched; a second start on the same data folder shows its box and ends with 0.

#include <gtest/gtest.h>
#include <QMessageBox>
#include <QTest>
#include <cstdlib>

#include "anwendung/anwendung.hpp"
#include "testhilfe/gui_hilfen.hpp"

namespace lexim {
namespace {

namespace fs = std::filesystem;
using testhilfe::existiert;

// Sets an environment variable for one test and restores it afterwards.
class Umgebungswert {
public:
    Umgebungswert(const char* name, const std::string& wert) : name_(name) {
        if (const char* alt = std::getenv(name)) alt_ = alt;
        ::setenv(name, wert.c_str(), 1);
    }
    ~Umgebungswert() {
        if (alt_) {
            ::setenv(name_, alt_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }

private:
    const char* name_;
    std::optional<std::string> alt_;
};

class Anwendungstest : public testhilfe::Fenstertest {
protected:
    void SetUp() override {
        fs::create_directories(prefix / "bin");
        testhilfe::datei_schreiben(prefix / "share/lexim/laufwerke/D/system/xxx.xxx", "");
        fs::create_directories(xdg);
    }
    void TearDown() override {
        fs::current_path(vorher);
        testhilfe::Fenstertest::TearDown();
    }

    fs::path vorher = fs::current_path();
    testhilfe::TempOrdner wurzel;
    fs::path prefix = wurzel / "prefix";
    fs::path xdg = wurzel / "xdg";
    Umgebungswert ohne_lexim_daten{"LEXIM_DATEN", ""};
    Umgebungswert xdg_data_home{"XDG_DATA_HOME", (wurzel / "xdg").string()};
};

TEST_F(Anwendungstest, InstalliertImDatenordnerUndNurEinmalJeDatenordner) {
    Anwendung erste(prefix / "bin");
    ASSERT_EQ(erste.starten(), std::nullopt);
    EXPECT_TRUE(erste.menue().isVisible());
    EXPECT_EQ(fs::current_path(), xdg / "lexim");
    EXPECT_TRUE(existiert(xdg / "lexim/LEXIM.LCK"));
    EXPECT_FALSE(existiert(prefix / "share/lexim/LEXIM.LCK"));
    EXPECT_FALSE(existiert(prefix / "bin/LEXIM.LCK"));

    QString text;
    QString titel;
    testhilfe::bei_modalem_fenster([&](QWidget* fenster) {
        auto* box = qobject_cast<QMessageBox*>(fenster);
        ASSERT_NE(box, nullptr);
        text = box->text();
        titel = box->windowTitle();
        QTest::keyClick(box, Qt::Key_Return);
    });
    // The user works in another window when the second start comes.
    QWidget anderes;
    anderes.show();
    anderes.activateWindow();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), &anderes);
    Anwendung zweite(prefix / "bin");
    EXPECT_EQ(zweite.starten(), 0);
    EXPECT_EQ(titel, QString::fromUtf8("=LEXIM= läuft bereits"));
    EXPECT_TRUE(text.contains(QString::fromStdString((xdg / "lexim").string()))) << text.toStdString();
    EXPECT_TRUE(erste.menue().isVisible()) << "der laufende Trainer bleibt, wie er ist";
    // The running trainer's window comes to the front when the call has arrived on its listener's thread.
    EXPECT_TRUE(testhilfe::ereignisse_bis([&] { return QApplication::activeWindow() == &erste.menue(); }))
        << "das laufende Fenster ist nach vorn geholt";
    anderes.close();
    erste.menue().menuend();
}

}  // namespace
}  // namespace lexim
