// The way of an answer to the class: queued in the learning history when it is final, sent by the sender's
// thread, marked when the server has it; stored exactly once under load and through every failure (a killed
// server, a closed port, a server that does not answer, a wrong password, a week offline), the trainer's tick
// never waiting.

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <netinet/in.h>
#include <unistd.h>

#include <thread>

#include "klasse/klasseneinrichtung.hpp"
#include "klassentest.hpp"
#include "testhilfe/pgserver.hpp"
#include "verlauf/sqlite.hpp"
#include "verlauf/verlaufsschema.hpp"

namespace lexim {
namespace {

using testhilfe::pgserver;
using testhilfe::testfrage;
using testhilfe::Trainer;

long long serverzahl(const std::string& sql, const std::vector<Pqwert>& parameter = {}) {
    return pgserver().admin()->ausfuehren(sql, parameter).zahl(0, 0);
}

long long lokal(const Trainer& trainer, const char* sql) {
    Verbindung v(trainer.ordner / verlaufsdatei, false);
    return v.zahl(sql);
}

// The queue without a server: which answers of a session are final, and when.
TEST(KlasseWarteschlange, UebungSofortPruefungBeiDerAuswertungOderAmEnde) {
    Klassenangaben angaben;
    angaben.server = "127.0.0.1";
    angaben.port = "1";  // nowhere: nothing is sent here
    angaben.klasse = "2b";
    Trainer trainer(angaben, "");
    Lernverlauf& v = trainer.klasse->verlauf();

    const Sitzungsnummer uebung = v.sitzung_begonnen({Sitzungsart::uebung, "Umsatzsteuer", "UST1.DAT", false, 3, 60, 3});
    v.antwort_gespeichert(uebung, testfrage(1, 1, "B"));
    EXPECT_EQ(trainer.klasse->stand().wartend, 1) << "eine Übungsantwort steht fest, sobald sie gespeichert ist";
    v.antwort_gespeichert(uebung, testfrage(2, 2, "#"));
    Sitzungsergebnis ergebnis{0, 6, {testfrage(1, 1, "B"), testfrage(2, 2, "#"), testfrage(3, 3, "-")}};
    v.ausgewertet(uebung, ergebnis);
    v.sitzung_beendet(uebung, true);
    EXPECT_EQ(trainer.klasse->stand().wartend, 2) << "„-“ ist keine Antwort, nichts doppelt";

    const Sitzungsnummer pruefung =
        v.sitzung_begonnen({Sitzungsart::pruefung1, "Umsatzsteuer", "UST1.DAT", false, 3, 60, 3});
    v.antwort_gespeichert(pruefung, testfrage(4, 1, "B"));
    v.antwort_gespeichert(pruefung, testfrage(4, 1, ""));  // erased
    v.antwort_gespeichert(pruefung, testfrage(4, 1, "A"));
    v.antwort_gespeichert(pruefung, testfrage(5, 2, "Z"));
    EXPECT_EQ(trainer.klasse->stand().wartend, 2) << "im Test steht noch nichts fest";
    v.ausgewertet(pruefung, {1, 5, {testfrage(4, 1, "A"), testfrage(5, 2, "-"), testfrage(6, 3, "*")}});
    v.sitzung_beendet(pruefung, true);
    EXPECT_EQ(trainer.klasse->stand().wartend, 4) << "A von Frage 4 und die Zeitüberschreitung von Frage 6";

    const Sitzungsnummer abgebrochen =
        v.sitzung_begonnen({Sitzungsart::pruefung2, "Umsatzsteuer", "UST1.DAT", false, 2, 60, 2});
    v.antwort_gespeichert(abgebrochen, testfrage(7, 1, "C"));
    v.sitzung_beendet(abgebrochen, false);
    EXPECT_EQ(trainer.klasse->stand().wartend, 5) << "ein Test ohne Auswertung: seine Antworten, wie sie standen";

    Verbindung db(trainer.ordner / verlaufsdatei, false);
    Anweisung a(db, "SELECT status, punkte, art FROM klasse_antwort ORDER BY rowid");
    std::vector<std::string> zeilen;
    while (a.schritt()) zeilen.push_back(a.text(0) + " " + std::to_string(a.zahl(1)) + " " + a.text(2));
    EXPECT_EQ(zeilen, (std::vector<std::string>{"B 0 uebung", "# 0 uebung", "A 1 pruefung1", "* 0 pruefung1",
                                                "C 0 pruefung2"}));
    EXPECT_EQ(db.zahl("SELECT count(*) FROM frage"), 3 + 3 + 1) << "der eigene Lernverlauf wie ohne Klasse";
    EXPECT_EQ(db.zahl("SELECT count(DISTINCT sitzung) FROM klasse_antwort"), 3);
    EXPECT_EQ(db.zahl("SELECT count(*) FROM klasse_frage"), 5) << "der Text jeder Frage einmal";
}

TEST(KlasseWarteschlange, DieWarteschlangeStelltDenVerlaufNichtSelbstUm) {
    // A history of the form before this program's (version 2), with an answer waiting from an earlier run.
    testhilfe::TempOrdner ordner;
    {
        Verbindung v(ordner / verlaufsdatei, true);
        schema_einrichten(v, 2);
        v.ausfuehren("INSERT INTO klasse_antwort (id, klasse, sitzung, art, thema, datei, beginn, position, schluessel, "
                     "richtig, status, punkte, beantwortet_um) VALUES ('a', '2b', 's', 'uebung', 'T', 'UST1.DAT', "
                     "'1997-03-05T10:00:00', 1, '0123456789abcdef', 'A', 'B', 0, '1997-03-05T10:01:00')");
    }
    Dateidienste dateien(ordner.pfad(), ordner / "keine-mounts");
    Einstellungen einstellungen(dateien);
    klassenangaben_schreiben(einstellungen, {"", "127.0.0.1", "1", "", "anna", "2b"});
    testhilfe::TestKalender kalender;
    Verlaufsdatenbank verlauf(ordner / verlaufsdatei, kalender);
    Klassenserver klasse(verlauf, dateien, kalender, klassennetz_direkt);
    for (int i = 0; i < 3; ++i) klasse.takt();
    EXPECT_EQ(Verbindung(ordner / verlaufsdatei, false).zahl("PRAGMA user_version"), 2)
        << "die Umstellung ist Sache des Lernverlaufs, auf seinem Arbeitsfaden";
    EXPECT_EQ(klasse.stand().wartend, 0);
    // The history opens (and migrates) its file at its first use; from then on the queue counts and sends.
    klasse.verlauf().sitzung_begonnen({Sitzungsart::uebung, "T", "UST1.DAT", false, 1, 60, 1});
    klasse.takt();
    EXPECT_EQ(klasse.stand().wartend, 1);
}

TEST(KlasseWarteschlange, OhneBibliothekDerKlasseSagtDieZeileWarum) {
    testhilfe::TempOrdner ordner;
    Dateidienste dateien(ordner.pfad(), ordner / "keine-mounts");
    Einstellungen einstellungen(dateien);
    klassenangaben_schreiben(einstellungen, {"", "127.0.0.1", "", "", "anna", "2b"});
    testhilfe::TestKalender kalender;
    Verlaufsdatenbank verlauf(ordner / verlaufsdatei, kalender);
    int geladen = 0;
    Klassenserver klasse(verlauf, dateien, kalender, [&] {
        ++geladen;
        return Netzladung{nullptr, "Die Datei liblexim-klasse.so fehlt (gesucht: /x)."};
    });
    klasse.verlauf().sitzung_begonnen({Sitzungsart::uebung, "T", "UST1.DAT", false, 1, 60, 1});
    klasse.verlauf().antwort_gespeichert(1, testfrage(1, 1, "B"));
    EXPECT_EQ(geladen, 0) << "nichts geladen, ehe der Server gebraucht wird";
    for (int i = 0; i < 5; ++i) klasse.takt();
    EXPECT_EQ(geladen, 1) << "einmal versucht";
    EXPECT_EQ(statuszeile(klasse.stand()), "Klasse: abgewiesen (Extras, Klasse…), 1 Antwort wartet");
    EXPECT_EQ(klasse.stand().grund, "Die Datei liblexim-klasse.so fehlt (gesucht: /x).");
    EXPECT_EQ(klasse.uebernehmen({"schule", "", "", "", "anna", "2b"}, ""), klasse.stand().grund)
        << "eine Verbindungsangabe prüft erst die Bibliothek";
}

TEST(KlasseWarteschlange, OhneKlasseWirdNichtsEingereiht) {
    Trainer trainer({}, "");
    trainer.uebung(5);
    EXPECT_EQ(trainer.klasse->stand().lage, Klassenstand::Lage::aus);
    EXPECT_EQ(lokal(trainer, "SELECT count(*) FROM klasse_antwort"), 0);
    EXPECT_EQ(lokal(trainer, "SELECT count(*) FROM frage"), 5);
}

class KlasseVersand : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!pgserver().laeuft()) return;
        Klasseneinrichtung e{"lastklasse", {}, {"lehrer_last"}};
        for (int i = 0; i < 30; ++i) e.teilnehmer.push_back("azubi" + std::to_string(i));
        klasse_einrichten(*pgserver().admin(), e);
        klasse_einrichten(*pgserver().admin(), {"stoerklasse", {"stoer"}, {}});
        for (const std::string& rolle : e.teilnehmer) pgserver().kennwort_setzen(rolle, "kw-" + rolle);
        pgserver().kennwort_setzen("stoer", "kw-stoer");
        pgserver().kennwort_setzen("lehrer_last", "kw-lehrer");
    }
    void SetUp() override { PG_ODER_UEBERSPRINGEN(); }

    static long long beim_server(const std::string& wer) {
        return serverzahl("SELECT count(*) FROM lexim.antwort WHERE teilnehmer = $1", {wer});
    }
};

