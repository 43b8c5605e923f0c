#pragma once
// The class on a PostgreSQL server: the real `Klassenanschluss`. Every answer goes into the learning history as
// without a class and is queued in it (Klassenverlauf, Warteschlange); each tick of the main window moves the
// queue on: it writes what is to be queued, takes in what the sender reports, and hands the sender the next batch.
// All of that is local and quick; only the sender's thread talks to the server (Klassensender), and the checks of
// the set-up dialog and the teacher's report run on threads of their own.
//
// After a failure the sender waits before it tries again (5 ticks, doubled each time, at most 300); after a
// refused or missing password and after settings that cannot be used it waits for new settings or a password.

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "dateien/dateien.hpp"
#include "dienste/kalender.hpp"
#include "dienste/klassenanschluss.hpp"
#include "klasse/klassennetz.hpp"
#include "klasse/klassenverlauf.hpp"
#include "klasse/warteschlange.hpp"

namespace lexim {

class Klassenserver : public Klassenanschluss {
public:
    // `verlauf`: the trainer's own history (its file holds the queue); the settings come from `dateien`.
    Klassenserver(Lernverlauf& verlauf, Dateidienste& dateien, const Kalender& kalender, Netzbau netzbau);
    ~Klassenserver() override;

    bool enthalten() const override { return true; }
    Lernverlauf& verlauf() override { return verlauf_; }
    Klassenangaben angaben() const override { return angaben_; }
    std::string uebernehmen(const Klassenangaben& angaben, const std::string& kennwort) override;
    void kennwort_setzen(const std::string& kennwort) override;
    void pruefen(const Klassenangaben& angaben, const std::string& kennwort,
                 std::function<void(Verbindungspruefung)> fertig) override;
    void bericht_lesen(const std::string& von, std::function<void(Berichtsergebnis)> fertig) override;
    Klassenstand stand() const override { return stand_; }
    void takt() override;
    void bei_aenderung(std::function<void()> tat) override;

    // The answers of one batch (500 unless a test wants fewer).
    void stapelgroesse_setzen(int zahl) { stapelgroesse_ = zahl; }
    // Waits until the sender has a result: for tests, which then call `takt` (the trainer never waits).
    bool sender_abwarten(std::chrono::milliseconds frist);
    bool sendet() const;

private:
    // The network part, made at the first call; nullptr (and `netzfehler_`) when it cannot be had.
    Klassennetz* netz();
    void einreihen(std::vector<Klassenantwort> antworten, std::vector<Fragetext> texte);
    void ausstehende_schreiben();
    void ergebnis_verarbeiten(const Sendeergebnis& ergebnis);
    void fehler_verarbeiten(const Klassenfehler& fehler);
    void zahlen_auffrischen();
    void neu_beginnen();
    // Runs `tat` on a thread of its own, joined at the latest when the service ends.
    void nebenher(std::function<void()> tat);

    Dateidienste& dateien_;
    const Kalender& kalender_;
    Netzbau netzbau_;
    Klassenangaben angaben_;
    std::string kennwort_;
    Klassenverlauf verlauf_;
    Warteschlange schlange_;
    // Answers not yet written into the queue (its file was busy or failed): written at the next tick.
    std::vector<std::pair<std::vector<Klassenantwort>, std::vector<Fragetext>>> ausstehend_;
    Klassenstand stand_;
    int stapelgroesse_ = 500;
    int pause_ = 0;          // ticks to wait before the next try
    int fehlversuche_ = 0;   // failures in a row
    bool angehalten_ = false;  // waits for new settings or a password
    bool kontakt_ = false;     // logged in since the last change (the login's role is known)

    std::mutex rueckruf_sperre_;
    std::function<void()> bei_aenderung_;
    std::atomic<bool> ende_{false};
    struct Nebenfaden {
        std::thread faden;
        std::shared_ptr<std::atomic<bool>> fertig;
    };
    std::vector<Nebenfaden> nebenfaeden_;
    std::string netzfehler_;
    std::unique_ptr<Klassennetz> netz_;  // last: its thread ends first
};

}  // namespace lexim
