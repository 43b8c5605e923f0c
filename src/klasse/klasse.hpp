#pragma once
// The class service of the build: on a PostgreSQL server (klassenserver.cpp) when the build has libpq, else one
// that says it is not part of this build (ohne_klasse.cpp).

#include <memory>

#include "dateien/dateien.hpp"
#include "dienste/kalender.hpp"
#include "dienste/klassenanschluss.hpp"
#include "klasse/klassennetz.hpp"

namespace lexim {

// `netzbau` gives the part that talks to the server when it is first needed (klasse/klassennetz.hpp).
std::unique_ptr<Klassenanschluss> klassenanschluss_anlegen(Lernverlauf& verlauf, Dateidienste& dateien,
                                                          const Kalender& kalender, Netzbau netzbau);

// What the set-up says in a build without the class connection.
inline constexpr const char* klasse_nicht_enthalten =
    "Diese Ausgabe von LEXIM ist ohne die Verbindung zu einem Klassenserver gebaut (PostgreSQL, libpq). Die Antworten "
    "bleiben im Lernverlauf dieses Rechners.";

}  // namespace lexim
