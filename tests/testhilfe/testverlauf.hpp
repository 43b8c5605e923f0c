#pragma once
// The learning history of the widget tests: records every report in order, numbers the sessions from 1, and
// can be given a failure message that it hands out once, as a real history does after a failure.

#include <string>
#include <vector>

#include "dienste/lernverlauf.hpp"

namespace lexim::testhilfe {

struct Verlaufsmeldung {
    enum class Art { begonnen, gespeichert, ausgewertet, name, beendet } art = Art::begonnen;
    Sitzungsnummer sitzung = 0;
    Sitzungsbeginn beginn;      // begonnen
    Fragestand frage;           // gespeichert
    Sitzungsergebnis ergebnis;  // ausgewertet
    std::string name;           // name
    bool mit_ergebnis = false;  // beendet: after the evaluation
};

class TestVerlauf : public Lernverlauf {
public:
    Sitzungsnummer sitzung_begonnen(const Sitzungsbeginn& beginn) override;
    void antwort_gespeichert(Sitzungsnummer sitzung, const Fragestand& frage) override;
    void ausgewertet(Sitzungsnummer sitzung, const Sitzungsergebnis& ergebnis) override;
    void name_gespeichert(Sitzungsnummer sitzung, const std::string& name) override;
    void sitzung_beendet(Sitzungsnummer sitzung, bool ausgewertet) override;
    std::string stoerung_abholen() override;
    std::filesystem::path ablage() const override { return datei; }

    // The next report leaves this message behind (once).
    void stoerung_planen(std::string text) { geplant_ = std::move(text); }

    std::vector<Verlaufsmeldung> meldungen;
    // What `ablage` names (none unless a test puts a history file there).
    std::filesystem::path datei;
    // The reports of one kind, in order.
    std::vector<Verlaufsmeldung> nur(Verlaufsmeldung::Art art) const;

private:
    void nach_meldung();
    Sitzungsnummer naechste_ = 1;
    std::string geplant_;
    std::string offen_;
};

}  // namespace lexim::testhilfe
