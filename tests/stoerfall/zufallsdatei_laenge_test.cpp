// The evaluation pass of a test over a "ZUFALL.TMP" whose length changed since the draw: given the number of
// questions, it grades exactly those, reports a file cut short as error 62 instead of grading what is left, and
// leaves records beyond the test out.

#include <gtest/gtest.h>

#include "antworten/auswertung.hpp"
#include "kern/arbeitsdateien.hpp"
#include "kern/aufgabensatz.hpp"
#include "testhilfe/tempordner.hpp"

namespace lexim {
namespace {

// `n` questions answered right ("B" of "B"), then `fremde` records of another kind ("B" marked time-out).
std::string fragensatz(int n, int fremde = 0, std::size_t rest = 0) {
    std::string bytes;
    for (int i = 0; i < n + fremde; ++i) {
        Aufgabensatz satz;
        satz.setzen(Aufgabensatz::richtig, "B");
        satz.setzen(Aufgabensatz::status, i < n ? "B" : "*");
        bytes += satz.bytes();
    }
    return bytes + std::string(rest, 'x');
}

class GeaenderteLaenge : public ::testing::TestWithParam<Pruefungsform> {
protected:
    void schreiben(const std::string& bytes) { testhilfe::datei_schreiben(ordner / zufallsdatei, bytes); }
    testhilfe::TempOrdner ordner;
    Dateidienste dateien{ordner.pfad(), ordner / "keine-mounts"};
};

TEST_P(GeaenderteLaenge, UnveraendertZaehltJedeFrage) {
    schreiben(fragensatz(10));
    const Auswertung mit = auswertungslauf(dateien, GetParam(), 10);
    const Auswertung ohne = auswertungslauf(dateien, GetParam());
    EXPECT_EQ(mit.bearbeitet, 10);
    EXPECT_EQ(mit.punkte, 10);
    EXPECT_EQ(ohne.bearbeitet, mit.bearbeitet);
    EXPECT_EQ(ohne.punkte, mit.punkte);
}

TEST_P(GeaenderteLaenge, GekuerztIstFehler62) {
    for (const std::string& bytes : {fragensatz(5), fragensatz(9, 0, Aufgabensatz::laenge - 1), std::string()}) {
        SCOPED_TRACE(bytes.size());
        schreiben(bytes);
        try {
            auswertungslauf(dateien, GetParam(), 10);
            ADD_FAILURE() << "ein gekürzter Fragensatz wurde bewertet";
        } catch (const Dateifehler& fehler) {
            EXPECT_EQ(fehler.nummer(), fehlernummer::hinter_dateiende);
            EXPECT_EQ(fehler.name(), zufallsdatei);
        }
    }
}

TEST_P(GeaenderteLaenge, AngehaengteSaetzeZaehlenNicht) {
    schreiben(fragensatz(10, 5, 100));
    const Auswertung stand = auswertungslauf(dateien, GetParam(), 10);
    EXPECT_EQ(stand.bearbeitet, 10);
    EXPECT_EQ(stand.zeitueber, 0);
    EXPECT_EQ(stand.punkte, 10);
}

INSTANTIATE_TEST_SUITE_P(Pruefungen, GeaenderteLaenge, ::testing::Values(Pruefungsform::eins, Pruefungsform::zwei),
                         [](const auto& info) { return info.param == Pruefungsform::eins ? "Eins" : "Zwei"; });

}  // namespace
}  // namespace lexim
