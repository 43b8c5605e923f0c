#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "pruefung/ergebnisliste.hpp"
#include "testhilfe/tempordner.hpp"

namespace lexim {
namespace {

using testhilfe::datei_lesen;
using testhilfe::datei_schreiben;
using testhilfe::existiert;

std::string kandidat(int i) {
    char name[16];
    std::snprintf(name, sizeof name, "Kandidat%02d", i);
    return name;
}

Ergebnissatz ergebnis(const std::string& name) {
    return ergebnissatz_bilden(Pruefungsform::eins, name, "05.03.97", {20, 31, 25, 2, "Umsatzsteuer I"});
}

// A list of `n` records as an earlier run wrote it, numbered 0 to n - 1.
std::string liste_aus(int n) {
    std::string bytes;
    for (int i = 1; i <= n; ++i) {
        Ergebnissatz satz = ergebnis(kandidat(i));
        satz.nummer = static_cast<std::int16_t>(i - 1);
        bytes += satz.bytes();
    }
    return bytes;
}

class Ergebnislistentest : public ::testing::Test {
protected:
    std::string liste() { return datei_lesen(ordner / "LISTE.DBF"); }
    // No scratch file of any name is left beside the list.
    void nur_die_liste_im_ordner() {
        for (const auto& eintrag : std::filesystem::directory_iterator(ordner.pfad())) {
            EXPECT_EQ(eintrag.path().filename(), "LISTE.DBF");
        }
    }

