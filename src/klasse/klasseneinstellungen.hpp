#pragma once
// Where the class is, as settings of "einstellungen.ini" (so that an administrator can roll it out by the
// program folder's file): "klasse", "klasse_verbindung" (a service name, or a connection string or URI),
// "klasse_server", "klasse_port", "klasse_datenbank", "klasse_benutzer". A password is never among them.

#include "dateien/einstellungen.hpp"
#include "dienste/klassenanschluss.hpp"

namespace lexim {

Klassenangaben klassenangaben_lesen(const Einstellungen& einstellungen);
// Throws Dateifehler when the file cannot be written.
void klassenangaben_schreiben(Einstellungen& einstellungen, const Klassenangaben& angaben);

}  // namespace lexim
