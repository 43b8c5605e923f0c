// `lexim-daten klasse einrichten|bericht ...`: the administrator's set-up of the class's server and the teacher's
// report. The server is found as by every PostgreSQL client (--verbindung: a service name, a connection string or
// URI; else PGHOST, PGSERVICE, ... and libpq's defaults), with TLS for any other machine; a password comes from the
// password file or PGPASSWORD, or is asked for on the terminal.

#include <cstdio>
#include <ostream>
#include <sstream>

#include "dienste/kalender.hpp"
#include "klasse/berichtausgabe.hpp"
#include "klasse/klassenbericht.hpp"
#include "klasse/klasseneinrichtung.hpp"
#include "klasse/klassenzugang.hpp"
#include "system/kennwortabfrage.hpp"
#include "werkzeug/datenwerkzeug.hpp"

namespace lexim {

namespace {

constexpr const char* aufruf_einrichten =
    "lexim-daten klasse einrichten [--verbindung V] [--klasse K [--teilnehmer A,B,...] [--lehrer L,...]]";
constexpr const char* aufruf_bericht =
    "lexim-daten klasse bericht --klasse K [--von DATUM] [--format html|csv] [--ausgabe DATEI] [--verbindung V]";

struct Angaben {
    std::string verbindung;
    std::string klasse;
    std::vector<std::string> teilnehmer;
    std::vector<std::string> lehrer;
    std::string von;
    std::string format = "html";
    std::string ausgabe;
};

std::vector<std::string> namensliste(const std::string& text) {
    std::vector<std::string> namen;
    std::string name;
    std::istringstream teile(text);
    while (std::getline(teile, name, ',')) {
        if (!name.empty()) namen.push_back(name);
    }
    return namen;
}

// "TT.MM.JJJJ" or "JJJJ-MM-TT" as an ISO date; empty when it is neither or no day of the calendar.
std::string iso_datum_aus(const std::string& text) {
    int tag = 0, monat = 0, jahr = 0;
    char rest = 0;
    if (std::sscanf(text.c_str(), "%2d.%2d.%4d%c", &tag, &monat, &jahr, &rest) != 3 &&
        std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &jahr, &monat, &tag, &rest) != 3) {
        return {};
    }
    static constexpr int tage[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool schaltjahr = (jahr % 4 == 0 && jahr % 100 != 0) || jahr % 400 == 0;
    if (jahr < 1900 || monat < 1 || monat > 12 || tag < 1 || tag > tage[monat - 1] ||
        (monat == 2 && tag == 29 && !schaltjahr)) {
        return {};
    }
    return iso_datum({tag, monat, jahr});
}

// Connects as the tool's user; asks once for a password on the terminal when the server wants one.
std::unique_ptr<Pqverbindung> verbinden(const Angaben& angaben) {
    Klassenangaben klasse;
    klasse.verbindung = angaben.verbindung;
    try {
        return server_verbinden(klasse, "", {nullptr, 30});
    } catch (const Klassenfehler& fehler) {
        if (fehler.art() != Klassenfehlerart::kennwort_fehlt) throw;
    }
    const std::optional<std::string> kennwort = kennwort_abfragen("Kennwort für den Klassenserver: ");
    if (!kennwort) {
        throw Klassenfehler(Klassenfehlerart::kennwort_fehlt,
                            "Der Server verlangt ein Kennwort: in der Kennwortdatei von PostgreSQL (~/.pgpass), in "
                            "PGPASSWORD oder am Terminal.");
    }
    return server_verbinden(klasse, *kennwort, {nullptr, 30});
}

int einrichten(Werkzeugaufruf& aufruf, const Angaben& angaben) {
    auto verbindung = verbinden(angaben);
    for (const std::string& zeile : klasse_einrichten(*verbindung, {angaben.klasse, angaben.teilnehmer, angaben.lehrer})) {
        aufruf.aus << zeile << '\n';
    }
    if (!angaben.teilnehmer.empty() || !angaben.lehrer.empty()) {
        aufruf.aus << "Kennwörter gibt der Administrator den Anmeldungen selbst, etwa in psql mit \\password NAME.\n";
    }
    return werkzeugende::ok;
}

int bericht(Werkzeugaufruf& aufruf, const Angaben& angaben) {
    auto verbindung = verbinden(angaben);
    const Klassenbericht bericht = klassenbericht_lesen(*verbindung, angaben.klasse, angaben.von,
                                                        iso_zeit(SystemKalender().jetzt()));
    std::ostringstream text;
    if (angaben.format == "csv") {
        bericht_csv(bericht, text);
    } else {
        bericht_html(bericht, text);
    }
    if (angaben.ausgabe.empty()) {
        aufruf.aus << text.str();
        aufruf.aus.flush();
        return werkzeugende::ok;
    }
    try {
        aufruf.dateien.ersetzen(angaben.ausgabe, text.str());
    } catch (const Dateifehler& fehler) {
        aufruf.melden(dateimeldung(angaben.ausgabe, fehler, true));
        return werkzeugende::befund;
    }
    return werkzeugende::ok;
}

}  // namespace

int befehl_klasse(Werkzeugaufruf& aufruf) {
    const std::vector<std::string>& a = aufruf.argumente;
    const std::string was = a.empty() ? std::string() : a[0];
    if (was != "einrichten" && was != "bericht") {
        aufruf.melden(std::string("Aufruf: ") + aufruf_einrichten);
        aufruf.melden(std::string("   oder: ") + aufruf_bericht);
        return werkzeugende::aufruf;
    }
    const char* richtig = was == "einrichten" ? aufruf_einrichten : aufruf_bericht;
    Angaben angaben;
    for (std::size_t i = 1; i < a.size(); ++i) {
        const std::string& name = a[i];
        const bool mit_wert = i + 1 < a.size();
        const auto wert = [&] { return a[++i]; };
        if (name == "--verbindung" && mit_wert) {
            angaben.verbindung = wert();
        } else if (name == "--klasse" && mit_wert) {
            angaben.klasse = wert();
        } else if (name == "--teilnehmer" && mit_wert && was == "einrichten") {
            for (std::string& n : namensliste(wert())) angaben.teilnehmer.push_back(std::move(n));
        } else if (name == "--lehrer" && mit_wert && was == "einrichten") {
            for (std::string& n : namensliste(wert())) angaben.lehrer.push_back(std::move(n));
        } else if (name == "--von" && mit_wert && was == "bericht") {
            angaben.von = iso_datum_aus(wert());
            if (angaben.von.empty()) {
                aufruf.melden("„" + a[i] + "“ ist kein Datum (TT.MM.JJJJ oder JJJJ-MM-TT).");
                return werkzeugende::aufruf;
            }
        } else if (name == "--format" && mit_wert && was == "bericht") {
            angaben.format = wert();
            if (angaben.format != "html" && angaben.format != "csv") {
                aufruf.melden("Das Format „" + angaben.format + "“ gibt es nicht: html oder csv.");
                return werkzeugende::aufruf;
            }
        } else if (name == "--ausgabe" && mit_wert && was == "bericht") {
            angaben.ausgabe = wert();
        } else {
            aufruf.melden("Falsche Angabe „" + name + "“. Aufruf: " + richtig);
            return werkzeugende::aufruf;
        }
    }
    if (was == "bericht" && angaben.klasse.empty()) {
        aufruf.melden(std::string("Der Bericht braucht die Klasse (--klasse). Aufruf: ") + aufruf_bericht);
        return werkzeugende::aufruf;
    }
    try {
        return was == "einrichten" ? einrichten(aufruf, angaben) : bericht(aufruf, angaben);
    } catch (const std::invalid_argument& fehler) {
        aufruf.melden(fehler.what());
        return werkzeugende::aufruf;
    } catch (const Klassenfehler& fehler) {
        aufruf.melden(fehler.what());
    } catch (const Pqfehler& fehler) {
        aufruf.melden(klassenfehler(fehler).what());
    }
    return werkzeugende::befund;
}

}  // namespace lexim
