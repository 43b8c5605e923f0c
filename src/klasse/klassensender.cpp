#include "klasse/klassensender.hpp"

#include <cstdio>

namespace lexim {

namespace {

// How long a log-in and a statement may take before the sender gives up and tries again later.
constexpr int anmeldefrist_sekunden = 20;
constexpr int sendefrist_sekunden = 60;

// The answers and texts go to the server as one JSON parameter each, read there by json_to_recordset: the
// statements stay fixed, whatever the batch holds.
constexpr const char* texte_sql = R"sql(
INSERT INTO lexim.frage (schluessel, fragetext, antworten)
SELECT t.schluessel, t.fragetext, t.antworten
FROM json_to_recordset($1::json) AS t (schluessel text, fragetext text, antworten text[])
WHERE NOT EXISTS (SELECT 1 FROM lexim.frage f WHERE f.schluessel = t.schluessel)
ON CONFLICT (schluessel) DO NOTHING)sql";

constexpr const char* sitzungen_sql = R"sql(
INSERT INTO lexim.sitzung (klasse, id, art, thema, datei, beginn)
SELECT DISTINCT ON (a.sitzung) a.klasse, a.sitzung, a.art, a.thema, a.datei, a.beginn
FROM json_to_recordset($1::json) AS a (klasse text, sitzung uuid, art text, thema text, datei text, beginn timestamp)
ON CONFLICT (klasse, id) DO NOTHING)sql";

constexpr const char* antworten_sql = R"sql(
INSERT INTO lexim.antwort (klasse, id, sitzung, datei, position, schluessel, richtig, status, punkte, beantwortet_um)
SELECT a.klasse, a.id, a.sitzung, a.datei, a.position, a.schluessel, a.richtig, a.status, a.punkte, a.beantwortet_um
FROM json_to_recordset($1::json) AS a (klasse text, id uuid, sitzung uuid, datei text, position smallint,
     schluessel text, richtig text, status text, punkte smallint, beantwortet_um timestamp)
ON CONFLICT (klasse, id) DO NOTHING)sql";

// A JSON string. The server's text cannot hold the character 0, which becomes a blank.
void json_text(std::string& aus, const std::string& text) {
    aus += '"';
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            aus += '\\';
            aus += c;
        } else if (b == 0) {
            aus += ' ';
        } else if (b < 0x20) {
            char folge[8];
            std::snprintf(folge, sizeof folge, "\\u%04x", b);
            aus += folge;
        } else {
            aus += c;
        }
    }
    aus += '"';
}

void json_feld(std::string& aus, const char* name, const std::string& wert) {
    if (aus.back() != '{') aus += ',';
    aus += '"';
    aus += name;
    aus += "\":";
    json_text(aus, wert);
}

void json_zahl(std::string& aus, const char* name, int wert) {
    aus += ",\"";
    aus += name;
    aus += "\":" + std::to_string(wert);
}

std::string antworten_json(const std::vector<Klassenantwort>& antworten) {
    std::string aus = "[";
    for (const Klassenantwort& a : antworten) {
        if (aus.size() > 1) aus += ',';
        aus += '{';
        json_feld(aus, "klasse", a.klasse);
        json_feld(aus, "id", a.id);
        json_feld(aus, "sitzung", a.sitzung);
        json_feld(aus, "art", a.art);
        json_feld(aus, "thema", a.thema);
        json_feld(aus, "datei", a.datei);
        json_feld(aus, "beginn", a.beginn);
        json_zahl(aus, "position", a.position);
        json_feld(aus, "schluessel", a.schluessel);
        json_feld(aus, "richtig", a.richtig);
        json_feld(aus, "status", a.status);
        json_zahl(aus, "punkte", a.punkte);
        json_feld(aus, "beantwortet_um", a.beantwortet_um);
        aus += '}';
    }
    return aus + "]";
}

