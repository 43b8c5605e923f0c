#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "antworten/auswertung.hpp"
#include "kern/aufgabensatz.hpp"
#include "testhilfe/tempordner.hpp"

namespace lexim {
namespace {

struct Frage {
    std::string richtig;
    std::string status;
};

class Auswertungstest : public ::testing::Test {
protected:
    // "ZUFALL.TMP" with one record per question; `rest` bytes of an incomplete record may follow.
    void zufallsdatei(const std::vector<Frage>& fragen, std::size_t rest = 0) {
        std::string bytes;
        for (const Frage& f : fragen) {
            Aufgabensatz satz;
            satz.setzen(Aufgabensatz::fragetext, "Frage");
            satz.setzen(Aufgabensatz::richtig, f.richtig);
            satz.setzen(Aufgabensatz::status, f.status);
            bytes += satz.bytes();
        }
        bytes += std::string(rest, 'A');
        testhilfe::datei_schreiben(ordner / "ZUFALL.TMP", bytes);
    }

    testhilfe::TempOrdner ordner;
    Dateidienste dateien{ordner.pfad(), ordner / "keine-mounts"};
};

const std::vector<Frage> sechs_zustaende = {{"AC", "*"}, {"AC", "#"}, {"AC", ""},
                                            {"AC", "-"}, {"AC", "Z"}, {"AC", "AC"}};

TEST_F(Auswertungstest, PruefungEinsZaehltJedeKlasseEinmal) {
    zufallsdatei(sechs_zustaende);
    const Auswertung a = auswertungslauf(dateien, Pruefungsform::eins);
    EXPECT_EQ(a.zeitueber, 1);
    EXPECT_EQ(a.abgewaehlt, 1);
    EXPECT_EQ(a.offen, 1);
    EXPECT_EQ(a.unbeantwortet, 1);
    EXPECT_EQ(a.zurueckgestellt, 1);
    EXPECT_EQ(a.bearbeitet, 1);
    EXPECT_EQ(a.punkte, 2);
    EXPECT_EQ(a.erste_offene, 0) << "nur Prüfung II sucht die erste offene Frage";
}

TEST_F(Auswertungstest, PruefungZweiKenntNurVierKlassen) {
    zufallsdatei(sechs_zustaende);
    const Auswertung a = auswertungslauf(dateien, Pruefungsform::zwei);
    EXPECT_EQ(a.zeitueber, 1);
    EXPECT_EQ(a.offen, 1);
    EXPECT_EQ(a.bearbeitet, 4) << "#, -, Z und AC zählen als bearbeitet";
    EXPECT_EQ(a.abgewaehlt, 0);
    EXPECT_EQ(a.unbeantwortet, 0);
    EXPECT_EQ(a.zurueckgestellt, 0);
    EXPECT_EQ(a.punkte, 2) << "#, - und Z bringen keinen Punkt";
    EXPECT_EQ(a.erste_offene, 3);
}

TEST_F(Auswertungstest, ErsteOffeneIstDieErsteVonMehreren) {
    zufallsdatei({{"A", "B"}, {"A", "*"}, {"B", ""}, {"C", "C"}, {"D", ""}});
    const Auswertung a = auswertungslauf(dateien, Pruefungsform::zwei);
    EXPECT_EQ(a.offen, 2);
    EXPECT_EQ(a.erste_offene, 3);

    zufallsdatei({{"A", "B"}, {"A", "*"}});
    EXPECT_EQ(auswertungslauf(dateien, Pruefungsform::zwei).erste_offene, 0);
}

TEST_F(Auswertungstest, PunkteJeRichtigemBuchstabenGenauVerglichen) {
    zufallsdatei({
        {"AC", "CA"},    // 2, order does not matter
        {"AC", "CB"},    // 1
        {"B", "D"},      // 0
        {"ABD", "DBA"},  // 3
        {"A", "a"},      // 0: letters are compared exactly
        {" B ", "B"},    // 1: richtig is trimmed
    });
    for (Pruefungsform form : {Pruefungsform::eins, Pruefungsform::zwei}) {
        const Auswertung a = auswertungslauf(dateien, form);
        EXPECT_EQ(a.bearbeitet, 6);
        EXPECT_EQ(a.punkte, 7);
    }
}

TEST_F(Auswertungstest, StatusMitBlanksWirdGetrimmtEingeordnet) {
    std::string bytes;
    for (const char* status : {"  *  ", " Z", "     ", "-  "}) {
        Aufgabensatz satz;
        satz.setzen(Aufgabensatz::richtig, "A");
        std::string roh = satz.bytes();
        std::string feld(status);
        feld.resize(5, ' ');
        roh.replace(Aufgabensatz::lagen[Aufgabensatz::status].anfang, 5, feld);
        bytes += roh;
    }
    testhilfe::datei_schreiben(ordner / "ZUFALL.TMP", bytes);
    const Auswertung a = auswertungslauf(dateien, Pruefungsform::eins);
    EXPECT_EQ(a.zeitueber, 1);
    EXPECT_EQ(a.zurueckgestellt, 1);
    EXPECT_EQ(a.offen, 1);
    EXPECT_EQ(a.unbeantwortet, 1);
    EXPECT_EQ(a.bearbeitet, 0);
}

TEST_F(Auswertungstest, UnvollstaendigerLetzterSatzZaehltNicht) {
    zufallsdatei({{"A", "A"}, {"B", ""}}, 1000);
    const Auswertung a = auswertungslauf(dateien, Pruefungsform::eins);
    EXPECT_EQ(a.bearbeitet + a.offen, 2);
    EXPECT_EQ(a.punkte, 1);
}

TEST_F(Auswertungstest, FehlendeDateiIstEinDateifehler) {
    try {
        auswertungslauf(dateien, Pruefungsform::eins);
        FAIL() << "ohne ZUFALL.TMP ausgewertet";
    } catch (const Dateifehler& f) {
        EXPECT_EQ(f.nummer(), 53);
        EXPECT_EQ(f.name(), "ZUFALL.TMP");
    }
}

TEST_F(Auswertungstest, JederLaufBeginntBeiNull) {
    zufallsdatei(sechs_zustaende);
    auswertungslauf(dateien, Pruefungsform::eins);
    const Auswertung zweiter = auswertungslauf(dateien, Pruefungsform::eins);
    EXPECT_EQ(zweiter.zurueckgestellt, 1);
    EXPECT_EQ(zweiter.punkte, 2);
}

}  // namespace
}  // namespace lexim
