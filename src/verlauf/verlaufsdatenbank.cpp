#include "verlauf/verlaufsdatenbank.hpp"

#include <sqlite3.h>

#include <fstream>
#include <utility>

#include "text/pfadtext.hpp"
#include "text/text.hpp"
#include "verlauf/fragenstand.hpp"
#include "verlauf/sqlite.hpp"
#include "verlauf/tageszahlen.hpp"
#include "verlauf/verlaufsfehler.hpp"
#include "verlauf/verlaufsschema.hpp"

namespace lexim {

namespace {

const std::string nl(nl_text);

const char* artname(Sitzungsart art) {
    switch (art) {
        case Sitzungsart::pruefung1: return "pruefung1";
        case Sitzungsart::pruefung2: return "pruefung2";
        case Sitzungsart::fehlertraining: return "fehlertraining";
        case Sitzungsart::plan: return "plan";
        case Sitzungsart::uebung: break;
    }
    return "uebung";
}

// Runs one of the two statements that write a question row: ?1 session, ?2 position, ... ?7 time.
void frage_schreiben(Anweisung& a, Sitzungsnummer sitzung, const Fragestand& frage, const std::string& zeit) {
    a.binden(1, sitzung)
        .binden(2, frage.position)
        .binden(3, frage.schluessel)
        .binden(4, frage.richtig)
        .binden(5, frage.status)
        .binden(6, frage.punkte)
        .binden(7, zeit)
        .ausfuehren();
}

}  // namespace

struct Verlaufsdatenbank::Anweisungen {
    Anweisungen(Verbindung& v, const Planvorgabe& plan)
        : sitzung_neu(v,
                      "INSERT INTO sitzung (art, thema, datei, ausgabe, beginn, fragen, sekunden, moeglich) "
                      "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)"),
          frage_gespeichert(v,
                            "INSERT INTO frage (sitzung, position, schluessel, richtig, status, punkte, "
                            "beantwortet_um) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7) "
                            "ON CONFLICT (sitzung, position) DO UPDATE SET schluessel = excluded.schluessel, "
                            "richtig = excluded.richtig, status = excluded.status, punkte = excluded.punkte, "
                            "beantwortet_um = excluded.beantwortet_um"),
          // At the evaluation a question keeps the time of its last store; a status that changed since (the
          // open questions of an early end, a time-out) takes the time of the evaluation, and a question that
          // was never stored and stays blank has no time.
          frage_ausgewertet(v,
                            "INSERT INTO frage (sitzung, position, schluessel, richtig, status, punkte, "
                            "beantwortet_um) VALUES (?1, ?2, ?3, ?4, ?5, ?6, CASE WHEN ?5 = '' THEN NULL ELSE ?7 "
                            "END) ON CONFLICT (sitzung, position) DO UPDATE SET schluessel = excluded.schluessel, "
                            "richtig = excluded.richtig, status = excluded.status, punkte = excluded.punkte, "
                            "beantwortet_um = ?7 WHERE frage.status IS NOT excluded.status"),
          ergebnis(v, "UPDATE sitzung SET erreicht = ?2, note = ?3 WHERE id = ?1"),
          name(v, "UPDATE sitzung SET name = ?2 WHERE id = ?1"),
          ende(v, "UPDATE sitzung SET ende = ?2, ausgang = ?3 WHERE id = ?1"),
          katalog(v, "SELECT datei, sekunden FROM sitzung WHERE id = ?1"),
          faellig(v, "SELECT faellig FROM fragestand WHERE datei = ?1 AND schluessel = ?2 AND faellig IS NOT NULL"),
          fragenstaende(v, plan) {}

    struct Katalog {
        std::string datei;  // "" for no session
        int sekunden = 0;
    };
    // The catalogue of a session and its seconds per question.
    Katalog katalog_von(Sitzungsnummer sitzung) {
        katalog.binden(1, sitzung);
        Katalog k;
        if (katalog.schritt()) k = {katalog.text(0), static_cast<int>(katalog.zahl(1))};
        katalog.zuruecksetzen();
        return k;
    }
    // Writes a question row with one of the two statements and keeps the question's state.
    void frage(Anweisung& schreiben, Sitzungsnummer sitzung, const Katalog& k, const Fragestand& frage,
               const std::string& zeit) {
        frage_schreiben(schreiben, sitzung, frage, zeit);
        fragenstaende.nachfuehren(sitzung, k.datei, frage.schluessel, k.sekunden);
    }

