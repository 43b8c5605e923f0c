// The class's server: the schema and its set-up, who may read and write what (row-level security), the log-in
// with its failures, the TLS rule, and PostgreSQL's conventions for finding the server.

#include <gtest/gtest.h>

#include <cstdlib>

#include "kern/aufgabensatz.hpp"
#include "kern/fragenschluessel.hpp"
#include "klasse/klasseneinrichtung.hpp"
#include "klasse/klassennetz.hpp"
#include "klasse/klassenzugang.hpp"
#include "klasse/serverschema.hpp"
#include "system/bibliothek.hpp"
#include "testhilfe/pgserver.hpp"
#include "testhilfe/tempordner.hpp"

namespace lexim {
namespace {

using testhilfe::pgserver;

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

// Two classes: "2b" with the trainees anna and ben and the teacher frau_k, "3a" with carla and the teacher herr_m.
class Klassenserver : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!pgserver().laeuft()) return;
        auto admin = pgserver().admin();
        klasse_einrichten(*admin, {"2b", {"anna", "ben"}, {"frau_k"}});
        klasse_einrichten(*admin, {"3a", {"carla"}, {"herr_m"}});
        for (const char* rolle : {"anna", "ben", "carla", "frau_k", "herr_m"}) {
            pgserver().kennwort_setzen(rolle, std::string("kw-") + rolle);
        }
    }

    void SetUp() override { PG_ODER_UEBERSPRINGEN(); }

    static Klassenzugang anmelden(const std::string& wer, const std::string& klasse) {
        return klasse_anmelden(pgserver().angaben(wer, klasse), "kw-" + wer, {nullptr, 30});
    }

    // A session and one answer of it, inserted by the connection's login.
    static void einsenden(Pqverbindung& v, const std::string& klasse, const std::string& sitzung,
                          const std::string& antwort) {
        v.ausfuehren("INSERT INTO lexim.sitzung (klasse, id, art, thema, datei, beginn) VALUES ($1, $2, 'uebung', "
                     "'Umsatzsteuer', 'UST1.DAT', '2025-03-05 10:00') ON CONFLICT DO NOTHING",
                     {klasse, sitzung});
        v.ausfuehren("INSERT INTO lexim.antwort (klasse, id, sitzung, datei, position, schluessel, richtig, status, "
                     "punkte, beantwortet_um) VALUES ($1, $2, $3, 'UST1.DAT', 1, '0123456789abcdef', 'A', 'B', 0, "
                     "'2025-03-05 10:01') ON CONFLICT DO NOTHING",
                     {klasse, antwort, sitzung});
    }

    static long long zahl(Pqverbindung& v, const std::string& sql, const std::vector<Pqwert>& parameter = {}) {
        return v.ausfuehren(sql, parameter).zahl(0, 0);
    }

    static std::string fehlerzustand(Pqverbindung& v, const std::string& sql) {
        try {
            v.ausfuehren(sql);
        } catch (const Pqfehler& fehler) {
            return fehler.zustand();
        }
        return "kein Fehler";
    }
};

TEST_F(Klassenserver, EinrichtenIstWiederholbarUndSagtWasEsTut) {
    auto admin = pgserver().admin();
    EXPECT_EQ(klassenschema_von(*admin), klassenschema_version);
    const std::vector<std::string> zeilen = klasse_einrichten(*admin, {"2b", {"anna", "dora"}, {}});
    ASSERT_EQ(zeilen.size(), 4u);
    EXPECT_EQ(zeilen[0], "Schema lexim: auf dem Stand dieses Programms (Version 1).");
    EXPECT_EQ(zeilen[1], "Klasse „2b“ gibt es schon.");
    EXPECT_EQ(zeilen[2], "Teilnehmer „anna“: gehört schon zur Klasse.");
    EXPECT_EQ(zeilen[3], "Teilnehmer „dora“: Anmeldung angelegt (noch ohne Kennwort), in die Klasse aufgenommen.");
    EXPECT_EQ(zahl(*admin, "SELECT count(*) FROM lexim.teilnehmer WHERE klasse = '2b'"), 3);
    EXPECT_EQ(zahl(*admin, "SELECT count(*) FROM pg_inherits WHERE inhparent = 'lexim.antwort'::regclass"),
              zahl(*admin, "SELECT count(*) FROM lexim.klasse"))
        << "eine Partition je Klasse";
}

