// Faults in the exercise window, driven through its real widgets: the disk full at every single write of a
// whole exercise (the draw, answers, a deselection, a time-out, the end with evaluation), a read-only program
// folder at each way of storing, and a "ZUFALL.TMP" that is cut, removed or grows while the window is open.
// Each fault ends in one "FEHLER" message, the window closes and its clock stops, nothing hangs, and the results
// list is byte for byte what it was.

#include <gtest/gtest.h>
#include <QTest>

#include <functional>

#include "katalog/mischen.hpp"
#include "ueben/zeigueb.hpp"
#include "kern/arbeitsdateien.hpp"
#include "schreibfehlerlauf.hpp"
#include "testhilfe/fragenbau.hpp"
#include "testhilfe/gui_hilfen.hpp"

namespace lexim {
namespace {

namespace fs = std::filesystem;
using testhilfe::beliebig;

const std::string nl = "\r\n";
const std::string abwaehlfrage = "ACHTUNG!" + nl + "Wollen diese Frage wirklich abwählen?";
const std::string liste = std::string(5 * 63, 'L');

std::string fenstermeldung(int nummer, const std::string& ursache) {
    return "Fehler " + std::to_string(nummer) + " bei der Datei „ZUFALL.TMP“:" + nl + ursache + nl + nl +
           "Die Übung wird beendet.";
}

const std::string voll = "Der Datenträger ist voll.";
const std::string geschuetzt = "Der Zugriff wurde verweigert (schreibgeschützt?).";

// An exercise of 20 questions, all with the single answer B, drawn so that question k is catalogue record k.
class Uebungslauf {
public:
    Uebungslauf() {
        testhilfe::gesichter_bereitstellen(t.ordner);
        std::vector<testhilfe::Testfrage> fragen(20);
        for (std::size_t k = 0; k < fragen.size(); ++k) fragen[k].text = "Frage " + std::to_string(k + 1);
        testhilfe::saetze_schreiben(t.ordner / "UST1.DAT", fragen);
        testhilfe::datei_schreiben(t.ordner / "LISTE.DBF", liste);
        t.zufall = testhilfe::TestZufall::in_reihenfolge(20);
        zustand.datei = "UST1.DAT";
        zustand.anzfragen = 20;
        zustand.sekunden = 60;
        zustand.titel = "Übung";
    }
    ~Uebungslauf() {
        if (!fenster.geschlossen()) fenster.schliessen();
    }

