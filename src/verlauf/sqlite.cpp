#include "verlauf/sqlite.hpp"

#include <cerrno>

#include "text/pfadtext.hpp"
#include "verlauf/sqlite_aufrufe.hpp"

namespace lexim {

Sqlfehler::Sqlfehler(int code, const std::string& text, std::error_code systemfehler)
    : std::runtime_error(text), code_(code & 0xFF), systemfehler_(systemfehler) {}

namespace {

// The error of the system call that failed last on the connection (errno; on Windows, GetLastError). SQLite keeps
// it for most failures, but not for one at the commit of a transaction (a disk full or a file at the size limit
// there): then `errno`, cleared before the call (`errno_vor`) and read right after it, tells it.
std::error_code systemfehler_von(sqlite3* db, int errno_nach) {
    const int code = db ? sqlite().system_errno(db) : 0;
#ifdef _WIN32
    if (code != 0) return {code, std::system_category()};
#else
    if (code != 0) return {code, std::generic_category()};
#endif
    if (errno_nach != 0) return {errno_nach, std::generic_category()};
    return {};
}

void errno_vor() { errno = 0; }

}  // namespace

bool Sqlfehler::beschaedigt() const { return code_ == SQLITE_CORRUPT || code_ == SQLITE_NOTADB; }

Verbindung::Verbindung(const std::filesystem::path& datei, bool schreiben, const char* vfs) {
    const int art = schreiben ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
    errno_vor();
    const int code = sqlite().open_v2(utf8_aus_pfad(datei).c_str(), &db_, art, vfs);
    const int errno_nach = errno;
    if (code != SQLITE_OK) {
        const std::string text = db_ ? sqlite().errmsg(db_) : sqlite().errstr(code);
        const std::error_code system = systemfehler_von(db_, errno_nach);
        sqlite().close(db_);
        db_ = nullptr;
        throw Sqlfehler(code, text, system);
    }
    sqlite().extended_result_codes(db_, 0);
}

Verbindung::~Verbindung() { sqlite().close(db_); }

void Verbindung::pruefen(int code, int errno_nach) const {
    if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return;
    throw Sqlfehler(code, sqlite().errmsg(db_), systemfehler_von(db_, errno_nach));
}

void Verbindung::ausfuehren(const char* sql) {
    errno_vor();
    const int code = sqlite().exec(db_, sql, nullptr, nullptr, nullptr);
    pruefen(code, errno);
}

std::int64_t Verbindung::zahl(const char* sql) {
    Anweisung anweisung(*this, sql);
    return anweisung.schritt() ? anweisung.zahl(0) : 0;
}

std::int64_t Verbindung::letzte_zeile() const { return sqlite().last_insert_rowid(db_); }

Anweisung::Anweisung(Verbindung& verbindung, const char* sql) : verbindung_(verbindung) {
    verbindung_.pruefen(sqlite().prepare_v2(verbindung_.roh(), sql, -1, &anweisung_, nullptr));
}

Anweisung::~Anweisung() { sqlite().finalize(anweisung_); }

Anweisung& Anweisung::binden(int nummer, std::int64_t wert) {
    verbindung_.pruefen(sqlite().bind_int64(anweisung_, nummer, wert));
    return *this;
}

Anweisung& Anweisung::binden_kommazahl(int nummer, double wert) {
    verbindung_.pruefen(sqlite().bind_double(anweisung_, nummer, wert));
    return *this;
}

Anweisung& Anweisung::binden(int nummer, const std::string& wert) {
    verbindung_.pruefen(
        sqlite().bind_text(anweisung_, nummer, wert.data(), static_cast<int>(wert.size()), SQLITE_TRANSIENT));
    return *this;
}

Anweisung& Anweisung::binden_null(int nummer) {
    verbindung_.pruefen(sqlite().bind_null(anweisung_, nummer));
    return *this;
}

bool Anweisung::schritt() {
    errno_vor();
    const int code = sqlite().step(anweisung_);
    if (code == SQLITE_ROW) return true;
    if (code == SQLITE_DONE) return false;
    const int errno_nach = errno;
    const int fehler = sqlite().reset(anweisung_);
    verbindung_.pruefen(fehler != SQLITE_OK ? fehler : code, errno_nach);
    return false;
}

void Anweisung::ausfuehren() {
    while (schritt()) {
    }
    zuruecksetzen();
}

void Anweisung::zuruecksetzen() {
    sqlite().reset(anweisung_);
    sqlite().clear_bindings(anweisung_);
}

std::int64_t Anweisung::zahl(int spalte) const { return sqlite().column_int64(anweisung_, spalte); }

double Anweisung::kommazahl(int spalte) const { return sqlite().column_double(anweisung_, spalte); }

std::string Anweisung::text(int spalte) const {
    const auto* zeichen = sqlite().column_text(anweisung_, spalte);
    if (!zeichen) return {};
    return std::string(reinterpret_cast<const char*>(zeichen),
                       static_cast<std::size_t>(sqlite().column_bytes(anweisung_, spalte)));
}

bool Anweisung::leer(int spalte) const { return sqlite().column_type(anweisung_, spalte) == SQLITE_NULL; }

Transaktion::Transaktion(Verbindung& verbindung) : verbindung_(verbindung) {
    verbindung_.ausfuehren("BEGIN IMMEDIATE");
}

Transaktion::~Transaktion() {
    if (offen_) sqlite().exec(verbindung_.roh(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaktion::bestaetigen() {
    verbindung_.ausfuehren("COMMIT");
    offen_ = false;
}

}  // namespace lexim
