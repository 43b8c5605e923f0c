#include "verlauf/verlaufsschema.hpp"

#include <array>
#include <string>

#include "verlauf/fragenstand.hpp"
#include "verlauf/tageszahlen.hpp"

namespace lexim {

namespace {

// Version 1.
//
// sitzung: one row per exercise or test. `ende` and `ausgang` stay empty and "offen" until the window closes,
// so a session cut off by a crash shows as such; `erreicht` and `note` stay NULL until the evaluation.
// frage: one row per question of a session, written when its status is stored and again at the evaluation;
// `beantwortet_um` is the time of the last store of its status (NULL: never stored).
constexpr const char* version1 = R"sql(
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
)sql";

// Version 2, klasse_antwort and klasse_frage: the answers for a class on a server (klasse/), queued as they are
// given and kept, once the server has confirmed them, with the time of that (`gesendet_um`); an answer the server
// refused as such keeps the reason (`abgewiesen`) and is not sent again. `id` is made here and is the answer's key
// on the server as well, so that sending it again stores nothing twice. A row holds all the server needs, so that
// it does not depend on the rows of the history. klasse_frage: the text of each question queued, by its key.
constexpr const char* version2 = R"sql(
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
    )sql";

// Version 3: the figures kept as the history is written, two more kinds of session, and the indexes the queries
// use (docs/verlauf.md says which query each serves).
//
// sitzung is copied into a table with the kinds "fehlertraining" (the drill of missed questions) and "plan"
// (the questions due by the plan), row for row with its numbers; the foreign keys are off meanwhile, so the
// questions keep their sessions. Its indexes: by `beginn` for the export in its order, and the finished sessions
// by catalogue and end for the chart and the latest session of a topic.
// frage_nach_schluessel went: no query looks a question up across sessions any more.
// fragestand: per catalogue and question key its latest answer (what the drill and the count of missed questions
// read), and the latest answer before the newest session that holds the question, so that a change in that
// session (an answer erased, a status changed at the evaluation) needs no look through older sessions.
// tageszahl: per catalogue, day (of the end) and kind the finished sessions, those with points to reach, the sum
// of their shares and their best grade: the chart and the figures per topic add up these.
constexpr const char* version3 = R"sql(
    CREATE TABLE sitzung_neu (
        id       INTEGER PRIMARY KEY,
        art      TEXT    NOT NULL CHECK (art IN ('uebung', 'pruefung1', 'pruefung2', 'fehlertraining', 'plan')),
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
    INSERT INTO sitzung_neu (id, art, thema, datei, ausgabe, beginn, ende, fragen, sekunden, moeglich, erreicht,
                             note, name, ausgang)
        SELECT id, art, thema, datei, ausgabe, beginn, ende, fragen, sekunden, moeglich, erreicht, note, name,
               ausgang FROM sitzung;
    DROP TABLE sitzung;
    ALTER TABLE sitzung_neu RENAME TO sitzung;
    CREATE INDEX sitzung_nach_beginn ON sitzung (beginn);
    CREATE INDEX sitzung_beendet ON sitzung (datei, ende) WHERE ausgang = 'beendet';
    DROP INDEX frage_nach_schluessel;
    CREATE TABLE fragestand (
        datei           TEXT    NOT NULL,
        schluessel      TEXT    NOT NULL,
        sitzung         INTEGER NOT NULL,
        vorher_sitzung  INTEGER,
        vorher_position INTEGER,
        vorher_um       TEXT,
        vorher_status   TEXT,
        vorher_verpasst INTEGER,
        letzte_sitzung  INTEGER,
        letzte_position INTEGER,
        letzte_um       TEXT,
        letzte_status   TEXT,
        verpasst        INTEGER NOT NULL,
        PRIMARY KEY (datei, schluessel)
    ) WITHOUT ROWID;
    CREATE INDEX fragestand_verpasst ON fragestand (datei, letzte_um) WHERE verpasst = 1;
    CREATE TABLE tageszahl (
        datei        TEXT    NOT NULL,
        tag          TEXT    NOT NULL,
        art          TEXT    NOT NULL,
        beendet      INTEGER NOT NULL,
        gezaehlt     INTEGER NOT NULL,
        anteil_summe REAL    NOT NULL,
        beste_note   INTEGER,
        PRIMARY KEY (datei, tag, art)
    ) WITHOUT ROWID;
)sql";

