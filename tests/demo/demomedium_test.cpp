#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "katalog/themen.hpp"
#include "kern/aufgabensatz.hpp"
#include "dateien/dateien.hpp"
#include "hilfe/hilfedatei.hpp"
#include "dateien/satzdatei.hpp"
#include "text/text.hpp"
#include "testhilfe/tempordner.hpp"

namespace lexim {
namespace {

namespace fs = std::filesystem;

class Demomedium : public ::testing::Test {
protected:
    fs::path ordner = testhilfe::programmordner_des_builds();
    Dateidienste dateien{ordner, "/nicht-da"};

    std::vector<Aufgabensatz> katalog(const std::string& datei) {
        Satzdatei kat(dateien, "D:\\kvt\\" + datei, Aufgabensatz::laenge);
        std::vector<Aufgabensatz> saetze;
        for (std::size_t n = 1; n <= kat.anzahl(); ++n) saetze.push_back(Aufgabensatz::aus_bytes(kat.lesen(n)));
        return saetze;
    }
};

TEST_F(Demomedium, DieCdIstAlsLaufwerkDErkennbar) {
    EXPECT_EQ(dateien.laufwerke().cdlaufwerk(), "D");
    EXPECT_TRUE(dateien.vorhanden("D:\\system\\xxx.xxx"));
}

TEST_F(Demomedium, JederKatalogHatGenugFragen) {
    for (const Thema& thema : themen) {
        const auto saetze = katalog(thema.datei);
        const std::size_t mindestens =
            std::string(thema.datei) == "UST1.DAT" || std::string(thema.datei) == "BUCH1.DAT" ? 40 : 20;
        EXPECT_GE(saetze.size(), mindestens) << thema.datei;
        std::set<std::string> fragen;
        std::set<std::size_t> antwortzahlen, richtigzahlen;
        for (const auto& satz : saetze) {
            EXPECT_TRUE(fragen.insert(satz.feld(Aufgabensatz::fragetext)).second)
                << thema.datei << ": doppelte Frage " << satz.feld(Aufgabensatz::fragetext);
            std::size_t antworten = 0;
            for (int i = 0; i < 6; ++i) antworten += satz.antwort(i).empty() ? 0 : 1;
            antwortzahlen.insert(antworten);
            richtigzahlen.insert(satz.feld(Aufgabensatz::richtig).size());
        }
        EXPECT_GE(antwortzahlen.size(), 3u) << thema.datei << ": zu wenig Abwechslung in der Zahl der Antworten";
        EXPECT_EQ(richtigzahlen, (std::set<std::size_t>{1, 2, 3})) << thema.datei;
    }
}

// Across all catalogues together: a question asked twice wastes a place in the draw, wherever the two copies stand.
TEST_F(Demomedium, KeineFrageStehtZweimalAufDemMedium) {
    std::map<std::string, std::string> fundorte;  // question text -> where it was seen first
    for (const Thema& thema : themen) {
        const auto saetze = katalog(thema.datei);
        ASSERT_FALSE(saetze.empty()) << thema.datei;
        for (std::size_t n = 0; n < saetze.size(); ++n) {
            const std::string text = trimmen(saetze[n].feld(Aufgabensatz::fragetext));
            const std::string ort = std::string(thema.datei) + " Frage " + std::to_string(n + 1);
            const auto [erster, neu] = fundorte.emplace(text, ort);
            EXPECT_TRUE(neu) << "dieselbe Frage in " << erster->second << " und " << ort << ": " << text;
        }
    }
}

TEST_F(Demomedium, JederHinweisHatSeinThemaInDerHinweisdatei) {
    for (const Thema& thema : themen) {
        if (thema.hinweis == Hinweisquelle::unveraendert) continue;
        const std::string hilfename = thema.hinweis == Hinweisquelle::ugv ? "U_G_VST.HLP" : "E_L_KST.HLP";
        const auto hilfe = Hilfedatei::aus_html(dateien.lesen(hilfename));
        ASSERT_NE(hilfe.thema(1), nullptr) << hilfename << " braucht die Einstiegsseite";
        int mit = 0, ohne = 0;
        for (const auto& satz : katalog(thema.datei)) {
            if (!satz.feld(Aufgabensatz::ohnehinweis).empty()) {
                ++ohne;
                continue;
            }
            ++mit;
            const int kontext = static_cast<int>(runden_gerade(zahlenwert(satz.feld(Aufgabensatz::hilfenr)))) + 10;
            EXPECT_NE(hilfe.thema(kontext), nullptr)
                << thema.datei << ": Hinweis " << kontext << " fehlt in " << hilfename;
        }
        EXPECT_GT(mit, 3 * ohne) << thema.datei << ": die meisten Fragen sollen einen Hinweis haben";
        EXPECT_GT(ohne, 0) << thema.datei << ": einige Fragen sollen keinen Hinweis haben";
    }
}

TEST_F(Demomedium, InhaltstexteUndHauptthemenSindDa) {
    for (const Thema& thema : themen) {
        if (*thema.inhaltsdatei) {
            EXPECT_TRUE(dateien.vorhanden(thema.inhaltsdatei)) << thema.inhaltsdatei;
        }
    }
    const auto haupthilfe = Hilfedatei::aus_html(dateien.lesen("LXKVTHLP.HLP"));
    // The program description, publisher, hotline, the four windows, the Extras, the history and the keyboard.
    for (int kontext : {2, 3, 110, 20, 30, 40, 50, 60, 70, 80}) {
        EXPECT_NE(haupthilfe.thema(kontext), nullptr) << kontext;
    }
    for (const char* gesicht : {"face01.ico", "face03.ico"}) EXPECT_TRUE(dateien.vorhanden(gesicht)) << gesicht;
}

// A link to a topic that the file does not hold would open the viewer's "not there" message.
TEST_F(Demomedium, JederVerweisDerHilfeFuehrtZuEinemThema) {
    for (const char* name : {"LXKVTHLP.HLP", "E_L_KST.HLP", "U_G_VST.HLP"}) {
        const std::string html = dateien.lesen(name);
        const auto hilfe = Hilfedatei::aus_html(html);
        int verweise = 0;
        for (std::size_t stelle = html.find("href=\"#"); stelle != std::string::npos;
             stelle = html.find("href=\"#", stelle + 1)) {
            const std::size_t anfang = stelle + 7;
            const int kontext = std::stoi(html.substr(anfang, html.find('"', anfang) - anfang));
            EXPECT_NE(hilfe.thema(kontext), nullptr) << name << ": Verweis auf #" << kontext;
            ++verweise;
        }
        if (std::string(name) == "LXKVTHLP.HLP") {
            EXPECT_GT(verweise, 10) << "die Seiten verweisen aufeinander";
        }
    }
}

}  // namespace
}  // namespace lexim
