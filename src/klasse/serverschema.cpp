#include "klasse/serverschema.hpp"

#include <array>

namespace lexim {

namespace {

// The lock that lets two administrators' runs of `klasse einrichten` follow each other (a number of our own).
constexpr const char* sperre = "SELECT pg_advisory_xact_lock(7041974203)";

// What every version needs: the schema, the version table and the two group roles, which own no object.
constexpr const char* grundlage = R"sql(
DO $$
BEGIN
    IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'lexim_teilnehmer') THEN
        CREATE ROLE lexim_teilnehmer NOLOGIN;
    END IF;
    IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'lexim_lehrer') THEN
        CREATE ROLE lexim_lehrer NOLOGIN;
    END IF;
END $$;
CREATE SCHEMA IF NOT EXISTS lexim;
CREATE TABLE IF NOT EXISTS lexim.schemaversion (version integer NOT NULL);
INSERT INTO lexim.schemaversion SELECT 0 WHERE NOT EXISTS (SELECT FROM lexim.schemaversion);
)sql";

// Step n brings version n - 1 to version n.
//
// klasse: one row per class, with a number that names its partitions. teilnehmer, lehrer: who belongs to a class
// and who teaches it (a login role's name). frage: the text of each question the class answered, by its key;
// the key is checked against the text, so no one can give a question another's text.
// sitzung, antwort: the sessions and the answers, partitioned by class (a class's report reads only its own
// partition, and a class that ends is removed with its partitions). An answer is a question of a session as the
// trainee last answered it; `id` is made on the trainee's PC, so that sending it twice stores it once.
// `teilnehmer` is the login that inserted the row, set by the server; `eingegangen_um` when it arrived; `woche`
// the Monday of its week, kept with the row, so that the report groups by a column with statistics of its own
// (grouped by the expression, the planner expects a group per few rows and gives up the parallel scan).
constexpr std::array<const char*, 1> migrationen = {
    R"sql(
GRANT USAGE ON SCHEMA lexim TO lexim_teilnehmer, lexim_lehrer;
GRANT SELECT ON lexim.schemaversion TO lexim_teilnehmer, lexim_lehrer;

CREATE TABLE lexim.klasse (
    name     text        PRIMARY KEY CHECK (length(name) BETWEEN 1 AND 40 AND name !~ '[[:cntrl:]]'),
    nummer   integer     GENERATED ALWAYS AS IDENTITY UNIQUE,
    angelegt timestamptz NOT NULL DEFAULT now()
);
CREATE TABLE lexim.teilnehmer (
    rolle  text NOT NULL,
    klasse text NOT NULL REFERENCES lexim.klasse ON DELETE CASCADE,
    PRIMARY KEY (rolle, klasse)
);
CREATE TABLE lexim.lehrer (
    rolle  text NOT NULL,
    klasse text NOT NULL REFERENCES lexim.klasse ON DELETE CASCADE,
    PRIMARY KEY (rolle, klasse)
);

CREATE FUNCTION lexim.fragenschluessel(fragetext text, antworten text[]) RETURNS text
LANGUAGE plpgsql IMMUTABLE STRICT SET search_path = pg_catalog AS $$
DECLARE
    -- FNV-1a, 64 bits, as two halves of 32 bits, so that no product leaves a bigint: the factor is 2^40 + 435.
    hoch bigint := 3421674724;  -- 0xcbf29ce4
    tief bigint := 2216829733;  -- 0x84222325
    teil text;
    daten bytea;
    produkt bigint;
BEGIN
    FOREACH teil IN ARRAY array_prepend(fragetext, antworten) LOOP
        daten := convert_to(teil, 'UTF8') || '\x1f'::bytea;
        FOR i IN 0 .. length(daten) - 1 LOOP
            tief := tief # get_byte(daten, i);
            produkt := tief * 435;
            hoch := (hoch * 435 + (produkt >> 32) + ((tief & 16777215) << 8)) & 4294967295;
            tief := produkt & 4294967295;
        END LOOP;
    END LOOP;
    RETURN lpad(to_hex(hoch), 8, '0') || lpad(to_hex(tief), 8, '0');
END $$;

CREATE TABLE lexim.frage (
    schluessel     text        PRIMARY KEY CHECK (schluessel ~ '^[0-9a-f]{16}$'),
    fragetext      text        NOT NULL,
    antworten      text[]      NOT NULL CHECK (cardinality(antworten) = 6 AND array_position(antworten, NULL) IS NULL),
    eingegangen_um timestamptz NOT NULL DEFAULT now()
);
CREATE FUNCTION lexim.frage_pruefen() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog AS $$
BEGIN
    IF NEW.schluessel IS DISTINCT FROM lexim.fragenschluessel(NEW.fragetext, NEW.antworten) THEN
        RAISE EXCEPTION 'Der Schlüssel % passt nicht zum Text der Frage.', NEW.schluessel
            USING ERRCODE = 'check_violation';
    END IF;
    RETURN NEW;
END $$;
CREATE TRIGGER frage_pruefen BEFORE INSERT OR UPDATE ON lexim.frage
    FOR EACH ROW EXECUTE FUNCTION lexim.frage_pruefen();

CREATE TABLE lexim.sitzung (
    klasse     text      NOT NULL,
    id         uuid      NOT NULL,
    teilnehmer text      NOT NULL DEFAULT current_user,
    art        text      NOT NULL CHECK (art IN ('uebung', 'pruefung1', 'pruefung2')),
    thema      text      NOT NULL CHECK (length(thema) <= 200),
    datei      text      NOT NULL CHECK (length(datei) <= 64),
    beginn     timestamp NOT NULL,
    PRIMARY KEY (klasse, id)
) PARTITION BY LIST (klasse);

CREATE TABLE lexim.antwort (
    klasse         text        NOT NULL,
    id             uuid        NOT NULL,
    teilnehmer     text        NOT NULL DEFAULT current_user,
    sitzung        uuid        NOT NULL,
    datei          text        NOT NULL CHECK (length(datei) <= 64),
    position       smallint    NOT NULL CHECK (position > 0),
    schluessel     text        NOT NULL CHECK (schluessel ~ '^[0-9a-f]{16}$'),
    richtig        text        NOT NULL CHECK (length(richtig) BETWEEN 1 AND 5),
    status         text        NOT NULL CHECK (length(status) BETWEEN 1 AND 5 AND status NOT IN ('-', 'Z')),
    punkte         smallint    NOT NULL CHECK (punkte BETWEEN 0 AND length(richtig)),
    beantwortet_um timestamp   NOT NULL,
    eingegangen_um timestamptz NOT NULL DEFAULT now(),
    woche          date        GENERATED ALWAYS AS (date_trunc('week', beantwortet_um)::date) STORED,
    PRIMARY KEY (klasse, id),
    FOREIGN KEY (klasse, sitzung) REFERENCES lexim.sitzung (klasse, id)
) PARTITION BY LIST (klasse);
-- A trainee's own rows; the time of the answers for a report from a date on (answers arrive about in the order
-- they were given, which is what a BRIN index needs).
CREATE INDEX antwort_nach_teilnehmer ON lexim.antwort (teilnehmer, beantwortet_um);
CREATE INDEX antwort_nach_zeit ON lexim.antwort USING brin (beantwortet_um);

