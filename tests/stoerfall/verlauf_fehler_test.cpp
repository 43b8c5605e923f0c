// The learning history fails (read only, locked by another program, a full disk, a damaged file): one
// message, the test runs to its end, "LISTE.DBF" is saved as usual, a damaged file is kept aside.

#include <gtest/gtest.h>

#include "pruefung/ergebnisliste.hpp"
#include "pruefung/zeigprf1.hpp"
#include "testhilfe/fensterverlauf.hpp"

namespace lexim {
namespace {

using testhilfe::beliebig;

const std::string anfang = "Der Lernverlauf kann nicht gespeichert werden: ";

enum class Fehlerart { schreibgeschuetzt, gesperrt, voll, beschaedigt };

struct Fall {
    const char* name;
    Fehlerart art;
    const char* ursache;
};

class Verlaufsfehler : public testhilfe::Fensterverlauf<zeigprf1>, public ::testing::WithParamInterface<Fall> {
protected:
    void SetUp() override { vorbereiten(10, "Umsatzsteuer I"); }

    // A history with one session of an earlier run.
    void frueherer_verlauf() {
        Verlaufsdatenbank frueher(t.ordner / verlaufsdatei, t.kalender);
        Sitzungsbeginn b;
        b.datei = "UST1.DAT";
        frueher.sitzung_beendet(frueher.sitzung_begonnen(b), false);
        ASSERT_EQ(frueher.stoerung_abholen(), "");
    }
    int verlaufsboxen() const {
        int n = 0;
        for (const auto& box : t.dialoge.gezeigt()) n += box.titel == "Lernverlauf" ? 1 : 0;
        return n;
    }
};

TEST_P(Verlaufsfehler, EineMeldungDiePruefungLaeuftZuEndeUndDieListeWirdGespeichert) {
    frueherer_verlauf();
    const std::filesystem::path datei = t.ordner / verlaufsdatei;
    std::unique_ptr<Verbindung> andere;
    std::string beschaedigt;
    switch (GetParam().art) {
        case Fehlerart::schreibgeschuetzt: testhilfe::stoerplan().schreibgeschuetzt = true; break;
        case Fehlerart::gesperrt:
            andere = std::make_unique<Verbindung>(datei, true);
            andere->ausfuehren("BEGIN IMMEDIATE");
            break;
        case Fehlerart::voll: break;  // after the opening, below
        case Fehlerart::beschaedigt:
            beschaedigt = std::string(8192, '\x3C');
            testhilfe::datei_schreiben(datei, beschaedigt);
            break;
    }
    if (GetParam().art != Fehlerart::voll) t.dialoge.erwarte_meldung(beliebig, "Lernverlauf", 48);
    starten();
    if (GetParam().art == Fehlerart::voll) {
        testhilfe::stoerplan().voll_nach = 0;
        t.dialoge.erwarte_meldung(beliebig, "Lernverlauf", 48);
    }
    for (int k = 1; k <= 10; ++k) {
        waehlen(k == 2 ? "AC" : "B");
        if (k == 10) {
            t.dialoge.erwarte_meldung("Das war's schon ", "Prüfungsende", 64)
                .erwarte_meldung(beliebig, "Ergebnis dieser Prüfung (I):", 68, antwort::nein, ergebnis_merken())
                .erwarte_meldung("Wollen Sie Ihr Prüfungsergebnis speichern?", "Prüfen I", 36, antwort::ja)
                .erwarte_eingabe("Geben Sie bitte Ihren Namen ein!", "Prüfungsergebnis speichern", "Kandidat",
                                 "  =LEXIM=  ");
        }
        klicken(fenster.weiter);
        nach_dem_ereignis();
    }
    ASSERT_TRUE(fenster.geschlossen()) << "die Prüfung ist zu Ende gelaufen";
    EXPECT_TRUE(t.dialoge.erledigt());
    EXPECT_EQ(verlaufsboxen(), 1) << "eine Meldung je Lauf";
    const auto gezeigt = t.dialoge.gezeigt();
    for (const auto& b : gezeigt) {
        if (b.titel != "Lernverlauf") continue;
        // A damaged file is set aside and the history goes on in a new one: the box says so, not that it fails.
        if (GetParam().art == Fehlerart::beschaedigt) {
            EXPECT_TRUE(b.text.starts_with("Die Datei des Lernverlaufs „")) << b.text;
            EXPECT_NE(b.text.find("Ein neuer Lernverlauf wurde begonnen"), std::string::npos) << b.text;
        } else {
            EXPECT_TRUE(b.text.starts_with(anfang)) << b.text;
        }
        EXPECT_NE(b.text.find(GetParam().ursache), std::string::npos) << b.text;
    }
    EXPECT_EQ(box.punkte, 11);

    const auto liste = ergebnisliste_lesen(t.dateien, ergebnisdatei);
    ASSERT_EQ(liste.size(), 1u);
    EXPECT_EQ(liste[0].werte()[0], "Kandidat");

    andere.reset();
    testhilfe::stoerplan() = {};
    if (GetParam().art == Fehlerart::beschaedigt) {
        EXPECT_EQ(testhilfe::datei_lesen(t.ordner / "verlauf-beschaedigt-1997-03-05.sqlite"), beschaedigt);
        const auto s = sitzungen();
        ASSERT_EQ(s.size(), 1u) << "ein neuer Verlauf hat die Prüfung aufgenommen";
        EXPECT_EQ(s[0].erreicht, 11);
        EXPECT_EQ(s[0].name, "Kandidat");
    } else {
        const auto s = sitzungen();
        EXPECT_GE(s.size(), 1u) << "der frühere Verlauf ist noch da";
        EXPECT_EQ(s.front().ausgang, "abgebrochen");
    }
}

INSTANTIATE_TEST_SUITE_P(Verlauf, Verlaufsfehler,
                         ::testing::Values(Fall{"schreibgeschuetzt", Fehlerart::schreibgeschuetzt, "schreibgeschützt"},
                                           Fall{"gesperrt", Fehlerart::gesperrt, "von einem anderen Programm benutzt"},
                                           Fall{"voll", Fehlerart::voll, "ist voll"},
                                           Fall{"beschaedigt", Fehlerart::beschaedigt, "war beschädigt"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lexim
