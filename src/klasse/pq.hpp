#pragma once
// A thin owner of libpq's connection and results, PostgreSQL's own client library. Every value goes into a
// statement as a bound parameter; the few names that SQL cannot take as parameters (roles, a class's partition)
// are quoted by libpq (`name`, `literal`). Every wait on the server is made in short slices, so that it can be cut
// short from outside (`Pqgrenzen::abbruch`) and ends at its time limit; nothing here waits on the server longer.

#include <atomic>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct pg_conn;
struct pg_result;

namespace lexim {

// Why a call to the server failed.
enum class Pqfehlerart {
    verbindung,        // the server was not reached, the connection broke, or it did not answer in time
    kennwort_fehlt,    // the server asks for a password and none was given
    anmeldung,         // the server refused the login with the password given
    verschluesselung,  // a connection to another machine would not be encrypted
    abgebrochen,       // cut short from outside
    server,            // the server refused the statement; `zustand()` holds its SQLSTATE
};

class Pqfehler : public std::runtime_error {
public:
    Pqfehler(Pqfehlerart art, const std::string& text, std::string zustand = {});
    Pqfehlerart art() const { return art_; }
    // The five characters of the SQLSTATE ("23505"), empty unless the server refused a statement.
    const std::string& zustand() const { return zustand_; }
    // The statement's data cannot be stored (a data exception or a violated constraint, classes 22 and 23).
    bool datenfehler() const;
    // The role lacks the right, or a row-level security policy refused the row (42501).
    bool rechtefehler() const { return zustand_ == "42501"; }

private:
    Pqfehlerart art_;
    std::string zustand_;
};

// Keywords and values as libpq takes them ("host", "schule.example"); a later keyword overrides an earlier one.
// A "dbname" is a database's name, never a connection string.
using Pqangaben = std::vector<std::pair<std::string, std::string>>;

// A parameter of a statement; no value is SQL NULL.
using Pqwert = std::optional<std::string>;

// What a wait on the server may take: `sekunden` at most (0: no limit), and it ends early once `abbruch` is set.
struct Pqgrenzen {
    const std::atomic<bool>* abbruch = nullptr;
    int sekunden = 0;
};

class Pqergebnis {
public:
    explicit Pqergebnis(pg_result* ergebnis = nullptr) : ergebnis_(ergebnis) {}
    ~Pqergebnis();
    Pqergebnis(Pqergebnis&& anderes) noexcept : ergebnis_(std::exchange(anderes.ergebnis_, nullptr)) {}
    Pqergebnis& operator=(Pqergebnis&& anderes) noexcept;
    Pqergebnis(const Pqergebnis&) = delete;
    Pqergebnis& operator=(const Pqergebnis&) = delete;

    int zeilen() const;
    std::string text(int zeile, int spalte) const;
    long long zahl(int zeile, int spalte) const;
    double kommazahl(int zeile, int spalte) const;
    bool leer(int zeile, int spalte) const;  // NULL

private:
    pg_result* ergebnis_;
};

class Pqverbindung {
public:
    // Connects, waiting within `grenzen`; throws Pqfehler (verbindung, kennwort_fehlt, anmeldung, abgebrochen).
    static std::unique_ptr<Pqverbindung> oeffnen(const Pqangaben& angaben, Pqgrenzen grenzen);
    // The options libpq arrives at for these keywords, with the service file, the environment (PGHOST, PGSERVICE,
    // ...) and its defaults applied, read without talking to a server: "host", "hostaddr", "sslmode", ...
    static Pqangaben aufgeloest(const Pqangaben& angaben);
    ~Pqverbindung();
    Pqverbindung(const Pqverbindung&) = delete;
    Pqverbindung& operator=(const Pqverbindung&) = delete;

    // Runs one statement with its parameters ($1, $2, ...), or without parameters a fixed script of several.
    // Throws Pqfehler; after anything but `server` the connection is closed and every later call fails.
    Pqergebnis ausfuehren(std::string_view sql, const std::vector<Pqwert>& parameter = {});

    // A name or a literal quoted for SQL text, for the statements that cannot take it as a parameter.
    std::string name(const std::string& bezeichner) const;
    std::string literal(const std::string& wert) const;

    bool verschluesselt() const;
    bool offen() const;
    // A connection option as used ("host", "user", "dbname").
    std::string option(std::string_view schluessel) const;

    void grenzen_setzen(Pqgrenzen grenzen) { grenzen_ = grenzen; }

private:
    Pqverbindung(pg_conn* verbindung, Pqgrenzen grenzen) : verbindung_(verbindung), grenzen_(grenzen) {}
    // Waits until the socket is ready as asked, in slices; throws after the limit or on `abbruch`, closing first.
    void warten(bool lesen, bool schreiben, long long ende_ms);
    [[noreturn]] void abbrechen(Pqfehlerart art, const std::string& text);
    long long ende_ab_jetzt() const;

    pg_conn* verbindung_;
    Pqgrenzen grenzen_;
};

}  // namespace lexim
