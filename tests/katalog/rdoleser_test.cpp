#include <gtest/gtest.h>

#include <random>

#include "katalog/rdoleser.hpp"
#include "testhilfe/fragenbau.hpp"
#include "testhilfe/tempordner.hpp"

namespace lexim {
namespace {

struct Gelesen {
    std::vector<Aufgabensatz> fragen;
    std::vector<std::size_t> zeilen;
    std::vector<Rdohinweis> hinweise;
    std::optional<Rdofehler> fehler;
};

Gelesen lesen(std::string_view text) {
    Gelesen ergebnis;
    Rdoleser leser(text);
    Aufgabensatz satz;
    while (leser.naechste_frage(satz)) {
        ergebnis.fragen.push_back(satz);
        ergebnis.zeilen.push_back(leser.zeile());
        ergebnis.hinweise.insert(ergebnis.hinweise.end(), leser.hinweise().begin(), leser.hinweise().end());
    }
    ergebnis.fehler = leser.fehler();
    return ergebnis;
}

// One line of 14 quoted values.
std::string zeile(const std::string& hilfenr, const std::string& richtig, const std::string& frage,
                  const std::string& a = "eins", const std::string& b = "zwei", const std::string& c = "drei",
                  const std::string& wert14 = "") {
    return "\"z1\",\"" + hilfenr + "\",\"\",\"" + richtig + "\",\"z2\",\"z3\",\"" + frage + "\",\"" + a + "\",\"" + b +
           "\",\"" + c + "\",\"\",\"\",\"\",\"" + wert14 + "\"\r\n";
}

TEST(Rdoleser, VierzehnWerteFuellenDieFelder) {
    const auto g = lesen(zeile("100", "BC", "Was gilt?", "a", "b", "c", "Z"));
    ASSERT_EQ(g.fragen.size(), 1u);
    ASSERT_FALSE(g.fehler);
    const Aufgabensatz& s = g.fragen[0];
    EXPECT_EQ(s.feld(Aufgabensatz::zusatz1), "z1");
    EXPECT_EQ(s.feld(Aufgabensatz::hilfenr), "100");
    EXPECT_EQ(s.feld(Aufgabensatz::ohnehinweis), "");
    EXPECT_EQ(s.feld(Aufgabensatz::richtig), "BC");
    EXPECT_EQ(s.feld(Aufgabensatz::zusatz2), "z2");
    EXPECT_EQ(s.feld(Aufgabensatz::zusatz3), "z3");
    EXPECT_EQ(s.feld(Aufgabensatz::fragetext), "Was gilt?");
    EXPECT_EQ(s.antwort(0), "a");
    EXPECT_EQ(s.antwort(2), "c");
    EXPECT_EQ(s.antwort(3), "");
    EXPECT_EQ(s.bytes().substr(3730), "     ") << "der 14. Wert wird verworfen, status bleibt leer";
    EXPECT_EQ(s.bytes().size(), 3735u);
}

TEST(Rdoleser, KommasInAnfuehrungszeichenBleibenEinWert) {
    const auto g = lesen(zeile("1", "A", "Ist 1,5 mehr als 1,25, oder nicht?", "ja, sicher", "nein,", ",,"));
    ASSERT_EQ(g.fragen.size(), 1u);
    EXPECT_EQ(g.fragen[0].feld(Aufgabensatz::fragetext), "Ist 1,5 mehr als 1,25, oder nicht?");
    EXPECT_EQ(g.fragen[0].antwort(0), "ja, sicher");
    EXPECT_EQ(g.fragen[0].antwort(1), "nein,");
    EXPECT_EQ(g.fragen[0].antwort(2), ",,");
}

TEST(Rdoleser, WerteOhneAnfuehrungszeichenUndFuehrendeLeerzeichen) {
    const auto g = lesen("a,   12, X ,  AC,,,   Frage ohne Zeichen,  x,\"y\" ,z,,,,w\n");
    ASSERT_EQ(g.fragen.size(), 1u);
    const Aufgabensatz& s = g.fragen[0];
    EXPECT_EQ(s.feld(Aufgabensatz::zusatz1), "a");
    EXPECT_EQ(s.feld(Aufgabensatz::hilfenr), "12");
    EXPECT_EQ(s.feld(Aufgabensatz::ohnehinweis), "X");
    EXPECT_EQ(s.feld(Aufgabensatz::richtig), "AC");
    EXPECT_EQ(s.bytes().substr(15, 5), "AC   ");
    EXPECT_EQ(s.feld(Aufgabensatz::fragetext), "Frage ohne Zeichen");
    EXPECT_EQ(s.antwort(0), "x");
    EXPECT_EQ(s.antwort(1), "y");
    EXPECT_EQ(s.antwort(2), "z");
    EXPECT_TRUE(g.hinweise.empty()) << "Leerzeichen nach dem Anführungszeichen sind unauffällig";

    const auto nachgestellt = lesen("a,b,c,d,e,f,\"Frage\"?!,x,y,z,,,,\n");
    ASSERT_EQ(nachgestellt.fragen.size(), 1u);
    EXPECT_EQ(nachgestellt.fragen[0].feld(Aufgabensatz::fragetext), "Frage");
    EXPECT_EQ(nachgestellt.fragen[0].antwort(0), "x");
    ASSERT_EQ(nachgestellt.hinweise.size(), 1u);
    EXPECT_EQ(nachgestellt.hinweise[0].text, "Zeile 1: Text nach dem schließenden Anführungszeichen wird übergangen.");
}

TEST(Rdoleser, FruehesZeilenendeSetztAufDerNaechstenZeileFort) {
    const std::string text =
        "\"\",\"7\",\"\",\"A\",\"\",\"\",\"Frage eins\"\r\n"
        "\"a\",\"b\",\"c\",\"\",\"\",\"\",\"\"\r\n" +
        zeile("8", "B", "Frage zwei");
    const auto g = lesen(text);
    ASSERT_FALSE(g.fehler) << g.fehler->text;
    ASSERT_EQ(g.fragen.size(), 2u);
    EXPECT_EQ(g.fragen[0].feld(Aufgabensatz::fragetext), "Frage eins");
    EXPECT_EQ(g.fragen[0].antwort(0), "a");
    EXPECT_EQ(g.fragen[0].antwort(2), "c");
    EXPECT_EQ(g.fragen[1].feld(Aufgabensatz::hilfenr), "8");
    EXPECT_EQ(g.zeilen, (std::vector<std::size_t>{1, 3}));
}

TEST(Rdoleser, CrLfUndLfSindGleich) {
    std::string mit_lf = zeile("1", "A", "eins") + zeile("2", "B", "zwei");
    std::string mit_crlf = mit_lf;
    std::erase(mit_lf, '\r');
    const auto a = lesen(mit_lf);
    const auto b = lesen(mit_crlf);
    ASSERT_EQ(a.fragen.size(), 2u);
    ASSERT_EQ(b.fragen.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) EXPECT_EQ(a.fragen[i].bytes(), b.fragen[i].bytes());
    EXPECT_EQ(a.fragen[1].feld(Aufgabensatz::fragetext), "zwei");
}

TEST(Rdoleser, LetzteZeileOhneZeilenendeUndLeereZeilenAmEnde) {
    std::string ohne = zeile("1", "A", "eins");
    ohne.resize(ohne.size() - 2);
    EXPECT_EQ(lesen(ohne).fragen.size(), 1u);
    const auto g = lesen("\r\n" + zeile("1", "A", "eins") + "\r\n\r\n" + zeile("2", "A", "zwei") + "  \r\n\n");
    EXPECT_FALSE(g.fehler);
    EXPECT_EQ(g.fragen.size(), 2u);
    EXPECT_EQ(g.zeilen, (std::vector<std::size_t>{2, 5}));
}

TEST(Rdoleser, LeereZeilenInnerhalbEinerFrageWerdenUebergangen) {
    // The values of one question on two lines with empty lines between: the line end separates two values.
    std::string text = zeile("1", "A", "eins");
    const std::size_t nach_frage = text.find(",\"eins\"") + 7;
    text.replace(nach_frage, 1, "\r\n\r\n\r\n");
    const auto g = lesen(text + zeile("2", "B", "zwei"));
    EXPECT_FALSE(g.fehler);
    ASSERT_EQ(g.fragen.size(), 2u);
    EXPECT_EQ(g.fragen[0].feld(Aufgabensatz::fragetext), "eins");
    EXPECT_EQ(g.fragen[0].feld(Aufgabensatz::antworta), "eins");
    EXPECT_EQ(g.fragen[1].feld(Aufgabensatz::fragetext), "zwei");
}

TEST(Rdoleser, LetzteFrageMitWenigerAlsVierzehnWertenIstEinFehler) {
    const std::string text = zeile("1", "A", "eins") + zeile("2", "B", "zwei") + "\"\",\"3\",\"\",\"C\",\"x\"\r\n";
    const auto g = lesen(text);
    EXPECT_EQ(g.fragen.size(), 2u) << "die Fragen davor sind gelesen";
    ASSERT_TRUE(g.fehler);
    EXPECT_EQ(g.fehler->zeile, 3u);
    EXPECT_EQ(g.fehler->text, "Zeile 3: Die Frage hat nur 5 der 14 Werte, die Datei endet vorher.");
}

TEST(Rdoleser, NichtGeschlossenesAnfuehrungszeichen) {
    // The quote of line 2 is not closed on its line; the quotes of line 3 must not close it.
    const std::string text =
        zeile("1", "A", "eins") + "\"\",\"2\",\"\",\"A\",\"\",\"\",\"Frage ohne Ende,\r\n" + zeile("3", "A", "drei");
    const auto g = lesen(text);
    EXPECT_EQ(g.fragen.size(), 1u);
    ASSERT_TRUE(g.fehler);
    EXPECT_EQ(g.fehler->zeile, 2u);
    EXPECT_EQ(g.fehler->text, "Zeile 2: Das Anführungszeichen wird in dieser Zeile nicht geschlossen.");

    const auto am_ende = lesen(zeile("1", "A", "eins") + "\"\",\"2\",\"");
    EXPECT_EQ(am_ende.fragen.size(), 1u);
    ASSERT_TRUE(am_ende.fehler);
    EXPECT_EQ(am_ende.fehler->zeile, 2u);
}

TEST(Rdoleser, ZuLangerWertWirdGekuerztUndGemeldet) {
    const std::string lang(750, 'q');
    const auto g = lesen(zeile("123456", "A", lang, std::string(600, 'a')));
    ASSERT_EQ(g.fragen.size(), 1u);
    EXPECT_EQ(g.fragen[0].feld(Aufgabensatz::fragetext), std::string(700, 'q'));
    EXPECT_EQ(g.fragen[0].feld(Aufgabensatz::hilfenr), "12345");
    EXPECT_EQ(g.fragen[0].antwort(0), std::string(500, 'a'));
    EXPECT_EQ(g.fragen[0].bytes().substr(730, 500), std::string(500, 'a')) << "Antwort A füllt nur ihr Feld";
    EXPECT_EQ(g.fragen[0].antwort(1), "zwei");
    ASSERT_EQ(g.hinweise.size(), 3u);
    EXPECT_EQ(g.hinweise[1].text, "Zeile 1: Wert 7 (fragetext) hat 750 Zeichen und wird auf 700 gekürzt.");
}

TEST(Rdoleser, MehrAlsVierzehnWerteBeginnenDieNaechsteFrage) {
    std::string text = zeile("1", "A", "eins");
    text.insert(text.size() - 2, ",\"x\"");  // a 15th value
    text += "\"\",\"\",\"A\",\"\",\"\",\"zwei\",\"a\",\"b\",\"c\",\"\",\"\",\"\",\"\"\r\n";
    const auto g = lesen(text);
    ASSERT_EQ(g.fragen.size(), 2u);
    EXPECT_EQ(g.fragen[1].feld(Aufgabensatz::zusatz1), "x");
    EXPECT_EQ(g.fragen[1].feld(Aufgabensatz::hilfenr), "") << "die Zeile 2 setzt die zweite Frage fort";
    ASSERT_FALSE(g.hinweise.empty());
    EXPECT_NE(g.hinweise[0].text.find("mitten in der Zeile"), std::string::npos);
}

TEST(Rdoleser, ZeilennummernUeberFortgesetzteFragenHinweg) {
    const std::string text = "\"\",\"1\",\"\",\"A\"\r\n\"\",\"\",\"eins\",\"a\",\"b\",\"c\",\"\",\"\",\"\",\"\"\r\n" +
                             zeile("2", "A", "zwei") + "\"\",\"\"";
    const auto g = lesen(text);
    ASSERT_EQ(g.fragen.size(), 2u);
    EXPECT_EQ(g.zeilen, (std::vector<std::size_t>{1, 3}));
    ASSERT_TRUE(g.fehler);
    EXPECT_EQ(g.fehler->zeile, 4u);
}

TEST(Rdoleser, BytesBleibenUnveraendert) {
    const auto g = lesen(zeile("1", "A",
                               "Stra\xDF"
                               "e \x80 \x81\x9D"));
    ASSERT_EQ(g.fragen.size(), 1u);
    EXPECT_EQ(g.fragen[0].bytes().substr(30, 12),
              "Stra\xDF"
              "e \x80 \x81\x9D ");
    EXPECT_EQ(g.fragen[0].feld(Aufgabensatz::fragetext), "Straße € \xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(Rdoleser, LeererTextHatKeineFragen) {
    for (const char* text : {"", "\r\n", "   \n\n  ", "\n\r\n\r"}) {
        const auto g = lesen(text);
        EXPECT_TRUE(g.fragen.empty());
        EXPECT_FALSE(g.fehler);
    }
}

TEST(Rdoleser, KommaAmEndeOeffnetEinenLetztenLeerenWert) {
    std::string text = zeile("1", "A", "eins");
    text.resize(text.size() - 4);  // ends with the comma before value 14
    ASSERT_EQ(text.back(), ',');
    const auto g = lesen(text);
    EXPECT_EQ(g.fragen.size(), 1u);
    EXPECT_FALSE(g.fehler);
}

// Any bytes at all: the reader ends, every question it gives is a whole record with blank status.
TEST(Rdoleser, BeliebigeBytesFuehrenNieZuAbsturzOderEndlosschleife) {
    std::mt19937 erzeuger(4711);
    const std::string alphabet = std::string("\",\r\n \x81\x00 aA", 11);
    for (int runde = 0; runde < 400; ++runde) {
        std::string text(erzeuger() % 3000, '\0');
        for (char& c : text) {
            c = runde % 2 ? static_cast<char>(erzeuger() % 256) : alphabet[erzeuger() % alphabet.size()];
        }
        const auto g = lesen(text);
        for (const auto& satz : g.fragen) {
            EXPECT_EQ(satz.bytes().size(), 3735u);
            EXPECT_EQ(satz.bytes().substr(3730), "     ");
        }
        EXPECT_LE(g.fragen.size(), text.size() / 13 + 1);
    }
    std::string alle;
    for (int b = 0; b < 256; ++b) alle += static_cast<char>(b);
    EXPECT_NO_THROW(lesen(alle));
}

class RdoUmsetzen : public ::testing::Test {
protected:
    testhilfe::TempOrdner ordner;
    Dateidienste dateien{ordner.pfad(), ordner / "keine-mounts"};
};

TEST_F(RdoUmsetzen, DreiFragenErgebenGenauDreiSaetze) {
    testhilfe::katalog_schreiben(ordner / "UST1.DAT", testhilfe::nummerierte_fragen(10));
    const std::string text = zeile("1", "A", "eins") + zeile("2", "B", "zwei") + zeile("3", "C", "drei");
    Satzdatei ziel(dateien, "UST1.DAT", Aufgabensatz::laenge, Oeffnung::neu);
    EXPECT_EQ(rdo_umsetzen(text, ziel), 3u);
    ziel.schliessen();
    const auto saetze = testhilfe::saetze_lesen(ordner / "UST1.DAT");
    EXPECT_EQ(testhilfe::datei_lesen(ordner / "UST1.DAT").size(), 3u * 3735u);
    ASSERT_EQ(saetze.size(), 3u);
    EXPECT_EQ(saetze[2].feld(Aufgabensatz::fragetext), "drei");
    EXPECT_EQ(saetze[1].feld(Aufgabensatz::richtig), "B");
}

TEST_F(RdoUmsetzen, AbbruchSchreibtDieFragenDavorUndMeldetDieZeile) {
    const std::string text = zeile("1", "A", "eins") + "\"a\",\"b\"";
    Satzdatei ziel(dateien, "K.DAT", Aufgabensatz::laenge, Oeffnung::neu);
    try {
        rdo_umsetzen(text, ziel);
        ADD_FAILURE() << "Formatfehler erwartet";
    } catch (const Rdoformatfehler& fehler) {
        EXPECT_EQ(fehler.zeile(), 2u);
    }
    ziel.schliessen();
    EXPECT_EQ(testhilfe::datei_lesen(ordner / "K.DAT").size(), 3735u);
}

}  // namespace
}  // namespace lexim

namespace lexim {
namespace {

// What a conversion gave: the record bytes, the remarks and where it broke off.
struct Umgesetzt {
    std::string bytes;
    std::vector<std::pair<std::size_t, std::string>> hinweise;
    std::optional<std::size_t> fehlerzeile;
    bool operator==(const Umgesetzt&) const = default;
};

Umgesetzt umsetzen(Dateidienste& dateien, const std::filesystem::path& ordner, const std::string& text,
                   std::size_t stueck) {
    Umgesetzt u;
    std::vector<Rdohinweis> hinweise;
    {
        Satzdatei ziel(dateien, "Z.DAT", Aufgabensatz::laenge, Oeffnung::neu);
        std::size_t pos = 0;
        const auto lesen = [&](char* puffer, std::size_t platz) {
            const std::size_t n = std::min({platz, stueck, text.size() - pos});
            std::copy_n(text.data() + pos, n, puffer);
            pos += n;
            return n;
        };
        try {
            if (stueck == 0) {
                rdo_umsetzen(text, ziel, &hinweise);
            } else {
                rdo_umsetzen_in_stuecken(lesen, ziel, &hinweise);
            }
        } catch (const Rdoformatfehler& fehler) {
            u.fehlerzeile = fehler.zeile();
        }
        ziel.schliessen();
    }
    u.bytes = testhilfe::datei_lesen(ordner / "Z.DAT");
    for (const auto& h : hinweise) u.hinweise.emplace_back(h.zeile, h.text);
    return u;
}

// Read in pieces of any size, a text gives the same records, remarks and errors as read whole: whatever piece
// boundary falls inside a value, between CR and LF, inside a quote or between two questions.
TEST_F(RdoUmsetzen, InStueckenGelesenWieAmStueck) {
    const std::string lang(800, 'x');
    const std::vector<std::string> texte = {
        zeile("1", "A", "eins") + zeile("2", "B", "zwei") + "\r\n\r\n" + zeile("3", "C", "drei") + "  \r\n",
        zeile("1", "A", "ei,ns") + "\"x\",\"12\"\n,\"\",\"A\",\"\",\"\",\"" + lang + "\",\"a\",\"b\",\"c\",,,,\r\n",
        zeile("1", "A", "eins") + zeile("2", "B", "zwei") + "\"\",\"3\",\"\",\"C\"",  // breaks off in line 3
        zeile("1", "A", "eins") + "\"offen,\r\n",                                   // a quote not closed
        zeile("1", "A", "eins") + "\"\",\"2\",\"\",\"B\",\"\",\"\",\"zwei\",\"a\",\"b\",\"c\",\"\",\"\",\"\",\"\","
                                  "\"\",\"3\",\"\",\"C\",\"\",\"\",\"drei\",\"a\",\"b\",\"c\",\"\",\"\",\"\",\"\"\r\n",
    };
    for (const std::string& text : texte) {
        const Umgesetzt ganz = umsetzen(dateien, ordner.pfad(), text, 0);
        EXPECT_FALSE(ganz.bytes.empty() && !ganz.fehlerzeile);
        for (std::size_t stueck : {1u, 2u, 3u, 7u, 64u, 1000u, 1u << 20}) {
            SCOPED_TRACE("Stücke von " + std::to_string(stueck) + " Bytes");
            EXPECT_EQ(umsetzen(dateien, ordner.pfad(), text, stueck), ganz);
        }
    }
}

}  // namespace
}  // namespace lexim
