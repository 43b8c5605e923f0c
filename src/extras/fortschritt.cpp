#include "extras/fortschritt.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <tuple>

#include "antworten/bewertung.hpp"
#include "dienste/kalender.hpp"
#include "plan/tag.hpp"
#include "katalog/themen.hpp"

namespace lexim {

namespace {

// The place of a catalogue in the menus; catalogues of no topic come after all of them.
std::size_t rang(const std::string& datei) {
    const auto gefunden = std::find_if(themen.begin(), themen.end(), [&](const Thema& t) { return datei == t.datei; });
    return static_cast<std::size_t>(gefunden - themen.begin());
}

bool gezaehlt(const Sitzungszeile& s) { return s.ausgang == "beendet" && s.erreicht && s.moeglich > 0; }

// ---- days ----

// Days since 1970-01-01 of an ISO date "YYYY-MM-DD" (plan/tag.hpp); 0 for a text that is none.
int tagnummer(const std::string& iso) { return tag_aus_iso(iso).value_or(Tag{}).nummer; }

struct Datum {
    int jahr, monat, tag;
};

Datum datum_von(int n) {
    const Tagesdatum d = datum_aus(Tag{n});
    return {d.jahr, d.monat, d.tag};
}

std::string iso_von(const Datum& d) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.jahr % 10000, d.monat % 100, d.tag % 100);
    return text;
}

// The number of the span of `stufe` a day lies in (weeks from Monday).
int spanne(int tag, Zeitstufe stufe) {
    const Datum d = datum_von(tag);
    switch (stufe) {
        case Zeitstufe::woche: {
            // Monday to Sunday (1970-01-01 was a Thursday), rounded down for days before 1970 too.
            const int n = tag + 3;
            return n >= 0 ? n / 7 : (n - 6) / 7;
        }
        case Zeitstufe::monat: return d.jahr * 12 + d.monat - 1;
        case Zeitstufe::jahr: return d.jahr;
        case Zeitstufe::sitzung:
        case Zeitstufe::tag: break;
    }
    return tag;
}

// The first day of a span, and the day in its middle.
Datum spannenanfang(int nummer, Zeitstufe stufe) {
    switch (stufe) {
        case Zeitstufe::woche: return datum_von(nummer * 7 - 3);
        case Zeitstufe::monat: return {nummer / 12, nummer % 12 + 1, 1};
        case Zeitstufe::jahr: return {nummer, 1, 1};
        case Zeitstufe::sitzung:
        case Zeitstufe::tag: break;
    }
    return datum_von(nummer);
}

Datum spannenmitte(int nummer, Zeitstufe stufe) {
    switch (stufe) {
        case Zeitstufe::woche: return datum_von(nummer * 7);  // Thursday
        case Zeitstufe::monat: return {nummer / 12, nummer % 12 + 1, 15};
        case Zeitstufe::jahr: return {nummer, 7, 1};
        case Zeitstufe::sitzung:
        case Zeitstufe::tag: break;
    }
    return datum_von(nummer);
}

// The day a point stands on: the first of its span, or the day of its session's end.
std::string tag_von(const Fortschrittspunkt& p) { return p.von.empty() ? p.zeit.substr(0, 10) : p.von; }

const char* const monatsnamen[12] = {"Januar", "Februar", "März",     "April",   "Mai",      "Juni",
                                     "Juli",   "August",  "September", "Oktober", "November", "Dezember"};

// "am 05.03.1997", "in der Woche ab 03.03.1997", "im März 1997", "im Jahr 1997".
std::string spannentext(const std::string& von, Zeitstufe stufe) {
    const std::string datum = von.size() >= 10 ? von.substr(8, 2) + "." + von.substr(5, 2) + "." + von.substr(0, 4) : von;
    switch (stufe) {
        case Zeitstufe::woche: return "in der Woche ab " + datum;
        case Zeitstufe::monat: {
            const int monat = std::clamp(std::atoi(von.substr(5, 2).c_str()), 1, 12);
            return std::string("im ") + monatsnamen[monat - 1] + " " + von.substr(0, 4);
        }
        case Zeitstufe::jahr: return "im Jahr " + von.substr(0, 4);
        case Zeitstufe::sitzung:
        case Zeitstufe::tag: break;
    }
    return "am " + datum;
}

