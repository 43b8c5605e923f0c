#include <gtest/gtest.h>

#include <vector>

#include "text/text.hpp"

namespace lexim {
namespace {

TEST(Codeseite1252, UmlauteZeichenUndAnfuehrungenHinUndZurueck) {
    for (const std::string text : {"Übung §", "€", "„Zitat“", "Größe – Maß"}) {
        EXPECT_EQ(cp1252_nach_utf8(utf8_nach_cp1252(text)), text);
    }
    EXPECT_EQ(utf8_nach_cp1252("Übung §"),
              "\xDC"
              "bung \xA7");
    EXPECT_EQ(utf8_nach_cp1252("€"), "\x80");
    EXPECT_EQ(utf8_nach_cp1252("„"), "\x84");
}

TEST(Codeseite1252, NichtDarstellbaresWirdFragezeichen) {
    EXPECT_EQ(utf8_nach_cp1252("a≥b→c"), "a?b?c");
    EXPECT_EQ(utf8_nach_cp1252("x\xC3"), "x?");  // cut-off sequence
    EXPECT_EQ(utf8_nach_cp1252("\xFFy"), "?y");  // no UTF-8 at all
}

TEST(Codeseite1252, UndefinierteBytesWerdenErsatzzeichen) {
    for (const char byte : {'\x81', '\x8D', '\x8F', '\x90', '\x9D'}) {
        EXPECT_EQ(cp1252_nach_utf8(std::string(1, byte)), "\xEF\xBF\xBD");
    }
}

TEST(Zeichen, ZaehlenUndAbschneidenNachZeichen) {
    EXPECT_EQ(zeichenzahl("Übung"), 5u);
    EXPECT_EQ(zeichen_links("Übungsaufgabe", 3), "Übu");
    EXPECT_EQ(zeichen_links("ab", 5), "ab");
}

TEST(Steuerzeichen, WerdenErsatzzeichenDerRestBleibt) {
    const std::string ersatz = "\xEF\xBF\xBD";
    struct Fall {
        std::string text;
        std::string sicher;
    };
    const std::vector<Fall> faelle = {
        {"Umsatzsteuer § 1 – „Lieferung“ €", "Umsatzsteuer § 1 – „Lieferung“ €"},
        {"\x1B]0;Titel\x07", ersatz + "]0;Titel" + ersatz},                       // OSC: title change
        {"\x1B]52;c;ZWNobw==\x1B\\", ersatz + "]52;c;ZWNobw==" + ersatz + "\\"},  // OSC 52: clipboard
        {"A\tB\r\nC\x7F", "A" + ersatz + "B" + ersatz + ersatz + "C" + ersatz},
        {"\xC2\x9B"
         "31m",
         ersatz + "31m"},  // C1 CSI as UTF-8
        {"\x9B"
         "31m",
         ersatz + "31m"},      // a lone byte that is no UTF-8
        {"\xC0\x9B", ersatz},  // ESC hidden in an overlong sequence
    };
    for (const auto& fall : faelle) EXPECT_EQ(ohne_steuerzeichen(fall.text), fall.sicher) << fall.text;
}

TEST(Zitat, LangeAntwortWirdGekuerzt) {
    EXPECT_EQ(zitat_kuerzen("25"), "25");
    EXPECT_EQ(zitat_kuerzen(std::string(40, '9')), std::string(40, '9'));
    EXPECT_EQ(zitat_kuerzen(std::string(10000, '9')), std::string(40, '9') + "…");
    std::string umlaute;
    for (int i = 0; i < 41; ++i) umlaute += "ä";
    EXPECT_EQ(zeichenzahl(zitat_kuerzen(umlaute)), 41u) << "40 Zeichen und die Auslassung, nicht 40 Bytes";
}

TEST(Trimmen, NurLeerzeichenAnBeidenEnden) {
    EXPECT_EQ(trimmen("  AC   "), "AC");
    EXPECT_EQ(trimmen("     "), "");
    EXPECT_EQ(trimmen("\tA "), "\tA");
    EXPECT_EQ(trimmen(" a b "), "a b");
}

TEST(Zahltext, EinLeerzeichenStattVorzeichen) {
    EXPECT_EQ("Frage " + zahl_text(7), "Frage  7");
    EXPECT_EQ(zahl_text(0), " 0");
    EXPECT_EQ(zahl_text(-5), "-5");
}

TEST(Zahlenwert, ZahlAmAnfangDesTextes) {
    struct Fall {
        const char* text;
        double wert;
    };
    for (const Fall fall :
         {Fall{"30 Sekunden", 30}, Fall{"  12x", 12}, Fall{"2,5", 2}, Fall{"abc", 0}, Fall{"-5", -5}, Fall{"2.5", 2.5},
          Fall{"", 0}, Fall{" +7", 7}, Fall{".5", 0.5}, Fall{"-", 0}, Fall{"99999", 99999}}) {
        EXPECT_DOUBLE_EQ(zahlenwert(fall.text), fall.wert) << fall.text;
    }
}

TEST(Runden, HalbeZurGeradenNachbarzahl) {
    EXPECT_EQ(runden_gerade(2.5), 2);
    EXPECT_EQ(runden_gerade(3.5), 4);
    EXPECT_EQ(runden_gerade(0.5), 0);
    EXPECT_EQ(runden_gerade(-2.5), -2);
    EXPECT_EQ(runden_gerade(2.6), 3);
}

TEST(Int16, AusserhalbDesBereichsAmRandGehalten) {
    EXPECT_EQ(als_int16(32767), 32767);
    EXPECT_EQ(als_int16(99999), 32767);
    EXPECT_EQ(als_int16(-99999), -32768);
    EXPECT_EQ(als_int16(20.5), 20);
}

TEST(Grossbuchstaben, BuchstabenUndUmlaute) {
    EXPECT_EQ(grossbuchstaben("d"), "D");
    EXPECT_EQ(grossbuchstaben("kvt/ust1.dat"), "KVT/UST1.DAT");
    EXPECT_EQ(grossbuchstaben("üben"), "ÜBEN");
}

}  // namespace
}  // namespace lexim

