#include "klasse/warteschlange.hpp"

#include <map>

#include "verlauf/sqlite.hpp"
#include "verlauf/verlaufsschema.hpp"

namespace lexim {

VerlaufNichtBereit::VerlaufNichtBereit()
    : std::runtime_error("Der Lernverlauf ist noch nicht bereit (er wird gerade angelegt oder umgestellt).") {}

Warteschlange::Warteschlange(std::filesystem::path datei, const char* vfs) : datei_(std::move(datei)), vfs_(vfs) {}

Warteschlange::~Warteschlange() = default;

bool Warteschlange::bereit() {
    if (verbindung_) return true;
    std::error_code egal;
    if (!std::filesystem::exists(datei_, egal)) return false;
    auto verbindung = std::make_unique<Verbindung>(datei_, true, vfs_);
    // The history migrates its own file, on a worker thread with a progress box (Verlaufsdatenbank); until it has,
    // the queue waits rather than migrate it here, on the window's thread and beside that worker.
    const std::int64_t version = verlaufsversion_von(*verbindung);
    if (version > verlaufsversion) throw NeuereVerlaufsversion(version);
    if (version < verlaufsversion) return false;
    verbindung->ausfuehren("PRAGMA synchronous = NORMAL");
    verbindung_ = std::move(verbindung);
    return true;
}

Verbindung& Warteschlange::offen() {
    if (!bereit()) throw VerlaufNichtBereit();
    return *verbindung_;
}

void Warteschlange::einreihen(const std::vector<Klassenantwort>& antworten, const std::vector<Fragetext>& texte) {
    Verbindung& v = offen();
    Transaktion transaktion(v);
    Anweisung antwort(v,
                      "INSERT INTO klasse_antwort (id, klasse, sitzung, art, thema, datei, beginn, position, "
                      "schluessel, richtig, status, punkte, beantwortet_um) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, "
                      "?9, ?10, ?11, ?12, ?13) ON CONFLICT (id) DO NOTHING");
    for (const Klassenantwort& a : antworten) {
        antwort.binden(1, a.id)
            .binden(2, a.klasse)
            .binden(3, a.sitzung)
            .binden(4, a.art)
            .binden(5, a.thema)
            .binden(6, a.datei)
            .binden(7, a.beginn)
            .binden(8, a.position)
            .binden(9, a.schluessel)
            .binden(10, a.richtig)
            .binden(11, a.status)
            .binden(12, a.punkte)
            .binden(13, a.beantwortet_um)
            .ausfuehren();
    }
    Anweisung text(v,
                   "INSERT INTO klasse_frage (schluessel, fragetext, antwort_a, antwort_b, antwort_c, antwort_d, "
                   "antwort_e, antwort_f) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8) ON CONFLICT (schluessel) DO NOTHING");
    for (const Fragetext& t : texte) {
        text.binden(1, t.schluessel).binden(2, t.fragetext);
        for (int i = 0; i < 6; ++i) text.binden(3 + i, t.antworten[static_cast<std::size_t>(i)]);
        text.ausfuehren();
    }
    transaktion.bestaetigen();
}

Sendestapel Warteschlange::stapel(const std::string& klasse, int hoechstens) {
    Sendestapel stapel;
    if (!bereit()) return stapel;
    Verbindung& v = *verbindung_;
    Anweisung a(v,
                "SELECT id, klasse, sitzung, art, thema, datei, beginn, position, schluessel, richtig, status, punkte, "
                "beantwortet_um FROM klasse_antwort WHERE klasse = ?1 AND gesendet_um IS NULL AND abgewiesen IS NULL "
                "ORDER BY rowid LIMIT ?2");
    a.binden(1, klasse).binden(2, hoechstens);
    std::map<std::string, bool> schluessel;
    while (a.schritt()) {
        Klassenantwort z;
        z.id = a.text(0);
        z.klasse = a.text(1);
        z.sitzung = a.text(2);
        z.art = a.text(3);
        z.thema = a.text(4);
        z.datei = a.text(5);
        z.beginn = a.text(6);
        z.position = static_cast<int>(a.zahl(7));
        z.schluessel = a.text(8);
        z.richtig = a.text(9);
        z.status = a.text(10);
        z.punkte = static_cast<int>(a.zahl(11));
        z.beantwortet_um = a.text(12);
        schluessel[z.schluessel] = true;
        stapel.antworten.push_back(std::move(z));
    }
    Anweisung t(v,
                "SELECT fragetext, antwort_a, antwort_b, antwort_c, antwort_d, antwort_e, antwort_f FROM klasse_frage "
                "WHERE schluessel = ?1");
    for (const auto& [s, egal] : schluessel) {
        t.binden(1, s);
        if (t.schritt()) {
            Fragetext text;
            text.schluessel = s;
            text.fragetext = t.text(0);
            for (int i = 0; i < 6; ++i) text.antworten[static_cast<std::size_t>(i)] = t.text(1 + i);
            stapel.texte.push_back(std::move(text));
        }
        t.zuruecksetzen();
    }
    return stapel;
}

void Warteschlange::bestaetigen(const std::vector<std::string>& ids, const std::string& zeit) {
    Verbindung& v = offen();
    Transaktion transaktion(v);
    Anweisung a(v, "UPDATE klasse_antwort SET gesendet_um = ?2 WHERE id = ?1");
    for (const std::string& id : ids) a.binden(1, id).binden(2, zeit).ausfuehren();
    transaktion.bestaetigen();
}

void Warteschlange::abweisen(const std::string& id, const std::string& grund) {
    Verbindung& v = offen();
    Anweisung a(v, "UPDATE klasse_antwort SET abgewiesen = ?2 WHERE id = ?1");
    a.binden(1, id).binden(2, grund).ausfuehren();
}

long long Warteschlange::zahl(const char* sql, const std::string& klasse) {
    if (!bereit()) return 0;
    Anweisung a(*verbindung_, sql);
    a.binden(1, klasse);
    return a.schritt() ? a.zahl(0) : 0;
}

long long Warteschlange::wartend(const std::string& klasse) {
    return zahl("SELECT count(*) FROM klasse_antwort WHERE klasse = ?1 AND gesendet_um IS NULL AND abgewiesen IS NULL",
                klasse);
}

long long Warteschlange::abgewiesen(const std::string& klasse) {
    return zahl("SELECT count(*) FROM klasse_antwort WHERE klasse = ?1 AND abgewiesen IS NOT NULL", klasse);
}

}  // namespace lexim