// ---- series and rows ----

Tabellenzeile tabellenzeile(const std::string& name, const Themenzahlen& z) {
    return {name,
            std::to_string(z.sitzungen),
            datum_text(z.zuletzt),
            prozent_text(z.anteil),
            notentext(z.beste_note),
            notentext(z.letzte_note),
            std::to_string(z.falsch)};
}

bool nach_rang(const std::string& a, const std::string& b) {
    return std::make_pair(rang(a), a) < std::make_pair(rang(b), b);
}

// The places of the points on the chart's axis, made here with the reading (off the GUI thread): a local time
// into milliseconds asks the time zone, and thousands of points made the chart late.
void zeiten_setzen(std::vector<Fortschrittspunkt>& punkte) {
    for (Fortschrittspunkt& p : punkte) p.ms = millisekunden_seit_1970(p.zeit);
}

// The marks of every series: its points while none has more than `marken_hoechstens` places, else every series's
// points combined per the finest span that gives at most that many over the whole chart.
void marken_setzen(Fortschritt& fortschritt) {
    std::string erster, letzter;
    bool zu_viele = false;
    for (const Fortschrittsreihe& reihe : fortschritt.reihen) {
        zu_viele = zu_viele || reihe.linie.size() > static_cast<std::size_t>(marken_hoechstens);
        const std::string von = tag_von(reihe.punkte.front()), bis = tag_von(reihe.punkte.back());
        erster = erster.empty() ? von : std::min(erster, von);
        letzter = std::max(letzter, bis);
    }
    fortschritt.markenstufe = fortschritt.stufe;
    if (zu_viele) {
        fortschritt.markenstufe = std::max(stufe_fuer(erster, letzter, marken_hoechstens),
                                           std::max(fortschritt.stufe, Zeitstufe::tag));
    }
    for (Fortschrittsreihe& reihe : fortschritt.reihen) {
        if (fortschritt.markenstufe == fortschritt.stufe) {
            reihe.marken = reihe.punkte;
        } else {
            reihe.marken = buendeln(reihe.punkte, fortschritt.markenstufe);
            zeiten_setzen(reihe.marken);
        }
    }
}

// The series of the figures `zahlen` in the order of the menus, each with the points `punkte_von` gives it;
// a topic without a point is left out.
template <typename Punkte>
Fortschritt zusammenstellen(const std::vector<Themenzahlen>& zahlen, Zeitstufe stufe, Punkte punkte_von) {
    Fortschritt fortschritt;
    fortschritt.stufe = stufe;
    fortschritt.titel = "Anteil der erreichten Punkte " + stufentext(stufe);
    std::vector<Themenzahlen> geordnet = zahlen;
    std::stable_sort(geordnet.begin(), geordnet.end(),
                     [](const Themenzahlen& a, const Themenzahlen& b) { return nach_rang(a.datei, b.datei); });
    for (const Themenzahlen& z : geordnet) {
        Fortschrittsreihe reihe;
        reihe.datei = z.datei;
        reihe.name = themenname(z.datei, z.thema);
        reihe.punkte = punkte_von(z.datei);
        if (reihe.punkte.empty()) continue;  // finished, but without points to reach: nothing to draw
        zeiten_setzen(reihe.punkte);
        reihe.linie = linie(reihe);
        fortschritt.tabelle.push_back(tabellenzeile(reihe.name, z));
        fortschritt.reihen.push_back(std::move(reihe));
    }
    marken_setzen(fortschritt);
    return fortschritt;
}