TEST_F(Klassenserver, EinNameDerNichtTaugtWirdAbgewiesenUndNichtsAngelegt) {
    auto admin = pgserver().admin();
    const std::vector<Klasseneinrichtung> falsch = {
        {"", {"anna"}, {}},
        {"2b", {"pg_monitor"}, {}},
        {"2b", {std::string(64, 'x')}, {}},
        {"2b", {"mit\nzeile"}, {}},
        {"2b", {"lexim_lehrer"}, {}},
        {std::string(41, 'k'), {}, {}},
    };
    for (const Klasseneinrichtung& e : falsch) {
        EXPECT_THROW(klasse_einrichten(*admin, e), std::invalid_argument) << e.klasse;
    }
    EXPECT_EQ(zahl(*admin, "SELECT count(*) FROM pg_roles WHERE rolname LIKE 'mit%'"), 0);
}

TEST_F(Klassenserver, RollennamenMitZeichenDieSqlBedeutenWerdenZitiertNichtAusgefuehrt) {
    auto admin = pgserver().admin();
    const std::string name = "x\"; DROP TABLE lexim.frage; --";
    klasse_einrichten(*admin, {"Klasse ÄÖÜ 'x'", {name}, {}});
    EXPECT_EQ(zahl(*admin, "SELECT count(*) FROM pg_roles WHERE rolname = $1", {name}), 1);
    EXPECT_EQ(zahl(*admin, "SELECT count(*) FROM lexim.teilnehmer WHERE klasse = 'Klasse ÄÖÜ ''x'''"), 1);
    EXPECT_EQ(zahl(*admin, "SELECT count(*) FROM pg_tables WHERE schemaname = 'lexim' AND tablename = 'frage'"), 1);
}

TEST_F(Klassenserver, DerServerRechnetDenFragenschluesselWieDerTrainer) {
    auto admin = pgserver().admin();
    const std::vector<std::vector<std::string>> faelle = {
        {"Wer schuldet die Umsatzsteuer?", "Der Unternehmer", "Der Käufer", "", "", "", ""},
        {"Grenze für Kleinbetragsrechnungen in €?", "250", "150", "100", "„Zitat“", "ß", "Ü"},
        {"", "", "", "", "", "", ""},
    };
    for (const auto& fall : faelle) {
        Aufgabensatz satz;
        satz.setzen(Aufgabensatz::fragetext, fall[0]);
        std::string feld = "{";
        for (int i = 0; i < 6; ++i) {
            satz.setzen(static_cast<Aufgabensatz::Feld>(Aufgabensatz::antworta + i), fall[1 + i]);
            feld += std::string(i ? "," : "") + "\"" + fall[1 + i] + "\"";
        }
        feld += "}";
        EXPECT_EQ(admin->ausfuehren("SELECT lexim.fragenschluessel($1, $2::text[])", {fall[0], feld}).text(0, 0),
                  fragenschluessel(satz))
            << fall[0];
    }
}

TEST_F(Klassenserver, EinFremderTextFuerEinenSchluesselWirdAbgewiesen) {
    auto anna = anmelden("anna", "2b");
    try {
        anna.verbindung->ausfuehren(
            "INSERT INTO lexim.frage (schluessel, fragetext, antworten) VALUES ('0123456789abcdef', 'Falscher Text', "
            "'{a,b,c,d,e,f}')");
        FAIL() << "angenommen";
    } catch (const Pqfehler& fehler) {
        EXPECT_EQ(fehler.zustand(), "23514");
        EXPECT_TRUE(fehler.datenfehler());
    }
}

