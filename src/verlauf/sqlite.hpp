#pragma once
// A thin owner of the SQLite C library's connection and statements. Every value goes into a statement as a
// bound parameter; no SQL text is ever built from data. Failures are thrown as Sqlfehler with SQLite's codes.

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

struct sqlite3;
struct sqlite3_stmt;

namespace lexim {

class Sqlfehler : public std::runtime_error {
public:
    // `text`: SQLite's English message, for whoever maintains the program, never for the user (verlaufsfehler.hpp
    // says the cause in German); `systemfehler`: the system's error below it, where there was one.
    Sqlfehler(int code, const std::string& text, std::error_code systemfehler = {});
    int code() const { return code_; }  // the primary result code (SQLITE_BUSY, SQLITE_CORRUPT, ...)
    const std::error_code& systemfehler() const { return systemfehler_; }
    // SQLite found the file damaged or not a database at all.
    bool beschaedigt() const;

private:
    int code_;
    std::error_code systemfehler_;
};

class Verbindung {
public:
    // `schreiben`: read and write, the file created when missing; otherwise read only. `vfs`: the name of a
    // registered SQLite file layer, nullptr for the system's.
    Verbindung(const std::filesystem::path& datei, bool schreiben, const char* vfs = nullptr);
    ~Verbindung();
    Verbindung(const Verbindung&) = delete;
    Verbindung& operator=(const Verbindung&) = delete;

    // Runs SQL without parameters (fixed statements of the program only).
    void ausfuehren(const char* sql);
    // The first column of the first row of a fixed statement, as an integer (0 without a row).
    std::int64_t zahl(const char* sql);
    std::int64_t letzte_zeile() const;
    sqlite3* roh() const { return db_; }

    // Throws the connection's last failure as Sqlfehler when `code` is not a success; `errno_nach`: errno right
    // after the call that gave it.
    void pruefen(int code, int errno_nach = 0) const;

private:
    sqlite3* db_ = nullptr;
};

class Anweisung {
public:
    Anweisung(Verbindung& verbindung, const char* sql);
    Anweisung(Verbindung& verbindung, const std::string& sql) : Anweisung(verbindung, sql.c_str()) {}
    ~Anweisung();
    Anweisung(const Anweisung&) = delete;
    Anweisung& operator=(const Anweisung&) = delete;

    // Parameters are numbered from 1 (?1, ?2, ...).
    Anweisung& binden(int nummer, std::int64_t wert);
    Anweisung& binden_kommazahl(int nummer, double wert);
    Anweisung& binden(int nummer, const std::string& wert);
    Anweisung& binden_null(int nummer);

    // One step: true while it gives a row, false when done.
    bool schritt();
    // Runs a statement without result rows to its end and makes it ready for the next use.
    void ausfuehren();
    void zuruecksetzen();

    std::int64_t zahl(int spalte) const;
    double kommazahl(int spalte) const;
    std::string text(int spalte) const;
    bool leer(int spalte) const;  // NULL

private:
    Verbindung& verbindung_;
    sqlite3_stmt* anweisung_ = nullptr;
};

// A transaction that is rolled back unless it was committed.
class Transaktion {
public:
    explicit Transaktion(Verbindung& verbindung);  // BEGIN IMMEDIATE: the write lock at once
    ~Transaktion();
    Transaktion(const Transaktion&) = delete;
    Transaktion& operator=(const Transaktion&) = delete;
    void bestaetigen();

private:
    Verbindung& verbindung_;
    bool offen_ = true;
};

}  // namespace lexim
