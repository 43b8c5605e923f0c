// Faults in the two test windows, driven through their real widgets: the disk full at every single write of a
// whole test (the draw, answers, erasing, a deferral, a deselection, time-outs, the end, saving the result), a
// read-only program folder when the result is saved, and a "ZUFALL.TMP" cut short under the open window. A
// failure of the question set ends in one "FEHLER" message and the window closes; a failure while saving leaves
// the window open with the list unchanged, and the next end saves.

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QEvent>
#include <QTest>

#include "katalog/mischen.hpp"
#include "kern/arbeitsdateien.hpp"
#include "pruefung/ergebnisliste.hpp"
#include "pruefung/zeigprf1.hpp"
#include "pruefung/zeigprf2.hpp"
#include "schreibfehlerlauf.hpp"
#include "testhilfe/fragenbau.hpp"
#include "testhilfe/gui_hilfen.hpp"

namespace lexim {
namespace {

namespace fs = std::filesystem;
using testhilfe::beliebig;

const std::string nl = "\r\n";
const std::string voll = "Der Datenträger ist voll.";
const std::string geschuetzt = "Der Zugriff wurde verweigert (schreibgeschützt?).";
const std::string abwaehlfrage = "ACHTUNG!" + nl + "Wollen diese Frage wirklich abwählen?";
const std::string auswertungsfrage = "Wollen Sie eine Auswertung bevor Sie beenden?";
const std::string speicherfrage = "Wollen Sie Ihr Prüfungsergebnis speichern?";

std::string fenstermeldung(int nummer, const std::string& ursache) {
    return "Fehler " + std::to_string(nummer) + " bei der Datei „ZUFALL.TMP“:" + nl + ursache + nl + nl +
           "Die Prüfung wird beendet.";
}

std::string speichermeldung(int nummer, const std::string& ursache) {
    return "Fehler " + std::to_string(nummer) + " bei der Datei „LISTE.DBF“:" + nl + ursache + nl + nl +
           "Ihr Prüfungsergebnis wurde nicht gespeichert; die Ergebnisliste ist unverändert.";
}

// Three results saved earlier.
std::string alte_liste() {
    std::string bytes;
    for (int i = 0; i < 3; ++i) {
        Ergebnissatz satz = ergebnissatz_bilden(Pruefungsform::zwei, std::string("Alt ") + std::to_string(i + 1),
                                                "01.02.97", Ergebniswerte{10, 10, 5, 4, "Lohnsteuer"});
        satz.nummer = static_cast<std::int16_t>(i);
        bytes += satz.bytes();
    }
    return bytes;
}

// A test of ten questions, all with the single answer B, question k drawn as catalogue record k.
template <class Fenster>
class Pruefungslauf {
public:
    Pruefungslauf() {
        testhilfe::gesichter_bereitstellen(t.ordner);
        std::vector<testhilfe::Testfrage> fragen(10);
        for (std::size_t k = 0; k < fragen.size(); ++k) fragen[k].text = "Frage " + std::to_string(k + 1);
        testhilfe::saetze_schreiben(t.ordner / "UST1.DAT", fragen);
        testhilfe::datei_schreiben(t.ordner / "LISTE.DBF", liste);
        t.zufall = testhilfe::TestZufall::in_reihenfolge(10);
        zustand.datei = "UST1.DAT";
        zustand.anzahl = 10;
        zustand.anzfragen = 10;
        zustand.sekunden = 60;
        zustand.thema = "Umsatzsteuer I";
        zustand.titel = "Prüfung";
    }
    ~Pruefungslauf() {
        if (!fenster.geschlossen()) {
            t.dialoge.verwerfen();
            fenster.schliessen();
        }
    }

    void klicken(QWidget* w) {
        QTest::mouseClick(w, Qt::LeftButton);
        nach_dem_ereignis();
    }
    void waehlen(char c) { klicken(fenster.wahl[static_cast<std::size_t>(c - 'A')]); }
    // What waited for a box to close takes effect (the window's event is over).
    void nach_dem_ereignis() { QCoreApplication::sendPostedEvents(&fenster, QEvent::MetaCall); }
    fs::path zufall() const { return t.ordner / zufallsdatei; }