TEST_F(Klassenserver, EinTeilnehmerSiehtUndSchreibtNurSeineZeilen) {
    auto anna = anmelden("anna", "2b");
    auto ben = anmelden("ben", "2b");
    einsenden(*anna.verbindung, "2b", "11111111-1111-4111-8111-111111111111", "a1111111-1111-4111-8111-111111111111");
    einsenden(*ben.verbindung, "2b", "22222222-2222-4222-8222-222222222222", "b2222222-2222-4222-8222-222222222222");

    EXPECT_EQ(zahl(*anna.verbindung, "SELECT count(*) FROM lexim.antwort WHERE teilnehmer <> 'anna'"), 0);
    EXPECT_EQ(zahl(*anna.verbindung, "SELECT count(*) FROM lexim.antwort WHERE id = 'b2222222-2222-4222-8222-222222222222'"), 0)
        << "Bens Zeile ist für Anna nicht da";
    EXPECT_EQ(zahl(*anna.verbindung, "SELECT count(*) FROM lexim.sitzung WHERE teilnehmer = 'ben'"), 0);
    EXPECT_EQ(zahl(*anna.verbindung, "SELECT count(*) FROM lexim.teilnehmer"), 1) << "nur die eigene Mitgliedschaft";

    // Changing or deleting, her own rows too, and writing in another's name or class: refused.
    Pqverbindung& a = *anna.verbindung;
    EXPECT_EQ(fehlerzustand(a, "UPDATE lexim.antwort SET punkte = 1"), "42501");
    EXPECT_EQ(fehlerzustand(a, "DELETE FROM lexim.antwort"), "42501");
    EXPECT_EQ(fehlerzustand(a, "UPDATE lexim.sitzung SET thema = 'x'"), "42501");
    EXPECT_EQ(fehlerzustand(a, "DELETE FROM lexim.frage"), "42501");
    EXPECT_EQ(fehlerzustand(a, "TRUNCATE lexim.antwort"), "42501");
    EXPECT_EQ(fehlerzustand(a, "SELECT count(*) FROM lexim.antwort_1"), "42501") << "keine Partition am Schutz vorbei";
    EXPECT_EQ(fehlerzustand(a, "SELECT count(*) FROM lexim.lehrer"), "42501");
    EXPECT_EQ(fehlerzustand(a, "INSERT INTO lexim.antwort (klasse, id, teilnehmer, sitzung, datei, position, "
                               "schluessel, richtig, status, punkte, beantwortet_um) VALUES ('2b', "
                               "'c3333333-3333-4333-8333-333333333333', 'ben', '11111111-1111-4111-8111-111111111111', "
                               "'UST1.DAT', 2, '0123456789abcdef', 'A', 'A', 1, now())"),
              "42501")
        << "kein Schreiben in Bens Namen";
    EXPECT_EQ(fehlerzustand(a, "INSERT INTO lexim.sitzung (klasse, id, art, thema, datei, beginn) VALUES ('3a', "
                               "'44444444-4444-4444-8444-444444444444', 'uebung', 'x', 'X.DAT', now())"),
              "42501")
        << "keine Zeile in einer Klasse, zu der sie nicht gehört";

    auto admin = pgserver().admin();
    EXPECT_EQ(zahl(*admin, "SELECT count(*) FROM lexim.antwort WHERE teilnehmer = 'anna' AND punkte = 0"), 1);
}

