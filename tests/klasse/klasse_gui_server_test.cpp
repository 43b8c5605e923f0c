// The main window with the real class service on a PostgreSQL of the test's own: an exercise answered in the
// trainer, the ticks of the window's clock, and the status line as the trainee sees it, from waiting to sent.

#include <gtest/gtest.h>

#include <QLabel>
#include <QStatusBar>

#include "anwendung/menue.hpp"
#include "extras/klassenbedienung.hpp"
#include "klasse/klasseneinrichtung.hpp"
#include "klasse/klasseneinstellungen.hpp"
#include "klasse/klassennetz_pq.hpp"
#include "klasse/klassenserver.hpp"
#include "klassentest.hpp"
#include "testhilfe/gui_hilfen.hpp"
#include "testhilfe/pgserver.hpp"
#include "verlauf/verlaufsdatenbank.hpp"

namespace lexim {
namespace {

using testhilfe::pgserver;

TEST(KlasseImTrainer, DieZeileFolgtDenAntwortenBisZumServer) {
    PG_ODER_UEBERSPRINGEN();
    klasse_einrichten(*pgserver().admin(), {"fenster", {"fritzi"}, {}});
    pgserver().kennwort_setzen("fritzi", "kw-fritzi");

    testhilfe::Testplattform t;
    {
        Einstellungen einstellungen(t.dateien);
        klassenangaben_schreiben(einstellungen, pgserver().angaben("fritzi", "fenster"));
    }
    Verlaufsdatenbank verlauf(t.ordner / verlaufsdatei, t.kalender);
    Klassenserver klasse(verlauf, t.dateien, t.kalender, klassennetz_direkt);
    klasse.kennwort_setzen("kw-fritzi");
    Programmzustand zustand;
    Menue menue(zustand, t.plattform);
    menue.klasse_anschliessen(klasse);
    Klassenbedienung& bedienung = *menue.klassenbedienung();
    EXPECT_EQ(bedienung.statuszeile()->text(), "Klasse: noch nicht verbunden");

    // Three answers of an exercise, as the window reports them.
    Lernverlauf& v = klasse.verlauf();
    const Sitzungsnummer nummer = v.sitzung_begonnen({Sitzungsart::uebung, "Umsatzsteuer", "UST1.DAT", false, 3, 60, 3});
    for (int i = 1; i <= 3; ++i) v.antwort_gespeichert(nummer, testhilfe::testfrage(i, i, "A"));
    bedienung.takt();
    EXPECT_EQ(bedienung.statuszeile()->text(), "Klasse: verbindet, 3 Antworten warten");
    ASSERT_TRUE(klasse.sender_abwarten(std::chrono::seconds(60)));
    bedienung.takt();
    EXPECT_EQ(bedienung.statuszeile()->text(), "Klasse: verbunden, alle Antworten gesendet");
    EXPECT_TRUE(menue.statusBar()->isVisibleTo(&menue));
    EXPECT_FALSE(menue.mnuklassensicht->isEnabled()) << "eine Teilnehmeranmeldung";
    EXPECT_EQ(pgserver().admin()->ausfuehren("SELECT count(*) FROM lexim.antwort WHERE klasse = 'fenster'").zahl(0, 0),
              3);
}

}  // namespace
}  // namespace lexim