    void klicken(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
    void waehlen(char c) { klicken(fenster.wahl[static_cast<std::size_t>(c - 'A')]); }
    void ticken(int n) {
        for (int i = 0; i < n; ++i) fenster.Zeit1_Timer();
    }
    fs::path zufall() const { return t.ordner / zufallsdatei; }

    // The window is closed and quiet, no half question set is left, and the results list is untouched.
    void sauber_beendet() {
        EXPECT_TRUE(fenster.geschlossen());
        if (!t.dateien.fehlerplan().schreibgeschuetzt && t.dateien.fehlerplan().schreibfehler_nach < 0) {
            EXPECT_FALSE(testhilfe::existiert(zufall())) << "ZUFALL.TMP ist aufgeräumt";
            EXPECT_FALSE(testhilfe::existiert(t.ordner / "UST1.DAT")) << "die Arbeitskopie ist aufgeräumt";
        }
        EXPECT_FALSE(fenster.isVisible());
        EXPECT_FALSE(fenster.Zeit1->isActive());
        const std::size_t boxen = t.dialoge.gezeigt().size();
        ticken(120);  // a tick after closing does nothing
        EXPECT_EQ(t.dialoge.gezeigt().size(), boxen);
        EXPECT_EQ(testhilfe::datei_lesen(t.ordner / "LISTE.DBF"), liste);
        EXPECT_TRUE(t.dialoge.erledigt());
    }

    testhilfe::Testplattform t;
    Programmzustand zustand;
    testhilfe::TestMischanzeige anzeige;
    zeigueb fenster{zustand, t.plattform, anzeige, nullptr};
};

using Schritt = testhilfe::Schritt<Uebungslauf>;

void fenster_meldet_vollen_datentraeger(Uebungslauf& u, std::function<void()> platz) {
    u.t.dialoge.erwarte_meldung(fenstermeldung(61, voll), "FEHLER", 48, antwort::ok, std::move(platz));
}

// A whole exercise: the draw, an answer, a deselection, a time-out, another answer, the end with evaluation
// (the 16 open questions left out) and the result declined.
std::vector<Schritt> uebung() {
    const auto nichts = [](Uebungslauf&) {};
    return {
        {"Ziehung", nichts,
         [](Uebungslauf& u) {
             if (u.fenster.starten()) u.fenster.show();
         },
         nichts,
         [](Uebungslauf& u, std::function<void()> platz) {
             u.t.dialoge.erwarte_meldung(
                 "Die Aufgaben konnten nicht zusammengestellt werden!" + nl + nl + voll + " (ZUFALL.TMP)", "FEHLER 61",
                 48, antwort::ok, std::move(platz));
         }},
        {"Frage 1 beantworten", nichts, [](Uebungslauf& u) { u.waehlen('B'); }, nichts,
         fenster_meldet_vollen_datentraeger},
        {"Weiter zu Frage 2", nichts, [](Uebungslauf& u) { u.klicken(u.fenster.vor); }, nichts,
         fenster_meldet_vollen_datentraeger},
        {"Frage 2 abwählen",
         [](Uebungslauf& u) { u.t.dialoge.erwarte_meldung(abwaehlfrage, "Frage abwählen!", 20, antwort::ja); },
         [](Uebungslauf& u) { u.klicken(u.fenster.vor); }, nichts, fenster_meldet_vollen_datentraeger},
        {"Zeitüberschreitung bei Frage 3", nichts, [](Uebungslauf& u) { u.ticken(60); }, nichts,
         fenster_meldet_vollen_datentraeger},
        {"Frage 4 beantworten", nichts, [](Uebungslauf& u) { u.waehlen('B'); }, nichts,
         fenster_meldet_vollen_datentraeger},
        {"Ende mit Auswertung",
         [](Uebungslauf& u) {
             u.t.dialoge.erwarte_meldung("Wollen Sie eine Auswertung bevor Sie beenden?", "Übung beenden", 36,
                                         antwort::ja);
         },
         [](Uebungslauf& u) { u.klicken(u.fenster.uebende); },
         [](Uebungslauf& u) { u.t.dialoge.erwarte_meldung(beliebig, "Ergebnis dieser Übung", 68, antwort::nein); },
         fenster_meldet_vollen_datentraeger},
    };
}

class Uebungsfehler : public testhilfe::Fenstertest {};

TEST_F(Uebungsfehler, VollerDatentraegerBeiJedemSchreibvorgang) {
    const auto schritte = uebung();
    ASSERT_EQ(testhilfe::schreibvorgaenge(schritte).back(), 21 + 4 + 16 + 2)
        << "Ziehung, vier gespeicherte Stände, 16 ausgelassene Fragen, zwei Löschungen beim Schließen";
    testhilfe::jeder_schreibvorgang_scheitert(schritte, 2);
}

TEST_F(Uebungsfehler, SchreibgeschuetzterOrdnerVorDerZiehung) {
    Uebungslauf u;
    u.t.dateien.fehlerplan().schreibgeschuetzt = u.t.ordner.pfad();
    u.t.dialoge.erwarte_meldung(
        "Die Aufgaben konnten nicht zusammengestellt werden!" + nl + nl + geschuetzt + " (ZUFALL.TMP)", "FEHLER 70",
        48);
    EXPECT_FALSE(u.fenster.starten());
    u.sauber_beendet();
    EXPECT_FALSE(testhilfe::existiert(u.zufall()));
    EXPECT_TRUE(testhilfe::existiert(u.t.ordner / "UST1.DAT")) << "im geschützten Ordner bleibt die Arbeitskopie";
}

// Write protection that comes after the draw meets each way the window stores a state.
TEST_F(Uebungsfehler, SchreibgeschuetzterOrdnerBeimSpeichern) {
    struct Art {
        const char* name;
        std::function<void(Uebungslauf&)> vorher;  // boxes before the window stores
        std::function<void(Uebungslauf&)> tun;
    };
    const std::vector<Art> arten = {
        {"Antwort", [](Uebungslauf&) {}, [](Uebungslauf& u) { u.waehlen('B'); }},
        {"Abwahl",
         [](Uebungslauf& u) { u.t.dialoge.erwarte_meldung(abwaehlfrage, "Frage abwählen!", 20, antwort::ja); },
         [](Uebungslauf& u) { u.klicken(u.fenster.vor); }},
        {"Zeitüberschreitung", [](Uebungslauf&) {}, [](Uebungslauf& u) { u.ticken(60); }},
        {"Ende mit Auswertung",
         [](Uebungslauf& u) {
             u.t.dialoge.erwarte_meldung("Wollen Sie eine Auswertung bevor Sie beenden?", "Übung beenden", 36,
                                         antwort::ja);
         },
         [](Uebungslauf& u) { u.klicken(u.fenster.uebende); }},
    };
    for (const Art& art : arten) {
        SCOPED_TRACE(art.name);
        Uebungslauf u;
        ASSERT_TRUE(u.fenster.starten());
        u.fenster.show();
        const std::string vorher = testhilfe::datei_lesen(u.zufall());
        u.t.dateien.fehlerplan().schreibgeschuetzt = u.t.ordner.pfad();
        art.vorher(u);
        u.t.dialoge.erwarte_meldung(fenstermeldung(70, geschuetzt), "FEHLER", 48);
        art.tun(u);
        u.sauber_beendet();
        EXPECT_EQ(testhilfe::datei_lesen(u.zufall()), vorher) << "nichts halb geschrieben";
    }
}

// ---- "ZUFALL.TMP" changed under the open window ----

class GeaenderteZufallsdatei : public testhilfe::Fenstertest {
protected:
    void SetUp() override {
        ASSERT_TRUE(u.fenster.starten());
        u.fenster.show();
    }
    void kuerzen(std::size_t laenge) { fs::resize_file(u.zufall(), laenge); }

