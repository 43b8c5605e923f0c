#include "klasse/pq.hpp"

#include <libpq-fe.h>

#include <chrono>
#include <cstdlib>

#include "system/netzwarten.hpp"
#include "text/text.hpp"

namespace lexim {

namespace {

// One slice of a wait: how long a stop request may go unnoticed.
constexpr int scheibe_ms = 100;

long long jetzt_ms() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::string ohne_zeilenende(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.pop_back();
    return text;
}

// Notices of the server ("... already exists, skipping") are no concern of the user.
void notiz_uebergehen(void*, const char*) {}

// A connection begun with these keywords (a dbname is never expanded as a connection string); nullptr when libpq
// has no memory for it.
PGconn* verbindung_beginnen(const Pqangaben& angaben) {
    std::vector<const char*> schluessel, werte;
    for (const auto& [s, w] : angaben) {
        schluessel.push_back(s.c_str());
        werte.push_back(w.c_str());
    }
    schluessel.push_back(nullptr);
    werte.push_back(nullptr);
    return PQconnectStartParams(schluessel.data(), werte.data(), 0);
}

// The options of a connection as libpq holds them, those with a value.
Pqangaben optionen_von(PGconn* verbindung) {
    Pqangaben angaben;
    if (PQconninfoOption* optionen = PQconninfo(verbindung)) {
        for (PQconninfoOption* o = optionen; o->keyword; ++o) {
            if (o->val) angaben.emplace_back(o->keyword, o->val);
        }
        PQconninfoFree(optionen);
    }
    return angaben;
}

}  // namespace

Pqfehler::Pqfehler(Pqfehlerart art, const std::string& text, std::string zustand)
    : std::runtime_error(text), art_(art), zustand_(std::move(zustand)) {}

bool Pqfehler::datenfehler() const {
    return zustand_.size() == 5 && (zustand_.rfind("22", 0) == 0 || zustand_.rfind("23", 0) == 0);
}

Pqergebnis::~Pqergebnis() { PQclear(ergebnis_); }

Pqergebnis& Pqergebnis::operator=(Pqergebnis&& anderes) noexcept {
    if (this != &anderes) {
        PQclear(ergebnis_);
        ergebnis_ = std::exchange(anderes.ergebnis_, nullptr);
    }
    return *this;
}

int Pqergebnis::zeilen() const { return ergebnis_ ? PQntuples(ergebnis_) : 0; }

std::string Pqergebnis::text(int zeile, int spalte) const {
    return std::string(PQgetvalue(ergebnis_, zeile, spalte),
                       static_cast<std::size_t>(PQgetlength(ergebnis_, zeile, spalte)));
}

long long Pqergebnis::zahl(int zeile, int spalte) const {
    return std::strtoll(PQgetvalue(ergebnis_, zeile, spalte), nullptr, 10);
}

double Pqergebnis::kommazahl(int zeile, int spalte) const {
    // The server writes numbers with a decimal point whatever the locale; strtod would follow the C locale.
    return zahlenwert(PQgetvalue(ergebnis_, zeile, spalte));
}

bool Pqergebnis::leer(int zeile, int spalte) const { return PQgetisnull(ergebnis_, zeile, spalte) != 0; }

Pqangaben Pqverbindung::aufgeloest(const Pqangaben& angaben) {
    // Starting a connection applies the service file, the environment and the defaults as a real one does; it is
    // ended before the log-in begins (at most the connection to the server has been started, nothing sent on it).
    PGconn* probe = verbindung_beginnen(angaben);
    if (!probe) return {};
    Pqangaben ergebnis = optionen_von(probe);
    PQfinish(probe);
    return ergebnis;
}

std::unique_ptr<Pqverbindung> Pqverbindung::oeffnen(const Pqangaben& angaben, Pqgrenzen grenzen) {
    PGconn* roh = verbindung_beginnen(angaben);
    if (!roh) throw Pqfehler(Pqfehlerart::verbindung, "Kein Speicher für die Verbindung.");
    std::unique_ptr<Pqverbindung> verbindung(new Pqverbindung(roh, grenzen));
    PQsetNoticeProcessor(roh, notiz_uebergehen, nullptr);
    const long long ende = verbindung->ende_ab_jetzt();
    const auto misslungen = [&] {
        Pqfehlerart art = Pqfehlerart::verbindung;
        if (PQconnectionNeedsPassword(roh)) {
            art = Pqfehlerart::kennwort_fehlt;
        } else if (PQconnectionUsedPassword(roh)) {
            art = Pqfehlerart::anmeldung;
        }
        verbindung->abbrechen(art, ohne_zeilenende(PQerrorMessage(roh)));
    };
    if (PQstatus(roh) == CONNECTION_BAD) misslungen();
    // As libpq's manual says: begin as if the last poll had asked to write.
    PostgresPollingStatusType stand = PGRES_POLLING_WRITING;
    while (stand != PGRES_POLLING_OK) {
        if (stand == PGRES_POLLING_FAILED) misslungen();
        verbindung->warten(stand == PGRES_POLLING_READING, stand == PGRES_POLLING_WRITING, ende);
        stand = PQconnectPoll(roh);
    }
    PQsetnonblocking(roh, 1);
    return verbindung;
}

Pqverbindung::~Pqverbindung() { PQfinish(verbindung_); }

long long Pqverbindung::ende_ab_jetzt() const {
    return grenzen_.sekunden > 0 ? jetzt_ms() + 1000LL * grenzen_.sekunden : 0;
}

void Pqverbindung::abbrechen(Pqfehlerart art, const std::string& text) {
    // A connection in an unknown state is given up; the server rolls back what it had begun.
    PQfinish(verbindung_);
    verbindung_ = nullptr;
    throw Pqfehler(art, text);
}

void Pqverbindung::warten(bool lesen, bool schreiben, long long ende_ms) {
    for (;;) {
        if (grenzen_.abbruch && grenzen_.abbruch->load()) abbrechen(Pqfehlerart::abgebrochen, "Abgebrochen.");
        int scheibe = scheibe_ms;
        if (ende_ms > 0) {
            const long long rest = ende_ms - jetzt_ms();
            if (rest <= 0) abbrechen(Pqfehlerart::verbindung, "Der Server hat nicht rechtzeitig geantwortet.");
            if (rest < scheibe) scheibe = static_cast<int>(rest);
        }
        const int socket = PQsocket(verbindung_);
        if (socket < 0) abbrechen(Pqfehlerart::verbindung, "Die Verbindung zum Server ist unterbrochen.");
        switch (socket_warten(socket, lesen, schreiben, scheibe)) {
            case Netzbereit::bereit: return;
            case Netzbereit::frist: break;
            case Netzbereit::fehler: abbrechen(Pqfehlerart::verbindung, "Die Verbindung zum Server ist unterbrochen.");
        }
    }
}

Pqergebnis Pqverbindung::ausfuehren(std::string_view sql, const std::vector<Pqwert>& parameter) {
    if (!verbindung_) throw Pqfehler(Pqfehlerart::verbindung, "Die Verbindung zum Server ist unterbrochen.");
    const std::string text(sql);
    int gesendet = 0;
    if (parameter.empty()) {
        gesendet = PQsendQuery(verbindung_, text.c_str());
    } else {
        std::vector<const char*> werte;
        for (const Pqwert& wert : parameter) werte.push_back(wert ? wert->c_str() : nullptr);
        gesendet = PQsendQueryParams(verbindung_, text.c_str(), static_cast<int>(werte.size()), nullptr, werte.data(),
                                     nullptr, nullptr, 0);
    }
    if (!gesendet) abbrechen(Pqfehlerart::verbindung, ohne_zeilenende(PQerrorMessage(verbindung_)));
    const long long ende = ende_ab_jetzt();
    for (int rest; (rest = PQflush(verbindung_)) != 0;) {
        if (rest < 0) abbrechen(Pqfehlerart::verbindung, ohne_zeilenende(PQerrorMessage(verbindung_)));
        warten(true, true, ende);
        if (!PQconsumeInput(verbindung_)) abbrechen(Pqfehlerart::verbindung, ohne_zeilenende(PQerrorMessage(verbindung_)));
    }
    // Of a script's results the first failure counts, else the last result.
    Pqergebnis letztes;
    std::optional<Pqfehler> fehler;
    for (;;) {
        while (PQisBusy(verbindung_)) {
            warten(true, false, ende);
            if (!PQconsumeInput(verbindung_)) {
                abbrechen(Pqfehlerart::verbindung, ohne_zeilenende(PQerrorMessage(verbindung_)));
            }
        }
        PGresult* ergebnis = PQgetResult(verbindung_);
        if (!ergebnis) break;
        const ExecStatusType stand = PQresultStatus(ergebnis);
        if (stand != PGRES_FATAL_ERROR && stand != PGRES_BAD_RESPONSE) {
            letztes = Pqergebnis(ergebnis);
            continue;
        }
        if (!fehler) {
            const char* zustand = PQresultErrorField(ergebnis, PG_DIAG_SQLSTATE);
            const char* text = PQresultErrorField(ergebnis, PG_DIAG_MESSAGE_PRIMARY);
            fehler.emplace(Pqfehlerart::server, ohne_zeilenende(text ? text : PQresultErrorMessage(ergebnis)),
                           zustand ? zustand : "");
        }
        PQclear(ergebnis);
    }
    if (fehler) {
        if (PQstatus(verbindung_) == CONNECTION_BAD) abbrechen(Pqfehlerart::verbindung, fehler->what());
        throw *fehler;
    }
    return letztes;
}

std::string Pqverbindung::name(const std::string& bezeichner) const {
    char* zitiert = PQescapeIdentifier(verbindung_, bezeichner.data(), bezeichner.size());
    if (!zitiert) throw Pqfehler(Pqfehlerart::server, ohne_zeilenende(PQerrorMessage(verbindung_)));
    std::string ergebnis(zitiert);
    PQfreemem(zitiert);
    return ergebnis;
}

std::string Pqverbindung::literal(const std::string& wert) const {
    char* zitiert = PQescapeLiteral(verbindung_, wert.data(), wert.size());
    if (!zitiert) throw Pqfehler(Pqfehlerart::server, ohne_zeilenende(PQerrorMessage(verbindung_)));
    std::string ergebnis(zitiert);
    PQfreemem(zitiert);
    return ergebnis;
}

bool Pqverbindung::verschluesselt() const { return verbindung_ && PQsslInUse(verbindung_) == 1; }

bool Pqverbindung::offen() const { return verbindung_ && PQstatus(verbindung_) == CONNECTION_OK; }

std::string Pqverbindung::option(std::string_view schluessel) const {
    std::string wert;
    if (!verbindung_) return wert;
    for (const auto& [s, w] : optionen_von(verbindung_)) {
        if (schluessel == s) wert = w;
    }
    return wert;
}

}  // namespace lexim
