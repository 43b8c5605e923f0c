#pragma once
// What `lexim-daten klasse einrichten` does on the server, as its administrator: the schema brought to this
// program's version, a class with its partitions, and its trainees and teachers as login roles in the two group
// roles. A role that does not exist yet is created without a password (the administrator gives it one, e.g. with
// psql's \password, or the server authenticates otherwise); a role that exists keeps its password and rights.

#include <string>
#include <vector>

#include "klasse/klassennamen.hpp"
#include "klasse/pq.hpp"

namespace lexim {

struct Klasseneinrichtung {
    std::string klasse;  // empty: only the schema and the group roles
    std::vector<std::string> teilnehmer;
    std::vector<std::string> lehrer;
};

// Runs it all, the class and its roles in one transaction; returns what was done, one German line each.
// Throws Pqfehler (nothing of the class is kept then) or std::invalid_argument for a name that cannot be used.
std::vector<std::string> klasse_einrichten(Pqverbindung& verbindung, const Klasseneinrichtung& einrichtung);

}  // namespace lexim
