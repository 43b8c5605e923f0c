#pragma once
// The class service of the widget tests: a status the test sets, and every call recorded. A check of the
// connection and a report are answered when the test says so (`pruefung_beenden`, `bericht_liefern`), as the real
// service answers from its thread.

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "dienste/klassenanschluss.hpp"
#include "testhilfe/testverlauf.hpp"

namespace lexim::testhilfe {

class TestKlasse : public Klassenanschluss {
public:
    bool enthalten() const override { return mit_klasse; }
    Lernverlauf& verlauf() override { return lernverlauf; }
    Klassenangaben angaben() const override { return vorhanden; }
    std::string uebernehmen(const Klassenangaben& angaben, const std::string& kennwort) override {
        uebernommen.emplace_back(angaben, kennwort);
        if (abweisung.empty()) vorhanden = angaben;
        return abweisung;
    }
    void kennwort_setzen(const std::string& kennwort) override { kennwoerter.push_back(kennwort); }
    void pruefen(const Klassenangaben& angaben, const std::string& kennwort,
                 std::function<void(Verbindungspruefung)> fertig) override {
        geprueft.emplace_back(angaben, kennwort);
        offene_pruefung = std::move(fertig);
    }
    void bericht_lesen(const std::string& von, std::function<void(Berichtsergebnis)> fertig) override {
        berichte_von.push_back(von);
        offener_bericht = std::move(fertig);
    }
    Klassenstand stand() const override { return zustand; }
    void takt() override { ++takte; }
    void bei_aenderung(std::function<void()> tat) override { aenderung = std::move(tat); }

    void pruefung_beenden(Verbindungspruefung pruefung) { std::exchange(offene_pruefung, {})(std::move(pruefung)); }
    void bericht_liefern(Berichtsergebnis ergebnis) { std::exchange(offener_bericht, {})(std::move(ergebnis)); }

    bool mit_klasse = true;
    Klassenangaben vorhanden;
    Klassenstand zustand;
    std::string abweisung;  // what `uebernehmen` answers
    TestVerlauf lernverlauf;
    int takte = 0;
    std::vector<std::pair<Klassenangaben, std::string>> uebernommen;
    std::vector<std::pair<Klassenangaben, std::string>> geprueft;
    std::vector<std::string> kennwoerter;
    std::vector<std::string> berichte_von;
    std::function<void(Verbindungspruefung)> offene_pruefung;
    std::function<void(Berichtsergebnis)> offener_bericht;
    std::function<void()> aenderung;
};

}  // namespace lexim::testhilfe
