#pragma once
// What the tests of the class share: questions with their keys made as the trainer makes them, and a trainer of
// its own for a login (a data folder with its history, settings and class service), whose exercises are reported
// through the class's history as the windows report them.

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "dienste/klassenanschluss.hpp"
#include "kern/aufgabensatz.hpp"
#include "kern/fragenschluessel.hpp"
#include "klasse/klasseneinstellungen.hpp"
#include "klasse/klassennetz_pq.hpp"
#include "klasse/klassenserver.hpp"
#include "testhilfe/tempordner.hpp"
#include "testhilfe/testdialoge.hpp"
#include "verlauf/verlaufsdatenbank.hpp"

namespace lexim::testhilfe {

// The tests' pool of questions: a number beyond it is the same question again.
inline constexpr int fragenpool = 300;

// Question `nummer` of the tests' pool, at `position` of a session, answered `status`. Every third question has
// two correct letters ("AC"), the others one ("A"); its points are counted as the trainer counts them.
inline Fragestand testfrage(int nummer, int position, const std::string& status) {
    nummer %= fragenpool;
    Aufgabensatz satz;
    satz.setzen(Aufgabensatz::fragetext, "Frage " + std::to_string(nummer) + ": Wer schuldet die Umsatzsteuer?");
    const char* antworten[] = {"Der Unternehmer", "Der Käufer", "Das Finanzamt", "Niemand", "", ""};
    for (int i = 0; i < 6; ++i) {
        satz.setzen(static_cast<Aufgabensatz::Feld>(Aufgabensatz::antworta + i),
                    *antworten[i] ? std::string(antworten[i]) + " " + std::to_string(nummer) : std::string());
    }
    Fragestand f;
    f.position = position;
    f.schluessel = fragenschluessel(satz);
    f.richtig = nummer % 3 == 0 ? "AC" : "A";
    f.status = status;
    for (char c : f.richtig) {
        if (status.find(c) != std::string::npos && status != "*" && status != "#") ++f.punkte;
    }
    f.fragetext = satz.feld(Aufgabensatz::fragetext);
    for (int i = 0; i < 6; ++i) f.antworten[static_cast<std::size_t>(i)] = satz.antwort(i);
    return f;
}

// The right answer of question `nummer` and a wrong one.
inline std::string richtige_antwort(int nummer) { return nummer % fragenpool % 3 == 0 ? "AC" : "A"; }
inline std::string falsche_antwort(int nummer) { return nummer % fragenpool % 3 == 0 ? "AB" : "B"; }

class Trainer {
public:
    Trainer(const Klassenangaben& angaben, const std::string& kennwort) : dateien(ordner.pfad(), ordner / "keine-mounts") {
        Einstellungen einstellungen(dateien);
        klassenangaben_schreiben(einstellungen, angaben);
        verlauf = std::make_unique<Verlaufsdatenbank>(ordner / verlaufsdatei, kalender);
        klasse = std::make_unique<Klassenserver>(*verlauf, dateien, kalender, klassennetz_direkt);
        if (!kennwort.empty()) klasse->kennwort_setzen(kennwort);
    }

    // An exercise of `zahl` questions of the pool from `erste` on, all answered: every `falsch_jede`-th wrong.
    // The clock moves on a minute per answer.
    void uebung(int zahl, int erste = 0, int falsch_jede = 3, const std::string& datei = "UST1.DAT") {
        std::vector<int> fragen;
        std::set<int> falsch;
        for (int i = 0; i < zahl; ++i) {
            fragen.push_back(erste + i);
            if (falsch_jede > 0 && i % falsch_jede == falsch_jede - 1) falsch.insert(erste + i);
        }
        uebung(fragen, falsch, datei, "Umsatzsteuer, § 1 UStG");
    }

    // An exercise of these questions of the pool, those in `falsch` answered wrong, the others right.
    void uebung(const std::vector<int>& fragen, const std::set<int>& falsch, const std::string& datei,
                const std::string& thema) {
        Lernverlauf& v = klasse->verlauf();
        const int zahl = static_cast<int>(fragen.size());
        const Sitzungsnummer nummer = v.sitzung_begonnen({Sitzungsart::uebung, thema, datei, false, zahl, 60, zahl});
        Sitzungsergebnis ergebnis;
        for (int i = 0; i < zahl; ++i) {
            const int frage = fragen[static_cast<std::size_t>(i)];
            const bool daneben = falsch.count(frage) > 0;
            const Fragestand stand = testfrage(frage, i + 1, daneben ? falsche_antwort(frage) : richtige_antwort(frage));
            weiter(60);
            v.antwort_gespeichert(nummer, stand);
            ergebnis.erreicht += stand.punkte;
            ergebnis.fragen.push_back(stand);
        }
        v.ausgewertet(nummer, ergebnis);
        v.sitzung_beendet(nummer, true);
    }

    // The clock moves on; past midnight into the next day.
    void weiter(int sekunden) {
        kalender.sekunden += sekunden;
        while (kalender.sekunden >= 24 * 3600) {
            kalender.sekunden -= 24 * 3600;
            if (++kalender.datum.tag > 28) {
                kalender.datum.tag = 1;
                ++kalender.datum.monat;
            }
        }
    }

    // Ticks until nothing waits and nothing is on its way, waiting for each result of the sender (the trainer's
    // timer would tick meanwhile); at most `takte` ticks. True when all has arrived.
    bool senden_bis_leer(int takte = 2000) {
        for (int i = 0; i < takte; ++i) {
            klasse->takt();
            if (klasse->sendet()) {
                klasse->sender_abwarten(std::chrono::seconds(120));
                continue;
            }
            if (klasse->stand().wartend == 0 && klasse->stand().lage == Klassenstand::Lage::verbunden) return true;
        }
        return false;
    }

    TempOrdner ordner;
    Dateidienste dateien;
    TestKalender kalender;
    std::unique_ptr<Verlaufsdatenbank> verlauf;
    std::unique_ptr<Klassenserver> klasse;
};

}  // namespace lexim::testhilfe
