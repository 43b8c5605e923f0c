#pragma once
// The way to the class's server: the settings turned into libpq's keywords, the rule that a connection to any
// machine but this one is encrypted (TLS), and the log-in with what the login is in the class.
//
// The settings follow PostgreSQL's conventions: `verbindung` is a service name of the service file
// (PGSERVICEFILE, ~/.pg_service.conf, the system's pg_service.conf) or a connection string or URI; the fields
// override what it says; anything left open comes from the environment (PGHOST, PGPORT, PGDATABASE, PGUSER,
// PGSERVICE, PGSSLMODE, ...) and libpq's defaults. The password comes from the password file (PGPASSFILE,
// ~/.pgpass), PGPASSWORD, or what the user typed for this run; never from the settings.

#include <memory>
#include <stdexcept>
#include <string>

#include "dienste/klassenanschluss.hpp"
#include "klasse/klassenfehler.hpp"
#include "klasse/pq.hpp"

namespace lexim {

// A failure of libpq as the user reads it.
Klassenfehler klassenfehler(const Pqfehler& fehler);

// What cannot be used in the settings (a password in the connection string), in German; empty when nothing.
std::string angaben_mangel(const Klassenangaben& angaben);

// libpq's keywords for the settings and a password for this run (empty: none).
Pqangaben pq_angaben(const Klassenangaben& angaben, const std::string& kennwort);

// Whether every host the options name is this machine: a socket folder, "localhost" or a loopback address.
bool nur_dieser_rechner(const Pqangaben& aufgeloest);

// Connects, with TLS demanded (sslmode "require" at least) for any host that is not this machine and checked once
// connected. Throws Klassenfehler.
std::unique_ptr<Pqverbindung> server_verbinden(const Klassenangaben& angaben, const std::string& kennwort,
                                               Pqgrenzen grenzen);

struct Klassenzugang {
    std::unique_ptr<Pqverbindung> verbindung;
    std::string benutzer;  // the login as the server knows it
    bool teilnimmt = false; // a trainee of the class: sends answers
    bool lehrt = false;     // a teacher of the class: reads its report
    Klassenrolle rolle() const {
        return lehrt ? Klassenrolle::lehrer : teilnimmt ? Klassenrolle::teilnehmer : Klassenrolle::unbekannt;
    }
};

// Connects and checks the server's schema version and what the login is in the class `angaben.klasse`.
// Throws Klassenfehler: nicht_eingerichtet, neuere_version, kein_mitglied besides the failures of connecting.
Klassenzugang klasse_anmelden(const Klassenangaben& angaben, const std::string& kennwort, Pqgrenzen grenzen);

}  // namespace lexim
