#pragma once
// What the widget tests of the two test windows share: a catalogue of ten questions built in the test, random
// numbers that draw question k as catalogue record k, a progress panel that only counts, and access to the
// statuses of "ZUFALL.TMP".

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>
#include <QTest>

#include "katalog/mischen.hpp"
#include "kern/arbeitsdateien.hpp"
#include "testhilfe/fragenbau.hpp"
#include "testhilfe/gui_hilfen.hpp"

namespace lexim::testhilfe {

inline const std::string nl = "\r\n";

// Ten questions with 13 points: 1 "B"; 2 "AC" with four answers; 3 "ABD" with five; 4 "B" without hint;
// 5 to 10 "B".
inline std::vector<Testfrage> zehn_fragen() {
    std::vector<Testfrage> fragen;
    for (int k = 1; k <= 10; ++k) {
        Testfrage f;
        f.text = "Frage " + std::to_string(k);
        f.hilfenr = std::to_string(k);
        if (k == 2) {
            f.richtig = "AC";
            f.antworten = {"a", "b", "c", "d"};
        }
        if (k == 3) {
            f.richtig = "ABD";
            f.antworten = {"a", "b", "c", "d", "e"};
        }
        if (k == 4) f.ohnehinweis = "x";
        fragen.push_back(f);
    }
    return fragen;
}

// The fixture of a test window `Fenster` on the ten questions.
template <typename Fenster>
class Pruefungstest : public Fenstertest {
protected:
    void SetUp() override {
        gesichter_bereitstellen(t.ordner);
        saetze_schreiben(t.ordner / "UST1.DAT", zehn_fragen());
        t.zufall = TestZufall::in_reihenfolge(10);
        zustand.datei = "UST1.DAT";
        zustand.anzahl = 10;
        zustand.anzfragen = 10;
        zustand.sekunden = 60;
        zustand.thema = "Umsatzsteuer I";
        zustand.mithinweis = 1;
        zustand.hinweisdatei = "U_G_VST.HLP";
        zustand.hilfedatei = "LXKVTHLP.HLP";
    }
    void TearDown() override {
        offenes_fenster_schliessen(fenster, t.dialoge);
        Fenstertest::TearDown();
    }

    void starten() {
        ASSERT_TRUE(fenster.starten());
        fenster.show();
    }
    void klicken(QWidget* w) { testhilfe::klicken(w); }
    void waehlen(const std::string& buchstaben) { testhilfe::waehlen(fenster, buchstaben); }
    void nach_dem_ereignis() { testhilfe::nach_dem_ereignis(&fenster); }

    std::filesystem::path zufall() const { return t.ordner / zufallsdatei; }
    std::string status(int n) const { return status_von(zufall(), n); }
    void status_setzen(int n, const std::string& wert) {
        std::string bytes = datei_lesen(zufall());
        Aufgabensatz satz = satz_lesen(zufall(), n);
        satz.setzen(Aufgabensatz::status, wert);
        bytes.replace(static_cast<std::size_t>(n - 1) * Aufgabensatz::laenge, Aufgabensatz::laenge, satz.bytes());
        datei_schreiben(zufall(), bytes);
    }
    std::vector<std::string> stati() const {
        std::vector<std::string> s;
        for (int k = 1; k <= 10; ++k) s.push_back(status(k));
        return s;
    }
    std::vector<QString> beschriftungen() const {
        std::vector<QString> b;
        for (QPushButton* k : fenster.wahl) b.push_back(k->text());
        return b;
    }
    std::vector<bool> wahl_frei() const {
        std::vector<bool> b;
        for (QPushButton* k : fenster.wahl) b.push_back(k->isEnabled());
        return b;
    }
    // Text of the last box shown.
    std::string letzte_box() const { return t.dialoge.gezeigt().empty() ? "" : t.dialoge.gezeigt().back().text; }

    Testplattform t;
    Programmzustand zustand;
    TestMischanzeige anzeige;
    Fenster fenster{zustand, t.plattform, anzeige, nullptr};
};

inline bool enthaelt(const std::string& text, const std::string& teil) { return text.find(teil) != std::string::npos; }

}  // namespace lexim::testhilfe