TEST_F(KlasseVersand, DreissigTeilnehmerSendenJeZweitausendAntwortenZugleich) {
    std::vector<std::unique_ptr<Trainer>> trainer;
    for (int i = 0; i < 30; ++i) {
        const std::string wer = "azubi" + std::to_string(i);
        trainer.push_back(std::make_unique<Trainer>(pgserver().angaben(wer, "lastklasse"), "kw-" + wer));
    }
    // Each trainer on a thread of its own, as thirty PCs: 2,000 answers of 40 exercises of 50 questions over a
    // pool of 300, then sending until nothing waits.
    std::vector<int> gesendet(30, 0);
    std::vector<std::thread> pcs;
    for (int i = 0; i < 30; ++i) {
        pcs.emplace_back([&, i] {
            for (int s = 0; s < 40; ++s) trainer[i]->uebung(50, (i * 7 + s * 50) % 300);
            gesendet[i] = trainer[i]->senden_bis_leer();
        });
    }
    for (std::thread& pc : pcs) pc.join();
    for (int i = 0; i < 30; ++i) {
        EXPECT_TRUE(gesendet[i]) << "azubi" << i << ": " << trainer[i]->klasse->stand().grund;
        EXPECT_EQ(beim_server("azubi" + std::to_string(i)), 2000) << "azubi" << i;
        EXPECT_EQ(lokal(*trainer[i], "SELECT count(*) FROM klasse_antwort WHERE gesendet_um IS NOT NULL"), 2000);
    }
    EXPECT_EQ(serverzahl("SELECT count(*) FROM lexim.antwort WHERE klasse = 'lastklasse'"), 60000);
    EXPECT_EQ(serverzahl("SELECT count(DISTINCT id) FROM lexim.antwort WHERE klasse = 'lastklasse'"), 60000);
    EXPECT_EQ(serverzahl("SELECT count(*) FROM lexim.sitzung WHERE klasse = 'lastklasse'"), 30 * 40);
    EXPECT_EQ(serverzahl("SELECT count(*) FROM lexim.frage"), 300) << "jeder Text einmal, jeder Schlüssel passt";

    // Everything sent once more, as after a confirmation that was lost: nothing doubles.
    {
        Verbindung v(trainer[0]->ordner / verlaufsdatei, true);
        v.ausfuehren("UPDATE klasse_antwort SET gesendet_um = NULL");
    }
    EXPECT_EQ(trainer[0]->klasse->stand().wartend, 0) << "noch der alte Stand bis zum nächsten Takt";
    EXPECT_TRUE(trainer[0]->senden_bis_leer());
    EXPECT_EQ(beim_server("azubi0"), 2000);
}

