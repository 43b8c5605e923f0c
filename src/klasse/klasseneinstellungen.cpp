#include "klasse/klasseneinstellungen.hpp"

#include "text/text.hpp"

namespace lexim {

Klassenangaben klassenangaben_lesen(const Einstellungen& e) {
    Klassenangaben angaben;
    angaben.klasse = trimmen(e.wert("klasse"));
    angaben.verbindung = trimmen(e.wert("klasse_verbindung"));
    angaben.server = trimmen(e.wert("klasse_server"));
    angaben.port = trimmen(e.wert("klasse_port"));
    angaben.datenbank = trimmen(e.wert("klasse_datenbank"));
    angaben.benutzer = trimmen(e.wert("klasse_benutzer"));
    return angaben;
}

void klassenangaben_schreiben(Einstellungen& e, const Klassenangaben& angaben) {
    e.setzen({{"klasse", trimmen(angaben.klasse)},
              {"klasse_verbindung", trimmen(angaben.verbindung)},
              {"klasse_server", trimmen(angaben.server)},
              {"klasse_port", trimmen(angaben.port)},
              {"klasse_datenbank", trimmen(angaben.datenbank)},
              {"klasse_benutzer", trimmen(angaben.benutzer)}});
}

}  // namespace lexim
