#include "werkzeug/datenwerkzeug.hpp"

#include <cstdint>
#include <ostream>

#include "kern/version.hpp"
#include "pruefung/listenausgabe.hpp"
#include "text/text.hpp"
#include "werkzeug/werkzeugdateien.hpp"

namespace lexim {

namespace {

constexpr std::string_view programmname = "lexim-daten";

constexpr std::size_t hilfebreite = 80;

// A text broken at blanks into lines of at most `hilfebreite` characters, each after `einzug`.
void umbrochen(std::ostream& aus, std::string_view text, std::string_view einzug) {
    std::string zeile;
    std::size_t breite = 0;
    while (!text.empty()) {
        const std::size_t blank = text.find(' ');
        const std::string_view wort = text.substr(0, blank);
        text = blank == std::string_view::npos ? std::string_view() : text.substr(blank + 1);
        if (wort.empty()) continue;
        const std::size_t laenge = zeichenzahl(wort);
        if (breite > 0 && einzug.size() + breite + 1 + laenge > hilfebreite) {
            aus << einzug << zeile << '\n';
            zeile.clear();
            breite = 0;
        }
        if (breite > 0) {
            zeile += ' ';
            ++breite;
        }
        zeile += wort;
        breite += laenge;
    }
    if (breite > 0) aus << einzug << zeile << '\n';
}

void hilfe_zeigen(std::ostream& aus) {
    aus << "Aufruf: " << programmname << " BEFEHL [ANGABEN]\n"
        << "Werkzeug für Fragenkataloge von =LEXIM=. Befehle:\n";
    for (const auto& befehl : datenbefehle()) {
        umbrochen(aus, std::string(befehl.name) + " " + std::string(befehl.angaben), "  ");
        umbrochen(aus, befehl.beschreibung, "      ");
    }
    aus << "  --help\n      zeigt diese Übersicht.\n"
        << "  --version\n      zeigt die Version.\n";
    const std::string_view absaetze[] = {
        "Eine Datei namens - ist die Standardeingabe oder die Standardausgabe; Meldungen gehen immer auf die "
        "Fehlerausgabe. Jeder Schreibfehler wird gemeldet.",
        "Rückgabewert: 0 in Ordnung, 1 Befund oder Dateifehler, 2 falscher Aufruf.",
        "Textdateien (.RDO): Codepage 1252, je Frage 14 Werte in Anführungszeichen, durch Kommas getrennt; ein "
        "Anführungszeichen wird in seiner Zeile geschlossen. Leere Zeilen werden übergangen, zwischen zwei Fragen "
        "wie innerhalb einer Frage, ebenso Leerzeilen und Leerzeichen am Dateiende.",
        "Einlesen: Mehrfachauswahl-Fragen mit 3 bis 6 Antworten, davon 1 bis 3 richtig; eine leere Antwort entfällt, "
        "HTML wird zu Text, Bilder entfallen, Texte werden auf 700 und 500 Zeichen gekürzt. Bei Teilpunkten gelten "
        "die Antworten mit voller Punktzahl als richtig. Ohne LEXIM-Vermerk (von ausgeben) hat eine Frage keinen "
        "Hinweis. Eine Datei darf höchstens 64 MB groß sein und 100.000 Fragen halten. Rückgabewert 0, wenn "
        "mindestens eine Frage übernommen wurde.",
    };
    for (const std::string_view absatz : absaetze) umbrochen(aus, absatz, "");
}

}  // namespace

void Werkzeugaufruf::melden(const std::string& text) const {
    fehler << programmname << ": " << ohne_steuerzeichen(text) << '\n';
}

std::string dateimeldung(const std::string& name, const Dateifehler& fehler, bool schreiben) {
    return name + (schreiben ? " kann nicht geschrieben werden: " : " kann nicht gelesen werden: ") +
           fehlertext(fehler.nummer());
}

const std::vector<Datenbefehl>& datenbefehle() {
    static const std::vector<Datenbefehl> tabelle = {
        {"umsetzen", "QUELLE.RDO ZIEL.DAT",
         "setzt eine Textdatei der Diskettenausgabe in einen Katalog um (wie beim Bereitstellen).", 2, 2,
         befehl_umsetzen},
        {"zeigen", "DATEI.DAT [NUMMER]", "zeigt alle Fragen eines Katalogs oder die Frage NUMMER lesbar an.", 1, 2,
         befehl_zeigen},
        {"pruefen", "[--hinweise] [--streng] DATEI.DAT ...",
         "meldet jeden Datensatz, der nicht dem Katalogformat entspricht; Rückgabewert 1 bei Befunden. --hinweise "
         "zeigt dazu, woran ein Prüfling die Lösung ohne Wissen erkennt: Schlüssel mehr als 1,5-mal so lang wie die "
         "falschen Antworten, in mehr als einem Drittel der Fragen mit einer richtigen Antwort die längste, fast "
         "immer auf demselben Buchstaben, absolute Wörter (stets, immer, nie, niemals, ausschließlich) nur in "
         "falschen Antworten; --streng (mit --hinweise): Rückgabewert 1 auch bei einem zu langen Schlüssel und bei "
         "mehr als einem Drittel längster Schlüssel.",
         1, SIZE_MAX, befehl_pruefen},
        {"liste", "LISTE.DBF",
         "zeigt die gespeicherten Prüfungsergebnisse, älteste zuerst: Name, Datum, Thema, Fragen, möglich, erreicht, "
         "Note, durch Tabulatoren getrennt.",
         1, 1, befehl_liste},
        {"einlesen", "[--format moodle|gift|aiken] QUELLE ZIEL.DAT|ZIEL.RDO",
         "liest Fragen aus Moodle XML, GIFT oder Aiken (am Inhalt erkannt) in einen Katalog oder eine Textdatei; "
         "meldet jede nicht, geändert oder mit Hinweis übernommene Frage mit ihrer Zeile. Höchstens 64 MB und "
         "100.000 Fragen; - als Ziel schreibt den Katalog auf die Standardausgabe.",
         2, 4, befehl_einlesen},
        {"ausgeben", "[--format moodle|gift|aiken] QUELLE.DAT ZIEL.xml|ZIEL.gift|ZIEL.txt",
         "schreibt einen Katalog als Moodle XML, GIFT oder Aiken (.txt) für eine Lernplattform; eine Frage, die "
         "Aiken nicht fassen kann (mehrere richtige Antworten), wird gemeldet und nicht geändert. --format gibt das "
         "Format vor, nötig für - als Ziel.",
         2, 4, befehl_ausgeben},
        {"verlauf", "[--csv] [--fragen] [VERLAUF]",
         "zeigt den Lernverlauf (ohne VERLAUF: verlauf.sqlite im Datenordner des Trainers), eine Zeile je Sitzung; "
         "--fragen eine Zeile je beantwortete Frage; --csv als CSV für Tabellenprogramme (UTF-8 mit BOM, "
         "Semikolon, Dezimalkomma, CR LF).",
         0, 3, befehl_verlauf},
        {"plan", "[--behalten R] [DATEI|-]",
         "rechnet Wiederholungen (CSV karte,tag,note; ohne DATEI oder mit - von der Standardeingabe) mit dem "
         "Gedächtnismodell des Plans nach: je Wiederholung Stabilität, Schwierigkeit und nächstes Intervall in Tagen "
         "(CSV karte,schritt,stabilitaet,schwierigkeit,intervall); R ist das gewünschte Behalten, vorgegeben 0.9.",
         0, 3, befehl_plan},
        {"klasse", "einrichten|bericht [ANGABEN]",
         "die Klasse auf einem PostgreSQL-Server. einrichten [--verbindung V] [--klasse K [--teilnehmer A,B,...] "
         "[--lehrer L,...]]: Schema, Rollen, Klasse und ihre Anmeldungen anlegen (als Administrator); bericht "
         "--klasse K [--von DATUM] [--format html|csv] [--ausgabe DATEI]: der Bericht für den Lehrer. V: ein Dienst "
         "aus pg_service.conf oder eine Verbindungsangabe; ohne V gelten PGHOST, PGSERVICE usw.",
         0, SIZE_MAX, befehl_klasse},
        {"bogen", "KATALOG.DAT BOGEN.pdf [--fragen N] [--startwert N] [--titel TEXT]",
         "schreibt einen Prüfungsbogen als PDF (A4): N Fragen (vorgegeben 20), gezogen wie in Prüfen 1, mit Kästchen "
         "zum Ankreuzen, Kopf für Name, Datum und Klasse, Seitenzahlen und einer Lösungsseite am Ende. Derselbe "
         "Startwert (vorgegeben: die Sekunden seit Mitternacht) gibt denselben Bogen; TEXT ist das Thema im Kopf "
         "(vorgegeben: das Thema der CD oder der Dateiname).",
         2, 8, befehl_bogen},
    };
    return tabelle;
}

int befehl_liste(Werkzeugaufruf& aufruf) {
    try {
        const Eingabedatei eingabe(aufruf, aufruf.argumente[0]);
        return ergebnisliste_ausgeben(aufruf.dateien, eingabe.name(), aufruf.aus, aufruf.fehler);
    } catch (const Dateifehler& fehler) {
        aufruf.melden(dateimeldung(quellenname(aufruf.argumente[0]), fehler));
        return werkzeugende::befund;
    }
}

namespace {

// A write to standard output that failed is named once, and the exit code says so.
int ausgabe_pruefen(Werkzeugaufruf& aufruf, int ende) {
    aufruf.aus.flush();
    if (aufruf.aus) return ende;
    if (!aufruf.ausgabe_gemeldet) {
        aufruf.melden("Die Standardausgabe kann nicht geschrieben werden: " + fehlertext(ausgabefehler(aufruf.aus)));
    }
    return ende == werkzeugende::ok ? werkzeugende::befund : ende;
}

}  // namespace

int datenwerkzeug(const std::vector<std::string>& argumente, std::ostream& aus, std::ostream& fehler,
                  const std::filesystem::path& ordner, const std::filesystem::path& datenordner, std::istream* ein,
                  const std::vector<std::filesystem::path>& modulorte) {
    Dateidienste dateien(ordner, "/nicht-vorhanden");
    Werkzeugaufruf aufruf{{}, aus, fehler, dateien, datenordner.empty() ? ordner : datenordner, ein, false, modulorte};
    if (!argumente.empty() && (argumente[0] == "--help" || argumente[0] == "-h" || argumente[0] == "hilfe")) {
        hilfe_zeigen(aus);
        return ausgabe_pruefen(aufruf, werkzeugende::ok);
    }
    if (!argumente.empty() && argumente[0] == "--version") {
        aus << versionszeile(programmname) << '\n';
        return ausgabe_pruefen(aufruf, werkzeugende::ok);
    }
    if (argumente.empty()) {
        aufruf.melden("Kein Befehl angegeben; " + std::string(programmname) + " --help zeigt die Befehle.");
        return werkzeugende::aufruf;
    }
    for (const auto& befehl : datenbefehle()) {
        if (argumente[0] != befehl.name) continue;
        aufruf.argumente.assign(argumente.begin() + 1, argumente.end());
        const std::size_t anzahl = aufruf.argumente.size();
        if (anzahl < befehl.mindestens || anzahl > befehl.hoechstens) {
            aufruf.melden("Falsche Angaben. Aufruf: " + std::string(programmname) + " " + std::string(befehl.name) +
                          " " + std::string(befehl.angaben));
            return werkzeugende::aufruf;
        }
        return ausgabe_pruefen(aufruf, befehl.ausfuehren(aufruf));
    }
    aufruf.melden("Unbekannter Befehl \xE2\x80\x9E" + argumente[0] + "\xE2\x80\x9C; " + std::string(programmname) +
                  " --help zeigt die Befehle.");
    return werkzeugende::aufruf;
}

}  // namespace lexim