    Uebungslauf u;
};

TEST_F(GeaenderteZufallsdatei, KuerzerAlsDieNaechsteFrage) {
    u.waehlen('B');
    kuerzen(Aufgabensatz::laenge);
    u.t.dialoge.erwarte_meldung(fenstermeldung(62, "Die Datei ist kürzer als erwartet."), "FEHLER", 48);
    u.klicken(u.fenster.vor);
    u.sauber_beendet();
}

TEST_F(GeaenderteZufallsdatei, KuerzerAlsDieGezeigteFrage) {
    u.waehlen('B');
    u.klicken(u.fenster.vor);
    u.waehlen('B');
    u.klicken(u.fenster.vor);
    ASSERT_EQ(u.zustand.aktuell, 3);
    kuerzen(Aufgabensatz::laenge);
    u.t.dialoge.erwarte_meldung(fenstermeldung(62, "Die Datei ist kürzer als erwartet."), "FEHLER", 48, antwort::ok,
                                [&] {
                                    // The answer to question 3 is not written into the gap behind record 1.
                                    EXPECT_EQ(fs::file_size(u.zufall()), Aufgabensatz::laenge);
                                });
    u.waehlen('B');
    u.sauber_beendet();
}

TEST_F(GeaenderteZufallsdatei, MittenImGezeigtenSatzAbgeschnitten) {
    u.waehlen('B');
    u.klicken(u.fenster.vor);
    kuerzen(Aufgabensatz::laenge + 100);
    u.t.dialoge.erwarte_meldung(fenstermeldung(62, "Die Datei ist kürzer als erwartet."), "FEHLER", 48, antwort::ok,
                                [&] {
                                    EXPECT_EQ(fs::file_size(u.zufall()), Aufgabensatz::laenge + 100)
                                        << "der halbe Satz wird nicht stillschweigend ergänzt";
                                });
    u.ticken(60);  // the time-out stores "*" for question 2, whose record is no longer whole
    u.sauber_beendet();
}

TEST_F(GeaenderteZufallsdatei, Geloescht) {
    fs::remove(u.zufall());
    u.t.dialoge.erwarte_meldung(fenstermeldung(53, "Die Datei wurde nicht gefunden."), "FEHLER", 48);
    u.waehlen('B');
    u.sauber_beendet();
    EXPECT_FALSE(testhilfe::existiert(u.zufall())) << "kein leerer Fragensatz neu angelegt";
}

TEST_F(GeaenderteZufallsdatei, LeerGeworden) {
    kuerzen(0);
    u.t.dialoge.erwarte_meldung(abwaehlfrage, "Frage abwählen!", 20, antwort::ja);
    u.t.dialoge.erwarte_meldung(fenstermeldung(62, "Die Datei ist kürzer als erwartet."), "FEHLER", 48);
    u.klicken(u.fenster.vor);
    u.sauber_beendet();
}

}  // namespace
}  // namespace lexim