TEST_F(Klassenserver, EinLehrerLiestSeineKlasseUndAendertNichts) {
    auto carla = anmelden("carla", "3a");
    einsenden(*carla.verbindung, "3a", "55555555-5555-4555-8555-555555555555", "c5555555-5555-4555-8555-555555555555");
    auto anna = anmelden("anna", "2b");
    einsenden(*anna.verbindung, "2b", "66666666-6666-4666-8666-666666666666", "a6666666-6666-4666-8666-666666666666");

    auto frau_k = anmelden("frau_k", "2b");
    EXPECT_TRUE(frau_k.lehrt);
    EXPECT_FALSE(frau_k.teilnimmt);
    Pqverbindung& k = *frau_k.verbindung;
    EXPECT_GE(zahl(k, "SELECT count(*) FROM lexim.antwort WHERE klasse = '2b'"), 1);
    EXPECT_EQ(zahl(k, "SELECT count(*) FROM lexim.antwort WHERE klasse <> '2b'"), 0) << "Carlas Klasse nicht";
    auto admin = pgserver().admin();
    EXPECT_EQ(zahl(k, "SELECT count(*) FROM lexim.teilnehmer WHERE klasse = '2b'"),
              zahl(*admin, "SELECT count(*) FROM lexim.teilnehmer WHERE klasse = '2b'"))
        << "die Teilnehmer ihrer Klasse";
    EXPECT_EQ(zahl(k, "SELECT count(*) FROM lexim.teilnehmer WHERE klasse = '3a'"), 0);
    EXPECT_EQ(fehlerzustand(k, "UPDATE lexim.antwort SET punkte = 1"), "42501");
    EXPECT_EQ(fehlerzustand(k, "DELETE FROM lexim.antwort"), "42501");
    EXPECT_EQ(fehlerzustand(k, "INSERT INTO lexim.sitzung (klasse, id, art, thema, datei, beginn) VALUES ('2b', "
                               "'77777777-7777-4777-8777-777777777777', 'uebung', 'x', 'X.DAT', now())"),
              "42501");
}

TEST_F(Klassenserver, ZweimalGesendetIstEinmalGespeichert) {
    auto anna = anmelden("anna", "2b");
    for (int mal = 0; mal < 3; ++mal) {
        einsenden(*anna.verbindung, "2b", "88888888-8888-4888-8888-888888888888", "a8888888-8888-4888-8888-888888888888");
    }
    EXPECT_EQ(zahl(*anna.verbindung, "SELECT count(*) FROM lexim.antwort WHERE id = 'a8888888-8888-4888-8888-888888888888'"),
              1);
}

TEST_F(Klassenserver, DieAnmeldungSagtWasFehlt) {
    struct Fall {
        std::string benutzer, kennwort, klasse;
        Klassenfehlerart art;
    };
    const std::vector<Fall> faelle = {
        {"anna", "falsch", "2b", Klassenfehlerart::anmeldung},
        {"anna", "", "2b", Klassenfehlerart::kennwort_fehlt},
        {"niemand_da", "x", "2b", Klassenfehlerart::anmeldung},
        {"anna", "kw-anna", "3a", Klassenfehlerart::kein_mitglied},
        {"lexim_admin", "", "2b", Klassenfehlerart::kennwort_fehlt},
    };
    for (const Fall& fall : faelle) {
        try {
            klasse_anmelden(pgserver().angaben(fall.benutzer, fall.klasse), fall.kennwort, {nullptr, 30});
            ADD_FAILURE() << fall.benutzer << " angemeldet";
        } catch (const Klassenfehler& fehler) {
            EXPECT_EQ(fehler.art(), fall.art) << fall.benutzer << ": " << fehler.what();
        }
    }
    auto admin = pgserver().admin();
    admin->ausfuehren("CREATE DATABASE ohne_lexim");
    admin->ausfuehren("GRANT CONNECT ON DATABASE ohne_lexim TO anna");
    Klassenangaben leer = pgserver().angaben("anna", "2b");
    leer.datenbank = "ohne_lexim";
    try {
        klasse_anmelden(leer, "kw-anna", {nullptr, 30});
        ADD_FAILURE() << "angemeldet";
    } catch (const Klassenfehler& fehler) {
        EXPECT_EQ(fehler.art(), Klassenfehlerart::nicht_eingerichtet) << fehler.what();
        EXPECT_STREQ(fehler.what(), "Auf dem Server ist LEXIM noch nicht eingerichtet (lexim-daten klasse einrichten).");
    }
}