ALTER TABLE lexim.teilnehmer ENABLE ROW LEVEL SECURITY;
ALTER TABLE lexim.lehrer ENABLE ROW LEVEL SECURITY;
ALTER TABLE lexim.sitzung ENABLE ROW LEVEL SECURITY;
ALTER TABLE lexim.antwort ENABLE ROW LEVEL SECURITY;

CREATE POLICY eigene ON lexim.lehrer FOR SELECT TO lexim_lehrer USING (rolle = current_user);
CREATE POLICY eigene ON lexim.teilnehmer FOR SELECT TO lexim_teilnehmer USING (rolle = current_user);
CREATE POLICY klasse ON lexim.teilnehmer FOR SELECT TO lexim_lehrer
    USING (klasse IN (SELECT l.klasse FROM lexim.lehrer l WHERE l.rolle = current_user));

CREATE POLICY eigene_lesen ON lexim.sitzung FOR SELECT TO lexim_teilnehmer USING (teilnehmer = current_user);
CREATE POLICY eigene_schreiben ON lexim.sitzung FOR INSERT TO lexim_teilnehmer
    WITH CHECK (teilnehmer = current_user
                AND klasse IN (SELECT t.klasse FROM lexim.teilnehmer t WHERE t.rolle = current_user));
CREATE POLICY klasse_lesen ON lexim.sitzung FOR SELECT TO lexim_lehrer
    USING (klasse IN (SELECT l.klasse FROM lexim.lehrer l WHERE l.rolle = current_user));

