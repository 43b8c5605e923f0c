#include <gtest/gtest.h>

#include <string>

#include "pruefung/ergebnissatz.hpp"
#include "testhilfe/testdialoge.hpp"

namespace lexim {
namespace {

using namespace std::string_literals;

const Ergebniswerte beispiel{20, 31, 25, 2, "Umsatzsteuer I"};

std::string blanks(std::size_t n) { return std::string(n, ' '); }

TEST(Ergebnissatz, BeispielPruefungEins) {
    const Ergebnissatz satz = ergebnissatz_bilden(Pruefungsform::eins, "Kandidat", "05.03.97", beispiel);
    const std::string erwartet =
        "\0\0"s + "Kandidat" + blanks(4) + "05.03.97" + "Umsatzsteuer I" + blanks(16) + " 20" + " 31" + " 25" + " 2";
    ASSERT_EQ(erwartet.size(), 63u);
    EXPECT_EQ(satz.bytes(), erwartet);
}

TEST(Ergebnissatz, BeispielPruefungZwei) {
    const Ergebnissatz satz = ergebnissatz_bilden(Pruefungsform::zwei, "Kandidat", "05.03.97", beispiel);
    const std::string erwartet =
        "\0\0"s + "Kandidat" + blanks(4) + "05.03.97" + "Umsatzsteuer I" + blanks(16) + "20 " + "31 " + "25 " + "2 ";
    EXPECT_EQ(satz.bytes(), erwartet);
}

TEST(Ergebnissatz, ZahlenInBeidenFormen) {
    struct Fall {
        int zahl;
        std::size_t breite;
        const char* eins;  // field bytes written by test I
        const char* zwei;  // by test II
    };
    const Fall faelle[] = {
        {5, 3, " 5 ", "5  "}, {20, 3, " 20", "20 "}, {100, 3, "100", "100"}, {120, 3, "120", "120"},
        {0, 3, " 0 ", "0  "}, {3, 2, " 3", "3 "},    {6, 2, " 6", "6 "},
    };
    for (const Fall& f : faelle) {
        for (Pruefungsform form : {Pruefungsform::eins, Pruefungsform::zwei}) {
            Ergebnissatz satz;
            if (f.breite == 3) {
                satz.fragen = zahlfeld(f.zahl, 3, form);
            } else {
                satz.note = zahlfeld(f.zahl, 2, form);
            }
            const std::string feld = f.breite == 3 ? satz.bytes().substr(52, 3) : satz.bytes().substr(61, 2);
            EXPECT_EQ(feld, form == Pruefungsform::eins ? f.eins : f.zwei) << f.zahl;
        }
    }
}

TEST(Ergebnissatz, NummerSechzehnBitLittleEndian) {
    Ergebnissatz satz;
    satz.nummer = 20;
    EXPECT_EQ(satz.bytes().substr(0, 2), "\x14\0"s);
    satz.nummer = 300;
    EXPECT_EQ(satz.bytes().substr(0, 2), "\x2C\x01"s);
    EXPECT_EQ(Ergebnissatz::aus_bytes(satz.bytes()).nummer, 300);
    satz.nummer = -2;
    EXPECT_EQ(satz.bytes().substr(0, 2), "\xFE\xFF"s);
    EXPECT_EQ(Ergebnissatz::aus_bytes(satz.bytes()).nummer, -2);
}

TEST(Ergebnissatz, TextfelderAufBreiteGeschnitten) {
    Ergebnissatz satz;
    satz.name = "Maximilianekus";  // 14 characters
    satz.thema = std::string(35, 'T');
    satz.datum = "05.03.1997";
    const std::string bytes = satz.bytes();
    ASSERT_EQ(bytes.size(), 63u);
    EXPECT_EQ(bytes.substr(2, 12), "Maximilianek");
    EXPECT_EQ(bytes.substr(14, 8), "05.03.19");
    EXPECT_EQ(bytes.substr(22, 30), std::string(30, 'T'));
    EXPECT_EQ(bytes.substr(52), blanks(11));
}

TEST(Ergebnissatz, NameFuenfzehnZeichenAufZwoelf) {
    const Ergebnissatz satz = ergebnissatz_bilden(Pruefungsform::eins, "Friedrich Ernst", "05.03.97", beispiel);
    EXPECT_EQ(satz.bytes().substr(2, 12), "Friedrich Er");
}

TEST(Ergebnissatz, NamenInCodepage1252) {
    Ergebnissatz satz;
    satz.name = "Müller-Lüdenscheidt";  // cut counts characters, not UTF-8 bytes
    EXPECT_EQ(satz.bytes().substr(2, 12),
              "M\xFCller-L\xFC"
              "den");
    satz.name = "Łukasz €";
    EXPECT_EQ(satz.bytes().substr(2, 12), "?ukasz \x80" + blanks(4));
    satz.name = "王芳";
    EXPECT_EQ(satz.bytes().substr(2, 12), "??" + blanks(10));
    satz.name = "  Anna";  // leading blanks are kept
    EXPECT_EQ(satz.bytes().substr(2, 12), "  Anna" + blanks(6));
}

TEST(Ergebnissatz, LeserTrimmenJedesFeld) {
    const std::string bytes =
        "\x03\0"s + "  J\xFCrgen    " + "05.03.97" + "Buchf\xFChrung I" + blanks(17) + " 20" + "31 " + " 5 " + "2 ";
    ASSERT_EQ(bytes.size(), 63u);
    const Ergebnissatz satz = Ergebnissatz::aus_bytes(bytes);
    EXPECT_EQ(satz.nummer, 3);
    EXPECT_EQ(satz.name, "  Jürgen    ");
    const auto werte = satz.werte();
    EXPECT_EQ(werte[0], "Jürgen");
    EXPECT_EQ(werte[1], "05.03.97");
    EXPECT_EQ(werte[2], "Buchführung I");
    EXPECT_EQ(werte[3], "20");
    EXPECT_EQ(werte[4], "31");
    EXPECT_EQ(werte[5], "5");
    EXPECT_EQ(werte[6], "2");
}

TEST(Ergebnissatz, DatumZweistellig) {
    EXPECT_EQ(datum_text(testhilfe::TestKalender().heute()), "05.03.97");
    EXPECT_EQ(datum_text({31, 12, 2000}), "31.12.00");
    EXPECT_EQ(datum_text({1, 1, 2005}), "01.01.05");
    EXPECT_EQ(datum_text({9, 10, 1999}), "09.10.99");
}

}  // namespace
}  // namespace lexim