// The sessions of every topic fit as points of their own.
bool sitzungen_passen(const std::vector<Tageszahl>& tage, int punkte) {
    std::map<std::string, long long> je_thema;
    for (const Tageszahl& t : tage) je_thema[t.datei] += t.sitzungen;
    return std::all_of(je_thema.begin(), je_thema.end(), [&](const auto& e) { return e.second <= punkte; });
}

std::pair<std::string, std::string> erster_und_letzter(const std::vector<Tageszahl>& tage) {
    std::string erster = tage.front().tag, letzter = tage.front().tag;
    for (const Tageszahl& t : tage) {
        erster = std::min(erster, t.tag);
        letzter = std::max(letzter, t.tag);
    }
    return {erster, letzter};
}

std::vector<Sitzungszeile> gezaehlte(Verlaufsleser& leser, const std::string& datei = {}) {
    std::vector<Sitzungszeile> sitzungen;
    leser.gezaehlte_sitzungen([&](const Sitzungszeile& s) { sitzungen.push_back(s); }, datei);
    return sitzungen;
}

// `neu` (one topic or none) in the place of that topic in `bisher`.
Fortschritt einsetzen(const Fortschritt& bisher, const std::string& datei, const Fortschritt& neu) {
    Fortschritt ergebnis;
    ergebnis.stufe = bisher.stufe;
    ergebnis.titel = bisher.titel;
    bool eingesetzt = false;
    const auto neue_einsetzen = [&] {
        for (std::size_t i = 0; i < neu.reihen.size(); ++i) {
            ergebnis.reihen.push_back(neu.reihen[i]);
            ergebnis.tabelle.push_back(neu.tabelle[i]);
        }
        eingesetzt = true;
    };
    for (std::size_t i = 0; i < bisher.reihen.size(); ++i) {
        const std::string& d = bisher.reihen[i].datei;
        if (!eingesetzt && !nach_rang(d, datei)) neue_einsetzen();
        if (d == datei) continue;
        ergebnis.reihen.push_back(bisher.reihen[i]);
        ergebnis.tabelle.push_back(bisher.tabelle[i]);
    }
    if (!eingesetzt) neue_einsetzen();
    marken_setzen(ergebnis);
    return ergebnis;
}

}  // namespace

Punktart punktart(const std::string& art) {
    if (art == "pruefung1" || art == "pruefung2") return Punktart::pruefung;
    if (art == "fehlertraining") return Punktart::fehlertraining;
    if (art == "plan") return Punktart::plan;
    return Punktart::uebung;
}

std::string punktartname(Punktart art) {
    switch (art) {
        case Punktart::pruefung: return "Prüfung";
        case Punktart::fehlertraining: return "Fehlertraining";
        case Punktart::plan: return "Wiederholen nach Plan";
        case Punktart::uebung: break;
    }
    return "Übung";
}

std::string stufentext(Zeitstufe stufe) {
    switch (stufe) {
        case Zeitstufe::tag: return "im Mittel je Tag";
        case Zeitstufe::woche: return "im Mittel je Woche";
        case Zeitstufe::monat: return "im Mittel je Monat";
        case Zeitstufe::jahr: return "im Mittel je Jahr";
        case Zeitstufe::sitzung: break;
    }
    return "je Sitzung";
}

Zeitstufe stufe_fuer(const std::string& erster_tag, const std::string& letzter_tag, int punkte) {
    const int von = tagnummer(erster_tag), bis = tagnummer(letzter_tag);
    for (Zeitstufe stufe : {Zeitstufe::tag, Zeitstufe::woche, Zeitstufe::monat}) {
        if (spanne(bis, stufe) - spanne(von, stufe) + 1 <= punkte) return stufe;
    }
    return Zeitstufe::jahr;
}

