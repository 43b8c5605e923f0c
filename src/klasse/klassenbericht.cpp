#include "klasse/klassenbericht.hpp"

#include <map>

namespace lexim {

namespace {

// The answers counted: the class's, from the first day on when one is given (a condition of its own then, so that
// the index of the times serves).
std::string auswahl(const std::string& von) {
    return von.empty() ? "a.klasse = $1" : "a.klasse = $1 AND a.beantwortet_um >= $2::timestamp";
}

std::vector<Pqwert> parameter(const std::string& klasse, const std::string& von) {
    if (von.empty()) return {klasse};
    return {klasse, von};
}

// "2025-03-05 14:03:22" as the server writes a timestamp, in the form of the trainer's files.
std::string iso(std::string zeit) {
    if (zeit.size() > 10 && zeit[10] == ' ') zeit[10] = 'T';
    return zeit;
}

// A text[] of the server ("{a,\"b c\",NULL}") as its elements.
std::vector<std::string> feldliste(const std::string& text) {
    std::vector<std::string> teile;
    if (text.size() < 2) return teile;
    std::string teil;
    bool zitiert = false;
    bool war_zitiert = false;
    for (std::size_t i = 1; i + 1 < text.size(); ++i) {
        const char c = text[i];
        if (zitiert) {
            if (c == '\\' && i + 2 < text.size()) {
                teil += text[++i];
            } else if (c == '"') {
                zitiert = false;
            } else {
                teil += c;
            }
        } else if (c == '"') {
            zitiert = war_zitiert = true;
        } else if (c == ',') {
            teile.push_back(!war_zitiert && teil == "NULL" ? std::string() : teil);
            teil.clear();
            war_zitiert = false;
        } else {
            teil += c;
        }
    }
    teile.push_back(!war_zitiert && teil == "NULL" ? std::string() : teil);
    return teile;
}

// One pass over the answers for two tables: grouped by trainee, catalogue and week, then summed per trainee and
// catalogue (kind 1) and per week (kind 2). An answer is right when it brought every point.
std::string stand_sql(const std::string& von) {
    return "WITH roh AS MATERIALIZED ("
           " SELECT a.teilnehmer, a.datei, a.woche, count(*) AS antworten,"
           "  count(*) FILTER (WHERE a.punkte = length(a.richtig)) AS richtig, sum(a.punkte) AS punkte,"
           "  sum(length(a.richtig)) AS moeglich, max(a.beantwortet_um) AS zuletzt"
           " FROM lexim.antwort a WHERE " + auswahl(von) + " GROUP BY 1, 2, 3)"
           " SELECT 1, teilnehmer, datei, NULL::date, sum(antworten), sum(richtig), sum(punkte), sum(moeglich),"
           "  max(zuletzt), 0 FROM roh GROUP BY teilnehmer, datei"
           " UNION ALL"
           " SELECT 2, NULL, NULL, woche, sum(antworten), sum(richtig), sum(punkte), sum(moeglich), NULL,"
           "  count(DISTINCT teilnehmer) FROM roh GROUP BY woche"
           " ORDER BY 1, 2, 3, 4";
}

// One pass for the questions most missed: grouped by question, trainee and answer; from that per trainee the
// latest answer (the greatest time, its being right riding along in the lowest bit), per question the trainees
// whose latest was not right, and for the questions named the wrong answer chosen most.
std::string fragen_sql(const std::string& von) {
    return "WITH roh AS MATERIALIZED ("
           " SELECT a.schluessel, a.teilnehmer, a.status, count(*) AS n, min(a.datei) AS datei,"
           "  max(a.richtig) AS richtig,"
           "  max(extract(epoch FROM a.beantwortet_um)::bigint * 2 + (a.punkte = length(a.richtig))::int) AS spaet,"
           "  bool_or(a.punkte < length(a.richtig)) AS falsch"
           " FROM lexim.antwort a WHERE " + auswahl(von) + " GROUP BY a.schluessel, a.teilnehmer, a.status),"
           " je_teilnehmer AS ("
           " SELECT schluessel, teilnehmer, sum(n) AS antworten, min(datei) AS datei, max(richtig) AS richtig,"
           "  max(spaet) % 2 AS zuletzt_richtig FROM roh GROUP BY schluessel, teilnehmer),"
           " fragen AS ("
           " SELECT schluessel, min(datei) AS datei, max(richtig) AS richtig, count(*) AS teilnehmer,"
           "  count(*) FILTER (WHERE zuletzt_richtig = 0) AS verfehlt, sum(antworten) AS antworten"
           " FROM je_teilnehmer GROUP BY schluessel HAVING count(*) FILTER (WHERE zuletzt_richtig = 0) > 0"
           " ORDER BY count(*) FILTER (WHERE zuletzt_richtig = 0)::float8 / count(*) DESC,"
           "  count(*) FILTER (WHERE zuletzt_richtig = 0) DESC, schluessel"
           " LIMIT " + std::to_string(problemfragen_hoechstens) + "),"
           " falsch AS ("
           " SELECT DISTINCT ON (r.schluessel) r.schluessel, r.status, sum(r.n) AS n"
           " FROM roh r JOIN fragen f USING (schluessel) WHERE r.falsch"
           " GROUP BY r.schluessel, r.status ORDER BY r.schluessel, sum(r.n) DESC, r.status)"
           " SELECT f.schluessel, f.datei, f.richtig, f.teilnehmer, f.verfehlt, f.antworten, x.status, x.n,"
           "  t.fragetext, t.antworten"
           " FROM fragen f LEFT JOIN falsch x USING (schluessel) LEFT JOIN lexim.frage t USING (schluessel)"
           " ORDER BY f.verfehlt::float8 / f.teilnehmer DESC, f.verfehlt DESC, f.schluessel";
}

}  // namespace

Klassenbericht klassenbericht_lesen(Pqverbindung& v, const std::string& klasse, const std::string& von,
                                    const std::string& erstellt) {
    Klassenbericht bericht;
    bericht.klasse = klasse;
    bericht.von = von;
    bericht.erstellt = erstellt;

    const Pqergebnis mitglieder = v.ausfuehren("SELECT rolle FROM lexim.teilnehmer WHERE klasse = $1 ORDER BY rolle",
                                               {klasse});
    for (int i = 0; i < mitglieder.zeilen(); ++i) bericht.teilnehmer.push_back(mitglieder.text(i, 0));

    // The topic text of a catalogue: the one of its latest session.
    std::map<std::string, std::string> themen;
    const Pqergebnis sitzungen = v.ausfuehren(
        "SELECT DISTINCT ON (datei) datei, thema FROM lexim.sitzung WHERE klasse = $1 ORDER BY datei, beginn DESC",
        {klasse});
    for (int i = 0; i < sitzungen.zeilen(); ++i) themen[sitzungen.text(i, 0)] = sitzungen.text(i, 1);

    const Pqergebnis stand = v.ausfuehren(stand_sql(von), parameter(klasse, von));
    for (int i = 0; i < stand.zeilen(); ++i) {
        if (stand.zahl(i, 0) == 1) {
            Themenstand z;
            z.teilnehmer = stand.text(i, 1);
            z.datei = stand.text(i, 2);
            z.thema = themen[z.datei];
            z.antworten = stand.zahl(i, 4);
            z.richtig = stand.zahl(i, 5);
            z.punkte = stand.zahl(i, 6);
            z.moeglich = stand.zahl(i, 7);
            z.zuletzt = iso(stand.text(i, 8));
            bericht.themen.push_back(std::move(z));
        } else {
            bericht.wochen.push_back({stand.text(i, 3), stand.zahl(i, 4), stand.zahl(i, 5), stand.zahl(i, 6),
                                      stand.zahl(i, 7), stand.zahl(i, 9)});
        }
    }

    const Pqergebnis fragen = v.ausfuehren(fragen_sql(von), parameter(klasse, von));
    for (int i = 0; i < fragen.zeilen(); ++i) {
        Problemfrage f;
        f.schluessel = fragen.text(i, 0);
        f.datei = fragen.text(i, 1);
        f.thema = themen[f.datei];
        f.richtig = fragen.text(i, 2);
        f.teilnehmer = fragen.zahl(i, 3);
        f.verfehlt = fragen.zahl(i, 4);
        f.antwortzahl = fragen.zahl(i, 5);
        if (!fragen.leer(i, 6)) {
            f.falsch_meist = fragen.text(i, 6);
            f.falsch_meist_zahl = fragen.zahl(i, 7);
        }
        if (!fragen.leer(i, 8)) {
            f.fragetext = fragen.text(i, 8);
            f.antworten = feldliste(fragen.text(i, 9));
        }
        bericht.problemfragen.push_back(std::move(f));
    }
    return bericht;
}

}  // namespace lexim
