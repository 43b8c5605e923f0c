#include "extras/fortschritt.hpp"

#include <algorithm>
#include <cmath>

#include "antworten/bewertung.hpp"
#include "katalog/themen.hpp"

namespace lexim {

namespace {

// The place of a catalogue in the menus; catalogues of no topic come after all of them.
std::size_t rang(const std::string& datei) {
    const auto gefunden = std::find_if(themen.begin(), themen.end(), [&](const Thema& t) { return datei == t.datei; });
    return static_cast<std::size_t>(gefunden - themen.begin());
}

bool gezaehlt(const Sitzungszeile& s) { return s.ausgang == "beendet" && s.erreicht && s.moeglich > 0; }

}  // namespace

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
    Fortschritt fortschritt;
    std::vector<Themenzahlen> geordnet = zahlen;
    std::stable_sort(geordnet.begin(), geordnet.end(), [](const Themenzahlen& a, const Themenzahlen& b) {
        return std::make_pair(rang(a.datei), a.datei) < std::make_pair(rang(b.datei), b.datei);
    });
    for (const Themenzahlen& z : geordnet) {
        Fortschrittsreihe reihe;
        reihe.datei = z.datei;
        reihe.name = themenname(z.datei, z.thema);
        for (const Sitzungszeile& s : sitzungen) {
            if (s.datei != z.datei || !gezaehlt(s)) continue;
            reihe.punkte.push_back({s.ende, 100.0 * *s.erreicht / s.moeglich, s.art != "uebung", s.note.value_or(0)});
        }
        std::stable_sort(reihe.punkte.begin(), reihe.punkte.end(),
                         [](const Fortschrittspunkt& a, const Fortschrittspunkt& b) { return a.zeit < b.zeit; });
        if (reihe.punkte.empty()) continue;  // finished, but without points to reach: nothing to draw
        fortschritt.tabelle.push_back({reihe.name, std::to_string(z.sitzungen), datum_text(z.zuletzt),
                                       prozent_text(z.anteil), notentext(z.beste_note), notentext(z.letzte_note),
                                       std::to_string(z.falsch)});
        fortschritt.reihen.push_back(std::move(reihe));
    }
    return fortschritt;
}

Fortschritt fortschritt_lesen(Verlaufsleser& leser) {
    const std::vector<Sitzungszeile> sitzungen = leser.sitzungen();
    return fortschritt_aus(sitzungen, leser.themenzahlen());
}

std::string diagrammtext(const Fortschritt& fortschritt) {
    std::string text = "Anteil der erreichten Punkte je beendeter Sitzung.";
    for (const Fortschrittsreihe& reihe : fortschritt.reihen) {
        text += " " + reihe.name + ":";
        for (std::size_t i = 0; i < reihe.punkte.size(); ++i) {
            const Fortschrittspunkt& p = reihe.punkte[i];
            text += std::string(i == 0 ? " " : "; ") + (p.pruefung ? "Prüfung" : "Übung") + " am " +
                    datum_text(p.zeit) + " " + prozent_text(p.anteil) + ", Note " + notentext(p.note);
        }
        text += ".";
    }
    return text;
}

}  // namespace lexim
