#include "testhilfe/testverlauf.hpp"

#include <utility>

namespace lexim::testhilfe {

using Art = Verlaufsmeldung::Art;

void TestVerlauf::nach_meldung() {
    if (!geplant_.empty()) offen_ = std::exchange(geplant_, std::string());
}

Sitzungsnummer TestVerlauf::sitzung_begonnen(const Sitzungsbeginn& beginn) {
    Verlaufsmeldung m;
    m.art = Art::begonnen;
    m.sitzung = naechste_++;
    m.beginn = beginn;
    meldungen.push_back(m);
    nach_meldung();
    return m.sitzung;
}

void TestVerlauf::antwort_gespeichert(Sitzungsnummer sitzung, const Fragestand& frage) {
    Verlaufsmeldung m;
    m.art = Art::gespeichert;
    m.sitzung = sitzung;
    m.frage = frage;
    meldungen.push_back(m);
    nach_meldung();
}

void TestVerlauf::ausgewertet(Sitzungsnummer sitzung, const Sitzungsergebnis& ergebnis) {
    Verlaufsmeldung m;
    m.art = Art::ausgewertet;
    m.sitzung = sitzung;
    m.ergebnis = ergebnis;
    meldungen.push_back(m);
    nach_meldung();
}

void TestVerlauf::name_gespeichert(Sitzungsnummer sitzung, const std::string& name) {
    Verlaufsmeldung m;
    m.art = Art::name;
    m.sitzung = sitzung;
    m.name = name;
    meldungen.push_back(m);
    nach_meldung();
}

void TestVerlauf::sitzung_beendet(Sitzungsnummer sitzung, bool ausgewertet) {
    Verlaufsmeldung m;
    m.art = Art::beendet;
    m.sitzung = sitzung;
    m.mit_ergebnis = ausgewertet;
    meldungen.push_back(m);
    nach_meldung();
    std::string datei;
    for (const auto& b : meldungen) {
        if (b.art == Art::begonnen && b.sitzung == sitzung) datei = b.beginn.datei;
    }
    sitzungsende_melden(datei);
}

std::string TestVerlauf::stoerung_abholen() { return std::exchange(offen_, std::string()); }

std::vector<Verlaufsmeldung> TestVerlauf::nur(Art art) const {
    std::vector<Verlaufsmeldung> auswahl;
    for (const auto& m : meldungen) {
        if (m.art == art) auswahl.push_back(m);
    }
    return auswahl;
}

}  // namespace lexim::testhilfe
