#include "klasse/klassenbericht.hpp"

#include <map>

namespace lexim {

namespace {

// The answers counted: the class's, from the first day on when one is given. An answer is right when it
// brought every point of its question.
constexpr const char* auswahl = "a.klasse = $1 AND ($2::timestamp IS NULL OR a.beantwortet_um >= $2::timestamp)";

Pqwert von_wert(const std::string& von) {
    if (von.empty()) return std::nullopt;
    return von;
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

}  // namespace

Klassenbericht klassenbericht_lesen(Pqverbindung& v, const std::string& klasse, const std::string& von,
                                    const std::string& erstellt) {
    Klassenbericht bericht;
    bericht.klasse = klasse;
    bericht.von = von;
    bericht.erstellt = erstellt;
    const std::vector<Pqwert> klasse_von = {klasse, von_wert(von)};

    const Pqergebnis mitglieder = v.ausfuehren("SELECT rolle FROM lexim.teilnehmer WHERE klasse = $1 ORDER BY rolle",
                                               {klasse});
    for (int i = 0; i < mitglieder.zeilen(); ++i) bericht.teilnehmer.push_back(mitglieder.text(i, 0));

    // The topic text of a catalogue: the one of its latest session.
    std::map<std::string, std::string> themen;
    const Pqergebnis sitzungen = v.ausfuehren(
        "SELECT DISTINCT ON (datei) datei, thema FROM lexim.sitzung WHERE klasse = $1 ORDER BY datei, beginn DESC",
        {klasse});
    for (int i = 0; i < sitzungen.zeilen(); ++i) themen[sitzungen.text(i, 0)] = sitzungen.text(i, 1);

    const Pqergebnis stand = v.ausfuehren(
        std::string("SELECT a.teilnehmer, a.datei, count(*), count(*) FILTER (WHERE a.punkte = length(a.richtig)),"
                    " sum(a.punkte), sum(length(a.richtig)), max(a.beantwortet_um)"
                    " FROM lexim.antwort a WHERE ") +
            auswahl + " GROUP BY a.teilnehmer, a.datei ORDER BY a.teilnehmer, a.datei",
        klasse_von);
    for (int i = 0; i < stand.zeilen(); ++i) {
        Themenstand z;
        z.teilnehmer = stand.text(i, 0);
        z.datei = stand.text(i, 1);
        z.thema = themen[z.datei];
        z.antworten = stand.zahl(i, 2);
        z.richtig = stand.zahl(i, 3);
        z.punkte = stand.zahl(i, 4);
        z.moeglich = stand.zahl(i, 5);
        z.zuletzt = iso(stand.text(i, 6));
        bericht.themen.push_back(std::move(z));
    }

    // Per trainee and question the latest answer (the greatest time; its being right rides along in the lowest
    // bit, so that one pass of grouping finds it), then per question the trainees whose latest was not right.
    const Pqergebnis fragen = v.ausfuehren(
        std::string("WITH je_teilnehmer AS ("
                    " SELECT a.schluessel, a.teilnehmer, count(*) AS antworten, min(a.datei) AS datei,"
                    "  max(a.richtig) AS richtig,"
                    "  max(extract(epoch FROM a.beantwortet_um)::bigint * 2"
                    "      + (a.punkte = length(a.richtig))::int) % 2 AS zuletzt_richtig"
                    " FROM lexim.antwort a WHERE ") +
            auswahl +
            " GROUP BY a.schluessel, a.teilnehmer)"
            " SELECT schluessel, min(datei), max(richtig), count(*), count(*) FILTER (WHERE zuletzt_richtig = 0),"
            "  sum(antworten)"
            " FROM je_teilnehmer GROUP BY schluessel HAVING count(*) FILTER (WHERE zuletzt_richtig = 0) > 0"
            " ORDER BY count(*) FILTER (WHERE zuletzt_richtig = 0)::float8 / count(*) DESC,"
            "  count(*) FILTER (WHERE zuletzt_richtig = 0) DESC, schluessel"
            " LIMIT " + std::to_string(problemfragen_hoechstens),
        klasse_von);
    std::string schluesselliste = "{";
    for (int i = 0; i < fragen.zeilen(); ++i) {
        Problemfrage f;
        f.schluessel = fragen.text(i, 0);
        f.datei = fragen.text(i, 1);
        f.thema = themen[f.datei];
        f.richtig = fragen.text(i, 2);
        f.teilnehmer = fragen.zahl(i, 3);
        f.verfehlt = fragen.zahl(i, 4);
        f.antwortzahl = fragen.zahl(i, 5);
        schluesselliste += (i ? "," : "") + f.schluessel;  // 16 hex digits each (the column's check)
        bericht.problemfragen.push_back(std::move(f));
    }
    schluesselliste += "}";
    if (!bericht.problemfragen.empty()) {
        std::map<std::string, Problemfrage*> nach_schluessel;
        for (Problemfrage& f : bericht.problemfragen) nach_schluessel[f.schluessel] = &f;
        const Pqergebnis falsch = v.ausfuehren(
            std::string("SELECT DISTINCT ON (a.schluessel) a.schluessel, a.status, count(*) AS n FROM lexim.antwort a"
                        " WHERE ") +
                auswahl +
                " AND a.schluessel = ANY ($3::text[]) AND a.punkte < length(a.richtig)"
                " GROUP BY a.schluessel, a.status ORDER BY a.schluessel, n DESC, a.status",
            {klasse, von_wert(von), schluesselliste});
        for (int i = 0; i < falsch.zeilen(); ++i) {
            Problemfrage& f = *nach_schluessel[falsch.text(i, 0)];
            f.falsch_meist = falsch.text(i, 1);
            f.falsch_meist_zahl = falsch.zahl(i, 2);
        }
        const Pqergebnis texte = v.ausfuehren(
            "SELECT schluessel, fragetext, antworten FROM lexim.frage WHERE schluessel = ANY ($1::text[])",
            {schluesselliste});
        for (int i = 0; i < texte.zeilen(); ++i) {
            Problemfrage& f = *nach_schluessel[texte.text(i, 0)];
            f.fragetext = texte.text(i, 1);
            f.antworten = feldliste(texte.text(i, 2));
        }
    }

    // Per week: the answers, and the trainees that gave them (grouped by trainee first, so that no count of
    // distinct values sorts the whole class).
    const Pqergebnis wochen = v.ausfuehren(
        std::string("WITH je_teilnehmer AS ("
                    " SELECT date_trunc('week', a.beantwortet_um)::date AS montag, a.teilnehmer, count(*) AS antworten,"
                    "  count(*) FILTER (WHERE a.punkte = length(a.richtig)) AS richtig, sum(a.punkte) AS punkte,"
                    "  sum(length(a.richtig)) AS moeglich"
                    " FROM lexim.antwort a WHERE ") +
            auswahl +
            " GROUP BY 1, 2)"
            " SELECT montag, sum(antworten), sum(richtig), sum(punkte), sum(moeglich), count(*) FROM je_teilnehmer"
            " GROUP BY montag ORDER BY montag",
        klasse_von);
    for (int i = 0; i < wochen.zeilen(); ++i) {
        bericht.wochen.push_back({wochen.text(i, 0), wochen.zahl(i, 1), wochen.zahl(i, 2), wochen.zahl(i, 3),
                                  wochen.zahl(i, 4), wochen.zahl(i, 5)});
    }
    return bericht;
}

}  // namespace lexim