std::vector<Fortschrittspunkt> buendeln(const std::vector<Fortschrittspunkt>& punkte, Zeitstufe stufe) {
    struct Summe {
        double anteile = 0;
        int sitzungen = 0;
    };
    std::map<std::pair<int, Punktart>, Summe> summen;
    for (const Fortschrittspunkt& p : punkte) {
        Summe& s = summen[{spanne(tagnummer(tag_von(p)), stufe), p.art}];
        s.anteile += p.anteil * p.sitzungen;
        s.sitzungen += p.sitzungen;
    }
    std::vector<Fortschrittspunkt> gebuendelt;
    gebuendelt.reserve(summen.size());
    for (const auto& [wo, summe] : summen) {
        Fortschrittspunkt p;
        p.zeit = iso_von(spannenmitte(wo.first, stufe)) + "T12:00:00";
        p.von = iso_von(spannenanfang(wo.first, stufe));
        p.anteil = summe.anteile / summe.sitzungen;
        p.art = wo.second;
        p.sitzungen = summe.sitzungen;
        gebuendelt.push_back(std::move(p));
    }
    return gebuendelt;
}

std::vector<Linienpunkt> linie(const Fortschrittsreihe& reihe) {
    std::vector<Linienpunkt> punkte;
    double summe = 0;
    int sitzungen = 0;
    for (std::size_t i = 0; i < reihe.punkte.size(); ++i) {
        const Fortschrittspunkt& p = reihe.punkte[i];
        summe += p.anteil * p.sitzungen;
        sitzungen += p.sitzungen;
        if (i + 1 < reihe.punkte.size() && reihe.punkte[i + 1].zeit == p.zeit && !p.von.empty()) continue;
        punkte.push_back({p.zeit, p.ms, summe / sitzungen});
        summe = 0;
        sitzungen = 0;
    }
    return punkte;
}

std::string themenname(const std::string& datei, const std::string& ersatz) {
    const std::size_t stelle = rang(datei);
    return stelle < themen.size() ? themen[stelle].thema : ersatz;
}

std::string datum_text(const std::string& iso) {
    // "YYYY-MM-DDTHH:MM:SS"
    if (iso.size() < 16 || iso[4] != '-' || iso[7] != '-') return iso;
    return iso.substr(8, 2) + "." + iso.substr(5, 2) + "." + iso.substr(0, 4) + " " + iso.substr(11, 5);
}

std::string prozent_text(double anteil) {
    // Tenths in whole numbers: no locale can change the decimal sign.
    const long long zehntel = std::llround(anteil * 10.0);
    return std::to_string(zehntel / 10) + "," + std::to_string(std::llabs(zehntel % 10)) + " %";
}

std::string notentext(int note) {
    const std::string name = notenname(note);
    return name.empty() ? std::string() : std::to_string(note) + " (" + name + ")";
}

Fortschritt fortschritt_aus(const std::vector<Sitzungszeile>& sitzungen, const std::vector<Themenzahlen>& zahlen) {
    return zusammenstellen(zahlen, Zeitstufe::sitzung, [&](const std::string& datei) {
        std::vector<Fortschrittspunkt> punkte;
        for (const Sitzungszeile& s : sitzungen) {
            if (s.datei != datei || !gezaehlt(s)) continue;
            Fortschrittspunkt p;
            p.zeit = s.ende;
            p.anteil = 100.0 * *s.erreicht / s.moeglich;
            p.art = punktart(s.art);
            p.note = s.note.value_or(0);
            punkte.push_back(std::move(p));
        }
        std::stable_sort(punkte.begin(), punkte.end(),
                         [](const Fortschrittspunkt& a, const Fortschrittspunkt& b) { return a.zeit < b.zeit; });
        return punkte;
    });
}

Fortschritt fortschritt_aus(const std::vector<Tageszahl>& tage, const std::vector<Themenzahlen>& zahlen,
                            Zeitstufe stufe) {
    return zusammenstellen(zahlen, stufe, [&](const std::string& datei) {
        std::vector<Fortschrittspunkt> taeglich;
        for (const Tageszahl& t : tage) {
            if (t.datei != datei || t.sitzungen <= 0) continue;
            Fortschrittspunkt p;
            p.zeit = t.tag + "T12:00:00";
            p.von = t.tag;
            p.anteil = t.anteil_summe / t.sitzungen;
            p.art = punktart(t.art);
            p.sitzungen = t.sitzungen;
            taeglich.push_back(std::move(p));
        }
        return buendeln(taeglich, stufe);
    });
}