TEST_F(KlasseVersand, DerServerStirbtWaehrendDesSendensUndNichtsFehltOderDoppeltSich) {
    Trainer trainer(pgserver().angaben("stoer", "stoerklasse"), "kw-stoer");
    trainer.klasse->stapelgroesse_setzen(100);
    for (int s = 0; s < 30; ++s) trainer.uebung(100, s * 3);
    // The first batch arrives; the second is on its way when the server dies (held up by a lock of the
    // administrator, so that it surely has not arrived).
    trainer.klasse->takt();
    ASSERT_TRUE(trainer.klasse->sender_abwarten(std::chrono::seconds(60)));
    {
        auto sperre = pgserver().admin();
        sperre->ausfuehren("BEGIN");
        sperre->ausfuehren("LOCK TABLE lexim.antwort IN SHARE ROW EXCLUSIVE MODE");
        trainer.klasse->takt();
        ASSERT_TRUE(trainer.klasse->sendet());
        pgserver().toeten();
    }
    ASSERT_TRUE(trainer.klasse->sender_abwarten(std::chrono::seconds(60)));
    trainer.klasse->takt();
    EXPECT_EQ(trainer.klasse->stand().lage, Klassenstand::Lage::nicht_verbunden);
    EXPECT_EQ(trainer.klasse->stand().wartend, 2900);
    // While it is down: more answers, and the ticks go on.
    trainer.uebung(10, 500);
    for (int i = 0; i < 20; ++i) trainer.klasse->takt();
    ASSERT_TRUE(pgserver().starten());
    EXPECT_TRUE(trainer.senden_bis_leer()) << trainer.klasse->stand().grund;
    EXPECT_EQ(beim_server("stoer"), 3010);
    EXPECT_EQ(serverzahl("SELECT count(DISTINCT id) FROM lexim.antwort WHERE teilnehmer = 'stoer'"), 3010);
}

