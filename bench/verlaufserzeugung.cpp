#include "verlaufserzeugung.hpp"

#include <array>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "antworten/bewertung.hpp"
#include "katalog/themen.hpp"
#include "kern/fragestatus.hpp"
#include "verlauf/sqlite.hpp"
#include "verlauf/verlaufsschema.hpp"

namespace lexim::bench {

namespace fs = std::filesystem;

namespace {

constexpr int tage = 7 * 365 + 2;  // 2019-01-01 to 2025-12-31
constexpr int fragen_je_thema = 600;
constexpr int sekunden_je_frage = 20;

// Year, month and day of day `n` after 2019-01-01 (the civil calendar from a day count).
struct Datum {
    int jahr, monat, tag;
};
Datum datum(int n) {
    const int z = 17897 + n + 719468;  // 17897: 2019-01-01 in days since 1970-01-01
    const int era = z / 146097;
    const int doe = z - era * 146097;
    const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int mp = (5 * doy + 2) / 153;
    const int monat = mp < 10 ? mp + 3 : mp - 9;
    return {yoe + era * 400 + (monat <= 2 ? 1 : 0), monat, doy - (153 * mp + 2) / 5 + 1};
}

// "YYYY-MM-DDTHH:MM:SS" of second `s` after midnight of day `tag` (beyond midnight: the next day).
std::string zeit(int tag, long long s) {
    const Datum d = datum(tag + static_cast<int>(s / 86400));
    const int t = static_cast<int>(s % 86400);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", d.jahr % 10000, d.monat % 100, d.tag % 100,
                  t / 3600, (t / 60) % 60, t % 60);
    return text;
}

std::string schluessel(std::size_t thema, int frage) {
    unsigned long long h = 1469598103934665603ULL;
    for (unsigned long long teil : {static_cast<unsigned long long>(thema), static_cast<unsigned long long>(frage)}) {
        for (int i = 0; i < 8; ++i) {
            h ^= (teil >> (8 * i)) & 0xFF;
            h *= 1099511628211ULL;
        }
    }
    char text[20];
    std::snprintf(text, sizeof text, "%016llx", h);
    return text;
}

// The correct letters of each question of a topic: one to three of A to D.
std::string richtige(std::size_t thema, int frage) {
    const int anzahl = 1 + static_cast<int>((thema * 7 + static_cast<std::size_t>(frage) * 13) % 3);
    std::string r;
    for (int k = 0; k < anzahl; ++k) r += static_cast<char>('A' + (frage + 2 * k) % 4);
    return r;
}

}  // namespace