    // The window is closed and quiet, the working files are gone once the disk has space again, and the
    // results list is what it should be: unchanged, or with the new result at its end.
    void sauber_beendet() {
        EXPECT_TRUE(fenster.geschlossen());
        EXPECT_FALSE(fenster.isVisible());
        EXPECT_FALSE(uhr_laeuft());
        const std::size_t boxen = t.dialoge.gezeigt().size();
        ticken(700);
        EXPECT_EQ(t.dialoge.gezeigt().size(), boxen) << "ein Schlag nach dem Schließen tut nichts";
        EXPECT_EQ(testhilfe::datei_lesen(t.ordner / "LISTE.DBF"), liste + gespeichert);
        if (!t.dateien.fehlerplan().schreibgeschuetzt && t.dateien.fehlerplan().schreibfehler_nach < 0) {
            EXPECT_FALSE(testhilfe::existiert(zufall()));
            EXPECT_FALSE(testhilfe::existiert(t.ordner / "UST1.DAT"));
        }
        EXPECT_FALSE(testhilfe::existiert(t.ordner / "LISTE.DBF.neu~"));
        EXPECT_TRUE(t.dialoge.erledigt());
    }

    // The save dialog answered with a name; afterwards the list holds the result.
    void speichern_erwarten(Pruefungsform form) {
        t.dialoge
            .erwarte_meldung(speicherfrage, form == Pruefungsform::eins ? "Prüfen I" : "Prüfen II", 36, antwort::ja)
            .erwarte_eingabe("Geben Sie bitte Ihren Namen ein!", "Prüfungsergebnis speichern", "Kandidat",
                             "  =LEXIM=  ");
    }
    void gespeichert_hat(int punkte, int note, Pruefungsform form) {
        Ergebnissatz satz =
            ergebnissatz_bilden(form, "Kandidat", "05.03.97", Ergebniswerte{10, 10, punkte, note, "Umsatzsteuer I"});
        satz.nummer = 3;
        gespeichert = satz.bytes();
    }

    void ticken(int n);
    bool uhr_laeuft() const;