TEST_F(Klassenserver, EinGeschlossenerPortIstNichtErreichbarUndWirdWiederVersucht) {
    Klassenangaben angaben = pgserver().angaben("anna", "2b");
    angaben.port = "1";
    try {
        klasse_anmelden(angaben, "kw-anna", {nullptr, 30});
        FAIL() << "angemeldet";
    } catch (const Klassenfehler& fehler) {
        EXPECT_EQ(fehler.art(), Klassenfehlerart::verbindung);
        EXPECT_TRUE(fehler.erneut_versuchen());
        EXPECT_EQ(std::string(fehler.what()).rfind("Der Server ist nicht erreichbar (", 0), 0u) << fehler.what();
    }
}

TEST_F(Klassenserver, EinAndererRechnerNurMitTls) {
    // A host name that is not this machine, reached at 127.0.0.1 (hostaddr): the rule goes by the name.
    Klassenangaben angaben = pgserver().angaben("anna", "2b");
    angaben.server = "";
    angaben.verbindung = "host=lexim-test.invalid hostaddr=127.0.0.1 sslmode=disable";
    try {
        klasse_anmelden(angaben, "kw-anna", {nullptr, 30});
        FAIL() << "ohne TLS verbunden";
    } catch (const Klassenfehler& fehler) {
        EXPECT_EQ(fehler.art(), Klassenfehlerart::verbindung) << fehler.what();
        EXPECT_NE(std::string(fehler.what()).find("SSL"), std::string::npos) << fehler.what();
    }
    ASSERT_TRUE(pgserver().tls_einschalten());
    Klassenzugang zugang = klasse_anmelden(angaben, "kw-anna", {nullptr, 30});
    EXPECT_TRUE(zugang.verbindung->verschluesselt());
    // This machine itself needs none.
    Klassenzugang lokal = klasse_anmelden(pgserver().angaben("anna", "2b"), "kw-anna", {nullptr, 30});
    EXPECT_TRUE(lokal.teilnimmt);
}