CREATE POLICY eigene_lesen ON lexim.antwort FOR SELECT TO lexim_teilnehmer USING (teilnehmer = current_user);
CREATE POLICY eigene_schreiben ON lexim.antwort FOR INSERT TO lexim_teilnehmer
    WITH CHECK (teilnehmer = current_user
                AND klasse IN (SELECT t.klasse FROM lexim.teilnehmer t WHERE t.rolle = current_user));
CREATE POLICY klasse_lesen ON lexim.antwort FOR SELECT TO lexim_lehrer
    USING (klasse IN (SELECT l.klasse FROM lexim.lehrer l WHERE l.rolle = current_user));

-- Reading and inserting only; the columns the server sets itself cannot be given.
GRANT SELECT ON lexim.teilnehmer TO lexim_teilnehmer, lexim_lehrer;
GRANT SELECT ON lexim.lehrer TO lexim_lehrer;
GRANT SELECT ON lexim.frage TO lexim_teilnehmer, lexim_lehrer;
GRANT INSERT (schluessel, fragetext, antworten) ON lexim.frage TO lexim_teilnehmer;
GRANT SELECT ON lexim.sitzung, lexim.antwort TO lexim_teilnehmer, lexim_lehrer;
GRANT INSERT (klasse, id, art, thema, datei, beginn) ON lexim.sitzung TO lexim_teilnehmer;
GRANT INSERT (klasse, id, sitzung, datei, position, schluessel, richtig, status, punkte, beantwortet_um)
    ON lexim.antwort TO lexim_teilnehmer;
)sql",
};

}  // namespace

static_assert(migrationen.size() == klassenschema_version, "one migration step per schema version");

int klassenschema_von(Pqverbindung& verbindung) {
    try {
        const Pqergebnis stand = verbindung.ausfuehren("SELECT max(version) FROM lexim.schemaversion");
        return stand.zeilen() > 0 && !stand.leer(0, 0) ? static_cast<int>(stand.zahl(0, 0)) : 0;
    } catch (const Pqfehler& fehler) {
        if (fehler.art() == Pqfehlerart::server) return 0;
        throw;
    }
}

std::vector<std::string> klassenschema_einrichten(Pqverbindung& verbindung) {
    std::vector<std::string> schritte;
    const auto in_transaktion = [&](auto&& tat) {
        verbindung.ausfuehren("BEGIN");
        try {
            verbindung.ausfuehren(sperre);
            tat();
            verbindung.ausfuehren("COMMIT");
        } catch (...) {
            if (verbindung.offen()) {
                try {
                    verbindung.ausfuehren("ROLLBACK");
                } catch (const Pqfehler&) {
                    // the failure that led here is the one to tell
                }
            }
            throw;
        }
    };
    in_transaktion([&] { verbindung.ausfuehren(grundlage); });
    for (;;) {
        bool fertig = false;
        in_transaktion([&] {
            const int version = static_cast<int>(
                verbindung.ausfuehren("SELECT max(version) FROM lexim.schemaversion").zahl(0, 0));
            if (version > klassenschema_version) {
                throw Pqfehler(Pqfehlerart::server, "Der Server ist für eine neuere Version von LEXIM eingerichtet "
                                                    "(Version " + std::to_string(version) + ").");
            }
            if (version == klassenschema_version) {
                fertig = true;
                return;
            }
            verbindung.ausfuehren(migrationen[static_cast<std::size_t>(version)]);
            // The version number is a fixed number of this program, never data.
            verbindung.ausfuehren("UPDATE lexim.schemaversion SET version = " + std::to_string(version + 1));
            schritte.push_back("Version " + std::to_string(version + 1));
        });
        if (fertig) return schritte;
    }
}

}  // namespace lexim
