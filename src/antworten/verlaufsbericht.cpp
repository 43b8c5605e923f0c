#include "antworten/verlaufsbericht.hpp"

#include "antworten/bewertung.hpp"
#include "kern/fragenschluessel.hpp"

namespace lexim {

Fragestand fragestand(int position, const Aufgabensatz& satz) {
    Fragestand stand;
    stand.position = position;
    stand.schluessel = fragenschluessel(satz);
    stand.richtig = satz.feld(Aufgabensatz::richtig);
    stand.status = satz.feld(Aufgabensatz::status);
    stand.punkte = punkte_zaehlen(stand.richtig, stand.status);
    stand.fragetext = satz.feld(Aufgabensatz::fragetext);
    for (int i = 0; i < 6; ++i) stand.antworten[static_cast<std::size_t>(i)] = satz.antwort(i);
    return stand;
}

void Verlaufsbericht::begonnen(Sitzungsart art, const Programmzustand& programm) {
    Sitzungsbeginn beginn;
    beginn.art = art;
    beginn.thema = programm.thementext;
    beginn.datei = programm.datei;
    beginn.diskette = programm.laufwerk == "A";
    beginn.fragen = programm.anzfragen;
    beginn.sekunden = programm.sekunden;
    beginn.moeglich = programm.maxpunkte;
    nummer_ = verlauf_.sitzung_begonnen(beginn);
    ausgewertet_ = false;
}

void Verlaufsbericht::gespeichert(int position, const Aufgabensatz& satz) {
    if (nummer_ == 0) return;
    verlauf_.antwort_gespeichert(nummer_, fragestand(position, satz));
}

void Verlaufsbericht::ausgewertet(const Auswertung& stand, int note, const std::vector<Aufgabensatz>& saetze) {
    if (!ergebnis_offen()) return;
    ausgewertet_ = true;
    Sitzungsergebnis ergebnis;
    ergebnis.erreicht = stand.punkte;
    ergebnis.note = note;
    for (std::size_t i = 0; i < saetze.size(); ++i) {
        ergebnis.fragen.push_back(fragestand(static_cast<int>(i) + 1, saetze[i]));
    }
    verlauf_.ausgewertet(nummer_, ergebnis);
}

void Verlaufsbericht::name_gespeichert(const std::string& name) {
    if (nummer_ != 0) verlauf_.name_gespeichert(nummer_, name);
}

void Verlaufsbericht::beendet() {
    if (nummer_ == 0) return;
    verlauf_.sitzung_beendet(nummer_, ausgewertet_);
    nummer_ = 0;
}

}  // namespace lexim
