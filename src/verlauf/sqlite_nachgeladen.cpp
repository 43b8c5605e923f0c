#include <mutex>
#include <string>

#include "system/bibliothek.hpp"
#include "verlauf/sqlite.hpp"
#include "verlauf/sqlite_aufrufe.hpp"

namespace lexim {

namespace {

constexpr const char* bibliotheksname = "libsqlite3.so.0";

struct Ladung {
    std::unique_ptr<Bibliothek> bibliothek;
    Sqliteaufrufe aufrufe{};
    std::string fehler;  // empty: loaded
};

template <typename Zeiger>
void nehmen(const Bibliothek& b, Zeiger& ziel, const char* name, std::string& fehler) {
    ziel = reinterpret_cast<Zeiger>(b.funktion(name));
    if (!ziel && fehler.empty()) fehler = std::string(bibliotheksname) + " hat keine Funktion " + name;
}

Ladung laden() {
    Ladung l;
    l.bibliothek = Bibliothek::des_systems(bibliotheksname);
    if (!l.bibliothek->geladen()) {
        l.fehler = "SQLite fehlt: " + l.bibliothek->fehler();
        return l;
    }
    const Bibliothek& b = *l.bibliothek;
    Sqliteaufrufe& a = l.aufrufe;
    std::string& f = l.fehler;
    nehmen(b, a.open_v2, "sqlite3_open_v2", f);
    nehmen(b, a.close, "sqlite3_close", f);
    nehmen(b, a.errmsg, "sqlite3_errmsg", f);
    nehmen(b, a.errstr, "sqlite3_errstr", f);
    nehmen(b, a.extended_result_codes, "sqlite3_extended_result_codes", f);
    nehmen(b, a.exec, "sqlite3_exec", f);
    nehmen(b, a.last_insert_rowid, "sqlite3_last_insert_rowid", f);
    nehmen(b, a.prepare_v2, "sqlite3_prepare_v2", f);
    nehmen(b, a.finalize, "sqlite3_finalize", f);
    nehmen(b, a.bind_int64, "sqlite3_bind_int64", f);
    nehmen(b, a.bind_double, "sqlite3_bind_double", f);
    nehmen(b, a.bind_text, "sqlite3_bind_text", f);
    nehmen(b, a.bind_null, "sqlite3_bind_null", f);
    nehmen(b, a.step, "sqlite3_step", f);
    nehmen(b, a.reset, "sqlite3_reset", f);
    nehmen(b, a.clear_bindings, "sqlite3_clear_bindings", f);
    nehmen(b, a.column_int64, "sqlite3_column_int64", f);
    nehmen(b, a.column_double, "sqlite3_column_double", f);
    nehmen(b, a.column_text, "sqlite3_column_text", f);
    nehmen(b, a.column_bytes, "sqlite3_column_bytes", f);
    nehmen(b, a.column_type, "sqlite3_column_type", f);
    nehmen(b, a.system_errno, "sqlite3_system_errno", f);
    return l;
}

}  // namespace

const Sqliteaufrufe& sqlite() {
    static const Ladung ladung = laden();  // once, whichever thread comes first
    if (!ladung.fehler.empty()) throw Sqlfehler(SQLITE_CANTOPEN, ladung.fehler);
    return ladung.aufrufe;
}

}  // namespace lexim
