#pragma once
// The sender of the class: a thread of its own that takes one batch of answers at a time, sends it to the
// server in one transaction and reports what arrived. The window thread only hands batches over and collects
// results (`senden`, `abholen`); it never waits for the server. The connection stays open between batches and
// is made anew when it broke or the settings changed.
//
// Sending twice stores once: every answer carries its id made on the PC, and the server keeps the first row of
// an id. When the server refuses the batch for the data of a row, the rows go one by one, so that only the
// refused ones stay behind (reported as `abgewiesen`).

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "dienste/klassenanschluss.hpp"
#include "klasse/klassenantwort.hpp"
#include "klasse/klassennetz.hpp"
#include "klasse/klassenzugang.hpp"

namespace lexim {

class Klassensender {
public:
    Klassensender();
    // Stops the thread: a wait on the server ends within a tenth of a second.
    ~Klassensender();
    Klassensender(const Klassensender&) = delete;
    Klassensender& operator=(const Klassensender&) = delete;

    // Hands a batch over (an empty one only logs in, to learn what the login is); false while one is on its way.
    bool senden(const Klassenangaben& angaben, const std::string& kennwort, Sendestapel stapel);
    bool beschaeftigt() const;
    // The result of the batch, once it is there.
    std::optional<Sendeergebnis> abholen();
    // Waits for a result at most `frist` (for the tool and for tests; the trainer never waits).
    bool abwarten(std::chrono::milliseconds frist);
    // `tat` runs on the sender's thread each time a result is there.
    void bei_ergebnis(std::function<void()> tat);

private:
    struct Auftrag {
        Klassenangaben angaben;
        std::string kennwort;
        Sendestapel stapel;
    };
    void laufen();
    Sendeergebnis ausfuehren(const Auftrag& auftrag);
    // Logs in when there is no open connection for these settings.
    void anmelden(const Auftrag& auftrag, Sendeergebnis& ergebnis);
    void stapel_senden(const Sendestapel& stapel);
    void einzeln_senden(const Sendestapel& stapel, Sendeergebnis& ergebnis);

    mutable std::mutex sperre_;
    std::condition_variable signal_;
    std::optional<Auftrag> auftrag_;
    std::optional<Sendeergebnis> ergebnis_;
    bool beschaeftigt_ = false;
    std::function<void()> bei_ergebnis_;
    std::atomic<bool> ende_{false};

    // The thread's own.
    std::unique_ptr<Pqverbindung> verbindung_;
    Klassenangaben verbunden_mit_;
    std::string kennwort_verbunden_;
    Sendeergebnis anmeldung_;

    std::thread faden_;  // last: it starts when everything else is there
};

}  // namespace lexim