// Version 4: the plan of every question (planstand.hpp) in its row of fragestand: its memory state after every
// answer and after the sessions before the newest that holds it, the counts of its reviews on or after their due
// day; planstand names the parameters they were made with. The plans are made when the trainer first opens the
// file with its parameters (an empty planstand: never made).
constexpr const char* version4 = R"sql(
    ALTER TABLE fragestand ADD COLUMN stabilitaet REAL;
    ALTER TABLE fragestand ADD COLUMN schwierigkeit REAL;
    ALTER TABLE fragestand ADD COLUMN letzter_tag INTEGER;
    ALTER TABLE fragestand ADD COLUMN faellig INTEGER;
    ALTER TABLE fragestand ADD COLUMN faellige INTEGER NOT NULL DEFAULT 0;
    ALTER TABLE fragestand ADD COLUMN faellig_richtig INTEGER NOT NULL DEFAULT 0;
    ALTER TABLE fragestand ADD COLUMN vorher_stabilitaet REAL;
    ALTER TABLE fragestand ADD COLUMN vorher_schwierigkeit REAL;
    ALTER TABLE fragestand ADD COLUMN vorher_letzter_tag INTEGER;
    ALTER TABLE fragestand ADD COLUMN vorher_faellig INTEGER;
    ALTER TABLE fragestand ADD COLUMN vorher_faellige INTEGER NOT NULL DEFAULT 0;
    ALTER TABLE fragestand ADD COLUMN vorher_faellig_richtig INTEGER NOT NULL DEFAULT 0;
    CREATE INDEX fragestand_faellig ON fragestand (faellig) WHERE faellig IS NOT NULL;
    CREATE TABLE planstand (
        nur     INTEGER PRIMARY KEY CHECK (nur = 1),
        kennung TEXT    NOT NULL
    );
)sql";

void version3_fuellen(Verbindung& verbindung, const Fortschrittsmelder& melder) {
    tageszahlen_aufbauen(verbindung);
    fragenstaende_aufbauen(verbindung, melder);
}

struct Migrationsschritt {
    const char* sql;
    // What the new tables take from the rows there are (nullptr: nothing), after the SQL.
    void (*fuellen)(Verbindung&, const Fortschrittsmelder&);
    // The step frees much of the file (an index dropped): the file is rewritten without the free pages afterwards.
    bool verdichten;
};

// Step n brings version n - 1 to version n.
constexpr std::array<Migrationsschritt, 4> migrationen = {{
    {version1, nullptr, false},
    {version2, nullptr, false},
    {version3, version3_fuellen, true},
    {version4, nullptr, false},
}};

// A file of which more than a quarter is free pages rewritten without them (VACUUM, outside any transaction). It
// may fail (a full disk, another program reading): the file stays as it is, whole, and only larger.
void verdichten(Verbindung& verbindung) {
    const std::int64_t seiten = verbindung.zahl("PRAGMA page_count");
    if (verbindung.zahl("PRAGMA freelist_count") * 4 <= seiten) return;
    try {
        verbindung.ausfuehren("VACUUM");
    } catch (const Sqlfehler&) {
    }
}

// Foreign keys cannot be switched inside a transaction; a step that copies a table switches them off around
// itself and on again afterwards, whatever happens.
class OhneFremdschluessel {
public:
    explicit OhneFremdschluessel(Verbindung& verbindung) : verbindung_(verbindung) {
        an_ = verbindung_.zahl("PRAGMA foreign_keys") != 0;
        if (an_) verbindung_.ausfuehren("PRAGMA foreign_keys = OFF");
    }
    ~OhneFremdschluessel() {
        if (!an_) return;
        try {
            verbindung_.ausfuehren("PRAGMA foreign_keys = ON");
        } catch (...) {
        }
    }
    OhneFremdschluessel(const OhneFremdschluessel&) = delete;
    OhneFremdschluessel& operator=(const OhneFremdschluessel&) = delete;

private:
    Verbindung& verbindung_;
    bool an_ = false;
};

}  // namespace

static_assert(migrationen.size() == verlaufsversion, "one migration step per schema version");

NeuereVerlaufsversion::NeuereVerlaufsversion(std::int64_t version)
    : std::runtime_error("Lernverlauf einer neueren Version " + std::to_string(version)), version_(version) {}

std::int64_t verlaufsversion_von(Verbindung& verbindung) { return verbindung.zahl("PRAGMA user_version"); }

void schema_einrichten(Verbindung& verbindung, std::int64_t bis, const Fortschrittsmelder& melder) {
    std::int64_t version = verlaufsversion_von(verbindung);
    if (version > verlaufsversion) throw NeuereVerlaufsversion(version);
    if (version >= bis) return;
    OhneFremdschluessel ohne(verbindung);
    bool verdichtet = false;
    // The building of the tables reports up to 0.8; the rewriting of the file, which cannot tell, takes the rest.
    const Fortschrittsmelder anteilig = [&melder](double anteil) { return fortschritt_melden(melder, 0.8 * anteil); };
    while (version < bis) {
        Transaktion transaktion(verbindung);
        // Read again under the write lock: another program may have migrated meanwhile.
        version = verlaufsversion_von(verbindung);
        if (version > verlaufsversion) throw NeuereVerlaufsversion(version);
        if (version >= bis) break;
        const Migrationsschritt& schritt = migrationen[static_cast<std::size_t>(version)];
        verbindung.ausfuehren(schritt.sql);
        if (schritt.fuellen) schritt.fuellen(verbindung, anteilig);
        verdichtet = verdichtet || schritt.verdichten;
        // The version number is a fixed number of this program, never data.
        verbindung.ausfuehren(("PRAGMA user_version = " + std::to_string(version + 1)).c_str());
        transaktion.bestaetigen();
        ++version;
    }
    if (verdichtet) verdichten(verbindung);
    fortschritt_melden(melder, 1.0);
}

}  // namespace lexim