std::string texte_json(const std::vector<Fragetext>& texte) {
    std::string aus = "[";
    for (const Fragetext& t : texte) {
        if (aus.size() > 1) aus += ',';
        aus += '{';
        json_feld(aus, "schluessel", t.schluessel);
        json_feld(aus, "fragetext", t.fragetext);
        aus += ",\"antworten\":[";
        for (std::size_t i = 0; i < t.antworten.size(); ++i) {
            if (i > 0) aus += ',';
            json_text(aus, t.antworten[i]);
        }
        aus += "]}";
    }
    return aus + "]";
}

// Runs `tat` between BEGIN and COMMIT; a failure rolls back (when the connection still stands) and goes on.
template <typename Tat>
void in_transaktion(Pqverbindung& v, Tat&& tat) {
    v.ausfuehren("BEGIN");
    try {
        tat();
        v.ausfuehren("COMMIT");
    } catch (const Pqfehler&) {
        if (v.offen()) {
            try {
                v.ausfuehren("ROLLBACK");
            } catch (const Pqfehler&) {
                // the failure that led here is the one to tell
            }
        }
        throw;
    }
}

Klassenfehler nicht_in_der_klasse(const Sendeergebnis& anmeldung, const Klassenangaben& angaben) {
    return Klassenfehler(Klassenfehlerart::kein_mitglied,
                         "„" + anmeldung.benutzer + "“ darf in die Klasse „" + angaben.klasse + "“ nicht senden.");
}

}  // namespace

Klassensender::Klassensender() : faden_([this] { laufen(); }) {}

Klassensender::~Klassensender() {
    {
        std::lock_guard<std::mutex> halten(sperre_);
        ende_ = true;
    }
    signal_.notify_all();
    faden_.join();
}

bool Klassensender::senden(const Klassenangaben& angaben, const std::string& kennwort, Sendestapel stapel) {
    {
        std::lock_guard<std::mutex> halten(sperre_);
        if (beschaeftigt_) return false;
        beschaeftigt_ = true;
        ergebnis_.reset();
        auftrag_ = Auftrag{angaben, kennwort, std::move(stapel)};
    }
    signal_.notify_all();
    return true;
}

bool Klassensender::beschaeftigt() const {
    std::lock_guard<std::mutex> halten(sperre_);
    return beschaeftigt_;
}

std::optional<Sendeergebnis> Klassensender::abholen() {
    std::lock_guard<std::mutex> halten(sperre_);
    return std::exchange(ergebnis_, std::nullopt);
}

bool Klassensender::abwarten(std::chrono::milliseconds frist) {
    std::unique_lock<std::mutex> halten(sperre_);
    return signal_.wait_for(halten, frist, [this] { return ergebnis_.has_value(); });
}

void Klassensender::bei_ergebnis(std::function<void()> tat) {
    std::lock_guard<std::mutex> halten(sperre_);
    bei_ergebnis_ = std::move(tat);
}

void Klassensender::laufen() {
    std::unique_lock<std::mutex> halten(sperre_);
    for (;;) {
        signal_.wait(halten, [this] { return ende_ || auftrag_.has_value(); });
        if (ende_) return;
        const Auftrag auftrag = std::move(*auftrag_);
        auftrag_.reset();
        halten.unlock();
        Sendeergebnis ergebnis = ausfuehren(auftrag);
        halten.lock();
        ergebnis_ = std::move(ergebnis);
        beschaeftigt_ = false;
        const std::function<void()> tat = bei_ergebnis_;
        signal_.notify_all();
        if (tat) {
            halten.unlock();
            tat();
            halten.lock();
        }
    }
}

void Klassensender::anmelden(const Auftrag& auftrag, Sendeergebnis& ergebnis) {
    if (!verbindung_ || !verbindung_->offen() || !(verbunden_mit_ == auftrag.angaben) ||
        kennwort_verbunden_ != auftrag.kennwort) {
        verbindung_.reset();
        Klassenzugang zugang = klasse_anmelden(auftrag.angaben, auftrag.kennwort, {&ende_, anmeldefrist_sekunden});
        anmeldung_ = Sendeergebnis{};
        anmeldung_.benutzer = zugang.benutzer;
        anmeldung_.teilnimmt = zugang.teilnimmt;
        anmeldung_.rolle = zugang.rolle();
        verbindung_ = std::move(zugang.verbindung);
        verbindung_->grenzen_setzen({&ende_, sendefrist_sekunden});
        verbunden_mit_ = auftrag.angaben;
        kennwort_verbunden_ = auftrag.kennwort;
    }
    ergebnis.benutzer = anmeldung_.benutzer;
    ergebnis.teilnimmt = anmeldung_.teilnimmt;
    ergebnis.rolle = anmeldung_.rolle;
}

