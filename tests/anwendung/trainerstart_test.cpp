// The start before the main window: one trainer per data folder, a crashed one never in the way, and a folder
// or lock file that cannot serve told in one box with exit code 1.

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "anwendung/oeffnungsauftrag.hpp"
#include "anwendung/programmstart.hpp"
#include "anwendung/trainerstart.hpp"
#include "system/weckruf.hpp"
#include "testhilfe/fremdprozess.hpp"
#include "testhilfe/tempordner.hpp"
#include "testhilfe/testdialoge.hpp"

namespace lexim {
namespace {

namespace fs = std::filesystem;
using testhilfe::datei_lesen;
using testhilfe::datei_schreiben;
using testhilfe::existiert;
using testhilfe::TempOrdner;

constexpr int stil_stopp = 16;
constexpr int stil_information = 64;

class Trainerstarttest : public ::testing::Test {
protected:
    TempOrdner ordner;  // the trainer's own folder: program folder and data folder
    testhilfe::TestDialoge dialoge;

    std::variant<Startfreigabe, int> starten(const Umgebung& umgebung = {}) {
        return start_vorbereiten(ordner.pfad(), umgebung, dialoge);
    }
};

TEST_F(Trainerstarttest, ErsterStartHaeltDieSperre) {
    auto start = starten();
    ASSERT_TRUE(std::holds_alternative<Startfreigabe>(start));
    const auto& freigabe = std::get<Startfreigabe>(start);
    EXPECT_EQ(freigabe.ordner.programm, ordner.pfad());
    EXPECT_EQ(freigabe.ordner.daten, ordner.pfad());
    EXPECT_TRUE(freigabe.sperre.gehalten());
    EXPECT_TRUE(dialoge.gezeigt().empty());
}

// The first trainer runs a test in another process; a second start on the same folder says so, wakes the running
// one once its box is answered (so that its window comes to the front), ends with exit code 0 and leaves the
// running test's files alone.
TEST_F(Trainerstarttest, ZweiterStartWeistAbWecktDenLaufendenUndLaesstSeinePruefungInRuhe) {
    testhilfe::Sperrprozess laufender(ordner.pfad());
    ASSERT_TRUE(laufender.haelt());
    datei_schreiben(ordner / "ZUFALL.TMP", "die laufende Prüfung");
    datei_schreiben(ordner / "UST1.DAT", "ihre Arbeitskopie");
    // The running trainer's ear (in this process: the one holding the lock has none).
    std::mutex mutex;
    std::condition_variable signal;
    int geweckt = 0;
    Weckempfang empfang;
    ASSERT_TRUE(empfang.lauschen(ordner.pfad(), [&] {
        std::lock_guard<std::mutex> sperre(mutex);
        ++geweckt;
        signal.notify_all();
    }));
    int geweckt_waehrend_der_box = -1;
    dialoge.erwarte_meldung("=LEXIM= ist mit diesem Datenordner bereits geöffnet:\r\n" + ordner.pfad().string() +
                                "\r\n\r\nBitte arbeiten Sie im geöffneten Fenster weiter.",
                            "=LEXIM= läuft bereits", stil_information, antwort::ok, [&] {
                                std::lock_guard<std::mutex> sperre(mutex);
                                geweckt_waehrend_der_box = geweckt;
                            });
    const auto start = starten();
    ASSERT_TRUE(std::holds_alternative<int>(start));
    EXPECT_EQ(std::get<int>(start), 0);
    EXPECT_TRUE(dialoge.erledigt());
    EXPECT_EQ(geweckt_waehrend_der_box, 0) << "erst die Box, dann das Fenster";
    {
        std::unique_lock<std::mutex> sperre(mutex);
        EXPECT_TRUE(signal.wait_for(sperre, std::chrono::seconds(20), [&] { return geweckt == 1; }));
    }
    EXPECT_EQ(datei_lesen(ordner / "ZUFALL.TMP"), "die laufende Prüfung");
    EXPECT_EQ(datei_lesen(ordner / "UST1.DAT"), "ihre Arbeitskopie");
}

// "lexim fragen.gift" while a trainer runs: the file goes to the running one, which is woken to open it, and
// the second start shows no box. Without a listener (the running trainer before its first frame) the name is
// taken back and the box says where to open the file.
TEST_F(Trainerstarttest, ZweiterStartMitDateiGibtSieDemLaufenden) {
    testhilfe::Sperrprozess laufender(ordner.pfad());
    ASSERT_TRUE(laufender.haelt());
    std::mutex mutex;
    std::condition_variable signal;
    std::vector<std::string> beim_wecken;
    Dateidienste dateien(ordner.pfad());
    Weckempfang empfang;
    ASSERT_TRUE(empfang.lauschen(ordner.pfad(), [&] {
        std::lock_guard<std::mutex> sperre(mutex);
        beim_wecken = oeffnungen_abholen(dateien);
        signal.notify_all();
    }));
    const std::string datei = (ordner / "Übungen" / "fragen.gift").string();
    const auto start = start_vorbereiten(ordner.pfad(), {}, dialoge, datei);
    ASSERT_TRUE(std::holds_alternative<int>(start));
    EXPECT_EQ(std::get<int>(start), 0);
    EXPECT_TRUE(dialoge.gezeigt().empty());
    std::unique_lock<std::mutex> sperre(mutex);
    ASSERT_TRUE(signal.wait_for(sperre, std::chrono::seconds(20), [&] { return !beim_wecken.empty(); }));
    EXPECT_EQ(beim_wecken, std::vector<std::string>{datei});
    EXPECT_FALSE(existiert(ordner / oeffnungsauftrag_datei));
}

TEST_F(Trainerstarttest, ZweiterStartMitDateiOhneLauschendenNenntDenWeg) {
    testhilfe::Sperrprozess laufender(ordner.pfad());
    ASSERT_TRUE(laufender.haelt());
    dialoge.erwarte_meldung("=LEXIM= ist mit diesem Datenordner bereits geöffnet:\r\n" + ordner.pfad().string() +
                                "\r\n\r\nBitte arbeiten Sie im geöffneten Fenster weiter.\r\n\r\nDie Datei „/tmp/f.gift“ "
                                "öffnen Sie dort mit „Extras → Fragen einlesen …“.",
                            "=LEXIM= läuft bereits", stil_information);
    const auto start = start_vorbereiten(ordner.pfad(), {}, dialoge, std::string("/tmp/f.gift"));
    ASSERT_TRUE(std::holds_alternative<int>(start));
    EXPECT_EQ(std::get<int>(start), 0);
    EXPECT_TRUE(dialoge.erledigt());
    EXPECT_FALSE(existiert(ordner / oeffnungsauftrag_datei)) << "der Name ist zurückgenommen";
}

// A trainer killed in the middle of a test leaves its lock file and working files; the next start takes the
// lock and its start-up removes what the dead one left.
TEST_F(Trainerstarttest, SperreEinesGetoetetenTrainersBlockiertNicht) {
    {
        testhilfe::Sperrprozess abgestuerzt(ordner.pfad());
        ASSERT_TRUE(abgestuerzt.haelt());
        datei_schreiben(ordner / "ZUFALL.TMP", "liegen geblieben");
        datei_schreiben(ordner / "UST1.DAT", "liegen geblieben");
        abgestuerzt.toeten();
    }
    ASSERT_TRUE(existiert(ordner / "LEXIM.LCK"));
    auto start = starten();
    ASSERT_TRUE(std::holds_alternative<Startfreigabe>(start));
    Dateidienste dateien(std::get<Startfreigabe>(start).ordner, ordner / "keine-mounts");
    Programmzustand zustand;
    programmstart(zustand, dateien);
    EXPECT_FALSE(existiert(ordner / "ZUFALL.TMP"));
    EXPECT_FALSE(existiert(ordner / "UST1.DAT"));
}

TEST_F(Trainerstarttest, SperrdateiAlsOrdner) {
    fs::create_directory(ordner / "LEXIM.LCK");
    dialoge.erwarte_meldung("Die Sperrdatei des Datenordners kann nicht geöffnet werden:\r\n" +
                                (ordner / "LEXIM.LCK").string() +
                                "\r\n\r\nAuf die Datei kann nicht zugegriffen werden.\r\n\r\n"
                                "Bitte entfernen Sie sie oder geben Sie sie zum Lesen frei.",
                            "=LEXIM= – Datenordner", stil_stopp);
    const auto start = starten();
    ASSERT_TRUE(std::holds_alternative<int>(start));
    EXPECT_EQ(std::get<int>(start), 1);
}

#ifndef _WIN32  // the XDG folders, and modes that bind an ordinary user: POSIX's

TEST_F(Trainerstarttest, UnbrauchbarerDatenordnerEineMeldungUndRueckgabeEins) {
    TempOrdner heim;
    Umgebung umgebung{"", (heim / "fehlt").string(), heim.pfad().string()};
    const fs::path programmdatei_ordner = ordner / "bin";
    fs::create_directories(ordner / "bin");
    fs::create_directories(ordner / "share/lexim");
    dialoge.erwarte_meldung("Der Ordner aus XDG_DATA_HOME ist nicht vorhanden:\r\n" + (heim / "fehlt").string() +
                                "\r\n\r\nMit LEXIM_DATEN=ORDNER lässt sich ein anderer Datenordner wählen.",
                            "=LEXIM= – Datenordner", stil_stopp);
    const auto start = start_vorbereiten(programmdatei_ordner, umgebung, dialoge);
    ASSERT_TRUE(std::holds_alternative<int>(start));
    EXPECT_EQ(std::get<int>(start), 1);
    EXPECT_TRUE(fs::is_empty(heim.pfad())) << "nichts wird anderswo geschrieben";
    EXPECT_FALSE(existiert(ordner / "share/lexim/LEXIM.LCK"));
    EXPECT_FALSE(existiert(ordner / "bin/LEXIM.LCK"));
}

// The same as an ordinary user for whom the lock file of the data folder is unreadable.
TEST_F(Trainerstarttest, UnlesbareSperrdatei) {
    datei_schreiben(ordner / "daten/LEXIM.LCK", "");
    fs::permissions(ordner / "daten/LEXIM.LCK", fs::perms::none);
    testhilfe::fuer_alle_oeffnen(ordner / "daten", true);
    const Umgebung umgebung{(ordner / "daten").string(), "", ""};
    const auto ergebnis = testhilfe::als_gewoehnlicher_nutzer([&](std::string& bericht) {
        // Records the box; a script cannot fail the test from the child process.
        struct Aufzeichnung : Dialoge {
            std::string& bericht;
            explicit Aufzeichnung(std::string& b) : bericht(b) {}
            int meldung(const std::string& text, const std::string& titel, int stil) override {
                bericht += titel + "|" + std::to_string(stil) + "|" + text;
                return antwort::ok;
            }
            std::optional<std::string> eingabe(const std::string&, const std::string&, const std::string&) override {
                bericht += "Eingabe?";
                return std::nullopt;
            }
        } aufzeichnung(bericht);
        const auto start = start_vorbereiten(ordner.pfad(), umgebung, aufzeichnung);
        return std::holds_alternative<int>(start) ? std::get<int>(start) : 99;
    });
    EXPECT_EQ(ergebnis.rueckgabe, 1);
    EXPECT_EQ(ergebnis.bericht,
              "=LEXIM= – Datenordner|16|Die Sperrdatei des Datenordners kann nicht geöffnet werden:\r\n" +
                  (ordner / "daten/LEXIM.LCK").string() +
                  "\r\n\r\nDer Zugriff wurde verweigert (schreibgeschützt?).\r\n\r\n"
                  "Bitte entfernen Sie sie oder geben Sie sie zum Lesen frei.");
}

#endif

}  // namespace
}  // namespace lexim