TEST_F(KlasseVersand, EinGeschlossenerPortLaesstAllesWartenBisDerServerDaIst) {
    Klassenangaben angaben = pgserver().angaben("stoer", "stoerklasse");
    const long long vorher = beim_server("stoer");
    angaben.port = "1";
    Trainer trainer(angaben, "kw-stoer");
    trainer.uebung(20);
    trainer.klasse->takt();
    ASSERT_TRUE(trainer.klasse->sender_abwarten(std::chrono::seconds(60)));
    trainer.klasse->takt();
    EXPECT_EQ(trainer.klasse->stand().lage, Klassenstand::Lage::nicht_verbunden);
    EXPECT_EQ(statuszeile(trainer.klasse->stand()), "Klasse: nicht verbunden, 20 Antworten warten");
    // The next try waits: the following ticks send nothing.
    trainer.klasse->takt();
    EXPECT_FALSE(trainer.klasse->sendet());
    angaben.port = std::to_string(pgserver().port());
    EXPECT_EQ(trainer.klasse->uebernehmen(angaben, "kw-stoer"), "");
    EXPECT_TRUE(trainer.senden_bis_leer()) << trainer.klasse->stand().grund;
    EXPECT_EQ(beim_server("stoer"), vorher + 20);
}

TEST_F(KlasseVersand, EinFalschesKennwortWirdNichtImmerWiederVersucht) {
    Trainer trainer(pgserver().angaben("stoer", "stoerklasse"), "falsch");
    trainer.uebung(5);
    trainer.klasse->takt();
    ASSERT_TRUE(trainer.klasse->sender_abwarten(std::chrono::seconds(60)));
    for (int i = 0; i < 400; ++i) {
        trainer.klasse->takt();
        ASSERT_FALSE(trainer.klasse->sendet()) << "Takt " << i;
    }
    EXPECT_EQ(trainer.klasse->stand().lage, Klassenstand::Lage::abgewiesen);
    EXPECT_EQ(trainer.klasse->stand().wartend, 5);
    EXPECT_NE(trainer.klasse->stand().grund.find("abgewiesen"), std::string::npos) << trainer.klasse->stand().grund;

    Trainer ohne(pgserver().angaben("stoer", "stoerklasse"), "");
    ohne.uebung(1);
    ohne.klasse->takt();
    ASSERT_TRUE(ohne.klasse->sender_abwarten(std::chrono::seconds(60)));
    ohne.klasse->takt();
    EXPECT_EQ(statuszeile(ohne.klasse->stand()), "Klasse: Kennwort fehlt (Extras, Klasse…), 1 Antwort wartet");
    ohne.klasse->kennwort_setzen("kw-stoer");
    EXPECT_TRUE(ohne.senden_bis_leer());

    trainer.klasse->kennwort_setzen("kw-stoer");
    EXPECT_TRUE(trainer.senden_bis_leer());
}

TEST_F(KlasseVersand, EineWocheOhneServerDannAllesAufEinmal) {
    Klassenangaben angaben = pgserver().angaben("stoer", "stoerklasse");
    const long long vorher = beim_server("stoer");
    angaben.port = "1";
    Trainer trainer(angaben, "kw-stoer");
    trainer.klasse->stapelgroesse_setzen(500);
    for (int tag = 0; tag < 7; ++tag) {
        for (int s = 0; s < 6; ++s) {
            trainer.uebung(50, (tag * 6 + s) * 7 % 250);
            for (int i = 0; i < 60; ++i) trainer.klasse->takt();  // the ticks of the day go on, offline
            if (trainer.klasse->sendet()) trainer.klasse->sender_abwarten(std::chrono::seconds(60));
        }
        trainer.weiter(24 * 3600);
    }
    trainer.klasse->takt();
    EXPECT_EQ(trainer.klasse->stand().wartend, 7 * 6 * 50);
    angaben.port = std::to_string(pgserver().port());
    ASSERT_EQ(trainer.klasse->uebernehmen(angaben, "kw-stoer"), "");
    // A tick takes at most one batch: 2,100 answers go in five sendings.
    int sendungen = 0;
    for (int i = 0; i < 100 && trainer.klasse->stand().wartend > 0; ++i) {
        trainer.klasse->takt();
        if (trainer.klasse->sendet()) {
            ++sendungen;
            trainer.klasse->sender_abwarten(std::chrono::seconds(60));
        }
    }
    trainer.klasse->takt();
    EXPECT_EQ(trainer.klasse->stand().wartend, 0);
    EXPECT_EQ(sendungen, 5);
    EXPECT_EQ(beim_server("stoer"), vorher + 2100);
}

