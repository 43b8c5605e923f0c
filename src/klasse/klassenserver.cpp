#include "klasse/klassenserver.hpp"

#include <algorithm>

#include "dateien/einstellungen.hpp"
#include "klasse/klasse.hpp"
#include "klasse/klasseneinstellungen.hpp"
#include "klasse/klassennamen.hpp"
#include "text/text.hpp"

namespace lexim {

namespace {

// The same server and login: a password typed for it still holds.
bool gleiche_anmeldung(const Klassenangaben& a, const Klassenangaben& b) {
    return a.verbindung == b.verbindung && a.server == b.server && a.port == b.port && a.datenbank == b.datenbank &&
           a.benutzer == b.benutzer;
}

}  // namespace

std::unique_ptr<Klassenanschluss> klassenanschluss_anlegen(Lernverlauf& verlauf, Dateidienste& dateien,
                                                          const Kalender& kalender, Netzbau netzbau) {
    return std::make_unique<Klassenserver>(verlauf, dateien, kalender, std::move(netzbau));
}

Klassenserver::Klassenserver(Lernverlauf& verlauf, Dateidienste& dateien, const Kalender& kalender, Netzbau netzbau)
    : dateien_(dateien),
      kalender_(kalender),
      netzbau_(std::move(netzbau)),
      angaben_(klassenangaben_lesen(Einstellungen(dateien))),
      verlauf_(verlauf, kalender,
               [this](std::vector<Klassenantwort> antworten, std::vector<Fragetext> texte) {
                   einreihen(std::move(antworten), std::move(texte));
               }),
      schlange_(verlauf.ablage()) {
    neu_beginnen();
}

Klassenserver::~Klassenserver() {
    ende_ = true;
    for (Nebenfaden& neben : nebenfaeden_) neben.faden.join();
    if (netz_) netz_->bei_ergebnis({});
    // What could not be queued in time is tried a last time, so that an answer of the last seconds stays.
    ausstehende_schreiben();
}

Klassennetz* Klassenserver::netz() {
    if (netz_ || !netzfehler_.empty()) return netz_.get();
    Netzladung ladung = netzbau_ ? netzbau_() : Netzladung{nullptr, "Keine Verbindung zum Klassenserver vorgesehen."};
    if (!ladung.netz) {
        netzfehler_ = ladung.fehler;
        return nullptr;
    }
    netz_ = std::move(ladung.netz);
    netz_->bei_ergebnis([this] {
        std::lock_guard<std::mutex> halten(rueckruf_sperre_);
        if (bei_aenderung_) bei_aenderung_();
    });
    return netz_.get();
}

bool Klassenserver::sendet() const { return netz_ && netz_->beschaeftigt(); }

bool Klassenserver::sender_abwarten(std::chrono::milliseconds frist) { return netz_ && netz_->abwarten(frist); }

void Klassenserver::neu_beginnen() {
    verlauf_.klasse_setzen(angaben_.klasse);
    pause_ = 0;
    fehlversuche_ = 0;
    angehalten_ = false;
    kontakt_ = false;
    stand_ = Klassenstand{};
    stand_.klasse = angaben_.klasse;
    stand_.lage = angaben_.eingerichtet() ? Klassenstand::Lage::wartet : Klassenstand::Lage::aus;
}

std::string Klassenserver::uebernehmen(const Klassenangaben& angaben, const std::string& kennwort) {
    if (angaben.eingerichtet()) {
        if (const std::string mangel = klassenname_mangel(angaben.klasse); !mangel.empty()) return mangel;
    }
    // A connection string is read by libpq: it alone can say whether a password stands in it.
    if (!angaben.verbindung.empty()) {
        Klassennetz* n = netz();
        if (!n) return netzfehler_;
        if (const std::string mangel = n->angaben_mangel(angaben); !mangel.empty()) return mangel;
    }
    try {
        Einstellungen einstellungen(dateien_);
        klassenangaben_schreiben(einstellungen, angaben);
    } catch (const Dateifehler& fehler) {
        return "Die Einstellungen können nicht gespeichert werden: " + in_anfuehrung(fehler.name()) + ": " +
               fehlertext(fehler.nummer());
    }
    if (!kennwort.empty()) {
        kennwort_ = kennwort;
    } else if (!gleiche_anmeldung(angaben, angaben_)) {
        kennwort_.clear();
    }
    angaben_ = angaben;
    neu_beginnen();
    if (angaben_.eingerichtet()) zahlen_auffrischen();
    return {};
}

void Klassenserver::kennwort_setzen(const std::string& kennwort) {
    kennwort_ = kennwort;
    neu_beginnen();
    if (angaben_.eingerichtet()) zahlen_auffrischen();
}

void Klassenserver::bei_aenderung(std::function<void()> tat) {
    std::lock_guard<std::mutex> halten(rueckruf_sperre_);
    bei_aenderung_ = std::move(tat);
}

void Klassenserver::einreihen(std::vector<Klassenantwort> antworten, std::vector<Fragetext> texte) {
    ausstehend_.emplace_back(std::move(antworten), std::move(texte));
    ausstehende_schreiben();
    zahlen_auffrischen();
}

void Klassenserver::ausstehende_schreiben() {
    while (!ausstehend_.empty()) {
        try {
            schlange_.einreihen(ausstehend_.front().first, ausstehend_.front().second);
        } catch (const VerlaufNichtBereit&) {
            return;  // the history is being migrated: the next tick
        } catch (const std::exception& fehler) {
            // Kept in memory and tried again at the next tick; the history holds the answer anyway.
            stand_.grund = std::string("Die Warteschlange im Lernverlauf kann nicht geschrieben werden (") +
                           fehler.what() + ").";
            return;
        }
        ausstehend_.erase(ausstehend_.begin());
    }
}

void Klassenserver::zahlen_auffrischen() {
    long long im_speicher = 0;
    for (const auto& [antworten, texte] : ausstehend_) im_speicher += static_cast<long long>(antworten.size());
    try {
        stand_.wartend = schlange_.wartend(angaben_.klasse) + im_speicher;
        stand_.abgewiesen = schlange_.abgewiesen(angaben_.klasse);
    } catch (const std::exception&) {
        stand_.wartend = im_speicher;
    }
}

void Klassenserver::fehler_verarbeiten(const Klassenfehler& fehler) {
    stand_.grund = fehler.what();
    switch (fehler.art()) {
        case Klassenfehlerart::verbindung:
        case Klassenfehlerart::server:
        case Klassenfehlerart::abgebrochen: stand_.lage = Klassenstand::Lage::nicht_verbunden; break;
        case Klassenfehlerart::kennwort_fehlt: stand_.lage = Klassenstand::Lage::kennwort_fehlt; break;
        default: stand_.lage = Klassenstand::Lage::abgewiesen; break;
    }
    if (!fehler.erneut_versuchen()) {
        angehalten_ = true;
        return;
    }
    ++fehlversuche_;
    pause_ = std::min(300, 5 << std::min(fehlversuche_ - 1, 6));
}

void Klassenserver::ergebnis_verarbeiten(const Sendeergebnis& ergebnis) {
    try {
        if (!ergebnis.angekommen.empty()) schlange_.bestaetigen(ergebnis.angekommen, iso_zeit(kalender_.jetzt()));
        for (const auto& [id, grund] : ergebnis.abgewiesen) schlange_.abweisen(id, grund);
    } catch (const std::exception& fehler) {
        // Not marked: sent again later, and the server stores each answer once.
        stand_.grund = std::string("Der Lernverlauf kann nicht vermerken, was angekommen ist (") + fehler.what() + ").";
    }
    if (ergebnis.fehler) {
        fehler_verarbeiten(*ergebnis.fehler);
        return;
    }
    kontakt_ = true;
    fehlversuche_ = 0;
    stand_.lage = Klassenstand::Lage::verbunden;
    stand_.benutzer = ergebnis.benutzer;
    stand_.rolle = ergebnis.rolle;
    stand_.grund.clear();
    // A teacher's login does not send: what waits stays for a trainee's login.
    if (!ergebnis.teilnimmt) angehalten_ = true;
}

void Klassenserver::takt() {
    ausstehende_schreiben();
    if (netz_) {
        if (std::optional<Sendeergebnis> ergebnis = netz_->abholen()) ergebnis_verarbeiten(*ergebnis);
    }
    // Without a class the history is not even opened for counting, and nothing of the server is loaded.
    if (!angaben_.eingerichtet()) return;
    zahlen_auffrischen();
    if (angehalten_ || sendet()) return;
    if (pause_ > 0) {
        --pause_;
        return;
    }
    Klassennetz* n = netz();
    if (!n) {
        stand_.lage = Klassenstand::Lage::abgewiesen;
        stand_.grund = netzfehler_;
        angehalten_ = true;
        return;
    }
    Sendestapel stapel;
    try {
        stapel = schlange_.stapel(angaben_.klasse, stapelgroesse_);
    } catch (const std::exception& fehler) {
        stand_.grund = std::string("Die Warteschlange im Lernverlauf kann nicht gelesen werden (") + fehler.what() + ").";
        return;
    }
    // With nothing to send, only the first tick logs in, to learn what the login is.
    if (stapel.antworten.empty() && kontakt_) return;
    if (n->senden(angaben_, kennwort_, std::move(stapel))) stand_.lage = Klassenstand::Lage::sendet;
}

void Klassenserver::nebenher(std::function<void()> tat) {
    // Threads that have ended are joined first, so that many checks in a row leave none behind.
    std::erase_if(nebenfaeden_, [](Nebenfaden& neben) {
        if (!*neben.fertig) return false;
        neben.faden.join();
        return true;
    });
    auto fertig = std::make_shared<std::atomic<bool>>(false);
    nebenfaeden_.push_back({std::thread([tat = std::move(tat), fertig] {
                                tat();
                                *fertig = true;
                            }),
                            fertig});
}

void Klassenserver::pruefen(const Klassenangaben& angaben, const std::string& kennwort,
                            std::function<void(Verbindungspruefung)> fertig) {
    const std::string wort = !kennwort.empty() || !gleiche_anmeldung(angaben, angaben_) ? kennwort : kennwort_;
    Klassennetz* n = netz();
    if (!n) {
        fertig({false, netzfehler_, Klassenrolle::unbekannt});
        return;
    }
    if (angaben.eingerichtet()) {
        if (const std::string mangel = klassenname_mangel(angaben.klasse); !mangel.empty()) {
            fertig({false, mangel, Klassenrolle::unbekannt});
            return;
        }
    }
    nebenher([this, n, angaben, wort, fertig = std::move(fertig)] {
        Verbindungspruefung pruefung = n->pruefen(angaben, wort, ende_);
        if (!ende_) fertig(std::move(pruefung));
    });
}

void Klassenserver::bericht_lesen(const std::string& von, std::function<void(Berichtsergebnis)> fertig) {
    Klassennetz* n = netz();
    if (!n) {
        fertig({false, netzfehler_, {}});
        return;
    }
    const std::string erstellt = iso_zeit(kalender_.jetzt());
    nebenher([this, n, angaben = angaben_, wort = kennwort_, von, erstellt, fertig = std::move(fertig)] {
        Berichtsergebnis ergebnis = n->bericht(angaben, wort, von, erstellt, ende_);
        if (!ende_) fertig(std::move(ergebnis));
    });
}

}  // namespace lexim
