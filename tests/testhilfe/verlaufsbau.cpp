#include "testhilfe/verlaufsbau.hpp"

#include "kern/fragenschluessel.hpp"
#include "testhilfe/fragenbau.hpp"

namespace lexim::testhilfe {

Sitzungsnummer sitzung_eintragen(Lernverlauf& verlauf, TestKalender& kalender, const std::string& datei, int minute,
                                 const std::vector<Antwortbau>& antworten, int note, Sitzungsart art) {
    const auto um = [&](int m) { kalender.sekunden = 10 * 3600 + m * 60; };
    Sitzungsbeginn beginn;
    beginn.art = art;
    beginn.thema = "Umsatzsteuer, § 1 UStG";
    beginn.datei = datei;
    beginn.fragen = static_cast<int>(antworten.size());
    beginn.sekunden = 60;
    for (const Antwortbau& a : antworten) beginn.moeglich += static_cast<int>(a.richtig.size());
    um(minute);
    const Sitzungsnummer sitzung = verlauf.sitzung_begonnen(beginn);

    Sitzungsergebnis ergebnis;
    ergebnis.note = note;
    int position = 0;
    for (const Antwortbau& a : antworten) {
        um(minute++);
        Fragestand frage;
        frage.position = ++position;
        frage.schluessel = a.schluessel;
        frage.richtig = a.richtig;
        frage.status = a.status;
        for (char c : a.richtig) frage.punkte += a.status.find(c) != std::string::npos ? 1 : 0;
        if (!a.status.empty()) verlauf.antwort_gespeichert(sitzung, frage);
        ergebnis.erreicht += frage.punkte;
        ergebnis.fragen.push_back(frage);
    }
    verlauf.ausgewertet(sitzung, ergebnis);
    verlauf.sitzung_beendet(sitzung, true);
    return sitzung;
}

std::string schluessel_von(const std::filesystem::path& katalog, int n) {
    return fragenschluessel(satz_lesen(katalog, n));
}

}  // namespace lexim::testhilfe
