#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "antworten/auswertung.hpp"
#include "katalog/mischen.hpp"
#include "testhilfe/fragenbau.hpp"
#include "testhilfe/tempordner.hpp"
#include "testhilfe/testdialoge.hpp"
#include "testhilfe/testverlauf.hpp"

namespace lexim {
namespace {

using testhilfe::datei_lesen;
using testhilfe::datei_schreiben;
using testhilfe::existiert;

// Records what the panel is told.
struct Protokollanzeige : Mischanzeige {
    std::vector<std::string> aufrufe;
    void beginnen() override { aufrufe.push_back("beginnen"); }
    void fortschritt(int gezogen, int anzfragen) override {
        aufrufe.push_back(std::to_string(gezogen) + "/" + std::to_string(anzfragen));
    }
    void beenden() override { aufrufe.push_back("beenden"); }
};

class Mischen : public ::testing::Test {
protected:
    testhilfe::TempOrdner ordner;
    Dateidienste dateien{ordner.pfad(), ordner / "keine-mounts"};
    testhilfe::TestDialoge dialoge;
    testhilfe::TestHilfe hilfe;
    testhilfe::TestZufall zufall{{0.13, 0.71, 0.42, 0.05, 0.97, 0.33, 0.58, 0.21, 0.86, 0.64, 0.49, 0.02}};
    testhilfe::TestKalender kalender;
    testhilfe::TestVerlauf verlauf;
    Plattform plattform{dialoge, hilfe, dateien, zufall, kalender, verlauf};
    Programmzustand zustand;
    Protokollanzeige anzeige;

    void katalog(const std::vector<Aufgabensatz>& saetze, const std::string& anhang = "") {
        zustand.datei = "UST1.DAT";
        testhilfe::katalog_schreiben(ordner / "UST1.DAT", saetze, anhang);
    }

    bool mischen(int anzfragen) {
        zustand.anzfragen = anzfragen;
        return aufgaben_mischen(zustand, plattform, anzeige);
    }

    std::vector<Aufgabensatz> gezogen() const { return testhilfe::saetze_lesen(ordner / "ZUFALL.TMP"); }

