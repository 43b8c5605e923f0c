// The readings of the plan of reviews: the questions due, per topic, and the outlook of the progress window.

#include <algorithm>
#include <cstdint>

#include "dienste/lernverlauf.hpp"
#include "plan/fsrs.hpp"
#include "plan/pruefungstermin.hpp"
#include "verlauf/planstand.hpp"
#include "verlauf/sqlite.hpp"
#include "verlauf/verlaufsabfragen.hpp"

namespace lexim {

namespace {

Kartenstand karte_lesen(const Anweisung& a, int erste) {
    Kartenstand k;
    k.gedaechtnis.stabilitaet = a.kommazahl(erste);
    k.gedaechtnis.schwierigkeit = a.kommazahl(erste + 1);
    k.letzte = Tag{static_cast<int>(a.zahl(erste + 2))};
    k.faellig = Tag{static_cast<int>(a.zahl(erste + 3))};
    return k;
}

}  // namespace

std::vector<FaelligeFrage> Verlaufsleser::faellige_fragen(const Tagesdatum& heute, const Planeinstellung& einstellung,
                                                          const std::string& datei, std::size_t hoechstens) {
    std::vector<FaelligeFrage> fragen;
    if (version_ == 0) return fragen;
    neue_form_verlangen();
    const Tag tag = tag_aus(heute);
    const Fsrs modell = planvorgabe(einstellung).modell();
    Anweisung a(*verbindung_, std::string("SELECT datei, schluessel, stabilitaet, schwierigkeit, letzter_tag, "
                                          "faellig FROM fragestand WHERE faellig <= ?1") +
                                  (datei.empty() ? "" : " AND datei = ?2"));
    a.binden(1, std::int64_t{tag.nummer});
    if (!datei.empty()) a.binden(2, datei);
    while (a.schritt()) {
        const Kartenstand karte = karte_lesen(a, 2);
        fragen.push_back({a.text(0), a.text(1), datum_aus(karte.faellig), abruf_am(modell, karte, tag)});
    }
    // The least likely to be recalled first (what matters in the last days before the exam), then the longest due.
    std::stable_sort(fragen.begin(), fragen.end(), [](const FaelligeFrage& x, const FaelligeFrage& y) {
        return std::make_pair(x.abruf, tag_aus(x.faellig)) < std::make_pair(y.abruf, tag_aus(y.faellig));
    });
    if (fragen.size() > hoechstens) fragen.resize(hoechstens);
    return fragen;
}

std::optional<Tagesdatum> Verlaufsleser::naechste_faelligkeit(const Tagesdatum& heute, const std::string& datei) {
    if (version_ == 0) return std::nullopt;
    neue_form_verlangen();
    Anweisung a(*verbindung_, std::string("SELECT min(faellig) FROM fragestand WHERE faellig > ?1") +
                                  (datei.empty() ? "" : " AND datei = ?2"));
    a.binden(1, std::int64_t{tag_aus(heute).nummer});
    if (!datei.empty()) a.binden(2, datei);
    if (!a.schritt() || a.leer(0)) return std::nullopt;
    return datum_aus(Tag{static_cast<int>(a.zahl(0))});
}

std::vector<std::pair<std::string, int>> Verlaufsleser::faellige_je_thema(const Tagesdatum& heute) {
    std::vector<std::pair<std::string, int>> themen;
    if (version_ == 0) return themen;
    neue_form_verlangen();
    Anweisung a(*verbindung_,
                "SELECT datei, count(*) FROM fragestand WHERE faellig <= ?1 GROUP BY datei ORDER BY datei");
    a.binden(1, std::int64_t{tag_aus(heute).nummer});
    while (a.schritt()) themen.emplace_back(a.text(0), static_cast<int>(a.zahl(1)));
    return themen;
}

Planlage Verlaufsleser::planlage(const Tagesdatum& heute, const Planeinstellung& einstellung, int tage) {
    Planlage lage;
    lage.vorschau.assign(static_cast<std::size_t>(std::max(tage, 1)), 0);
    if (version_ == 0) return lage;
    neue_form_verlangen();
    const Tag tag = tag_aus(heute);
    const Planvorgabe vorgabe = planvorgabe(einstellung);
    std::vector<Kartenstand> karten;
    std::optional<Tag> naechster;
    Anweisung a(*verbindung_,
                "SELECT stabilitaet IS NULL, stabilitaet, schwierigkeit, letzter_tag, faellig, faellige, "
                "faellig_richtig FROM fragestand");
    while (a.schritt()) {
        lage.faellige_wiederholungen += static_cast<int>(a.zahl(5));
        lage.davon_behalten += static_cast<int>(a.zahl(6));
        if (a.zahl(0) != 0) {
            ++lage.ohne_plan;
            continue;
        }
        const Kartenstand karte = karte_lesen(a, 1);
        karten.push_back(karte);
        const int in_tagen = std::max(karte.faellig - tag, 0);
        if (in_tagen < static_cast<int>(lage.vorschau.size())) ++lage.vorschau[static_cast<std::size_t>(in_tagen)];
        if (in_tagen == 0) ++lage.heute;
        if (in_tagen == 1) ++lage.morgen;
        if (in_tagen < 7) ++lage.sieben_tage;
        if (in_tagen > 0 && (!naechster || karte.faellig < *naechster)) naechster = karte.faellig;
    }
    lage.im_plan = static_cast<int>(karten.size());
    if (lage.heute == 0 && naechster) lage.naechster = datum_aus(*naechster);
    if (vorgabe.pruefung && *vorgabe.pruefung > tag) {
        const Fsrs modell = vorgabe.modell();
        lage.pruefung = datum_aus(*vorgabe.pruefung);
        const auto ungelernt = static_cast<std::size_t>(lage.ohne_plan);
        lage.erwartet_am_pruefungstag = erwarteter_anteil(modell, karten, ungelernt, *vorgabe.pruefung);
        lage.wiederholungen_je_tag =
            wiederholungsbedarf(modell, karten, ungelernt, tag, *vorgabe.pruefung, vorgabe.hoechstintervall).je_tag();
    }
    return lage;
}

}  // namespace lexim
