#include "verlauf/planstand.hpp"

#include <algorithm>
#include <cstdio>
#include <map>
#include <tuple>
#include <vector>

#include "plan/antwortnote.hpp"
#include "plan/planen.hpp"

namespace lexim {

namespace {

std::string zahltext(double wert) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", wert);
    return text;
}

// The plan columns of `fragestand` (after the key), in the order `plan_binden` binds them.
constexpr const char* planspalten_setzen =
    "stabilitaet = ?3, schwierigkeit = ?4, letzter_tag = ?5, faellig = ?6, faellige = ?7, faellig_richtig = ?8, "
    "vorher_stabilitaet = ?9, vorher_schwierigkeit = ?10, vorher_letzter_tag = ?11, vorher_faellig = ?12, "
    "vorher_faellige = ?13, vorher_faellig_richtig = ?14";

}  // namespace

std::string Planvorgabe::kennung() const {
    std::string text = "FSRS-6 behalten=" + zahltext(behalten) + " pruefung=" + (pruefung ? iso_text(*pruefung) : "") +
                       " hoechstintervall=" + std::to_string(hoechstintervall) + " gewichte=";
    const Gewichte gewichte = modell().gewichte();
    for (std::size_t i = 0; i < gewichte.size(); ++i) text += (i > 0 ? "," : "") + zahltext(gewichte[i]);
    return text;
}

Planvorgabe planvorgabe(const Planeinstellung& einstellung) {
    Planvorgabe vorgabe;
    vorgabe.behalten = einstellung.behalten;
    if (einstellung.pruefung) vorgabe.pruefung = tag_aus(*einstellung.pruefung);
    vorgabe.hoechstintervall = einstellung.hoechstintervall;
    return vorgabe;
}

void plan_buchen(Plan& plan, const Fsrs& modell, const Planregel& regel, Tag tag, Note note,
                 std::string_view schluessel) {
    if (plan.karte && tag >= plan.karte->faellig) {
        ++plan.faellige;
        if (note != Note::nochmal) ++plan.faellig_richtig;
    }
    plan.karte = planen(modell, plan.karte, tag, note, schluessel, regel);
}

std::optional<Note> zeilennote(std::string_view status, std::string_view richtig, int sekunden) {
    Antwort antwort;
    antwort.status = status;
    antwort.richtig = richtig;
    antwort.sekunden = sekunden;
    return antwortnote(antwort);
}

std::optional<Tag> antworttag(std::string_view beantwortet_um) {
    if (beantwortet_um.size() < 10) return std::nullopt;
    return tag_aus_iso(beantwortet_um.substr(0, 10));
}

std::optional<std::string> gespeicherte_plankennung(Verbindung& verbindung) {
    Anweisung a(verbindung, "SELECT kennung FROM planstand WHERE nur = 1");
    if (!a.schritt()) return std::nullopt;
    return a.text(0);
}

void plan_binden(Anweisung& a, int erste, const Plan& plan) {
    if (plan.karte) {
        a.binden_kommazahl(erste, plan.karte->gedaechtnis.stabilitaet)
            .binden_kommazahl(erste + 1, plan.karte->gedaechtnis.schwierigkeit)
            .binden(erste + 2, std::int64_t{plan.karte->letzte.nummer})
            .binden(erste + 3, std::int64_t{plan.karte->faellig.nummer});
    } else {
        for (int i = 0; i < 4; ++i) a.binden_null(erste + i);
    }
    a.binden(erste + 4, std::int64_t{plan.faellige}).binden(erste + 5, std::int64_t{plan.faellig_richtig});
}

Plan plan_lesen(const Anweisung& a, int erste) {
    Plan plan;
    if (!a.leer(erste)) {
        Kartenstand karte;
        karte.gedaechtnis.stabilitaet = a.kommazahl(erste);
        karte.gedaechtnis.schwierigkeit = a.kommazahl(erste + 1);
        karte.letzte = Tag{static_cast<int>(a.zahl(erste + 2))};
        karte.faellig = Tag{static_cast<int>(a.zahl(erste + 3))};
        plan.karte = karte;
    }
    plan.faellige = static_cast<int>(a.zahl(erste + 4));
    plan.faellig_richtig = static_cast<int>(a.zahl(erste + 5));
    return plan;
}