Fortschritt fortschritt_lesen(Verlaufsleser& leser, int punkte) {
    const std::vector<Themenzahlen> zahlen = leser.themenzahlen();
    const std::vector<Tageszahl> tage = leser.tageszahlen();
    if (tage.empty() || sitzungen_passen(tage, punkte)) return fortschritt_aus(gezaehlte(leser), zahlen);
    const auto [erster, letzter] = erster_und_letzter(tage);
    return fortschritt_aus(tage, zahlen, stufe_fuer(erster, letzter, punkte));
}

Fortschritt fortschritt_nachlesen(Verlaufsleser& leser, const Fortschritt& bisher, const std::string& datei,
                                  int punkte) {
    const std::vector<Themenzahlen> zahlen = leser.themenzahlen(datei);
    const std::vector<Tageszahl> tage = leser.tageszahlen(datei);
    if (bisher.stufe == Zeitstufe::sitzung) {
        if (!sitzungen_passen(tage, punkte)) return fortschritt_lesen(leser, punkte);
        return einsetzen(bisher, datei, fortschritt_aus(gezaehlte(leser, datei), zahlen));
    }
    // The span of all topics, with this one's days: still fit for the combination shown?
    std::vector<Tageszahl> spanne = tage;
    for (const Fortschrittsreihe& reihe : bisher.reihen) {
        if (reihe.datei == datei || reihe.punkte.empty()) continue;
        spanne.push_back({reihe.datei, tag_von(reihe.punkte.front()), "", 1, 0});
        spanne.push_back({reihe.datei, tag_von(reihe.punkte.back()), "", 1, 0});
    }
    if (spanne.empty()) return einsetzen(bisher, datei, {});
    const auto [erster, letzter] = erster_und_letzter(spanne);
    if (stufe_fuer(erster, letzter, punkte) != bisher.stufe) return fortschritt_lesen(leser, punkte);
    return einsetzen(bisher, datei, fortschritt_aus(tage, zahlen, bisher.stufe));
}

std::string diagrammtext(const Fortschritt& fortschritt) {
    const Zeitstufe stufe = fortschritt.markenstufe;
    std::string text = "Anteil der erreichten Punkte " +
                       std::string(stufe == Zeitstufe::sitzung ? "je beendeter Sitzung" : stufentext(stufe)) + ".";
    for (const Fortschrittsreihe& reihe : fortschritt.reihen) {
        text += " " + reihe.name + ":";
        for (std::size_t i = 0; i < reihe.marken.size(); ++i) {
            const Fortschrittspunkt& p = reihe.marken[i];
            text += std::string(i == 0 ? " " : "; ") + punktartname(p.art) + " ";
            if (stufe == Zeitstufe::sitzung) {
                text += "am " + datum_text(p.zeit) + " " + prozent_text(p.anteil) + ", Note " + notentext(p.note);
            } else {
                text += spannentext(p.von, stufe) + " " + prozent_text(p.anteil) + " (" +
                        std::to_string(p.sitzungen) + (p.sitzungen == 1 ? " Sitzung)" : " Sitzungen)");
            }
        }
        text += ".";
    }
    return text;
}

std::string zeichenerklaerung(const Fortschritt& fortschritt) {
    std::string text =
        "● Kreis: Übung   ■ Quadrat: Prüfung   ▲ Dreieck: Fehlertraining   ◆ Raute: Wiederholen nach Plan   "
        "Graue Linien: Notengrenzen (über 91, 80, 66, 49 und 29 %)";
    if (fortschritt.markenstufe != fortschritt.stufe) {
        text += "   Zeichen: " + stufentext(fortschritt.markenstufe) + ".";
    }
    return text;
}

}  // namespace lexim