    Anweisung sitzung_neu;
    Anweisung frage_gespeichert;
    Anweisung frage_ausgewertet;
    Anweisung ergebnis;
    Anweisung name;
    Anweisung ende;
    Anweisung katalog;
    Anweisung faellig;
    Fragenstandpflege fragenstaende;
};


Verlaufsdatenbank::Verlaufsdatenbank(std::filesystem::path datei, const Kalender& kalender, const char* vfs)
    : datei_(std::move(datei)), kalender_(kalender), vfs_(vfs) {}

Verlaufsdatenbank::~Verlaufsdatenbank() { schliessen(); }

void Verlaufsdatenbank::schliessen() {
    anweisungen_.reset();  // every statement finalized before the connection closes
    verbindung_.reset();
    geoeffnet_ = false;
    if (markiert_) {
        // Closed as planned (after a failure too): the next run need not look for damage.
        std::error_code egal;
        std::filesystem::remove(laufmarke(), egal);
        markiert_ = false;
    }
}

std::filesystem::path Verlaufsdatenbank::laufmarke() const { return std::filesystem::path(datei_) += "-offen"; }

void Verlaufsdatenbank::verbinden(const Fortschrittsmelder& melder) {
    std::error_code egal;
    const bool unsauber = std::filesystem::exists(laufmarke(), egal);
    verbindung_ = std::make_unique<Verbindung>(datei_, true, vfs_);
    Verbindung& v = *verbindung_;
    // Reading the version reads the file's header: bytes that are no database fail here.
    const std::int64_t version = verlaufsversion_von(v);
    if (version > verlaufsversion) throw NeuereVerlaufsversion(version);
    if (version > 0 && unsauber) {
        // The last run did not close the file: damage is looked for now, so that a new history can begin at
        // once. After a clean end SQLite finds damage where it reads or writes.
        Anweisung pruefung(v, "PRAGMA quick_check");
        if (pruefung.schritt() && pruefung.text(0) != "ok") throw Sqlfehler(SQLITE_CORRUPT, pruefung.text(0));
    }
    if (version > 0) {
        // A file of a known version with tables of another program is not ours to migrate or write: preparing what
        // every version holds fails on it (SQLITE_ERROR), before anything is changed.
        Anweisung sitzungen(v, "SELECT id, art, thema, datei, ausgabe, beginn, ende, fragen, sekunden, moeglich, "
                               "erreicht, note, name, ausgang FROM sitzung LIMIT 0");
        Anweisung fragen(v, "SELECT sitzung, position, schluessel, richtig, status, punkte, beantwortet_um FROM frage "
                            "LIMIT 0");
    }
    v.ausfuehren("PRAGMA foreign_keys = ON");
    v.ausfuehren("PRAGMA journal_mode = WAL");
    v.ausfuehren("PRAGMA synchronous = NORMAL");
    // A migration and the plans made anew share the progress box: the migration to 0.6 when both come.
    const bool umstellen = version < verlaufsversion;
    const Fortschrittsmelder erst = [&melder](double a) { return fortschritt_melden(melder, 0.6 * a); };
    const Fortschrittsmelder dann = [&melder, umstellen](double a) {
        return fortschritt_melden(melder, umstellen ? 0.6 + 0.4 * a : a);
    };
    schema_einrichten(v, verlaufsversion, umstellen ? erst : melder);
    plaene_angleichen(dann);
    anweisungen_ = std::make_unique<Anweisungen>(v, planvorgabe(plan_));
    // The mark says that the file is open; it stays behind when the program ends without closing it.
    std::ofstream(laufmarke(), std::ios::binary | std::ios::trunc);
    markiert_ = true;
}

void Verlaufsdatenbank::plaene_angleichen(const Fortschrittsmelder& melder) {
    const Planvorgabe vorgabe = planvorgabe(plan_);
    if (gespeicherte_plankennung(*verbindung_) == vorgabe.kennung()) return;
    Transaktion transaktion(*verbindung_);
    planstaende_aufbauen(*verbindung_, vorgabe, melder);
    transaktion.bestaetigen();
}

void Verlaufsdatenbank::plan_einstellen(const Planeinstellung& einstellung, Dialoge& dialoge) {
    const Planvorgabe neu = planvorgabe(einstellung);
    if (neu == planvorgabe(plan_)) return;
    plan_ = einstellung;
    if (!geoeffnet_) return;  // made with these at the opening
    anweisungen_->fragenstaende.vorgabe_setzen(neu);
    dialoge.mit_fortschritt("Lernverlauf", "Der Plan der Wiederholungen wird neu berechnet …", false,
                            [&](const Fortschrittsmelder& melder) {
                                schuetzen([&](Anweisungen&) { planstaende_aufbauen(*verbindung_, neu, melder); });
                            });
}

std::optional<Tagesdatum> Verlaufsdatenbank::faellig_am(Sitzungsnummer sitzung, const std::string& schluessel) {
    if (sitzung == 0 || !geoeffnet_) return std::nullopt;
    std::optional<Tagesdatum> tag;
    schuetzen([&](Anweisungen& a) {
        a.faellig.binden(1, a.katalog_von(sitzung).datei).binden(2, schluessel);
        if (a.faellig.schritt()) tag = datum_aus(Tag{static_cast<int>(a.faellig.zahl(0))});
        a.faellig.zuruecksetzen();
    });
    return tag;
}

void Verlaufsdatenbank::vorbereiten(Dialoge& dialoge) {
    if (geoeffnet_ || abgeschaltet_) return;
    std::error_code egal;
    if (!std::filesystem::exists(datei_, egal)) return;  // a new history is begun at once at the first report
    dialoge.mit_fortschritt("Lernverlauf", "Der Lernverlauf wird geöffnet …", false,
                            [this](const Fortschrittsmelder& melder) { oeffnen(melder); });
}

bool Verlaufsdatenbank::oeffnen(const Fortschrittsmelder& melder) {
    if (geoeffnet_) return true;
    if (abgeschaltet_) return false;
    try {
        verbinden(melder);
        geoeffnet_ = true;
        return true;
    } catch (const NeuereVerlaufsversion&) {
        schliessen();
        ausfallen("Die Datei " + verlaufsdateiname(datei_) +
                  " stammt von einer neueren Version von =LEXIM= und wird nicht verändert.");
        return false;
    } catch (const Sqlfehler& fehler) {
        schliessen();
        if (!fehler.beschaedigt()) {
            ausfallen("Die Datei " + verlaufsdateiname(datei_) + " " + verlaufsursache(fehler, datei_) +
                      " Sie bleibt, wie sie ist.");
            return false;
        }
    } catch (const std::exception& fehler) {
        schliessen();
        ausfallen("Die Datei " + verlaufsdateiname(datei_) + " " + verlaufsursache(fehler, datei_));
        return false;
    }

    // Damaged: kept aside under a new name, and a new history begun in its place.
    const std::string befund = "Die Datei " + verlaufsdateiname(datei_) + " war beschädigt.";
    const std::string beiseite = beiseitelegen();
    if (beiseite.empty()) {
        ausfallen(befund + " Sie konnte nicht beiseitegelegt werden und bleibt, wie sie ist.");
        return false;
    }
    try {
        verbinden({});
    } catch (const std::exception&) {
        schliessen();
        ausfallen(befund + " Sie wurde unter dem Namen " + in_anfuehrung(beiseite) +
                  " beiseitegelegt; ein neuer Lernverlauf konnte nicht angelegt werden.");
        return false;
    }
    geoeffnet_ = true;
    // The history goes on in a new file: the message says what happened and what happens now, and nothing else.
    stoerung_ = "Die Datei des Lernverlaufs " + verlaufsdateiname(datei_) + " war beschädigt." + nl + nl +
                "Sie wurde unter dem Namen " + in_anfuehrung(beiseite) +
                " beiseitegelegt, gelöscht wurde nichts. Ein neuer Lernverlauf wurde begonnen; er speichert von jetzt "
                "an Ihre Übungen und Prüfungen." +
                nl + nl + "Übungen und Prüfungen laufen wie gewohnt weiter.";
    return true;
}

template <typename Tat>
bool Verlaufsdatenbank::schuetzen(Tat&& tat) {
    if (!oeffnen()) return false;
    try {
        Transaktion transaktion(*verbindung_);
        tat(*anweisungen_);
        transaktion.bestaetigen();
        return true;
    } catch (const Sqlfehler& fehler) {
        schliessen();
        if (!fehler.beschaedigt()) {
            ausfallen("Die Datei " + verlaufsdateiname(datei_) + " " + verlaufsursache(fehler, datei_));
            return false;
        }
        const std::string beiseite = beiseitelegen();
        const std::string befund = "Die Datei " + verlaufsdateiname(datei_) + " ist beschädigt.";
        ausfallen(beiseite.empty() ? befund + " Sie konnte nicht beiseitegelegt werden und bleibt, wie sie ist."
                                   : befund + " Sie wurde unter dem Namen " + in_anfuehrung(beiseite) +
                                         " beiseitegelegt; beim nächsten Start beginnt ein neuer Lernverlauf.");
    } catch (const std::exception& fehler) {
        schliessen();
        ausfallen("Die Datei " + verlaufsdateiname(datei_) + " " + verlaufsursache(fehler, datei_));
    }
    return false;
}

void Verlaufsdatenbank::ausfallen(const std::string& grund) {
    abgeschaltet_ = true;
    if (!stoerung_.empty()) return;  // a message not yet shown stays the one of this run
    stoerung_ = "Der Lernverlauf kann nicht gespeichert werden: " + grund + nl + nl +
                "Übungen und Prüfungen laufen wie gewohnt weiter.";
}

std::string Verlaufsdatenbank::stoerung_abholen() { return std::exchange(stoerung_, std::string()); }

std::string Verlaufsdatenbank::beiseitelegen() {
    namespace fs = std::filesystem;
    const std::string stamm = utf8_aus_pfad(datei_.stem()) + "-beschaedigt-" + iso_datum(kalender_.heute());
    const std::string endung = utf8_aus_pfad(datei_.extension());
    std::error_code fehler;
    for (int nummer = 1; nummer < 1000; ++nummer) {
        std::string name = stamm;
        if (nummer > 1) name += '-' + std::to_string(nummer);
        name += endung;
        const fs::path neu = datei_.parent_path() / pfad_aus_utf8(name);
        bool belegt = false;
        for (const char* zusatz : {"", "-wal", "-shm"}) {
            if (fs::exists(fs::symlink_status(fs::path(neu) += zusatz, fehler))) belegt = true;
        }
        if (belegt) continue;
        fs::rename(datei_, neu, fehler);
        if (fehler) return {};
        // The journal files belong to the damaged file: a new history must not take them over.
        for (const char* zusatz : {"-wal", "-shm"}) {
            const fs::path alt = fs::path(datei_) += zusatz;
            if (fs::exists(fs::symlink_status(alt, fehler))) fs::rename(alt, fs::path(neu) += zusatz, fehler);
        }
        return utf8_aus_pfad(neu.filename());
    }
    return {};
}

Sitzungsnummer Verlaufsdatenbank::sitzung_begonnen(const Sitzungsbeginn& beginn) {
    Sitzungsnummer nummer = 0;
    schuetzen([&](Anweisungen& a) {
        a.sitzung_neu.binden(1, std::string(artname(beginn.art)))
            .binden(2, beginn.thema)
            .binden(3, beginn.datei)
            .binden(4, std::string(beginn.diskette ? "Diskette" : "CD"))
            .binden(5, iso_zeit(kalender_.jetzt()))
            .binden(6, beginn.fragen)
            .binden(7, beginn.sekunden)
            .binden(8, beginn.moeglich)
            .ausfuehren();
        nummer = verbindung_->letzte_zeile();
    });
    return abgeschaltet_ ? 0 : nummer;
}

void Verlaufsdatenbank::antwort_gespeichert(Sitzungsnummer sitzung, const Fragestand& frage) {
    if (sitzung == 0) return;
    schuetzen([&](Anweisungen& a) {
        a.frage(a.frage_gespeichert, sitzung, a.katalog_von(sitzung), frage, iso_zeit(kalender_.jetzt()));
    });
}

void Verlaufsdatenbank::ausgewertet(Sitzungsnummer sitzung, const Sitzungsergebnis& ergebnis) {
    if (sitzung == 0) return;
    const std::string zeit = iso_zeit(kalender_.jetzt());
    schuetzen([&](Anweisungen& a) {
        const auto katalog = a.katalog_von(sitzung);
        for (const Fragestand& frage : ergebnis.fragen) a.frage(a.frage_ausgewertet, sitzung, katalog, frage, zeit);
        a.ergebnis.binden(1, sitzung).binden(2, ergebnis.erreicht).binden(3, ergebnis.note).ausfuehren();
    });
}

void Verlaufsdatenbank::name_gespeichert(Sitzungsnummer sitzung, const std::string& name) {
    if (sitzung == 0) return;
    schuetzen([&](Anweisungen& a) { a.name.binden(1, sitzung).binden(2, name).ausfuehren(); });
}

void Verlaufsdatenbank::sitzung_beendet(Sitzungsnummer sitzung, bool ausgewertet) {
    if (sitzung == 0) return;
    std::string datei;
    const bool gespeichert = schuetzen([&](Anweisungen& a) {
        a.ende.binden(1, sitzung)
            .binden(2, iso_zeit(kalender_.jetzt()))
            .binden(3, std::string(ausgewertet ? "beendet" : "abgebrochen"))
            .ausfuehren();
        if (ausgewertet) tageszahl_eintragen(*verbindung_, sitzung);
        datei = a.katalog_von(sitzung).datei;
    });
    if (gespeichert) sitzungsende_melden(datei);
}

}  // namespace lexim
