#include "verlauf/sqlite.hpp"

#include <sqlite3.h>

#include "text/pfadtext.hpp"

namespace lexim {

Sqlfehler::Sqlfehler(int code, const std::string& text) : std::runtime_error(text), code_(code & 0xFF) {}

bool Sqlfehler::beschaedigt() const { return code_ == SQLITE_CORRUPT || code_ == SQLITE_NOTADB; }

Verbindung::Verbindung(const std::filesystem::path& datei, bool schreiben, const char* vfs) {
    const int art = schreiben ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
    const int code = sqlite3_open_v2(utf8_aus_pfad(datei).c_str(), &db_, art, vfs);
    if (code != SQLITE_OK) {
        const std::string text = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
        sqlite3_close(db_);
        db_ = nullptr;
        throw Sqlfehler(code, text);
    }
    sqlite3_extended_result_codes(db_, 0);
}

Verbindung::~Verbindung() { sqlite3_close(db_); }

void Verbindung::pruefen(int code) const {
    if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return;
    throw Sqlfehler(code, sqlite3_errmsg(db_));
}

void Verbindung::ausfuehren(const char* sql) { pruefen(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr)); }

std::int64_t Verbindung::zahl(const char* sql) {
    Anweisung anweisung(*this, sql);
    return anweisung.schritt() ? anweisung.zahl(0) : 0;
}

std::int64_t Verbindung::letzte_zeile() const { return sqlite3_last_insert_rowid(db_); }

Anweisung::Anweisung(Verbindung& verbindung, const char* sql) : verbindung_(verbindung) {
    verbindung_.pruefen(sqlite3_prepare_v2(verbindung_.roh(), sql, -1, &anweisung_, nullptr));
}

Anweisung::~Anweisung() { sqlite3_finalize(anweisung_); }

Anweisung& Anweisung::binden(int nummer, std::int64_t wert) {
    verbindung_.pruefen(sqlite3_bind_int64(anweisung_, nummer, wert));
    return *this;
}

Anweisung& Anweisung::binden(int nummer, const std::string& wert) {
    verbindung_.pruefen(
        sqlite3_bind_text(anweisung_, nummer, wert.data(), static_cast<int>(wert.size()), SQLITE_TRANSIENT));
    return *this;
}

Anweisung& Anweisung::binden_null(int nummer) {
    verbindung_.pruefen(sqlite3_bind_null(anweisung_, nummer));
    return *this;
}

bool Anweisung::schritt() {
    const int code = sqlite3_step(anweisung_);
    if (code == SQLITE_ROW) return true;
    if (code == SQLITE_DONE) return false;
    const int fehler = sqlite3_reset(anweisung_);
    verbindung_.pruefen(fehler != SQLITE_OK ? fehler : code);
    return false;
}

void Anweisung::ausfuehren() {
    while (schritt()) {
    }
    zuruecksetzen();
}

void Anweisung::zuruecksetzen() {
    sqlite3_reset(anweisung_);
    sqlite3_clear_bindings(anweisung_);
}

std::int64_t Anweisung::zahl(int spalte) const { return sqlite3_column_int64(anweisung_, spalte); }

double Anweisung::kommazahl(int spalte) const { return sqlite3_column_double(anweisung_, spalte); }

std::string Anweisung::text(int spalte) const {
    const auto* zeichen = sqlite3_column_text(anweisung_, spalte);
    if (!zeichen) return {};
    return std::string(reinterpret_cast<const char*>(zeichen),
                       static_cast<std::size_t>(sqlite3_column_bytes(anweisung_, spalte)));
}

bool Anweisung::leer(int spalte) const { return sqlite3_column_type(anweisung_, spalte) == SQLITE_NULL; }

Transaktion::Transaktion(Verbindung& verbindung) : verbindung_(verbindung) {
    verbindung_.ausfuehren("BEGIN IMMEDIATE");
}

Transaktion::~Transaktion() {
    if (offen_) sqlite3_exec(verbindung_.roh(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaktion::bestaetigen() {
    verbindung_.ausfuehren("COMMIT");
    offen_ = false;
}

}  // namespace lexim
