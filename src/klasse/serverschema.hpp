#pragma once
// The class's tables on the PostgreSQL server, in the schema "lexim", and their migrations. The schema version
// stands in `lexim.schemaversion`; each version from 1 on has one migration step from the version before it,
// run by `lexim-daten klasse einrichten` in a transaction of its own.
//
// Who may do what is the server's business, not the trainer's: two group roles, `lexim_teilnehmer` and
// `lexim_lehrer`, get their rights on the tables, and row-level security lets a trainee insert and read only
// rows of their own (in a class they belong to) and a teacher read the rows of the classes they teach. Nobody but
// the administrator may change or delete a row.

#include <string>
#include <vector>

#include "klasse/pq.hpp"

namespace lexim {

// The schema version this program writes and reads.
inline constexpr int klassenschema_version = 1;

// The two group roles (names of the whole server: one PostgreSQL cluster serves every database with them).
inline constexpr const char* teilnehmergruppe = "lexim_teilnehmer";
inline constexpr const char* lehrergruppe = "lexim_lehrer";

// The version of the server's schema; 0 when LEXIM has not been set up there (or the role may not see it).
int klassenschema_von(Pqverbindung& verbindung);

// Creates the group roles when missing and brings the schema to `klassenschema_version`, one step per version.
// Concurrent runs wait for each other (an advisory lock). Returns the steps run, each as "Version n"; a server of
// a newer version throws Pqfehler and is left as it is.
std::vector<std::string> klassenschema_einrichten(Pqverbindung& verbindung);

}  // namespace lexim