void Klassensender::stapel_senden(const Sendestapel& stapel) {
    Pqverbindung& v = *verbindung_;
    const std::string antworten = antworten_json(stapel.antworten);
    in_transaktion(v, [&] {
        if (!stapel.texte.empty()) v.ausfuehren(texte_sql, {texte_json(stapel.texte)});
        v.ausfuehren(sitzungen_sql, {antworten});
        v.ausfuehren(antworten_sql, {antworten});
    });
}

void Klassensender::einzeln_senden(const Sendestapel& stapel, Sendeergebnis& ergebnis) {
    Pqverbindung& v = *verbindung_;
    // A text the server refuses (its key does not fit) is left out; the answers arrive without it.
    for (const Fragetext& text : stapel.texte) {
        try {
            in_transaktion(v, [&] { v.ausfuehren(texte_sql, {texte_json({text})}); });
        } catch (const Pqfehler& fehler) {
            if (fehler.art() != Pqfehlerart::server || !fehler.datenfehler()) throw;
        }
    }
    for (const Klassenantwort& antwort : stapel.antworten) {
        try {
            const std::string eine = antworten_json({antwort});
            in_transaktion(v, [&] {
                v.ausfuehren(sitzungen_sql, {eine});
                v.ausfuehren(antworten_sql, {eine});
            });
            ergebnis.angekommen.push_back(antwort.id);
        } catch (const Pqfehler& fehler) {
            if (fehler.art() != Pqfehlerart::server || !fehler.datenfehler()) throw;
            ergebnis.abgewiesen.emplace_back(antwort.id, fehler.what());
        }
    }
}

Sendeergebnis Klassensender::ausfuehren(const Auftrag& auftrag) {
    Sendeergebnis ergebnis;
    try {
        const bool hatte_verbindung = verbindung_ && verbindung_->offen() && verbunden_mit_ == auftrag.angaben &&
                                      kennwort_verbunden_ == auftrag.kennwort;
        anmelden(auftrag, ergebnis);
        // A teacher's login sends nothing; what waits stays for a trainee's login.
        if (auftrag.stapel.antworten.empty() || !anmeldung_.teilnimmt) return ergebnis;
        try {
            stapel_senden(auftrag.stapel);
        } catch (const Pqfehler& fehler) {
            if (fehler.art() == Pqfehlerart::verbindung && hatte_verbindung) {
                // The connection kept from before broke meanwhile (a restarted server): once more on a new one.
                verbindung_.reset();
                anmelden(auftrag, ergebnis);
                stapel_senden(auftrag.stapel);
            } else if (fehler.art() == Pqfehlerart::server && fehler.datenfehler()) {
                einzeln_senden(auftrag.stapel, ergebnis);
                return ergebnis;
            } else {
                throw;
            }
        }
        for (const Klassenantwort& antwort : auftrag.stapel.antworten) ergebnis.angekommen.push_back(antwort.id);
    } catch (const Pqfehler& fehler) {
        ergebnis.angekommen.clear();
        if (fehler.rechtefehler()) {
            ergebnis.fehler = nicht_in_der_klasse(anmeldung_, auftrag.angaben);
        } else {
            ergebnis.fehler = klassenfehler(fehler);
        }
        // Logged in anew next time: the membership may have changed, the connection may be gone.
        verbindung_.reset();
    } catch (const Klassenfehler& fehler) {
        ergebnis.angekommen.clear();
        ergebnis.fehler = fehler;
        verbindung_.reset();
    }
    return ergebnis;
}

}  // namespace lexim
