#include "verlauf/verlaufsschema.hpp"

#include <array>
#include <string>

namespace lexim {

namespace {

// Step n brings version n - 1 to version n.
//
// sitzung: one row per exercise or test. `ende` and `ausgang` stay empty and "offen" until the window closes,
// so a session cut off by a crash shows as such; `erreicht` and `note` stay NULL until the evaluation.
// frage: one row per question of a session, written when its status is stored and again at the evaluation;
// `beantwortet_um` is the time of the last store of its status (NULL: never stored). The key index serves
// the look-up of a question's latest answer across sessions.
//
// Step 2, klasse_antwort and klasse_frage: the answers for a class on a server (klasse/), queued as they are
// given and kept, once the server has confirmed them, with the time of that (`gesendet_um`); an answer the server
// refused as such keeps the reason (`abgewiesen`) and is not sent again. `id` is made here and is the answer's key
// on the server as well, so that sending it again stores nothing twice. A row holds all the server needs, so that
// it does not depend on the rows of the history. klasse_frage: the text of each question queued, by its key.
constexpr std::array<const char*, 2> migrationen = {
    R"sql(
    CREATE TABLE sitzung (
        id       INTEGER PRIMARY KEY,
        art      TEXT    NOT NULL CHECK (art IN ('uebung', 'pruefung1', 'pruefung2')),
        thema    TEXT    NOT NULL,
        datei    TEXT    NOT NULL,
        ausgabe  TEXT    NOT NULL CHECK (ausgabe IN ('CD', 'Diskette')),
        beginn   TEXT    NOT NULL,
        ende     TEXT,
        fragen   INTEGER NOT NULL,
        sekunden INTEGER NOT NULL,
        moeglich INTEGER NOT NULL,
        erreicht INTEGER,
        note     INTEGER,
        name     TEXT    NOT NULL DEFAULT '',
        ausgang  TEXT    NOT NULL DEFAULT 'offen' CHECK (ausgang IN ('offen', 'beendet', 'abgebrochen'))
    );
    CREATE INDEX sitzung_nach_datei ON sitzung (datei, beginn);
    CREATE TABLE frage (
        sitzung        INTEGER NOT NULL REFERENCES sitzung (id) ON DELETE CASCADE,
        position       INTEGER NOT NULL,
        schluessel     TEXT    NOT NULL,
        richtig        TEXT    NOT NULL,
        status         TEXT    NOT NULL,
        punkte         INTEGER NOT NULL,
        beantwortet_um TEXT,
        PRIMARY KEY (sitzung, position)
    ) WITHOUT ROWID;
    CREATE INDEX frage_nach_schluessel ON frage (schluessel, beantwortet_um);
    )sql",
    R"sql(
    CREATE TABLE klasse_antwort (
        id             TEXT    PRIMARY KEY,
        klasse         TEXT    NOT NULL,
        sitzung        TEXT    NOT NULL,
        art            TEXT    NOT NULL,
        thema          TEXT    NOT NULL,
        datei          TEXT    NOT NULL,
        beginn         TEXT    NOT NULL,
        position       INTEGER NOT NULL,
        schluessel     TEXT    NOT NULL,
        richtig        TEXT    NOT NULL,
        status         TEXT    NOT NULL,
        punkte         INTEGER NOT NULL,
        beantwortet_um TEXT    NOT NULL,
        gesendet_um    TEXT,
        abgewiesen     TEXT
    );
    CREATE INDEX klasse_antwort_wartend ON klasse_antwort (klasse) WHERE gesendet_um IS NULL AND abgewiesen IS NULL;
    CREATE TABLE klasse_frage (
        schluessel TEXT PRIMARY KEY,
        fragetext  TEXT NOT NULL,
        antwort_a  TEXT NOT NULL,
        antwort_b  TEXT NOT NULL,
        antwort_c  TEXT NOT NULL,
        antwort_d  TEXT NOT NULL,
        antwort_e  TEXT NOT NULL,
        antwort_f  TEXT NOT NULL
    ) WITHOUT ROWID;
    )sql",
};

}  // namespace

static_assert(migrationen.size() == verlaufsversion, "one migration step per schema version");

NeuereVerlaufsversion::NeuereVerlaufsversion(std::int64_t version)
    : std::runtime_error("Lernverlauf einer neueren Version " + std::to_string(version)), version_(version) {}

std::int64_t verlaufsversion_von(Verbindung& verbindung) { return verbindung.zahl("PRAGMA user_version"); }

void schema_einrichten(Verbindung& verbindung) {
    std::int64_t version = verlaufsversion_von(verbindung);
    if (version > verlaufsversion) throw NeuereVerlaufsversion(version);
    while (version < verlaufsversion) {
        Transaktion transaktion(verbindung);
        // Read again under the write lock: another program may have migrated meanwhile.
        version = verlaufsversion_von(verbindung);
        if (version > verlaufsversion) throw NeuereVerlaufsversion(version);
        if (version == verlaufsversion) break;
        verbindung.ausfuehren(migrationen[static_cast<std::size_t>(version)]);
        // The version number is a fixed number of this program, never data.
        verbindung.ausfuehren(("PRAGMA user_version = " + std::to_string(version + 1)).c_str());
        transaktion.bestaetigen();
        ++version;
    }
}

}  // namespace lexim