    // The catalogue numbers of the drawn records (their texts are "Frage n").
    std::vector<int> nummern() const {
        std::vector<int> n;
        for (const auto& satz : gezogen()) n.push_back(std::stoi(satz.feld(Aufgabensatz::fragetext).substr(6)));
        return n;
    }
};

TEST_F(Mischen, ZiehtNachDerFormelUndVerwirftWiederholungen) {
    katalog(testhilfe::nummerierte_fragen(10));
    // k = whole part of 10 r + 1: 4, 4 again, 1, 10, 4 again, 1 again, 6
    zufall = testhilfe::TestZufall({0.35, 0.30, 0.0, 0.99, 0.399, 0.05, 0.5});
    ASSERT_TRUE(mischen(4));
    EXPECT_EQ(nummern(), (std::vector<int>{4, 1, 10, 6}));
    EXPECT_EQ(zustand.anzahl, 10);
    EXPECT_EQ(zufall.startwerte, (std::vector<std::uint32_t>{12u * 3600u})) << "Startwert: Sekunden seit Mitternacht";
}

TEST_F(Mischen, KeineWiederholungUndJederSatzUnveraendert) {
    std::vector<Aufgabensatz> saetze = testhilfe::nummerierte_fragen(30);
    for (auto& satz : saetze) satz.setzen(Aufgabensatz::zusatz2, "z");
    katalog(saetze);
    EchterZufall echt;
    Plattform mit_echtem{dialoge, hilfe, dateien, echt, kalender, verlauf};
    zustand.anzfragen = 20;
    ASSERT_TRUE(aufgaben_mischen(zustand, mit_echtem, anzeige));
    const auto n = nummern();
    ASSERT_EQ(n.size(), 20u);
    EXPECT_EQ(std::set<int>(n.begin(), n.end()).size(), 20u);
    const auto z = gezogen();
    for (std::size_t i = 0; i < z.size(); ++i) {
        EXPECT_EQ(z[i].bytes(), saetze[n[i] - 1].bytes()) << "Satz " << i + 1 << " ist eine Kopie";
    }
    EXPECT_EQ(zustand.satz.bytes(), z.back().bytes()) << "`satz` hält den zuletzt gezogenen Satz";
}

// A catalogue's status is blank by definition; a record that brings one must not arrive answered.
TEST_F(Mischen, StatusDesKatalogsWirdNichtUebernommen) {
    testhilfe::Testfrage beantwortet;
    beantwortet.status = "B";
    testhilfe::saetze_schreiben(ordner / "UST1.DAT", {beantwortet, beantwortet});
    zustand.datei = "UST1.DAT";
    ASSERT_TRUE(mischen(2));
    for (const auto& satz : gezogen()) {
        EXPECT_EQ(satz.feld(Aufgabensatz::status), "");
        EXPECT_EQ(satz.feld(Aufgabensatz::richtig), "B");
    }
    EXPECT_EQ(zustand.satz.feld(Aufgabensatz::status), "");
    const Auswertung pass = auswertungslauf(dateien, Pruefungsform::zwei, 2);
    EXPECT_EQ(pass.offen, 2);
    EXPECT_EQ(pass.bearbeitet, 0);
    EXPECT_EQ(pass.punkte, 0);
    EXPECT_EQ(testhilfe::status_von(ordner / "UST1.DAT", 1), "B") << "der Katalog selbst bleibt, wie er ist";
}

TEST_F(Mischen, AlleFragenErgebenEinePermutation) {
    katalog(testhilfe::nummerierte_fragen(40));
    for (int sekunden : {0, 1, 43210, 86399}) {
        kalender.sekunden = sekunden;
        EchterZufall echt;
        Plattform mit_echtem{dialoge, hilfe, dateien, echt, kalender, verlauf};
        zustand.anzfragen = 40;
        ASSERT_TRUE(aufgaben_mischen(zustand, mit_echtem, anzeige));
        auto n = nummern();
        std::sort(n.begin(), n.end());
        std::vector<int> alle(40);
        for (int i = 0; i < 40; ++i) alle[i] = i + 1;
        EXPECT_EQ(n, alle) << sekunden;
    }
}

TEST_F(Mischen, AlteZufallsdateiWirdErsetzt) {
    katalog(testhilfe::nummerierte_fragen(12));
    testhilfe::katalog_schreiben(ordner / "ZUFALL.TMP", testhilfe::nummerierte_fragen(40));
    ASSERT_TRUE(mischen(10));
    EXPECT_EQ(datei_lesen(ordner / "ZUFALL.TMP").size(), 10u * 3735u);
}

TEST_F(Mischen, MaxpunkteIstDieSummeDerRichtigenAntworten) {
    katalog({testhilfe::frage("Frage 1", "A"), testhilfe::frage("Frage 2", "BC"), testhilfe::frage("Frage 3", "ACF")});
    zustand.maxpunkte = 99;
    ASSERT_TRUE(mischen(3));
    EXPECT_EQ(zustand.maxpunkte, 6);
    EXPECT_EQ(zustand.anzfragen, 3);
}

TEST_F(Mischen, FortschrittNachJederFrage) {
    katalog(testhilfe::nummerierte_fragen(5));
    ASSERT_TRUE(mischen(3));
    EXPECT_EQ(anzeige.aufrufe, (std::vector<std::string>{"beginnen", "1/3", "2/3", "3/3", "beenden"}));
}

TEST_F(Mischen, EineFrageGehtSofortAufDieVolleBreite) {
    katalog(testhilfe::nummerierte_fragen(5));
    ASSERT_TRUE(mischen(1));
    EXPECT_EQ(anzeige.aufrufe, (std::vector<std::string>{"beginnen", "1/1", "beenden"}));
    EXPECT_EQ(gezogen().size(), 1u);
}

TEST_F(Mischen, RestbytesDesKatalogsZaehlenNicht) {
    katalog(testhilfe::nummerierte_fragen(12), std::string(100, 'x'));
    zustand.anzahl = 13;
    ASSERT_TRUE(mischen(12));
    EXPECT_EQ(zustand.anzahl, 12);
    auto n = nummern();
    EXPECT_EQ(std::set<int>(n.begin(), n.end()).size(), 12u);
}

TEST_F(Mischen, MehrFragenAlsImKatalogWerdenAngepasst) {
    katalog(testhilfe::nummerierte_fragen(7));
    dialoge.erwarte_meldung("Dieses Thema enthält nur 7 Fragen,\r\nAnzahl wurde angepasst!",
                            "Datei kleiner als die Vorgabe!", 0);
    ASSERT_TRUE(mischen(20));
    EXPECT_EQ(zustand.anzfragen, 7);
    auto n = nummern();
    std::sort(n.begin(), n.end());
    EXPECT_EQ(n, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(Mischen, EinHaengenderGeneratorBeendetDieZiehungTrotzdem) {
    katalog(testhilfe::nummerierte_fragen(5));
    zufall = testhilfe::TestZufall({0.5});
    ASSERT_TRUE(mischen(5));
    auto n = nummern();
    std::sort(n.begin(), n.end());
    EXPECT_EQ(n, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST_F(Mischen, LeererKatalogWirdAbgelehnt) {
    katalog({}, std::string(3734, ' '));
    datei_schreiben(ordner / "ZUFALL.TMP", "alt");
    dialoge.erwarte_meldung(
        "Der Fragenkatalog UST1.DAT enthält keine Fragen!\r\n\r\nBitte wählen Sie ein anderes "
        "Thema.",
        "FEHLER", 48);
    EXPECT_FALSE(mischen(20));
    EXPECT_EQ(zustand.anzahl, 0);
    EXPECT_TRUE(anzeige.aufrufe.empty()) << "die Anzeige erscheint gar nicht";
    EXPECT_FALSE(existiert(ordner / "ZUFALL.TMP"));
}

TEST_F(Mischen, FehlendeArbeitskopieIstEinFehler) {
    zustand.datei = "UST1.DAT";
    dialoge.erwarte_meldung(
        "Die Aufgaben konnten nicht zusammengestellt werden!\r\n\r\n"
        "Die Datei wurde nicht gefunden. (UST1.DAT)",
        "FEHLER 53", 48);
    EXPECT_FALSE(mischen(10));
    EXPECT_FALSE(existiert(ordner / "ZUFALL.TMP"));
}

TEST_F(Mischen, LesefehlerWaehrendDerZiehung) {
    katalog(testhilfe::nummerierte_fragen(20));
    // The count and the opening read once each; then records 1, 2 and 3 are read, the fourth fails.
    dateien.fehlerplan().lesefehler_nach = 5;
    dialoge.erwarte_meldung(
        "Die Aufgaben konnten nicht zusammengestellt werden!\r\n\r\n"
        "Beim Lesen oder Schreiben ist ein Gerätefehler aufgetreten. (UST1.DAT)",
        "FEHLER 57", 48);
    EXPECT_FALSE(mischen(10));
    EXPECT_EQ(anzeige.aufrufe.front(), "beginnen");
    EXPECT_EQ(anzeige.aufrufe.back(), "beenden");
    EXPECT_EQ(anzeige.aufrufe.size(), 2u + 3u);
    EXPECT_FALSE(existiert(ordner / "ZUFALL.TMP")) << "kein halber Fragensatz bleibt liegen";
    EXPECT_EQ(zustand.maxpunkte, 0);
}

TEST_F(Mischen, SchreibfehlerWaehrendDerZiehung) {
    katalog(testhilfe::nummerierte_fragen(20));
    dateien.fehlerplan().schreibfehler_nach = 4;  // creating, records 1 to 3, then the disk is full
    dialoge.erwarte_meldung(testhilfe::beliebig, "FEHLER 61", 48);
    EXPECT_FALSE(mischen(10));
    EXPECT_EQ(anzeige.aufrufe.size(), 2u + 3u);
    EXPECT_EQ(anzeige.aufrufe.back(), "beenden");
    ASSERT_EQ(dialoge.gezeigt().size(), 1u);
    EXPECT_NE(dialoge.gezeigt()[0].text.find("Der Datenträger ist voll. (ZUFALL.TMP)"), std::string::npos);
}

// ---- the drill: chosen records instead of a random draw ----

TEST_F(Mischen, UebernommeneSaetzeInIhrerReihenfolge) {
    std::vector<Aufgabensatz> saetze = testhilfe::nummerierte_fragen(30);
    saetze[6] = testhilfe::frage("Frage 7", "ABD", {"a", "b", "c", "d"});
    katalog(saetze);
    datei_schreiben(ordner / "ZUFALL.TMP", "alt");
    zustand.anzfragen = 20;
    ASSERT_TRUE(aufgaben_uebernehmen(zustand, plattform, anzeige, {7, 30, 2, 12}));
    EXPECT_EQ(nummern(), (std::vector<int>{7, 30, 2, 12}));
    EXPECT_EQ(zustand.anzfragen, 4);
    EXPECT_EQ(zustand.anzahl, 30);
    EXPECT_EQ(zustand.maxpunkte, 3 + 1 + 1 + 1);
    EXPECT_EQ(gezogen()[0].bytes(), saetze[6].bytes()) << "der Satz unverändert";
    EXPECT_EQ(anzeige.aufrufe, (std::vector<std::string>{"beginnen", "1/4", "2/4", "3/4", "4/4", "beenden"}));
    EXPECT_TRUE(zufall.startwerte.empty()) << "kein Zufall";
}

TEST_F(Mischen, NummernHinterDemKatalogEndeZaehlenNicht) {
    katalog(testhilfe::nummerierte_fragen(5));
    ASSERT_TRUE(aufgaben_uebernehmen(zustand, plattform, anzeige, {6, 3, 0, 5}));
    EXPECT_EQ(nummern(), (std::vector<int>{3, 5}));
    EXPECT_EQ(zustand.anzfragen, 2);

    dialoge.erwarte_meldung("Es wurde keine Anzahl von Fragen vorgegeben!", "FEHLER", 48);
    EXPECT_FALSE(aufgaben_uebernehmen(zustand, plattform, anzeige, {9}));
    EXPECT_FALSE(existiert(ordner / "ZUFALL.TMP"));
}

TEST_F(Mischen, UebernahmeMitSchreibfehlerMeldetUndZaehltNichts) {
    katalog(testhilfe::nummerierte_fragen(20));
    dateien.fehlerplan().schreibfehler_nach = 2;  // creating, record 1, then the disk is full
    dialoge.erwarte_meldung(testhilfe::beliebig, "FEHLER 61", 48);
    EXPECT_FALSE(aufgaben_uebernehmen(zustand, plattform, anzeige, {4, 5, 6}));
    EXPECT_EQ(anzeige.aufrufe, (std::vector<std::string>{"beginnen", "1/3", "beenden"}));
    EXPECT_EQ(zustand.maxpunkte, 0);
}

}  // namespace
}  // namespace lexim
