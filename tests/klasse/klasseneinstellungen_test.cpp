// Where the class is, as settings: kept without a password, rolled out by the program folder's file, and the
// status line the main window shows.

#include <gtest/gtest.h>

#include "dienste/klassenanschluss.hpp"
#include "klasse/klasseneinstellungen.hpp"
#include "testhilfe/tempordner.hpp"

namespace lexim {
namespace {

using testhilfe::datei_lesen;
using testhilfe::datei_schreiben;

TEST(Klasseneinstellungen, GespeichertUndWiedergelesen) {
    testhilfe::TempOrdner ordner;
    Dateidienste dateien(ordner.pfad(), ordner / "keine-mounts");
    Klassenangaben angaben{"schule", "db.schule.example", "5433", "lexim", "anna", "2b"};
    {
        Einstellungen e(dateien);
        klassenangaben_schreiben(e, angaben);
    }
    EXPECT_EQ(klassenangaben_lesen(Einstellungen(dateien)), angaben);
    EXPECT_EQ(datei_lesen(ordner / "einstellungen.ini"),
              "klasse=2b\nklasse_benutzer=anna\nklasse_datenbank=lexim\nklasse_port=5433\nklasse_server=db.schule.example\n"
              "klasse_verbindung=schule\n");
    angaben = {"", "", "", "", "", ""};
    Einstellungen e(dateien);
    klassenangaben_schreiben(e, angaben);
    EXPECT_EQ(datei_lesen(ordner / "einstellungen.ini"), "") << "leere Felder stehen nicht in der Datei";
}

TEST(Klasseneinstellungen, DerProgrammordnerGibtVorgabenDieDerNutzerUeberschreibt) {
    testhilfe::TempOrdner programm;
    testhilfe::TempOrdner daten;
    datei_schreiben(programm / "einstellungen.ini", "klasse=2b\nklasse_verbindung=schule\nhoher_kontrast=ja\n");
    Dateidienste dateien(Trainerordner{programm.pfad(), daten.pfad()}, programm / "keine-mounts");
    EXPECT_EQ(klassenangaben_lesen(Einstellungen(dateien)).verbindung, "schule") << "ohne eigene Datei";

    datei_schreiben(daten / "einstellungen.ini", "klasse_benutzer=anna\nhoher_kontrast=nein\n");
    Einstellungen e(dateien);
    const Klassenangaben angaben = klassenangaben_lesen(e);
    EXPECT_EQ(angaben.klasse, "2b");
    EXPECT_EQ(angaben.verbindung, "schule");
    EXPECT_EQ(angaben.benutzer, "anna");
    EXPECT_FALSE(e.hoher_kontrast()) << "die eigene Zeile gilt";

    e.setzen({{"klasse_port", "5433"}});
    EXPECT_EQ(datei_lesen(daten / "einstellungen.ini"), "hoher_kontrast=nein\nklasse_benutzer=anna\nklasse_port=5433\n")
        << "nur die eigenen Zeilen, die Vorgaben bleiben beim Programm";
}

TEST(Klasseneinstellungen, EinZeilenumbruchImWertBleibtInSeinerZeile) {
    testhilfe::TempOrdner ordner;
    Dateidienste dateien(ordner.pfad(), ordner / "keine-mounts");
    Einstellungen e(dateien);
    e.setzen({{"klasse", "2b\nhoher_kontrast=ja"}});
    EXPECT_FALSE(Einstellungen(dateien).hoher_kontrast());
    EXPECT_EQ(Einstellungen(dateien).wert("klasse"), "2b hoher_kontrast=ja");
}

TEST(Klassenstatus, DieZeileDesHauptfensters) {
    using Lage = Klassenstand::Lage;
    struct Fall {
        Lage lage;
        long long wartend, abgewiesen;
        Klassenrolle rolle;
        std::string zeile;
    };
    const std::vector<Fall> faelle = {
        {Lage::aus, 5, 0, Klassenrolle::unbekannt, ""},
        {Lage::nicht_enthalten, 5, 0, Klassenrolle::unbekannt, ""},
        {Lage::nicht_verbunden, 37, 0, Klassenrolle::unbekannt, "Klasse: nicht verbunden, 37 Antworten warten"},
        {Lage::nicht_verbunden, 1, 0, Klassenrolle::unbekannt, "Klasse: nicht verbunden, 1 Antwort wartet"},
        {Lage::verbunden, 0, 0, Klassenrolle::teilnehmer, "Klasse: verbunden, alle Antworten gesendet"},
        {Lage::verbunden, 3, 2, Klassenrolle::teilnehmer,
         "Klasse: verbunden, 3 Antworten warten, 2 Antworten abgewiesen"},
        {Lage::verbunden, 0, 0, Klassenrolle::lehrer, "Klasse: verbunden (Lehreranmeldung), alle Antworten gesendet"},
        {Lage::sendet, 12, 0, Klassenrolle::unbekannt, "Klasse: verbindet, 12 Antworten warten"},
        {Lage::wartet, 0, 0, Klassenrolle::unbekannt, "Klasse: noch nicht verbunden"},
        {Lage::kennwort_fehlt, 2, 0, Klassenrolle::unbekannt, "Klasse: Kennwort fehlt (Extras, Klasse…), 2 Antworten warten"},
        {Lage::abgewiesen, 0, 1, Klassenrolle::unbekannt, "Klasse: abgewiesen (Extras, Klasse…), 1 Antwort abgewiesen"},
    };
    for (const Fall& fall : faelle) {
        Klassenstand stand;
        stand.lage = fall.lage;
        stand.wartend = fall.wartend;
        stand.abgewiesen = fall.abgewiesen;
        stand.rolle = fall.rolle;
        stand.klasse = "2b";
        EXPECT_EQ(statuszeile(stand), fall.zeile);
    }
}

}  // namespace
}  // namespace lexim
