#pragma once
// The fixture of the widget tests that run an exercise or test window on the real learning history: the
// window on a catalogue built in the test, the history in the temp data folder, and what the result box
// showed.

#include <QTest>
#include <regex>

#include "katalog/mischen.hpp"
#include "kern/arbeitsdateien.hpp"
#include "testhilfe/fragenbau.hpp"
#include "testhilfe/gui_hilfen.hpp"
#include "testhilfe/stoervfs.hpp"
#include "verlauf/sqlite.hpp"
#include "verlauf/verlaufsabfragen.hpp"
#include "verlauf/verlaufsdatenbank.hpp"

namespace lexim::testhilfe {

// `n` questions "Frage 1" ... with the answer "B", except question 2: "AC" with four answers.
inline std::vector<Testfrage> verlaufskatalog(int n) {
    std::vector<Testfrage> fragen;
    for (int k = 1; k <= n; ++k) {
        Testfrage f;
        f.text = "Frage " + std::to_string(k);
        f.hilfenr = std::to_string(k);
        if (k == 2) {
            f.richtig = "AC";
            f.antworten = {"a", "b", "c", "d"};
        }
        fragen.push_back(f);
    }
    return fragen;
}

// Points and grade as a result box showed them.
struct Ergebnisbox {
    int punkte = -1;
    int note = -1;
};

inline Ergebnisbox ergebnis_aus(const std::string& text) {
    Ergebnisbox box;
    std::smatch treffer;
    if (std::regex_search(text, treffer, std::regex("Sie haben +([0-9]+) Punkte? erreicht"))) {
        box.punkte = std::stoi(treffer[1]);
    }
    if (std::regex_search(text, treffer, std::regex("Erreichte Note: +([1-6])"))) box.note = std::stoi(treffer[1]);
    return box;
}

template <typename Fenster>
class Fensterverlauf : public Fenstertest {
protected:
    void vorbereiten(int fragen, const std::string& thementext) {
        gesichter_bereitstellen(t.ordner);
        saetze_schreiben(t.ordner / "UST1.DAT", verlaufskatalog(fragen));
        t.zufall = TestZufall::in_reihenfolge(fragen);
        zustand.datei = "UST1.DAT";
        zustand.laufwerk = "D";
        zustand.anzahl = fragen;
        zustand.anzfragen = fragen;
        zustand.sekunden = 60;
        zustand.thema = "Umsatzsteuer I";
        zustand.thementext = thementext;
        zustand.mithinweis = 1;
        zustand.hinweisdatei = "U_G_VST.HLP";
        zustand.hilfedatei = "LXKVTHLP.HLP";
    }
    void TearDown() override {
        stoerplan() = {};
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

    std::vector<std::string> stati_der_zufallsdatei() const {
        std::vector<std::string> stati;
        for (const auto& satz : saetze_lesen(t.ordner / zufallsdatei)) stati.push_back(satz.feld(Aufgabensatz::status));
        return stati;
    }
    // Runs while the result box is open: what it showed and what "ZUFALL.TMP" held then.
    std::function<void()> ergebnis_merken() {
        return [this] {
            box = ergebnis_aus(t.dialoge.gezeigt().back().text);
            stati_beim_ergebnis = stati_der_zufallsdatei();
        };
    }

    std::vector<Sitzungszeile> sitzungen() { return Verlaufsleser(t.ordner / verlaufsdatei).sitzungen(); }
    // Every question row of session 1 as position, status and points.
    std::vector<std::tuple<int, std::string, int>> reihen() {
        Verbindung v(t.ordner / verlaufsdatei, false);
        Anweisung a(v, "SELECT position, status, punkte FROM frage WHERE sitzung = 1 ORDER BY position");
        std::vector<std::tuple<int, std::string, int>> r;
        while (a.schritt()) r.emplace_back(static_cast<int>(a.zahl(0)), a.text(1), static_cast<int>(a.zahl(2)));
        return r;
    }
    std::vector<std::string> status_reihe() {
        std::vector<std::string> s;
        for (const auto& [position, status, punkte] : reihen()) s.push_back(status);
        return s;
    }

    Testplattform t;
    // On the fault tests' file layer, which without a planned failure is the system's own.
    Verlaufsdatenbank db{t.ordner / verlaufsdatei, t.kalender, stoervfs_name()};
    Plattform plattform{t.dialoge, t.hilfe, t.dateien, t.zufall, t.kalender, db};
    Programmzustand zustand;
    TestMischanzeige anzeige;
    Fenster fenster{zustand, plattform, anzeige, nullptr};
    Ergebnisbox box;
    std::vector<std::string> stati_beim_ergebnis;
};

}  // namespace lexim::testhilfe