Verlaufsumfang verlauf_erzeugen(const fs::path& datei, std::int64_t antworten, unsigned saat) {
    std::error_code egal;
    for (const char* zusatz : {"", "-wal", "-shm"}) fs::remove(fs::path(datei) += zusatz, egal);
    Verbindung v(datei, true);
    v.ausfuehren("PRAGMA journal_mode = WAL");
    schema_einrichten(v, 1);
    v.ausfuehren("PRAGMA synchronous = OFF");
    v.ausfuehren("PRAGMA cache_size = -400000");

    std::mt19937 zufall(saat);
    std::uniform_real_distribution<double> wurf(0, 1);
    std::uniform_int_distribution<std::size_t> thema_wahl(0, themen.size() - 1);
    std::uniform_int_distribution<int> frage_wahl(0, fragen_je_thema - 1);
    std::uniform_int_distribution<int> uebungsfragen(10, 30);

    // About 26 questions a session: the sessions spread evenly over the days, one after the other from 7 o'clock.
    const std::int64_t sitzungen = std::max<std::int64_t>(1, antworten / 26);
    Anweisung sitzung_neu(v,
                          "INSERT INTO sitzung (id, art, thema, datei, ausgabe, beginn, ende, fragen, sekunden, "
                          "moeglich, erreicht, note, name, ausgang) VALUES (?1, ?2, ?3, ?4, 'CD', ?5, ?6, ?7, 60, ?8, "
                          "?9, ?10, ?11, ?12)");
    Anweisung frage_neu(v,
                        "INSERT INTO frage (sitzung, position, schluessel, richtig, status, punkte, beantwortet_um) "
                        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
    Verlaufsumfang umfang;
    Transaktion transaktion(v);
    int tag_vorher = -1;
    long long sekunde = 0;
    for (std::int64_t n = 1; umfang.antworten < antworten; ++n) {
        const int tag = static_cast<int>(std::min<std::int64_t>((n - 1) * tage / sitzungen, tage - 1));
        if (tag != tag_vorher) sekunde = 7 * 3600 + static_cast<long long>(wurf(zufall) * 1800);
        tag_vorher = tag;

        const std::size_t thema = thema_wahl(zufall);
        const double art_wurf = wurf(zufall);
        const char* art = art_wurf < 0.7 ? "uebung" : art_wurf < 0.85 ? "pruefung1" : "pruefung2";
        const bool uebung = art_wurf < 0.7;
        const bool pruefung1 = !uebung && art_wurf < 0.85;
        const bool pruefung2 = art_wurf >= 0.85;
        const int fragen = uebung ? uebungsfragen(zufall) : 40;
        const double ende_wurf = wurf(zufall);
        const bool beendet = ende_wurf < 0.9;
        const bool abgebrochen = !beendet && ende_wurf < 0.98;
        // A finished session may have ended early, an abandoned one stops somewhere.
        int beantwortet = fragen;
        if (!beendet) beantwortet = static_cast<int>(wurf(zufall) * fragen);
        if (beendet && wurf(zufall) < 0.05) beantwortet = static_cast<int>(fragen * (0.5 + 0.5 * wurf(zufall)));

        const std::string beginn = zeit(tag, sekunde);
        int moeglich = 0, erreicht = 0;
        for (int p = 1; p <= fragen; ++p) {
            const int frage = frage_wahl(zufall);
            const std::string richtig = richtige(thema, frage);
            moeglich += static_cast<int>(richtig.size());
            const long long um = sekunde + p * sekunden_je_frage;
            std::string status;
            const double w = wurf(zufall);
            if (p > beantwortet) {
                if (!beendet) break;  // no evaluation: the rest was never stored
                status = fragestatus::ausgelassen;
            } else if (w < 0.66) {
                status = richtig;
            } else if (w < 0.86) {
                status = richtig.substr(1);
                status += richtig.back() == 'D' ? 'A' : 'D';
            } else if (w < 0.92) {
                status = fragestatus::zeitablauf;
            } else if (w < 0.95 && pruefung1) {
                status = fragestatus::abgewaehlt;
            } else if (w < 0.96 && !beendet && pruefung1) {
                status = fragestatus::zurueckgestellt;
            } else if (w < 0.97 && pruefung2) {
                status = fragestatus::offen;  // never stored, blank at the evaluation
            } else {
                status = richtig;
            }
            const int punkte = punkte_zaehlen(richtig, status);
            erreicht += punkte;
            frage_neu.binden(1, n).binden(2, p).binden(3, schluessel(thema, frage)).binden(4, richtig).binden(5, status);
            frage_neu.binden(6, punkte);
            if (status.empty()) {
                frage_neu.binden_null(7);
            } else {
                frage_neu.binden(7, zeit(tag, p > beantwortet ? sekunde + fragen * sekunden_je_frage : um));
            }
            frage_neu.ausfuehren();
            ++umfang.antworten;
        }
        sekunde += fragen * sekunden_je_frage + 30;

        const Thema& t = themen[thema];
        sitzung_neu.binden(1, n).binden(2, std::string(art));
        sitzung_neu.binden(3, uebung ? std::string(t.titel_ueben) : pruefungstitel(t)).binden(4, std::string(t.datei));
        sitzung_neu.binden(5, beginn).binden(7, fragen).binden(8, moeglich);
        if (beendet || abgebrochen) {
            sitzung_neu.binden(6, zeit(tag, sekunde));
        } else {
            sitzung_neu.binden_null(6);
        }
        if (beendet) {
            sitzung_neu.binden(9, erreicht).binden(10, note_bestimmen(erreicht, moeglich).note);
        } else {
            sitzung_neu.binden_null(9).binden_null(10);
        }
        sitzung_neu.binden(11, std::string(!uebung && beendet ? "Azubi" : ""));
        sitzung_neu.binden(12, std::string(beendet ? "beendet" : abgebrochen ? "abgebrochen" : "offen"));
        sitzung_neu.ausfuehren();
        umfang.sitzungen = n;
        sekunde += 60;
    }
    transaktion.bestaetigen();
    v.ausfuehren("PRAGMA wal_checkpoint(TRUNCATE)");
    return umfang;
}

fs::path verlauf_vorrat(std::int64_t antworten) {
    const fs::path datei = fs::temp_directory_path() / ("lexim-bench-verlauf-" + std::to_string(antworten) + ".sqlite");
    std::error_code egal;
    if (!fs::exists(datei, egal)) {
        const fs::path neu = fs::path(datei) += ".neu";
        verlauf_erzeugen(neu, antworten);
        fs::rename(neu, datei);
    }
    return datei;
}

void verlauf_kopieren(std::int64_t antworten, const fs::path& ziel) {
    std::error_code egal;
    for (const char* zusatz : {"", "-wal", "-shm"}) fs::remove(fs::path(ziel) += zusatz, egal);
    fs::copy_file(verlauf_vorrat(antworten), ziel);
}

}  // namespace lexim::bench