namespace lexim {
namespace {

TEST(Steuerzeichen, AusCodepage1252InEinemGangWieInZweien) {
    std::string alle;
    for (int b = 0; b < 256; ++b) alle += static_cast<char>(b);
    EXPECT_EQ(cp1252_ohne_steuerzeichen(alle), ohne_steuerzeichen(cp1252_nach_utf8(alle)));
    EXPECT_EQ(cp1252_ohne_steuerzeichen("\x84Stra\xDF"
                                        "e\x93 \x80"),
              "„Straße“ €");
}

// The conversion steps over plain ASCII sixteen bytes at a time: a byte of every kind at every place of such a
// step, alone and with a neighbour, comes out as in two passes.
TEST(Steuerzeichen, JedeStelleInDenSechzehnerschritten) {
    for (const char fremd : {'\x00', '\x1F', '\x7F', '\x80', '\x81', '\x9B', '\xE4', '\xFF', ' ', '~'}) {
        for (std::size_t stelle = 0; stelle < 48; ++stelle) {
            for (const std::size_t breite : {1u, 2u, 17u}) {
                std::string text(48, 'a');
                text.replace(stelle, std::min(breite, 48 - stelle), std::min(breite, 48 - stelle), fremd);
                for (const std::size_t laenge : {stelle + 1, std::size_t{48}}) {
                    const std::string teil = text.substr(0, laenge);
                    ASSERT_EQ(cp1252_ohne_steuerzeichen(teil), ohne_steuerzeichen(cp1252_nach_utf8(teil)))
                        << "Byte " << static_cast<int>(static_cast<unsigned char>(fremd)) << " an Stelle " << stelle
                        << ", " << breite << " breit, Länge " << laenge;
                }
            }
        }
    }
}

}  // namespace
}  // namespace lexim
