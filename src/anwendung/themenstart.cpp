#include "anwendung/themenstart.hpp"

#include "extras/planansicht.hpp"
#include "extras/verlaufszugang.hpp"
#include "katalog/bereitstellen.hpp"
#include "katalog/eigene.hpp"
#include "katalog/fragensuche.hpp"
#include "katalog/katalogbefund.hpp"
#include "katalog/mischen.hpp"
#include "kern/aufgabensatz.hpp"
#include "dateien/satzdatei.hpp"
#include "text/text.hpp"

#include <algorithm>
#include <cstdio>

namespace lexim {

namespace {

// A cancelled set-up: the topic start stops (`abbruch`) and the working copy goes; a copy that cannot be
// deleted goes at the next clean-up or start.
void start_abbrechen(Programmzustand& zustand, Dateidienste& dateien) {
    zustand.abbruch = true;
    try {
        dateien.loeschen_falls_vorhanden(zustand.datei);
    } catch (const Dateifehler&) {
    }
}

// The working copy could not be read: the message names it and the cause (`folge` ends it), and the start is
// cancelled.
void arbeitsdatei_unlesbar(Programmzustand& zustand, Dialoge& dialoge, Dateidienste& dateien, const Dateifehler& fehler,
                           const std::string& folge) {
    const std::string& nl = zustand.nl;
    dialoge.meldung("Die Arbeitsdatei „" + zustand.datei + "“ konnte nicht gelesen werden:" + nl +
                        fehlertext(fehler.nummer()) + nl + nl + folge,
                    "FEHLER", stil::ausruf);
    start_abbrechen(zustand, dateien);
}

// Counts the records of the working copy into `anzahl`. A copy that cannot be read, or one without questions,
// is reported before any other box of the set-up and cancels the start. `folge` ends the read failure message.
bool fragen_zaehlen(Programmzustand& zustand, Dialoge& dialoge, Dateidienste& dateien, const std::string& folge) {
    try {
        zustand.anzahl = static_cast<int>(satzanzahl(dateien, zustand.datei, Aufgabensatz::laenge));
    } catch (const Dateifehler& fehler) {
        arbeitsdatei_unlesbar(zustand, dialoge, dateien, fehler, folge);
        return false;
    }
    if (leeren_katalog_abweisen(zustand, dialoge)) {
        start_abbrechen(zustand, dateien);
        return false;
    }
    return true;
}

}  // namespace

bool inhalt_zeigen(const std::string& inhaltsdatei, Programmzustand& zustand, Dialoge& dialoge, Dateidienste& dateien) {
    std::string inhalt;
    try {
        inhalt = cp1252_nach_utf8(dateien.lesen(inhaltsdatei));
    } catch (const Dateifehler& fehler) {
        const std::string& nl = zustand.nl;
        dialoge.meldung("Die Inhaltsdatei „" + inhaltsdatei + "“ konnte nicht gelesen werden:" + nl +
                            fehlertext(fehler.nummer()) + nl + nl + "Das Lernen wird nicht gestartet.",
                        "FEHLER", stil::ausruf);
        return false;
    }
    return dialoge.meldung(inhalt, "Inhalt:", stil::ok_abbrechen + stil::information) == antwort::ok;
}

void uebungsvorgabe(Programmzustand& zustand, Dialoge& dialoge, Dateidienste& dateien) {
    const std::string& nl = zustand.nl;
    if (!fragen_zaehlen(zustand, dialoge, dateien, "Die Übung wird nicht gestartet.")) return;
    zustand.anzfragen = 20;
    std::string prompt =
        "Damit es nicht zuviel wird, sind 20 Fragen voreingestellt. Sie müssen nur noch die Zeit "
        "wählen!" +
        nl + nl + "Bitte geben Sie jetzt die Sekunden ein." + nl + "60 Sekunden pro Frage sind voreingestellt.";
    for (;;) {
        const auto antwort = dialoge.eingabe(prompt, "Antwortzeit für eine Aufgabe", "60");
        if (!antwort) {
            start_abbrechen(zustand, dateien);
            return;
        }
        zustand.sekunden = als_int16(zahlenwert(*antwort));
        if (zustand.sekunden >= 10 && zustand.sekunden <= 180) return;
        prompt = "Der Wert " + zitat_kuerzen(*antwort) + " ist unrealistisch!" + nl + nl + "Bitte nochmal!" + nl +
                 "min = 10" + nl + "max = 180";
    }
}

void pruefung_einrichten(Programmzustand& zustand, Dialoge& dialoge, Dateidienste& dateien) {
    const std::string& nl = zustand.nl;
    if (!fragen_zaehlen(zustand, dialoge, dateien, "Die Prüfung wird nicht gestartet.")) return;
    std::string prompt = "Die Lösungszeit pro Aufgabe" + nl + "ist auf 1 Minute festgelegt." + nl + nl +
                         "Wieviel Fragen sollen" + nl + "gestellt werden?" + nl + "geben Sie 10, 20, 30 " + nl +
                         "oder 40 ein!" + nl + nl + "Voreingestellt sind 20 ";
    for (;;) {
        const auto antwort = dialoge.eingabe(prompt, "Anzahl der Prüfungsfragen", "20");
        if (!antwort) {
            start_abbrechen(zustand, dateien);
            return;
        }
        zustand.sekunden = 60;
        zustand.anzfragen = als_int16(zahlenwert(*antwort));
        const std::string bereich = nl + nl + "Bitte nochmal!" + nl + "min = 10" + nl + "max = 40";
        if (zustand.anzfragen <= 0) {
            prompt = "Sie haben " + zitat_kuerzen(*antwort) + " gewählt" + nl + "Sie müssen 10, 20, 30 oder 40 wählen" +
                     bereich;
        } else if (zustand.anzfragen % 10 > 0 || zustand.anzfragen < 10 || zustand.anzfragen > 40) {
            prompt = "Bitte wählen Sie statt " + zitat_kuerzen(*antwort) + nl + "10, 20, 30 oder 40 aus" + bereich;
        } else {
            break;
        }
    }
    if (zustand.anzfragen > zustand.anzahl) {
        dialoge.meldung("Sie haben zuviel Fragen gewählt," + nl + "Anzahl wurde angepasst!",
                        "Datei kleiner als Ihre Wahl!", stil::nur_ok);
        zustand.anzfragen = zustand.anzahl;
    }
}

void untermenue_geoeffnet(Untermenue untermenue, Programmzustand& zustand) {
    switch (untermenue) {
        case Untermenue::ust:
            zustand.hinweisdatei = zustand.hilfe_UGV;
            zustand.mithinweis = 1;
            break;
        case Untermenue::est:
            zustand.hinweisdatei = zustand.hilfe_ELK;
            zustand.mithinweis = 1;
            break;
        case Untermenue::buch: zustand.mithinweis = 0; break;
        case Untermenue::keins: break;
    }
}

Themenstart::Themenstart(Programmzustand& zustand, Dialoge& dialoge, Dateidienste& dateien, Modusoeffner& oeffner)
    : programm_(zustand), dialoge_(dialoge), dateien_(dateien), oeffner_(&oeffner) {}

void Themenstart::hinweis_aus_tabelle(const Thema& thema) {
    // Topics inside a sub-menu got their values when the sub-menu opened.
    if (thema.untermenue != Untermenue::keins) return;
    if (thema.hinweis == Hinweisquelle::ugv) programm_.hinweisdatei = programm_.hilfe_UGV;
    if (thema.hinweis == Hinweisquelle::elk) programm_.hinweisdatei = programm_.hilfe_ELK;
    programm_.mithinweis = thema.mithinweis;
}

bool Themenstart::bereitstellen(const Thema& thema) {
    programm_.abbruch = false;
    thema_bereitstellen(thema, programm_, dialoge_, dateien_);
    if (programm_.abbruch) {
        programm_.datei.clear();
        return false;
    }
    // Damaged records are named before the mode starts; the mode then runs as it would.
    beschaedigte_saetze_melden(programm_, dialoge_, dateien_);
    return true;
}

void Themenstart::lernen(const Thema& thema) {
    if (*thema.inhaltsdatei && !inhalt_zeigen(thema.inhaltsdatei, programm_, dialoge_, dateien_)) return;
    if (!bereitstellen(thema)) return;
    hinweis_aus_tabelle(thema);
    programm_.thementext = thema.titel_lernen;
    programm_.titel = "= LEXIM = Lernthema: " + programm_.thementext;
    programm_.aktuell = 1;
    oeffner_->oeffnen(Modus::lernen);
}

void Themenstart::ueben(const Thema& thema) {
    hinweis_aus_tabelle(thema);
    if (!bereitstellen(thema)) return;
    programm_.thementext = thema.titel_ueben;
    programm_.titel = "= LEXIM = Übungsthema: " + programm_.thementext;
    programm_.abbruch = false;
    uebungsvorgabe(programm_, dialoge_, dateien_);
    if (programm_.abbruch) return;
    oeffner_->oeffnen(Modus::ueben);
}

void Themenstart::pruefen(const Thema& thema, Modus modus) {
    hinweis_aus_tabelle(thema);
    if (!bereitstellen(thema)) return;
    programm_.thema = thema.thema;
    programm_.thementext = pruefungstitel(thema);
    programm_.titel =
        std::string(modus == Modus::pruefen1 ? "= LEXIM = Prüfen 1 / Thema: " : "= LEXIM = Prüfen 2 / Thema: ") +
        programm_.thementext;
    programm_.abbruch = false;
    pruefung_einrichten(programm_, dialoge_, dateien_);
    if (programm_.abbruch) return;
    oeffner_->oeffnen(modus);
}

void Themenstart::fehlertraining(const Thema& thema, Lernverlauf& verlauf) {
    // The history first: without a missed question nothing is staged and no question asked.
    std::vector<std::string> schluessel;
    const Verlaufslesung lesung = verlauf_lesen(verlauf, dialoge_, [&](Verlaufsleser& leser) {
        for (const VerpassteFrage& frage : leser.verpasste_fragen(thema.datei)) schluessel.push_back(frage.schluessel);
    });
    if (lesefehler_melden(lesung, verlauf.ablage(), dialoge_, fehlertraining_titel, programm_.nl)) return;
    if (schluessel.empty()) {
        keine_fehler_melden();
        return;
    }

    vorgegebene_ueben(thema, schluessel, fehlertraining_fragen, "= LEXIM = Fehlertraining: ",
                      &Modusoeffner::fehlertraining_oeffnen, [this] { keine_fehler_melden(); });
}

bool Themenstart::vorgegebene_ueben(const Thema& thema, const std::vector<std::string>& schluessel,
                                    std::size_t hoechstens, const std::string& titel,
                                    void (Modusoeffner::*oeffnen)(const std::vector<int>&),
                                    const std::function<void()>& keine) {
    hinweis_aus_tabelle(thema);
    if (!bereitstellen(thema)) return true;
    // The questions as the catalogue on the medium holds them now: those it no longer holds are passed over.
    std::vector<int> nummern;
    try {
        nummern = fragen_finden(dateien_, programm_.datei, schluessel, hoechstens);
    } catch (const Dateifehler& fehler) {
        arbeitsdatei_unlesbar(programm_, dialoge_, dateien_, fehler, "Die Übung wird nicht gestartet.");
        return true;
    }
    if (nummern.empty()) {
        keine();
        start_abbrechen(programm_, dateien_);
        return false;
    }

    programm_.thementext = thema.titel_ueben;
    programm_.titel = titel + programm_.thementext;
    programm_.abbruch = false;
    uebungsvorgabe(programm_, dialoge_, dateien_);
    if (programm_.abbruch) return true;
    (oeffner_->*oeffnen)(nummern);
    return true;
}

void Themenstart::plan(const Thema& thema, Lernverlauf& verlauf, const Tagesdatum& heute,
                       const Planeinstellung& einstellung) {
    std::vector<std::string> schluessel;
    std::optional<Tagesdatum> naechster;
    bool im_plan = false;
    const Verlaufslesung lesung = verlauf_lesen(verlauf, dialoge_, [&](Verlaufsleser& leser) {
        for (const FaelligeFrage& f : leser.faellige_fragen(heute, einstellung, thema.datei)) {
            schluessel.push_back(f.schluessel);
        }
        if (schluessel.empty()) {
            naechster = leser.naechste_faelligkeit(heute, thema.datei);
            im_plan = naechster.has_value();
        }
    });
    if (lesefehler_melden(lesung, verlauf.ablage(), dialoge_, plan_titel, programm_.nl)) return;
    const auto nichts_faellig = [&] {
        dialoge_.meldung(naechster ? "Zu diesem Thema ist heute keine Frage fällig." + programm_.nl +
                                         "Die nächste ist am " + datum_deutsch(*naechster) + " fällig."
                         : im_plan ? "Zu diesem Thema ist heute keine Frage mehr fällig."
                                   : "Zu diesem Thema ist noch keine Frage im Plan." + programm_.nl + programm_.nl +
                                         "Jede Frage, die Sie in einer Übung oder Prüfung beantworten, kommt in den "
                                         "Plan und wird wieder gefragt, wenn Sie sie sonst vergessen würden.",
                         plan_titel, stil::information);
    };
    if (schluessel.empty()) {
        nichts_faellig();
        return;
    }
    vorgegebene_ueben(thema, schluessel, plan_fragen, "= LEXIM = Wiederholen nach Plan: ",
                      &Modusoeffner::plan_oeffnen, [&] {
                          naechster.reset();
                          im_plan = true;
                          nichts_faellig();
                      });
}

bool Themenstart::mit_thema(const std::string& datei, const std::function<void(const Thema&)>& tat) {
    const auto scheibe = std::find_if(themen.begin(), themen.end(), [&](const Thema& t) { return datei == t.datei; });
    if (scheibe != themen.end()) {
        tat(*scheibe);
        return true;
    }
    std::optional<EigenerKatalog> eigener;
    try {
        eigener = Eigenkataloge(dateien_).mit_dateiname(datei);
    } catch (const Dateifehler&) {
        return false;  // the list of the own catalogues cannot be read: not offered
    }
    if (!eigener) return false;
    const Eigenthema eigen(*eigener, dateien_.vorhanden(eigener->inhaltsdatei()));
    tat(eigen.thema());
    return true;
}

void Themenstart::plan_alle(Lernverlauf& verlauf, const Tagesdatum& heute, const Planeinstellung& einstellung) {
    std::vector<std::string> begonnen;  // topics of this round, not offered again
    for (bool erste = true;; erste = false) {
        std::vector<std::pair<std::string, int>> je_thema;
        std::optional<Tagesdatum> naechster;
        const Verlaufslesung lesung = verlauf_lesen(verlauf, dialoge_, [&](Verlaufsleser& leser) {
            je_thema = leser.faellige_je_thema(heute);
            if (je_thema.empty()) naechster = leser.naechste_faelligkeit(heute);
        });
        if (lesefehler_melden(lesung, verlauf.ablage(), dialoge_, plan_titel, programm_.nl)) return;
        // Most due first, each topic once a round, only those a menu has.
        std::stable_sort(je_thema.begin(), je_thema.end(),
                         [](const auto& a, const auto& b) { return a.second > b.second; });
        std::vector<std::pair<std::string, int>> offen;
        for (const auto& eintrag : je_thema) {
            if (std::find(begonnen.begin(), begonnen.end(), eintrag.first) != begonnen.end()) continue;
            if (mit_thema(eintrag.first, [](const Thema&) {})) offen.push_back(eintrag);
        }
        if (offen.empty()) {
            if (!erste) return;
            dialoge_.meldung(naechster ? "Heute ist keine Frage fällig." + programm_.nl + "Die nächste ist am " +
                                             datum_deutsch(*naechster) + " fällig."
                                       : "Es ist noch keine Frage im Plan." + programm_.nl + programm_.nl +
                                             "Jede Frage, die Sie in einer Übung oder Prüfung beantworten, kommt in "
                                             "den Plan und wird wieder gefragt, wenn Sie sie sonst vergessen würden.",
                             plan_titel, stil::information);
            return;
        }
        const std::string datei = offen.front().first;
        if (!erste) {
            int fragen = 0;
            for (const auto& eintrag : offen) fragen += eintrag.second;
            const auto anzahl = offen.size();
            std::string name;
            mit_thema(datei, [&](const Thema& t) { name = t.thema; });
            if (dialoge_.meldung("Es sind noch " + std::to_string(fragen) + (fragen == 1 ? " Frage" : " Fragen") +
                                     " in " + std::to_string(anzahl) + (anzahl == 1 ? " Thema" : " Themen") +
                                     " fällig." + programm_.nl + "Weiter mit „" + name + "“?",
                                 plan_titel, stil::ja_nein + stil::frage) != antwort::ja) {
                return;
            }
        }
        begonnen.push_back(datei);
        programm_.abbruch = false;
        mit_thema(datei, [&](const Thema& t) { plan(t, verlauf, heute, einstellung); });
        if (programm_.abbruch) return;  // a set-up cancelled ends the round
    }
}

void Themenstart::keine_fehler_melden() {
    dialoge_.meldung("Zu diesem Thema haben Sie bisher keine Frage falsch beantwortet.", fehlertraining_titel,
                     stil::information);
}

}  // namespace lexim