    testhilfe::TempOrdner ordner;
    Dateidienste dateien{ordner.pfad(), ordner / "keine-mounts"};
};

TEST_F(Ergebnislistentest, ErsteSpeicherungLegtDieListeAn) {
    ergebnis_anfuegen(dateien, ergebnis("Kandidat"));
    const std::string bytes = liste();
    ASSERT_EQ(bytes.size(), 63u);
    EXPECT_EQ(bytes.substr(0, 2), std::string("\0\0", 2));
    EXPECT_EQ(bytes, ergebnis("Kandidat").bytes());
    nur_die_liste_im_ordner();
}

TEST_F(Ergebnislistentest, NummerZaehltDieFruherenSaetze) {
    for (int i = 1; i <= 5; ++i) ergebnis_anfuegen(dateien, ergebnis(kandidat(i)));
    const auto saetze = ergebnisliste_lesen(dateien);
    ASSERT_EQ(saetze.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(saetze[i].nummer, i);
        EXPECT_EQ(saetze[i].werte()[0], kandidat(i + 1));
    }
}

TEST_F(Ergebnislistentest, EinundzwanzigsteSpeicherungSchneidetAufZwanzig) {
    for (int i = 1; i <= 20; ++i) ergebnis_anfuegen(dateien, ergebnis(kandidat(i)));
    ASSERT_EQ(liste().size(), 20u * 63);
    const std::string vorher = liste();

    ergebnis_anfuegen(dateien, ergebnis("Neuer"));
    const std::string nachher = liste();
    ASSERT_EQ(nachher.size(), 20u * 63);
    EXPECT_EQ(nachher.substr(0, 19 * 63), vorher.substr(63)) << "die übrigen behalten Reihenfolge und Nummer";
    const auto saetze = ergebnisliste_lesen(dateien);
    EXPECT_EQ(saetze.front().werte()[0], "Kandidat02");
    EXPECT_EQ(saetze.front().nummer, 1);
    EXPECT_EQ(saetze.back().werte()[0], "Neuer");
    EXPECT_EQ(saetze.back().nummer, 20);
    EXPECT_FALSE(existiert(ordner / "LISTE.NEU"));
    nur_die_liste_im_ordner();

    ergebnis_anfuegen(dateien, ergebnis("Noch einer"));
    EXPECT_EQ(ergebnisliste_lesen(dateien).front().werte()[0], "Kandidat03");
    EXPECT_EQ(ergebnisliste_lesen(dateien).back().nummer, 20);
}

TEST_F(Ergebnislistentest, UebriggebliebeneHilfsdateiWirdEntfernt) {
    datei_schreiben(ordner / "LISTE.DBF", liste_aus(20));
    datei_schreiben(ordner / "LISTE.NEU", std::string(25 * 63, 'x'));
    ergebnis_anfuegen(dateien, ergebnis("Neuer"));
    EXPECT_FALSE(existiert(ordner / "LISTE.NEU"));
    const auto saetze = ergebnisliste_lesen(dateien);
    ASSERT_EQ(saetze.size(), 20u);
    EXPECT_EQ(saetze.front().werte()[0], "Kandidat02");
    EXPECT_EQ(saetze.back().werte()[0], "Neuer");
}

TEST_F(Ergebnislistentest, GeschuetzteHilfsdateiVerhindertDasSpeichernNicht) {
    datei_schreiben(ordner / "LISTE.DBF", liste_aus(20));
    datei_schreiben(ordner / "LISTE.NEU", "alt");
    dateien.fehlerplan().schreibgeschuetzt = ordner / "LISTE.NEU";
    ergebnis_anfuegen(dateien, ergebnis("Neuer"));
    EXPECT_EQ(ergebnisliste_lesen(dateien).back().werte()[0], "Neuer");
    EXPECT_EQ(datei_lesen(ordner / "LISTE.NEU"), "alt");
}

TEST_F(Ergebnislistentest, LangeFremdeListeBehaeltDieLetztenZwanzig) {
    datei_schreiben(ordner / "LISTE.DBF", liste_aus(25));
    ergebnis_anfuegen(dateien, ergebnis("Neuer"));
    const auto saetze = ergebnisliste_lesen(dateien);
    ASSERT_EQ(saetze.size(), 20u);
    EXPECT_EQ(saetze.front().werte()[0], "Kandidat07");
    EXPECT_EQ(saetze[18].werte()[0], "Kandidat25");
    EXPECT_EQ(saetze.back().werte()[0], "Neuer");
    EXPECT_EQ(saetze.back().nummer, 25);
}

TEST_F(Ergebnislistentest, UnvollstaendigerRestWirdUeberschrieben) {
    const std::string zwei = liste_aus(2);
    datei_schreiben(ordner / "LISTE.DBF", zwei + "Rest eines Satzes");
    EXPECT_EQ(ergebnisliste_lesen(dateien).size(), 2u);
    ergebnis_anfuegen(dateien, ergebnis("Neuer"));
    const std::string bytes = liste();
    ASSERT_EQ(bytes.size(), 3u * 63);
    EXPECT_EQ(bytes.substr(0, 126), zwei);
    EXPECT_EQ(ergebnisliste_lesen(dateien).back().nummer, 2);
}

TEST_F(Ergebnislistentest, FremdeBytesBleibenUnveraendert) {
    // Bytes that code page 1252 leaves undefined survive a rewrite of the list.
    std::string alt = liste_aus(1);
    alt[5] = '\x81';
    alt[30] = '\x9D';
    datei_schreiben(ordner / "LISTE.DBF", alt);
    ergebnis_anfuegen(dateien, ergebnis("Neuer"));
    EXPECT_EQ(liste().substr(0, 63), alt);
}

class Speicherfehler : public Ergebnislistentest {
protected:
    void SetUp() override {
        datei_schreiben(ordner / "LISTE.DBF", liste_aus(20));
        vorher = liste();
    }
    void bleibt_wie_es_war(int nummer) {
        try {
            ergebnis_anfuegen(dateien, ergebnis("Neuer"));
            FAIL() << "Fehler nicht gemeldet";
        } catch (const Dateifehler& f) {
            EXPECT_EQ(f.nummer(), nummer);
            EXPECT_EQ(f.name(), "LISTE.DBF");
        }
        dateien.fehlerplan() = {};
        EXPECT_EQ(liste(), vorher);
        nur_die_liste_im_ordner();
    }
    std::string vorher;
};

TEST_F(Speicherfehler, SchreibenDerNeuenListeScheitert) {
    dateien.fehlerplan().schreibfehler_nach = 0;
    bleibt_wie_es_war(61);
}

TEST_F(Speicherfehler, NeueListeGeschriebenUmbenennenScheitert) {
    dateien.fehlerplan().schreibfehler_nach = 1;
    dateien.fehlerplan().schreibfehler_nummer = 57;
    bleibt_wie_es_war(57);
}

TEST_F(Speicherfehler, SchreibgeschuetzterProgrammordner) {
    dateien.fehlerplan().schreibgeschuetzt = ordner.pfad();
    bleibt_wie_es_war(70);
}

TEST_F(Speicherfehler, LesefehlerDerAltenListe) {
    dateien.fehlerplan().lesefehler_nach = 3;
    bleibt_wie_es_war(57);
}

TEST_F(Ergebnislistentest, LesenOhneDateiIstLeerUndSchreibtNichts) {
    dateien.fehlerplan().schreibgeschuetzt = ordner.pfad();
    EXPECT_TRUE(ergebnisliste_lesen(dateien).empty());
    EXPECT_FALSE(existiert(ordner / "LISTE.DBF"));
    datei_schreiben(ordner / "LISTE.DBF", liste_aus(3));
    EXPECT_EQ(ergebnisliste_lesen(dateien).size(), 3u);
}

}  // namespace
}  // namespace lexim
