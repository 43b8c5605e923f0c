#include "klasse/klassenverlauf.hpp"

#include <string_view>

namespace lexim {

namespace {

// The server knows the three modes; the drill and the plan are sessions of the exercise window, and go as such.
const char* artname(Sitzungsart art) {
    switch (art) {
        case Sitzungsart::pruefung1: return "pruefung1";
        case Sitzungsart::pruefung2: return "pruefung2";
        case Sitzungsart::uebung:
        case Sitzungsart::fehlertraining:
        case Sitzungsart::plan: break;
    }
    return "uebung";
}

bool im_uebungsfenster(Sitzungsart art) { return std::string_view(artname(art)) == "uebung"; }

}  // namespace

Klassenverlauf::Klassenverlauf(Lernverlauf& innen, const Kalender& kalender, Einreihen einreihen)
    : innen_(innen), kalender_(kalender), einreihen_(std::move(einreihen)) {
    // The windows follow the ends of sessions through this history; the inner one tells when it recorded one.
    innen_.bei_sitzungsende([this](const std::string& datei) { sitzungsende_melden(datei); });
}

Klassenverlauf::~Klassenverlauf() { innen_.bei_sitzungsende({}); }

Sitzungsnummer Klassenverlauf::sitzung_begonnen(const Sitzungsbeginn& beginn) {
    const Sitzungsnummer nummer = innen_.sitzung_begonnen(beginn);
    if (nummer != 0 && !klasse_.empty()) {
        sitzungen_[nummer] = {neue_id(), klasse_, beginn.art, beginn.thema, beginn.datei, iso_zeit(kalender_.jetzt()),
                              {}, {}};
    }
    return nummer;
}

void Klassenverlauf::antwort_gespeichert(Sitzungsnummer sitzung, const Fragestand& frage) {
    innen_.antwort_gespeichert(sitzung, frage);
    const auto it = sitzungen_.find(sitzung);
    if (it == sitzungen_.end()) return;
    Gespeichert stand{frage, iso_zeit(kalender_.jetzt())};
    if (im_uebungsfenster(it->second.art)) {
        weitergeben(it->second, {stand});
    } else {
        it->second.gespeichert[frage.position] = std::move(stand);
    }
}

void Klassenverlauf::ausgewertet(Sitzungsnummer sitzung, const Sitzungsergebnis& ergebnis) {
    innen_.ausgewertet(sitzung, ergebnis);
    const auto it = sitzungen_.find(sitzung);
    if (it == sitzungen_.end()) return;
    // Each question with the time of its last store, as the history keeps it; one whose status changed since
    // (a time-out at the end) with the time of the evaluation.
    const std::string jetzt = iso_zeit(kalender_.jetzt());
    std::vector<Gespeichert> fragen;
    for (const Fragestand& frage : ergebnis.fragen) {
        const auto gespeichert = it->second.gespeichert.find(frage.position);
        const bool unveraendert =
            gespeichert != it->second.gespeichert.end() && gespeichert->second.frage.status == frage.status;
        fragen.push_back({frage, unveraendert ? gespeichert->second.zeit : jetzt});
    }
    weitergeben(it->second, fragen);
}

void Klassenverlauf::name_gespeichert(Sitzungsnummer sitzung, const std::string& name) {
    innen_.name_gespeichert(sitzung, name);
}

void Klassenverlauf::sitzung_beendet(Sitzungsnummer sitzung, bool ausgewertet) {
    const auto it = sitzungen_.find(sitzung);
    if (it != sitzungen_.end()) {
        // A test closed before its evaluation: its answers as they stood.
        std::vector<Gespeichert> fragen;
        for (const auto& [position, stand] : it->second.gespeichert) fragen.push_back(stand);
        weitergeben(it->second, fragen);
        sitzungen_.erase(it);
    }
    innen_.sitzung_beendet(sitzung, ausgewertet);
}

std::string Klassenverlauf::stoerung_abholen() { return innen_.stoerung_abholen(); }

std::filesystem::path Klassenverlauf::ablage() const { return innen_.ablage(); }

void Klassenverlauf::weitergeben(Sitzung& sitzung, const std::vector<Gespeichert>& fragen) {
    std::vector<Klassenantwort> antworten;
    std::vector<Fragetext> texte;
    for (const Gespeichert& stand : fragen) {
        const Fragestand& f = stand.frage;
        if (!klassenantwort_status(f.status) || !sitzung.eingereiht.insert(f.position).second) continue;
        antworten.push_back({neue_id(), sitzung.klasse, sitzung.id, artname(sitzung.art), sitzung.thema, sitzung.datei,
                             sitzung.beginn, f.position, f.schluessel, f.richtig, f.status, f.punkte, stand.zeit});
        texte.push_back({f.schluessel, f.fragetext, f.antworten});
    }
    if (!antworten.empty()) einreihen_(std::move(antworten), std::move(texte));
}

}  // namespace lexim