TEST_F(Klassenserver, DienstdateiUndUmgebungWieBeiJedemClient) {
    testhilfe::TempOrdner ordner;
    testhilfe::datei_schreiben(ordner / "pg_service.conf", "[schule]\nhost=127.0.0.1\nport=" +
                                                               std::to_string(pgserver().port()) +
                                                               "\ndbname=postgres\nuser=ben\n");
    testhilfe::datei_schreiben(ordner / "pgpass", "127.0.0.1:*:*:ben:kw-ben\n");
    std::filesystem::permissions(ordner / "pgpass", std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    Umgebungswert dienste("PGSERVICEFILE", (ordner / "pg_service.conf").string());
    Umgebungswert kennwoerter("PGPASSFILE", (ordner / "pgpass").string());
    Klassenangaben angaben;
    angaben.verbindung = "schule";
    angaben.klasse = "2b";
    EXPECT_EQ(klasse_anmelden(angaben, "", {nullptr, 30}).benutzer, "ben") << "Dienst und Kennwortdatei";
    {
        Umgebungswert dienst("PGSERVICE", "schule");
        angaben.verbindung.clear();
        EXPECT_EQ(klasse_anmelden(angaben, "", {nullptr, 30}).benutzer, "ben") << "PGSERVICE";
    }
    {
        Umgebungswert host("PGHOST", "127.0.0.1");
        Umgebungswert port("PGPORT", std::to_string(pgserver().port()));
        Umgebungswert datenbank("PGDATABASE", "postgres");
        angaben.benutzer = "ben";
        EXPECT_EQ(klasse_anmelden(angaben, "", {nullptr, 30}).benutzer, "ben") << "PGHOST, PGPORT, PGDATABASE";
    }
    angaben.verbindung = "postgresql://ben@127.0.0.1:" + std::to_string(pgserver().port()) + "/postgres";
    EXPECT_EQ(klasse_anmelden(angaben, "", {nullptr, 30}).benutzer, "ben") << "URI";
}

TEST_F(Klassenserver, EinKennwortInDerVerbindungsangabeWirdNichtGenommen) {
    Klassenangaben angaben = pgserver().angaben("", "2b");
    for (const std::string verbindung : {"user=anna password=kw-anna", "postgresql://anna:kw-anna@127.0.0.1/postgres"}) {
        angaben.verbindung = verbindung;
        EXPECT_NE(angaben_mangel(angaben).find("enthält ein Kennwort"), std::string::npos) << verbindung;
        try {
            klasse_anmelden(angaben, "", {nullptr, 30});
            ADD_FAILURE() << verbindung;
        } catch (const Klassenfehler& fehler) {
            EXPECT_EQ(fehler.art(), Klassenfehlerart::einstellung);
            EXPECT_FALSE(fehler.erneut_versuchen());
        }
    }
    angaben.verbindung = "schule";
    EXPECT_EQ(angaben_mangel(angaben), "") << "ein Dienstname";
}

TEST_F(Klassenserver, DieBibliothekDesTrainersSprichtMitDemServer) {
    // As the trainer loads it: from beside the program, when a class first needs the server.
    Netzladung ladung = klassennetz_laden(modulorte(testhilfe::programmordner_des_builds(), klassennetzbibliothek));
    ASSERT_TRUE(ladung.netz) << ladung.fehler;
    const std::atomic<bool> nie{false};
    const Verbindungspruefung pruefung = ladung.netz->pruefen(pgserver().angaben("ben", "2b"), "kw-ben", nie);
    EXPECT_TRUE(pruefung.gelungen) << pruefung.text;
    EXPECT_EQ(pruefung.rolle, Klassenrolle::teilnehmer);
    Sendestapel stapel;
    stapel.antworten.push_back({neue_id(), "2b", neue_id(), "uebung", "Umsatzsteuer", "UST1.DAT", "2025-03-05T10:00:00",
                                1, "0123456789abcdef", "A", "A", 1, "2025-03-05T10:01:00"});
    ASSERT_TRUE(ladung.netz->senden(pgserver().angaben("ben", "2b"), "kw-ben", stapel));
    ASSERT_TRUE(ladung.netz->abwarten(std::chrono::seconds(60)));
    const auto ergebnis = ladung.netz->abholen();
    ASSERT_TRUE(ergebnis);
    EXPECT_FALSE(ergebnis->fehler) << ergebnis->fehler->what();
    EXPECT_EQ(ergebnis->angekommen, std::vector<std::string>{stapel.antworten[0].id});
    EXPECT_NE(ladung.netz->angaben_mangel({"password=x", "", "", "", "", "2b"}), "");

    const Netzladung keine = klassennetz_laden({"/nicht/da/liblexim-klasse.so"});
    EXPECT_FALSE(keine.netz);
    EXPECT_NE(keine.fehler.find("fehlt"), std::string::npos) << keine.fehler;
}

TEST(Klassenzugang, DieserRechnerOderEinAnderer) {
    struct Fall {
        Pqangaben angaben;
        bool lokal;
    };
    const std::vector<Fall> faelle = {
        {{}, true},
        {{{"host", "/run/postgresql"}}, true},
        {{{"host", "localhost"}}, true},
        {{{"host", "127.0.0.1,::1"}}, true},
        {{{"host", "schule.example"}}, false},
        {{{"host", "localhost,schule.example"}}, false},
        {{{"host", "192.0.2.7"}}, false},
        {{{"host", "localhost"}, {"hostaddr", "192.0.2.7"}}, false},
        {{{"host", "schule.example"}, {"hostaddr", "127.0.0.1"}}, false},
    };
    for (const Fall& fall : faelle) {
        std::string text;
        for (const auto& [s, w] : fall.angaben) text += s + "=" + w + " ";
        EXPECT_EQ(nur_dieser_rechner(fall.angaben), fall.lokal) << text;
    }
}

}  // namespace
}  // namespace lexim
