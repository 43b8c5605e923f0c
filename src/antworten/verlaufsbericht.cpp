#include "antworten/verlaufsbericht.hpp"

#include "antworten/bewertung.hpp"

#include <algorithm>
#include <string_view>

#include "kern/fragestatus.hpp"
#include "kern/fragenschluessel.hpp"

namespace lexim {

namespace {

// The most points a question can bring: three correct answers.
constexpr int hoechste_punkte = 3;

// Letters of A to F, each at most once, no more than `hoechstens`.
bool buchstaben_a_bis_f(std::string_view text, std::size_t hoechstens) {
    if (text.size() > hoechstens) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] < 'A' || text[i] > 'F' || text.find(text[i], i + 1) != std::string_view::npos) return false;
    }
    return true;
}

// What a question of a damaged catalogue cannot have is not stored as if it could: a key of more than three
// answers or of other characters (99 letters would be 99 points) counts as none, and a status that is neither
// answer letters nor a marker as none either.
std::string moeglicher_schluessel(std::string richtig) {
    return buchstaben_a_bis_f(richtig, hoechste_punkte) ? richtig : std::string();
}

std::string moeglicher_status(std::string status) {
    if (status == fragestatus::zeitablauf || status == fragestatus::abgewaehlt || status == fragestatus::ausgelassen ||
        status == fragestatus::zurueckgestellt || buchstaben_a_bis_f(status, 6)) {
        return status;
    }
    return {};
}

}  // namespace

Fragestand fragestand(int position, const Aufgabensatz& satz) {
    Fragestand stand;
    stand.position = position;
    stand.schluessel = fragenschluessel(satz);
    stand.richtig = moeglicher_schluessel(satz.feld(Aufgabensatz::richtig));
    stand.status = moeglicher_status(satz.feld(Aufgabensatz::status));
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
    // A damaged catalogue can make the window count more points than its questions can bring.
    moeglich_ = std::clamp(programm.maxpunkte, 0, hoechste_punkte * std::max(programm.anzfragen, 0));
    beginn.moeglich = moeglich_;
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
    ergebnis.erreicht = std::clamp(stand.punkte, 0, moeglich_);
    ergebnis.note = note;
    for (std::size_t i = 0; i < saetze.size(); ++i) {
        ergebnis.fragen.push_back(fragestand(static_cast<int>(i) + 1, saetze[i]));
    }
    verlauf_.ausgewertet(nummer_, ergebnis);
}

std::optional<Tagesdatum> Verlaufsbericht::faellig_am(const Aufgabensatz& satz) {
    if (nummer_ == 0) return std::nullopt;
    return verlauf_.faellig_am(nummer_, fragenschluessel(satz));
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