    testhilfe::Testplattform t;
    Programmzustand zustand;
    testhilfe::TestMischanzeige anzeige;
    Fenster fenster{zustand, t.plattform, anzeige, nullptr};
    const std::string liste = alte_liste();
    std::string gespeichert;  // the record the run saves, once it has saved
};

template <>
void Pruefungslauf<zeigprf1>::ticken(int n) {
    for (int i = 0; i < n; ++i) fenster.Zeit1_Timer();
    nach_dem_ereignis();
}
template <>
bool Pruefungslauf<zeigprf1>::uhr_laeuft() const {
    return fenster.Zeit1->isActive() || fenster.timer3sek->isActive();
}
template <>
void Pruefungslauf<zeigprf2>::ticken(int n) {
    for (int i = 0; i < n; ++i) fenster.gesamtzeit_Timer();
    nach_dem_ereignis();
}
template <>
bool Pruefungslauf<zeigprf2>::uhr_laeuft() const {
    return fenster.gesamtzeit->isActive();
}

template <class Fenster>
using Schritt = testhilfe::Schritt<Pruefungslauf<Fenster>>;

template <class Fenster>
void fenster_meldet(Pruefungslauf<Fenster>& u, std::function<void()> platz) {
    u.t.dialoge.erwarte_meldung(fenstermeldung(61, voll), "FEHLER", 48, antwort::ok, std::move(platz));
}

template <class Fenster>
Schritt<Fenster> ziehung() {
    return {"Ziehung", [](auto&) {},
            [](auto& u) {
                if (u.fenster.starten()) u.fenster.show();
            },
            [](auto&) {},
            [](auto& u, std::function<void()> platz) {
                u.t.dialoge.erwarte_meldung(
                    "Die Aufgaben konnten nicht zusammengestellt werden!" + nl + nl + voll + " (ZUFALL.TMP)",
                    "FEHLER 61", 48, antwort::ok, std::move(platz));
            }};
}

// Leaving the review saves the result. A failure to save keeps the window open with the list unchanged; the
// next end asks again and saves.
template <class Fenster>
Schritt<Fenster> speichern(Pruefungsform form, int punkte, int note) {
    return {"Speichern",
            [form](auto& u) { u.speichern_erwarten(form); },
            [form, punkte, note](auto& u) {
                u.klicken(u.fenster.ende);
                if (u.fenster.geschlossen() && u.t.dialoge.erledigt()) u.gespeichert_hat(punkte, note, form);
            },
            [](auto&) {},
            [](auto& u, std::function<void()> platz) {
                u.t.dialoge.erwarte_meldung(speichermeldung(61, voll), "FEHLER", 48, antwort::ok, [&u, platz] {
                    EXPECT_EQ(testhilfe::datei_lesen(u.t.ordner / "LISTE.DBF"), u.liste) << "die Liste ist unverändert";
                    platz();
                });
            },
            [form, punkte, note](auto& u) {
                EXPECT_FALSE(u.fenster.geschlossen()) << "das Ergebnis ist nicht verloren";
                EXPECT_EQ(u.fenster.zustand, Fensterzustand::speichern_offen);
                u.speichern_erwarten(form);
                u.klicken(u.fenster.ende);
                u.gespeichert_hat(punkte, note, form);
            }};
}

// Test I: answer, defer, deselect, time-out, the end with evaluation (the deferred and the open questions left
// out), the review and the save. Points: questions 1 and 5 answered right, 2 of 10.
std::vector<Schritt<zeigprf1>> pruefung_eins() {
    using L = Pruefungslauf<zeigprf1>;
    const auto nichts = [](L&) {};
    const auto meldet = fenster_meldet<zeigprf1>;
    return {
        ziehung<zeigprf1>(),
        {"Frage 1 beantworten", nichts, [](L& u) { u.waehlen('B'); }, nichts, meldet},
        {"Weiter zu Frage 2", nichts, [](L& u) { u.klicken(u.fenster.weiter); }, nichts, meldet},
        {"Frage 2 zurückstellen", nichts,
         [](L& u) {
             u.klicken(u.fenster.zurueckstellen);
             if (u.fenster.timer3sek->isActive()) u.fenster.timer3sek_Timer();
         },
         nichts, meldet},
        {"Frage 3 abwählen",
         [](L& u) { u.t.dialoge.erwarte_meldung(abwaehlfrage, "Frage abwählen!", 20, antwort::ja); },
         [](L& u) {
             u.klicken(u.fenster.weiter);
             if (u.fenster.timer3sek->isActive()) u.fenster.timer3sek_Timer();
         },
         nichts, meldet},
        {"Zeitüberschreitung bei Frage 4", nichts, [](L& u) { u.ticken(61); }, nichts, meldet},
        {"Frage 5 beantworten", nichts, [](L& u) { u.waehlen('B'); }, nichts, meldet},
        {"Ende mit Auswertung",
         [](L& u) {
             u.t.dialoge
                 .erwarte_meldung("Sie sind noch nicht fertig" + nl + "Wollen Sie wirklich beenden?", "Prüfung beenden",
                                  36, antwort::ja)
                 .erwarte_meldung(auswertungsfrage, "Prüfung beenden", 36, antwort::ja);
         },
         [](L& u) { u.klicken(u.fenster.ende); },
         [](L& u) { u.t.dialoge.erwarte_meldung(beliebig, "Ergebnis dieser Prüfung (I):", 68, antwort::ja); }, meldet},
        speichern<zeigprf1>(Pruefungsform::eins, 2, 6),
    };
}

// Test II: answers, an erased answer, the whole time running out (the open questions marked "*"), the review
// and the save. Points: questions 1 and 3 answered right, 2 of 10.
std::vector<Schritt<zeigprf2>> pruefung_zwei() {
    using L = Pruefungslauf<zeigprf2>;
    const auto nichts = [](L&) {};
    const auto meldet = fenster_meldet<zeigprf2>;
    return {
        ziehung<zeigprf2>(),
        {"Frage 1 beantworten", nichts, [](L& u) { u.waehlen('B'); }, nichts, meldet},
        {"Vor zu Frage 2", nichts, [](L& u) { u.klicken(u.fenster.vor); }, nichts, meldet},
        {"Frage 2 beantworten", nichts, [](L& u) { u.waehlen('B'); }, nichts, meldet},
        {"Antwort 2 radieren", nichts, [](L& u) { u.klicken(u.fenster.Befradieren); }, nichts, meldet},
        {"Vor zu Frage 3 und beantworten", nichts,
         [](L& u) {
             u.klicken(u.fenster.vor);
             if (!u.fenster.geschlossen()) u.waehlen('B');
         },
         nichts, meldet},
        {"Zeit abgelaufen", [](L& u) { u.t.dialoge.erwarte_meldung("Die Prüfungszeit ist abgelaufen!", "Abbruch", 0); },
         [](L& u) { u.ticken(600); },
         [](L& u) { u.t.dialoge.erwarte_meldung(beliebig, "Ergebnis dieser Prüfung (II):", 68, antwort::ja); }, meldet},
        speichern<zeigprf2>(Pruefungsform::zwei, 2, 6),
    };
}

class Pruefungsfehler : public testhilfe::Fenstertest {};

TEST_F(Pruefungsfehler, PruefungEinsVollerDatentraegerBeiJedemSchreibvorgang) {
    const auto schritte = pruefung_eins();
    ASSERT_EQ(testhilfe::schreibvorgaenge(schritte).back(), 11 + 5 + 6 + 2 + 2)
        << "Ziehung, fünf gespeicherte Stände, sechs ausgelassene Fragen, Speichern, zwei Löschungen";
    testhilfe::jeder_schreibvorgang_scheitert(schritte, 2);
}

TEST_F(Pruefungsfehler, PruefungZweiVollerDatentraegerBeiJedemSchreibvorgang) {
    const auto schritte = pruefung_zwei();
    ASSERT_EQ(testhilfe::schreibvorgaenge(schritte).back(), 11 + 4 + 8 + 2 + 2)
        << "Ziehung, vier gespeicherte Stände, acht abgelaufene Fragen, Speichern, zwei Löschungen";
    testhilfe::jeder_schreibvorgang_scheitert(schritte, 2);
}

// A read-only program folder when the result is saved: the message, the list unchanged, the window open; the
// candidate can decline at the next end, and the window closes without saving.
TEST_F(Pruefungsfehler, SchreibgeschuetzterOrdnerBeimSpeichern) {
    Pruefungslauf<zeigprf2> u;
    const auto schritte = pruefung_zwei();
    for (std::size_t i = 0; i + 1 < schritte.size(); ++i) testhilfe::normal_laufen(u, schritte[i]);
    u.t.dateien.fehlerplan().schreibgeschuetzt = u.t.ordner.pfad();
    u.speichern_erwarten(Pruefungsform::zwei);
    u.t.dialoge.erwarte_meldung(speichermeldung(70, geschuetzt), "FEHLER", 48);
    u.klicken(u.fenster.ende);
    EXPECT_FALSE(u.fenster.geschlossen());
    EXPECT_EQ(u.fenster.zustand, Fensterzustand::speichern_offen);
    u.t.dialoge.erwarte_meldung(speicherfrage, "Prüfen II", 36, antwort::nein);
    u.klicken(u.fenster.ende);
    u.sauber_beendet();
}

// "ZUFALL.TMP" cut to one record while test I shows question 3: the answer is not written behind the end.
TEST_F(Pruefungsfehler, GekuerzteZufallsdateiBeimAntworten) {
    Pruefungslauf<zeigprf1> u;
    ASSERT_TRUE(u.fenster.starten());
    u.fenster.show();
    for (int k = 1; k <= 2; ++k) {
        u.waehlen('B');
        u.klicken(u.fenster.weiter);
    }
    ASSERT_EQ(u.zustand.aktuell, 3);
    fs::resize_file(u.zufall(), Aufgabensatz::laenge);
    u.t.dialoge.erwarte_meldung(fenstermeldung(62, "Die Datei ist kürzer als erwartet."), "FEHLER", 48, antwort::ok,
                                [&] { EXPECT_EQ(fs::file_size(u.zufall()), Aufgabensatz::laenge); });
    u.waehlen('B');
    u.sauber_beendet();
}

// "ZUFALL.TMP" cut to five of ten records after every question of test II was answered: the test is not graded
// from the five that are left (a result that could then be saved), but reported, and the list stays as it was.
TEST_F(Pruefungsfehler, GekuerzteZufallsdateiBeiDerAuswertung) {
    Pruefungslauf<zeigprf2> u;
    ASSERT_TRUE(u.fenster.starten());
    u.fenster.show();
    for (int k = 1; k <= 10; ++k) {
        u.waehlen('B');
        u.klicken(u.fenster.vor);
    }
    fs::resize_file(u.zufall(), 5 * Aufgabensatz::laenge);
    u.t.dialoge.erwarte_meldung(fenstermeldung(62, "Die Datei ist kürzer als erwartet."), "FEHLER", 48);
    u.klicken(u.fenster.ende);
    u.sauber_beendet();
}

}  // namespace
}  // namespace lexim
