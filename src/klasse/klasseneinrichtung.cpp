#include "klasse/klasseneinrichtung.hpp"

#include <stdexcept>

#include "klasse/klassennamen.hpp"
#include "klasse/serverschema.hpp"
#include "text/text.hpp"

namespace lexim {

namespace {

// Takes a role into a class as trainee or teacher, creating it when it does not exist.
std::string rolle_aufnehmen(Pqverbindung& v, const std::string& rolle, const std::string& klasse, bool lehrer) {
    const char* gruppe = lehrer ? lehrergruppe : teilnehmergruppe;
    const Pqergebnis vorhanden = v.ausfuehren("SELECT 1 FROM pg_roles WHERE rolname = $1", {rolle});
    std::string zeile = std::string(lehrer ? "Lehrer " : "Teilnehmer ") + in_anfuehrung(rolle) + ": ";
    if (vorhanden.zeilen() == 0) {
        // A role's name cannot be a parameter: quoted by libpq, after the checks of rollenname_mangel.
        v.ausfuehren("CREATE ROLE " + v.name(rolle) + " LOGIN");
        zeile += "Anmeldung angelegt (noch ohne Kennwort), ";
    }
    v.ausfuehren("GRANT " + std::string(gruppe) + " TO " + v.name(rolle));
    const Pqergebnis neu = v.ausfuehren(std::string("INSERT INTO lexim.") + (lehrer ? "lehrer" : "teilnehmer") +
                                            " (rolle, klasse) VALUES ($1, $2) ON CONFLICT DO NOTHING RETURNING 1",
                                        {rolle, klasse});
    zeile += neu.zeilen() > 0 ? "in die Klasse aufgenommen." : "gehört schon zur Klasse.";
    return zeile;
}

}  // namespace

std::vector<std::string> klasse_einrichten(Pqverbindung& v, const Klasseneinrichtung& einrichtung) {
    if (!einrichtung.klasse.empty()) {
        if (const std::string mangel = klassenname_mangel(einrichtung.klasse); !mangel.empty()) {
            throw std::invalid_argument(mangel);
        }
    }
    for (const auto* rollen : {&einrichtung.teilnehmer, &einrichtung.lehrer}) {
        for (const std::string& rolle : *rollen) {
            if (const std::string mangel = rollenname_mangel(rolle); !mangel.empty()) throw std::invalid_argument(mangel);
        }
    }
    if (einrichtung.klasse.empty() && !(einrichtung.teilnehmer.empty() && einrichtung.lehrer.empty())) {
        throw std::invalid_argument("Teilnehmer und Lehrer gehören zu einer Klasse: --klasse fehlt.");
    }

    std::vector<std::string> zeilen;
    const std::vector<std::string> schritte = klassenschema_einrichten(v);
    for (const std::string& schritt : schritte) zeilen.push_back("Schema lexim: " + schritt + " eingerichtet.");
    if (schritte.empty()) zeilen.push_back("Schema lexim: auf dem Stand dieses Programms (Version " +
                                           std::to_string(klassenschema_version) + ").");
    if (einrichtung.klasse.empty()) return zeilen;

    v.ausfuehren("BEGIN");
    try {
        const Pqergebnis neu = v.ausfuehren(
            "INSERT INTO lexim.klasse (name) VALUES ($1) ON CONFLICT DO NOTHING RETURNING nummer", {einrichtung.klasse});
        const bool angelegt = neu.zeilen() > 0;
        const std::string nummer =
            angelegt ? neu.text(0, 0)
                     : v.ausfuehren("SELECT nummer FROM lexim.klasse WHERE name = $1", {einrichtung.klasse}).text(0, 0);
        // The partitions are named by the class's number (a number of the server, never text of the user); the
        // class's name goes in as a quoted literal, since a partition's bound cannot be a parameter.
        for (const char* tabelle : {"sitzung", "antwort"}) {
            v.ausfuehren("CREATE TABLE IF NOT EXISTS lexim." + std::string(tabelle) + "_" + nummer + " PARTITION OF lexim." +
                         tabelle + " FOR VALUES IN (" + v.literal(einrichtung.klasse) + ")");
        }
        zeilen.push_back("Klasse " + in_anfuehrung(einrichtung.klasse) + (angelegt ? " angelegt." : " gibt es schon."));
        for (const std::string& rolle : einrichtung.teilnehmer) {
            zeilen.push_back(rolle_aufnehmen(v, rolle, einrichtung.klasse, false));
        }
        for (const std::string& rolle : einrichtung.lehrer) {
            zeilen.push_back(rolle_aufnehmen(v, rolle, einrichtung.klasse, true));
        }
        v.ausfuehren("COMMIT");
    } catch (...) {
        if (v.offen()) {
            try {
                v.ausfuehren("ROLLBACK");
            } catch (const Pqfehler&) {
                // the failure that led here is the one to tell
            }
        }
        throw;
    }
    return zeilen;
}

}  // namespace lexim