TEST_F(KlasseVersand, EinServerDerNichtAntwortetHaeltKeinenTaktAuf) {
    // A port that takes connections and never answers: the kernel completes them, no one reads.
    const int stumm = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in adresse{};
    adresse.sin_family = AF_INET;
    adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t laenge = sizeof adresse;
    ASSERT_EQ(::bind(stumm, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse), 0);
    ASSERT_EQ(::listen(stumm, 8), 0);
    ::getsockname(stumm, reinterpret_cast<sockaddr*>(&adresse), &laenge);
    Klassenangaben angaben = pgserver().angaben("stoer", "stoerklasse");
    angaben.port = std::to_string(ntohs(adresse.sin_port));
    {
        Trainer trainer(angaben, "kw-stoer");
        trainer.uebung(3);
        trainer.klasse->takt();
        EXPECT_TRUE(trainer.klasse->sendet());
        // The sender waits for the server; the ticks and the answers go on.
        for (int i = 0; i < 50; ++i) trainer.klasse->takt();
        trainer.uebung(2, 10);
        trainer.klasse->takt();
        EXPECT_TRUE(trainer.klasse->sendet());
        EXPECT_EQ(statuszeile(trainer.klasse->stand()), "Klasse: verbindet, 5 Antworten warten");
        EXPECT_EQ(lokal(trainer, "SELECT count(*) FROM frage"), 5);
    }  // the trainer ends with the sender still waiting: it stops within a slice
    ::close(stumm);
}

TEST_F(KlasseVersand, EineZeileDieDerServerNichtNimmtHaeltDieAnderenNichtAuf) {
    Trainer trainer(pgserver().angaben("stoer", "stoerklasse"), "kw-stoer");
    const long long vorher = beim_server("stoer");
    trainer.uebung(4);
    {
        // A row as no trainer makes it: correct letters longer than the field.
        Verbindung v(trainer.ordner / verlaufsdatei, true);
        v.ausfuehren("UPDATE klasse_antwort SET richtig = 'ABCDEFG' WHERE position = 2");
    }
    EXPECT_TRUE(trainer.senden_bis_leer()) << trainer.klasse->stand().grund;
    EXPECT_EQ(beim_server("stoer"), vorher + 3);
    EXPECT_EQ(trainer.klasse->stand().abgewiesen, 1);
    EXPECT_EQ(lokal(trainer, "SELECT count(*) FROM klasse_antwort WHERE abgewiesen LIKE '%richtig_check%'"), 1);
}

TEST_F(KlasseVersand, EineLehreranmeldungSendetNicht) {
    Trainer trainer(pgserver().angaben("lehrer_last", "lastklasse"), "kw-lehrer");
    trainer.uebung(2);
    trainer.klasse->takt();
    ASSERT_TRUE(trainer.klasse->sender_abwarten(std::chrono::seconds(60)));
    trainer.klasse->takt();
    EXPECT_EQ(trainer.klasse->stand().rolle, Klassenrolle::lehrer);
    EXPECT_EQ(statuszeile(trainer.klasse->stand()), "Klasse: verbunden (Lehreranmeldung), 2 Antworten warten");
    trainer.klasse->takt();
    EXPECT_FALSE(trainer.klasse->sendet());
}

TEST_F(KlasseVersand, EineFremdeKlasseWirdAbgewiesen) {
    Trainer trainer(pgserver().angaben("stoer", "lastklasse"), "kw-stoer");
    trainer.uebung(2);
    trainer.klasse->takt();
    ASSERT_TRUE(trainer.klasse->sender_abwarten(std::chrono::seconds(60)));
    trainer.klasse->takt();
    EXPECT_EQ(trainer.klasse->stand().lage, Klassenstand::Lage::abgewiesen);
    EXPECT_EQ(trainer.klasse->stand().grund, "„stoer“ gehört nicht zur Klasse „lastklasse“.");
    EXPECT_EQ(trainer.klasse->stand().wartend, 2);
}

}  // namespace
}  // namespace lexim
