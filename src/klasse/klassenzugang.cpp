#include "klasse/klassenzugang.hpp"

#include <libpq-fe.h>

#include "klasse/serverschema.hpp"
#include "text/text.hpp"

namespace lexim {

namespace {

// libpq's messages run over several lines ("...failed: Connection refused\n\tIs the server running ..."): one
// line for a sentence of ours.
std::string einzeilig(const std::string& text) {
    std::string zeile;
    bool leerraum = false;
    for (char c : text) {
        if (c == '\n' || c == '\r' || c == '\t' || c == ' ') {
            leerraum = !zeile.empty();
            continue;
        }
        if (leerraum) zeile += ' ';
        leerraum = false;
        zeile += c;
    }
    return zeile;
}

// Whether libpq takes the text as a connection string (key=value pairs or a URI) rather than a service name.
bool verbindungszeichenfolge(const std::string& text) {
    return text.find('=') != std::string::npos || text.rfind("postgresql://", 0) == 0 ||
           text.rfind("postgres://", 0) == 0;
}

// The options a connection string names, in its order; throws Klassenfehler when libpq cannot read it.
Pqangaben zerlegen(const std::string& zeichenfolge) {
    char* fehler = nullptr;
    PQconninfoOption* optionen = PQconninfoParse(zeichenfolge.c_str(), &fehler);
    if (!optionen) {
        const std::string grund = fehler ? einzeilig(fehler) : "kein Speicher";
        PQfreemem(fehler);
        throw Klassenfehler(Klassenfehlerart::einstellung,
                            "Die Verbindungsangabe kann nicht gelesen werden (" + grund + ").");
    }
    Pqangaben angaben;
    for (PQconninfoOption* o = optionen; o->keyword; ++o) {
        if (o->val && *o->val) angaben.emplace_back(o->keyword, o->val);
    }
    PQconninfoFree(optionen);
    return angaben;
}

std::vector<std::string> liste(const std::string& text) {
    std::vector<std::string> teile;
    std::string teil;
    for (char c : text) {
        if (c == ',') {
            teile.push_back(trimmen(teil));
            teil.clear();
        } else {
            teil += c;
        }
    }
    teile.push_back(trimmen(teil));
    return teile;
}

bool ruecksprungadresse(const std::string& adresse) {
    return adresse.rfind("127.", 0) == 0 || adresse == "::1" || adresse == "[::1]" ||
           adresse == "0:0:0:0:0:0:0:1";
}

bool dieser_rechner(const std::string& host) {
    if (host.empty() || host[0] == '/' || host[0] == '@') return true;  // a socket of this machine
    return grossbuchstaben(host) == "LOCALHOST" || ruecksprungadresse(host);
}

std::string wert_von(const Pqangaben& angaben, const std::string& schluessel) {
    std::string wert;
    for (const auto& [s, w] : angaben) {
        if (s == schluessel) wert = w;
    }
    return wert;
}

// The machine a message names: the hosts as libpq resolved them, else "dieser Rechner".
std::string rechnername(const Pqangaben& aufgeloest) {
    const std::string host = wert_von(aufgeloest, "host");
    return host.empty() ? "dieser Rechner" : host;
}

}  // namespace

Klassenfehler klassenfehler(const Pqfehler& fehler) {
    const std::string grund = einzeilig(fehler.what());
    switch (fehler.art()) {
        case Pqfehlerart::verbindung:
            return Klassenfehler(Klassenfehlerart::verbindung, "Der Server ist nicht erreichbar (" + grund + ").");
        case Pqfehlerart::kennwort_fehlt:
            return Klassenfehler(Klassenfehlerart::kennwort_fehlt, "Der Server verlangt ein Kennwort.");
        case Pqfehlerart::anmeldung:
            return Klassenfehler(Klassenfehlerart::anmeldung,
                                 "Der Server hat die Anmeldung abgewiesen (" + grund + ").");
        case Pqfehlerart::verschluesselung: return Klassenfehler(Klassenfehlerart::verschluesselung, grund);
        case Pqfehlerart::abgebrochen: return Klassenfehler(Klassenfehlerart::abgebrochen, "Abgebrochen.");
        case Pqfehlerart::server: break;
    }
    return Klassenfehler(Klassenfehlerart::server, "Der Server meldet: " + grund);
}

std::string angaben_mangel(const Klassenangaben& angaben) {
    if (!verbindungszeichenfolge(angaben.verbindung)) return {};
    try {
        if (!wert_von(zerlegen(angaben.verbindung), "password").empty()) {
            return "Die Verbindungsangabe enthält ein Kennwort. Ein Kennwort gehört nicht in die Einstellungen, "
                   "sondern in die Kennwortdatei von PostgreSQL (.pgpass) oder wird beim Start eingegeben.";
        }
    } catch (const Klassenfehler& fehler) {
        return fehler.what();
    }
    return {};
}

Pqangaben pq_angaben(const Klassenangaben& angaben, const std::string& kennwort) {
    // First what a careful client brings along; the settings may override it. A broken connection is found
    // within about a minute (keepalives), data sent into a dead network after 30 seconds.
    Pqangaben pq = {{"keepalives", "1"},          {"keepalives_idle", "30"},
                    {"keepalives_interval", "10"}, {"keepalives_count", "3"},
                    {"tcp_user_timeout", "30000"}, {"fallback_application_name", "LEXIM"}};
    const std::string verbindung = trimmen(angaben.verbindung);
    if (verbindungszeichenfolge(verbindung)) {
        for (auto& [schluessel, wert] : zerlegen(verbindung)) {
            if (schluessel != "password") pq.emplace_back(std::move(schluessel), std::move(wert));
        }
    } else if (!verbindung.empty()) {
        pq.emplace_back("service", verbindung);
    }
    const std::pair<const char*, const std::string*> felder[] = {
        {"host", &angaben.server}, {"port", &angaben.port}, {"dbname", &angaben.datenbank}, {"user", &angaben.benutzer}};
    for (const auto& [schluessel, wert] : felder) {
        if (!trimmen(*wert).empty()) pq.emplace_back(schluessel, trimmen(*wert));
    }
    if (!kennwort.empty()) pq.emplace_back("password", kennwort);
    pq.emplace_back("client_encoding", "UTF8");  // every text of the program is UTF-8
    return pq;
}

bool nur_dieser_rechner(const Pqangaben& aufgeloest) {
    for (const std::string& host : liste(wert_von(aufgeloest, "host"))) {
        if (!dieser_rechner(host)) return false;
    }
    for (const std::string& adresse : liste(wert_von(aufgeloest, "hostaddr"))) {
        if (!adresse.empty() && !ruecksprungadresse(adresse)) return false;
    }
    return true;
}

std::unique_ptr<Pqverbindung> server_verbinden(const Klassenangaben& angaben, const std::string& kennwort,
                                               Pqgrenzen grenzen) {
    if (const std::string mangel = angaben_mangel(angaben); !mangel.empty()) {
        throw Klassenfehler(Klassenfehlerart::einstellung, mangel);
    }
    Pqangaben pq = pq_angaben(angaben, kennwort);
    const Pqangaben aufgeloest = Pqverbindung::aufgeloest(pq);
    const bool lokal = nur_dieser_rechner(aufgeloest);
    if (!lokal) {
        const std::string modus = wert_von(aufgeloest, "sslmode");
        if (modus != "require" && modus != "verify-ca" && modus != "verify-full") pq.emplace_back("sslmode", "require");
        pq.emplace_back("gssencmode", "disable");  // encrypted by TLS, which is what is checked below
    }
    std::unique_ptr<Pqverbindung> verbindung;
    try {
        verbindung = Pqverbindung::oeffnen(pq, grenzen);
    } catch (const Pqfehler& fehler) {
        throw klassenfehler(fehler);
    }
    if (!lokal && !verbindung->verschluesselt()) {
        throw Klassenfehler(Klassenfehlerart::verschluesselung,
                            "Die Verbindung zu " + in_anfuehrung(rechnername(aufgeloest)) +
                                " ist nicht verschlüsselt. Mit einem anderen Rechner verbindet sich LEXIM nur über "
                                "TLS.");
    }
    return verbindung;
}

Klassenzugang klasse_anmelden(const Klassenangaben& angaben, const std::string& kennwort, Pqgrenzen grenzen) {
    Klassenzugang zugang;
    zugang.verbindung = server_verbinden(angaben, kennwort, grenzen);
    Pqverbindung& v = *zugang.verbindung;
    try {
        int version = 0;
        try {
            const Pqergebnis stand = v.ausfuehren("SELECT max(version) FROM lexim.schemaversion");
            version = stand.zeilen() > 0 && !stand.leer(0, 0) ? static_cast<int>(stand.zahl(0, 0)) : 0;
        } catch (const Pqfehler& fehler) {
            if (fehler.art() != Pqfehlerart::server) throw;
            if (fehler.rechtefehler()) {
                throw Klassenfehler(Klassenfehlerart::kein_mitglied,
                                    "Die Anmeldung " + in_anfuehrung(v.option("user")) +
                                        " gehört zu keiner Klasse von LEXIM auf diesem Server.");
            }
            // No schema (3F000) or no table (42P01): not set up; anything else is the server's failure.
            if (fehler.zustand() != "3F000" && fehler.zustand() != "42P01") throw;
        }
        if (version < klassenschema_version) {
            throw Klassenfehler(Klassenfehlerart::nicht_eingerichtet,
                                version == 0 ? "Auf dem Server ist LEXIM noch nicht eingerichtet (lexim-daten klasse "
                                               "einrichten)."
                                             : "Der Server ist für eine ältere Version von LEXIM eingerichtet "
                                               "(lexim-daten klasse einrichten bringt ihn auf den neuen Stand).");
        }
        if (version > klassenschema_version) {
            throw Klassenfehler(Klassenfehlerart::neuere_version,
                                "Der Server ist für eine neuere Version von LEXIM eingerichtet; diese Version sendet "
                                "nicht dorthin.");
        }
        const Pqergebnis wer = v.ausfuehren(
            "SELECT current_user, pg_has_role($2, 'USAGE'),"
            " EXISTS (SELECT 1 FROM lexim.teilnehmer WHERE rolle = current_user AND klasse = $1)",
            {angaben.klasse, std::string(lehrergruppe)});
        zugang.benutzer = wer.text(0, 0);
        zugang.teilnimmt = wer.text(0, 2) == "t";
        if (wer.text(0, 1) == "t") {
            const Pqergebnis lehrt = v.ausfuehren(
                "SELECT EXISTS (SELECT 1 FROM lexim.lehrer WHERE rolle = current_user AND klasse = $1)",
                {angaben.klasse});
            zugang.lehrt = lehrt.text(0, 0) == "t";
        }
    } catch (const Pqfehler& fehler) {
        throw klassenfehler(fehler);
    }
    if (!zugang.teilnimmt && !zugang.lehrt) {
        throw Klassenfehler(Klassenfehlerart::kein_mitglied, in_anfuehrung(zugang.benutzer) +
                                                                 " gehört nicht zur Klasse " +
                                                                 in_anfuehrung(angaben.klasse) + ".");
    }
    return zugang;
}

}  // namespace lexim
