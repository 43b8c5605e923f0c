#pragma once
// The class on a server, as the trainer's windows see it: the set-up ("Kl&asse…"), the small status line, and
// for a teacher's login the class overview ("Klassenüber&sicht…"). The real service (klasse/) keeps every answer
// in the learning history first and sends it from a thread of its own; nothing here ever waits for the server.
// A build without the class connection has a service that says so (`enthalten()` is false).
//
// Callbacks (`fertig`, `bei_aenderung`) may come from another thread: a window hands them on to its own thread.

#include <functional>
#include <string>

#include "dienste/lernverlauf.hpp"
#include "dienste/klassenbericht.hpp"

namespace lexim {

// Where the class is: the settings "klasse_..." of "einstellungen.ini" and the fields of the set-up dialog. Every
// field may stay empty; libpq then takes the value from `verbindung`, the environment (PGHOST, PGPORT, PGDATABASE,
// PGUSER, PGSERVICE) or its defaults, as every PostgreSQL client does. A password never stands here.
struct Klassenangaben {
    std::string verbindung;  // a service name of the service file, or a connection string or URI
    std::string server;
    std::string port;
    std::string datenbank;
    std::string benutzer;
    std::string klasse;  // the class; empty: no class is set up

    bool eingerichtet() const { return !klasse.empty(); }
    bool operator==(const Klassenangaben&) const = default;
};

enum class Klassenrolle { unbekannt, teilnehmer, lehrer };

struct Klassenstand {
    enum class Lage {
        aus,             // no class set up
        nicht_enthalten, // this build has no class connection
        wartet,          // set up, not yet tried
        sendet,          // a connection or a sending is under way
        verbunden,       // the last try reached the server
        nicht_verbunden, // the last try failed; it is tried again later
        kennwort_fehlt,  // the server asks for a password: "Kl&asse…" takes it
        abgewiesen,      // the server refused the login, the class or the settings; tried again after a change
    };
    Lage lage = Lage::aus;
    long long wartend = 0;     // answers not yet at the server
    long long abgewiesen = 0;  // answers the server refused (kept in the history, not sent again)
    std::string klasse;
    std::string benutzer;
    Klassenrolle rolle = Klassenrolle::unbekannt;
    std::string grund;  // the last failure as a German sentence; empty when there is none
};

// The status line of the main window: "Klasse: nicht verbunden, 37 Antworten warten"; empty without a class.
std::string statuszeile(const Klassenstand& stand);

struct Verbindungspruefung {
    bool gelungen = false;
    std::string text;  // what was found, in German, for the set-up dialog
    Klassenrolle rolle = Klassenrolle::unbekannt;
};

struct Berichtsergebnis {
    bool gelungen = false;
    std::string fehler;  // why not, in German
    Klassenbericht bericht;
};

class Klassenanschluss {
public:
    virtual ~Klassenanschluss() = default;

    // Whether this build has the class connection at all.
    virtual bool enthalten() const = 0;
    // The learning history the windows report to: the trainer's own, each answer queued for the class besides.
    virtual Lernverlauf& verlauf() = 0;

    virtual Klassenangaben angaben() const = 0;
    // New settings, kept in "einstellungen.ini" (the password only for this run, when one is given); the queue
    // is sent to the new place from now on. Returns why they cannot be taken (in German), empty when taken.
    virtual std::string uebernehmen(const Klassenangaben& angaben, const std::string& kennwort) = 0;
    // The password for this run only, asked for at start.
    virtual void kennwort_setzen(const std::string& kennwort) = 0;
    // Tries the settings (the "Verbindung testen" button) without taking them.
    virtual void pruefen(const Klassenangaben& angaben, const std::string& kennwort,
                         std::function<void(Verbindungspruefung)> fertig) = 0;
    // The class's report, for a teacher's login; `von` an ISO date ("2025-03-01") or empty for all.
    virtual void bericht_lesen(const std::string& von, std::function<void(Berichtsergebnis)> fertig) = 0;

    virtual Klassenstand stand() const = 0;
    // One tick of the main window's timer: the queue moves on (its local part only: no wait on the server).
    virtual void takt() = 0;
    // `tat` runs (on any thread) when a result is there and the next tick should come soon; empty: none.
    virtual void bei_aenderung(std::function<void()> tat) = 0;
};

}  // namespace lexim
