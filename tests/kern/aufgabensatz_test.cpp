#include <gtest/gtest.h>

#include "kern/aufgabensatz.hpp"
#include "dateien/satzdatei.hpp"
#include "testhilfe/fragenbau.hpp"
#include "testhilfe/tempordner.hpp"

namespace lexim {
namespace {

using testhilfe::TempOrdner;

TEST(Aufgabensatz, FelderLiegenAnIhrenStellen) {
    struct Fall {
        Aufgabensatz::Feld feld;
        std::size_t anfang;
        std::size_t breite;
    };
    const Fall faelle[] = {
        {Aufgabensatz::zusatz1, 0, 5},       {Aufgabensatz::hilfenr, 5, 5},       {Aufgabensatz::ohnehinweis, 10, 5},
        {Aufgabensatz::richtig, 15, 5},      {Aufgabensatz::zusatz2, 20, 5},      {Aufgabensatz::zusatz3, 25, 5},
        {Aufgabensatz::fragetext, 30, 700},  {Aufgabensatz::antworta, 730, 500},  {Aufgabensatz::antwortb, 1230, 500},
        {Aufgabensatz::antwortc, 1730, 500}, {Aufgabensatz::antwortd, 2230, 500}, {Aufgabensatz::antworte, 2730, 500},
        {Aufgabensatz::antwortf, 3230, 500}, {Aufgabensatz::status, 3730, 5}};
    for (const Fall& fall : faelle) {
        Aufgabensatz satz;
        satz.setzen(fall.feld, std::string(fall.breite, 'x'));
        const std::string erwartet = std::string(fall.anfang, ' ') + std::string(fall.breite, 'x') +
                                     std::string(Aufgabensatz::laenge - fall.anfang - fall.breite, ' ');
        EXPECT_EQ(satz.bytes(), erwartet) << feldname(fall.feld);
    }
}

TEST(Aufgabensatz, LeererSatzIst3735Leerzeichen) { EXPECT_EQ(Aufgabensatz().bytes(), std::string(3735, ' ')); }

TEST(Aufgabensatz, ZuLangeWerteWerdenGekuerztKurzeAufgefuellt) {
    Aufgabensatz satz;
    std::string frage;
    for (int i = 0; i < 750; ++i) frage += static_cast<char>('a' + i % 26);
    satz.setzen(Aufgabensatz::fragetext, frage);
    satz.setzen(Aufgabensatz::antwortb, "abc");
    EXPECT_EQ(satz.bytes().substr(30, 700), frage.substr(0, 700));
    EXPECT_EQ(satz.feld(Aufgabensatz::fragetext), frage.substr(0, 700));
    EXPECT_EQ(satz.bytes().substr(1230, 500), "abc" + std::string(497, ' '));
    EXPECT_EQ(satz.bytes().size(), 3735u);
    EXPECT_EQ(satz.bytes().substr(730, 500), std::string(500, ' ')) << "Nachbarfeld unberührt";
}

TEST(Aufgabensatz, Codepage1252) {
    Aufgabensatz satz;
    satz.setzen(Aufgabensatz::fragetext, "Größe €");
    EXPECT_EQ(satz.bytes().substr(30, 7),
              "Gr\xF6\xDF"
              "e \x80");
    EXPECT_EQ(satz.feld(Aufgabensatz::fragetext), "Größe €");
    // A 1252 character is one byte of the field: 700 umlauts fill it exactly.
    std::string umlaute;
    for (int i = 0; i < 710; ++i) umlaute += "ä";
    satz.setzen(Aufgabensatz::fragetext, umlaute);
    EXPECT_EQ(satz.bytes().substr(30, 700), std::string(700, '\xE4'));
    // What 1252 cannot hold is written as "?".
    satz.setzen(Aufgabensatz::antworta, "Łódź");
    EXPECT_EQ(satz.feld(Aufgabensatz::antworta), "?ód?");
}

TEST(Aufgabensatz, UndefinierteBytesWerdenLesbarUndBleibenImSatz) {
    std::string bytes(3735, ' ');
    bytes.replace(30, 5, "a\x81\x8D\x90\x9D");
    const Aufgabensatz satz = Aufgabensatz::aus_bytes(bytes);
    EXPECT_EQ(satz.feld(Aufgabensatz::fragetext), "a\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_EQ(satz.bytes(), bytes);

    Aufgabensatz roh;
    roh.setzen_roh(Aufgabensatz::antworta, std::string("\x81\0z", 3));
    EXPECT_EQ(roh.bytes().substr(730, 4), std::string("\x81\0z ", 4));
}

TEST(Aufgabensatz, FelderWerdenBeidseitigGetrimmtGelesen) {
    Aufgabensatz satz;
    satz.setzen(Aufgabensatz::richtig, "AC");
    EXPECT_EQ(satz.bytes().substr(15, 5), "AC   ");
    EXPECT_EQ(satz.feld(Aufgabensatz::richtig).size(), 2u) << "A und C: zwei richtige Antworten";

    std::string bytes(3735, ' ');
    bytes.replace(730, 12, "  Antwort A ");
    bytes.replace(1230, 3, "\t x");
    const Aufgabensatz gelesen = Aufgabensatz::aus_bytes(bytes);
    EXPECT_EQ(gelesen.antwort(0), "Antwort A");
    EXPECT_EQ(gelesen.antwort(1), "\t x") << "nur Leerzeichen werden entfernt";
    EXPECT_EQ(gelesen.antwort(2), "") << "leer: die Frage hat keine Antwort C";
}

TEST(Aufgabensatz, KurzeBytesWerdenAufgefuellt) {
    EXPECT_EQ(Aufgabensatz::aus_bytes("12345").bytes(), "12345" + std::string(3730, ' '));
    EXPECT_EQ(Aufgabensatz::aus_bytes(std::string(4000, 'x')).bytes(), std::string(3735, 'x'));
}

class Katalogdatei : public ::testing::Test {
protected:
    TempOrdner ordner;
    Dateidienste dateien{ordner.pfad(), ordner / "keine-mounts"};
};

TEST_F(Katalogdatei, SatzNLiegtBeiNMinusEinsMal3735) {
    testhilfe::katalog_schreiben(ordner / "UST1.DAT", testhilfe::nummerierte_fragen(9));
    const std::string roh = testhilfe::datei_lesen(ordner / "UST1.DAT");
    Satzdatei datei(dateien, "UST1.DAT", Aufgabensatz::laenge);
    for (std::size_t n : {1u, 2u, 7u, 9u}) {
        const std::string satz = datei.lesen(n);
        EXPECT_EQ(satz, roh.substr((n - 1) * 3735, 3735));
        EXPECT_EQ(Aufgabensatz::aus_bytes(satz).feld(Aufgabensatz::fragetext), "Frage " + std::to_string(n));
    }
}

TEST_F(Katalogdatei, SatzanzahlLaesstDenRestWeg) {
    struct Fall {
        std::size_t bytes;
        std::size_t saetze;
    };
    for (const Fall fall :
         {Fall{0, 0}, Fall{3734, 0}, Fall{3735, 1}, Fall{12 * 3735 + 100, 12}, Fall{2 * 3735 + 3734, 2}}) {
        testhilfe::datei_schreiben(ordner / "K.DAT", std::string(fall.bytes, 'x'));
        EXPECT_EQ(satzanzahl(dateien, "K.DAT", Aufgabensatz::laenge), fall.saetze) << fall.bytes;
        Satzdatei datei(dateien, "K.DAT", Aufgabensatz::laenge);
        EXPECT_EQ(datei.anzahl(), fall.saetze) << fall.bytes;
    }
}

TEST_F(Katalogdatei, AbgeschnittenerSatzWirdNichtGelesen) {
    testhilfe::katalog_schreiben(ordner / "K.DAT", testhilfe::nummerierte_fragen(2), std::string(1000, 'z'));
    Satzdatei datei(dateien, "K.DAT", Aufgabensatz::laenge);
    EXPECT_EQ(datei.anzahl(), 2u);
    EXPECT_NO_THROW(datei.lesen(2));
    try {
        datei.lesen(3);
        ADD_FAILURE() << "Satz 3 gibt es nicht";
    } catch (const Dateifehler& fehler) {
        EXPECT_EQ(fehler.nummer(), fehlernummer::hinter_dateiende);
    }
}

}  // namespace
}  // namespace lexim

namespace lexim {
namespace {

TEST(Aufgabensatz, RohesFeldIstGetrimmtOhneUmwandlung) {
    Aufgabensatz satz;
    satz.setzen_roh(Aufgabensatz::fragetext, "  Was gilt f\xFCr " + std::string(600, 'x') + "?  ");
    satz.setzen_roh(Aufgabensatz::antworta, std::string(499, ' ') + "z");  // the last byte of the field
    satz.setzen_roh(Aufgabensatz::richtig, "AB");
    EXPECT_EQ(Aufgabensatz::roh_feld(satz.bytes(), Aufgabensatz::fragetext),
              "Was gilt f\xFCr " + std::string(600, 'x') + "?");
    EXPECT_EQ(Aufgabensatz::roh_feld(satz.bytes(), Aufgabensatz::antworta), "z");
    EXPECT_EQ(Aufgabensatz::roh_feld(satz.bytes(), Aufgabensatz::antwortb), "");
    EXPECT_EQ(Aufgabensatz::roh_feld(satz.bytes(), Aufgabensatz::richtig), "AB");
    EXPECT_EQ(satz.feld(Aufgabensatz::fragetext), "Was gilt für " + std::string(600, 'x') + "?");
    EXPECT_EQ(Aufgabensatz::roh_feld("zu kurz", Aufgabensatz::antwortf), "");
}

// The blank padding is skipped sixteen bytes at a time from the end: the last byte that is no blank, at every
// place of the field, ends the trimmed field.
TEST(Aufgabensatz, RohesFeldEndetAmLetztenZeichenJederStelle) {
    const std::size_t breite = Aufgabensatz::lagen[Aufgabensatz::antworta].breite;
    for (std::size_t stelle = 0; stelle < breite; ++stelle) {
        Aufgabensatz satz;
        satz.setzen_roh(Aufgabensatz::antwortb, std::string(breite, 'b'));  // the neighbour counts for nothing
        std::string feld(stelle + 1, ' ');
        feld.front() = 'a';
        feld.back() = '\xE4';
        satz.setzen_roh(Aufgabensatz::antworta, feld);
        const std::string erwartet = stelle == 0 ? "\xE4" : feld;
        ASSERT_EQ(Aufgabensatz::roh_feld(satz.bytes(), Aufgabensatz::antworta), erwartet) << "Stelle " << stelle;
    }
}

}  // namespace
}  // namespace lexim