void planstaende_aufbauen(Verbindung& verbindung, const Planvorgabe& vorgabe, const Fortschrittsmelder& melder) {
    const Fsrs modell = vorgabe.modell();
    const Planregel regel = vorgabe.regel();
    struct Stand {
        std::int64_t sitzung = 0;  // the newest session with a row of the question
        Plan plan, vorher;
    };
    struct Zeile {
        std::string name;  // catalogue and key, by the unit separator
        std::string um;
        int position;
        std::optional<Note> note;
    };
    std::map<std::string, Stand> staende;
    std::vector<Zeile> sitzungszeilen;
    std::int64_t sitzung = 0;
    // One session's rows, by time: booked into the plans of their questions.
    const auto sitzung_buchen = [&] {
        std::sort(sitzungszeilen.begin(), sitzungszeilen.end(), [](const Zeile& a, const Zeile& b) {
            return std::tie(a.um, a.position) < std::tie(b.um, b.position);
        });
        for (const Zeile& z : sitzungszeilen) {
            Stand& s = staende[z.name];
            if (s.sitzung < sitzung) {
                s.vorher = s.plan;
                s.sitzung = sitzung;
            }
            const std::optional<Tag> tag = antworttag(z.um);
            if (!z.note || !tag) continue;
            plan_buchen(s.plan, modell, regel, *tag, *z.note, std::string_view(z.name).substr(z.name.find('\x1F') + 1));
        }
        sitzungszeilen.clear();
    };

    const std::int64_t letzte_sitzung = verbindung.zahl("SELECT ifnull(max(id), 0) FROM sitzung");
    {
        // In the order of the sessions, as the rows are stored: no sort of every answer.
        Anweisung a(verbindung,
                    "SELECT f.sitzung, s.datei, f.schluessel, f.position, f.status, f.richtig, "
                    "ifnull(f.beantwortet_um, ''), s.sekunden FROM frage f JOIN sitzung s ON s.id = f.sitzung "
                    "ORDER BY f.sitzung");
        for (std::int64_t zeilen = 1; a.schritt(); ++zeilen) {
            const std::int64_t s = a.zahl(0);
            if (s != sitzung) {
                sitzung_buchen();
                sitzung = s;
            }
            const std::string status = a.text(4), richtig = a.text(5);
            const int sekunden = static_cast<int>(a.zahl(7));
            sitzungszeilen.push_back({a.text(1) + '\x1F' + a.text(2), a.text(6), static_cast<int>(a.zahl(3)),
                                      zeilennote(status, richtig, sekunden)});
            if (zeilen % 65536 == 0 && letzte_sitzung > 0) {
                fortschritt_melden(melder, static_cast<double>(s) / static_cast<double>(letzte_sitzung));
            }
        }
        sitzung_buchen();
    }
    verbindung.ausfuehren(
        "UPDATE fragestand SET stabilitaet = NULL, schwierigkeit = NULL, letzter_tag = NULL, faellig = NULL, "
        "faellige = 0, faellig_richtig = 0, vorher_stabilitaet = NULL, vorher_schwierigkeit = NULL, "
        "vorher_letzter_tag = NULL, vorher_faellig = NULL, vorher_faellige = 0, vorher_faellig_richtig = 0");
    Anweisung schreiben(verbindung,
                        std::string("UPDATE fragestand SET ") + planspalten_setzen + " WHERE datei = ?1 AND schluessel = ?2");
    for (const auto& [name, stand] : staende) {
        const std::size_t trenner = name.find('\x1F');
        schreiben.binden(1, name.substr(0, trenner)).binden(2, name.substr(trenner + 1));
        plan_binden(schreiben, 3, stand.plan);
        plan_binden(schreiben, 9, stand.vorher);
        schreiben.ausfuehren();
    }
    Anweisung kennung(verbindung, "INSERT OR REPLACE INTO planstand (nur, kennung) VALUES (1, ?1)");
    kennung.binden(1, vorgabe.kennung()).ausfuehren();
    fortschritt_melden(melder, 1.0);
}

}  // namespace lexim
