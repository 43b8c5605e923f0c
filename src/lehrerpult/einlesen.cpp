#include "lehrerpult/einlesen.hpp"

#include <algorithm>
#include <set>

#include "katalog/austausch/einlesen.hpp"
#include "katalog/austausch/fremdformat.hpp"
#include "katalog/austausch/uebernahme.hpp"
#include "katalog/rdoleser.hpp"
#include "katalog/satzpruefung.hpp"
#include "kern/fragenschluessel.hpp"
#include "text/text.hpp"

namespace lexim {

namespace {

const char* const diskettentext = "Textdatei der Diskettenausgabe";

bool endet_auf(const std::string& name, std::string_view endung) {
    return name.size() >= endung.size() && grossbuchstaben(name.substr(name.size() - endung.size())) == endung;
}

bool nur_ascii(std::string_view bytes) {
    for (char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    }
    return true;
}

// A diskette text read as the staging of the floppy edition reads it: every record is what a working copy would
// hold. The rules of a question (3 to 6 answers, 1 to 3 right, a text) decide what is taken; other findings of
// `lexim-daten pruefen` are noted.
Einlesevorschau diskettentext_lesen(std::string_view bytes) {
    Einlesevorschau vorschau;
    vorschau.format = diskettentext;
    std::string text(bytes);
    if (!nur_ascii(bytes) && gueltiges_utf8(bytes)) {
        text = utf8_nach_cp1252(bytes);
        vorschau.hinweise.emplace_back(
            "Die Datei ist in UTF-8 geschrieben; sie wird wie eine Datei in Codepage 1252 gelesen.");
    }
    Rdoleser leser(text);
    Aufgabensatz satz;
    while (leser.naechste_frage(satz)) {
        Vorschaufrage frage;
        frage.nummer = vorschau.fragen.size() + 1;
        frage.zeile = leser.zeile();
        frage.text = satz.feld(Aufgabensatz::fragetext);
        const std::string richtig = satz.feld(Aufgabensatz::richtig);
        std::size_t antworten = 0, richtige = 0;
        for (int i = 0; i < 6; ++i) {
            const std::string antwort = satz.antwort(i);
            if (antwort.empty()) continue;
            const bool ist_richtig = richtig.find(static_cast<char>('A' + i)) != std::string::npos;
            frage.antworten.push_back({antwort, ist_richtig, std::nullopt});
            ++antworten;
            richtige += ist_richtig ? 1 : 0;
        }
        for (const Rdohinweis& hinweis : leser.hinweise()) frage.aenderungen.push_back(hinweis.text);
        if (const auto hindernis = zahlen_hindernis(antworten, richtige)) {
            frage.grund = *hindernis;
        } else if (frage.text.empty()) {
            frage.grund = "Fragetext ist leer";
        } else {
            for (const std::string& befund : satz_befunde(satz)) frage.aenderungen.push_back("Befund: " + befund);
            frage.satz = satz;
        }
        vorschau.fragen.push_back(std::move(frage));
    }
    if (const auto& fehler = leser.fehler()) {
        vorschau.hinweise.push_back("Zeile " + std::to_string(fehler->zeile) + ": " + fehler->text +
                                    " Die Fragen ab dieser Zeile fehlen in der Vorschau.");
    }
    return vorschau;
}

// A platform's file through the import of `lexim-daten einlesen` (katalog/austausch/einlesen.hpp), every question
// kept for the preview.
Einlesevorschau fremddatei_vorschau(std::string_view bytes) {
    Einleseangaben angaben;
    angaben.format = format_erkennen(bytes);
    if (!angaben.format) {
        throw Einlesefehler(0, 0,
                            "Das Format ist nicht zu erkennen: Die Datei ist weder Moodle XML noch GIFT noch Aiken "
                            "noch eine Textdatei der Diskettenausgabe (.RDO).");
    }
    Einlesevorschau vorschau;
    const Einlesebericht bericht = fragen_einlesen(bytes, angaben, [&](Einlesefrage& eingelesen) {
        const Fremdfrage& fremd = eingelesen.frage;
        Vorschaufrage frage;
        frage.nummer = fremd.nummer;
        frage.zeile = fremd.zeile;
        frage.titel = fremd.titel;
        frage.kategorie = fremd.kategorie;
        frage.text = fremd.text;
        frage.antworten = fremd.antworten;
        frage.satz = eingelesen.satz;
        frage.aenderungen = eingelesen.aenderungen;
        frage.hinweise = eingelesen.hinweise;
        frage.grund = eingelesen.grund.empty() && !frage.satz ? "nicht übernommen" : eingelesen.grund;
        vorschau.fragen.push_back(std::move(frage));
    });
    if (bericht.fehler) throw *bericht.fehler;
    vorschau.format = formatname(*bericht.format);
    vorschau.hinweise = bericht.hinweise;
    vorschau.kategorien = bericht.kategorien;
    return vorschau;
}

std::string name_kuerzen(std::string_view name) {
    return trimmen(zeichen_links(trimmen(name), eigener_name_hoechstens));
}

}  // namespace

std::string Vorschaufrage::bezeichnung() const {
    return Einlesevermerk{Vermerkart::uebergangen, nummer, zeile, titel, kategorie, ""}.frage_text();
}

std::size_t Einlesevorschau::genommen() const {
    std::size_t n = 0;
    for (const Vorschaufrage& frage : fragen) n += frage.satz ? 1 : 0;
    return n;
}

Einlesevorschau vorschau_lesen(std::string_view bytes, const std::string& name) {
    if (const auto zu_gross = groesse_pruefen(bytes.size())) throw Einlesefehler(0, 0, *zu_gross);
    if (ohne_inhalt(bytes)) throw Einlesefehler(0, 0, "Die Datei ist leer.");
    return endet_auf(name, ".RDO") ? diskettentext_lesen(bytes) : fremddatei_vorschau(bytes);
}

Einlesevorschau vorschau_aus_datei(Dateidienste& dateien, const std::string& datei) {
    if (const auto zu_gross = groesse_pruefen(dateien.groesse(datei))) throw Einlesefehler(0, 0, *zu_gross);
    return vorschau_lesen(dateien.lesen(datei), datei);
}

std::string katalogname_aus_kategorie(const std::string& kategorie) {
    std::vector<std::string> teile;
    std::size_t anfang = 0;
    while (anfang <= kategorie.size()) {
        std::size_t ende = kategorie.find('/', anfang);
        if (ende == std::string::npos) ende = kategorie.size();
        const std::string teil = trimmen(kategorie.substr(anfang, ende - anfang));
        // "$course$", "$system$", "$cat1$": the platform's context; "top": the root of every context.
        const bool kontext = teil.size() >= 2 && teil.front() == '$' && teil.back() == '$';
        if (!teil.empty() && !kontext && !(teil == "top" && teile.empty())) teile.push_back(teil);
        anfang = ende + 1;
    }
    return teile.empty() ? std::string() : name_kuerzen(ohne_steuerzeichen(teile.back()));
}

std::string katalogname_aus_datei(const std::string& datei) {
    const auto trenner = datei.find_last_of("/\\");
    std::string stamm = trenner == std::string::npos ? datei : datei.substr(trenner + 1);
    const auto punkt = stamm.rfind('.');
    if (punkt != std::string::npos && punkt > 0) stamm.erase(punkt);
    return name_kuerzen(ohne_steuerzeichen(stamm));
}

std::size_t Einleseplan::fragenzahl() const {
    std::size_t n = 0;
    for (const Ziel& ziel : ziele) n += ziel.fragen.size();
    return n;
}

std::vector<std::string> Einleseplan::beschreibung() const {
    std::vector<std::string> zeilen;
    for (const Ziel& ziel : ziele) {
        std::string zeile = fragen_text(ziel.fragen.size()) +
                            (ziel.vorhanden ? " an den Katalog " + anf + ziel.name + abf + " angehängt"
                                            : " in den neuen Katalog " + anf + ziel.name + abf);
        if (!ziel.doppelt.empty()) {
            zeile += " (" + fragen_text(ziel.doppelt.size()) + (ziel.doppelt.size() == 1 ? " ist" : " sind") +
                     " schon darin und " + (ziel.doppelt.size() == 1 ? "wird" : "werden") + " nicht doppelt übernommen)";
        }
        zeilen.push_back(zeile + ".");
    }
    return zeilen;
}

Einleseplan einlesen_planen(const Einlesevorschau& vorschau, const Eigenkataloge& kataloge, const Einleseziel& ziel) {
    Einleseplan plan;
    struct Sammlung {
        Einleseplan::Ziel ziel;
        std::set<std::string> schluessel;  // of the questions in it already and of those planned for it
    };
    std::vector<Sammlung> sammlungen;

    // The target of a name: an own catalogue of that name when there is one, else a new one.
    const auto sammlung_fuer = [&](const std::string& name, const std::optional<EigenerKatalog>& vorhanden)
        -> Sammlung* {
        for (Sammlung& s : sammlungen) {
            if (gleicher_name(s.ziel.name, vorhanden ? vorhanden->name : name)) return &s;
        }
        Sammlung neu;
        // Per category a catalogue of that name is added to; a catalogue the user calls new must be new.
        neu.ziel.vorhanden = vorhanden ? vorhanden
                             : ziel.art == Einleseziel::Art::je_kategorie ? kataloge.finden(name)
                                                                          : std::nullopt;
        if (neu.ziel.vorhanden) {
            neu.ziel.name = neu.ziel.vorhanden->name;
            for (const Aufgabensatz& satz : kataloge.fragen(*neu.ziel.vorhanden)) {
                neu.schluessel.insert(fragenschluessel(satz));
            }
        } else {
            if (const auto fehler = kataloge.namensfehler(name)) {
                plan.fehler = fehler;
                return nullptr;
            }
            neu.ziel.name = trimmen(name);
        }
        sammlungen.push_back(std::move(neu));
        return &sammlungen.back();
    };

    std::optional<EigenerKatalog> vorhanden;
    if (ziel.art == Einleseziel::Art::vorhanden) {
        vorhanden = kataloge.mit_dateiname(ziel.dateiname);
        if (!vorhanden) {
            plan.fehler = "Der gewählte Katalog ist nicht mehr da.";
            return plan;
        }
    }
    for (std::size_t i = 0; i < vorschau.fragen.size(); ++i) {
        const Vorschaufrage& frage = vorschau.fragen[i];
        if (!frage.satz) continue;
        std::string name = ziel.name;
        if (ziel.art == Einleseziel::Art::je_kategorie) {
            const std::string aus_kategorie = katalogname_aus_kategorie(frage.kategorie);
            if (!aus_kategorie.empty()) name = aus_kategorie;
        }
        Sammlung* sammlung = sammlung_fuer(name, vorhanden);
        if (!sammlung) return plan;
        if (sammlung->schluessel.insert(fragenschluessel(*frage.satz)).second) {
            sammlung->ziel.fragen.push_back(i);
        } else {
            sammlung->ziel.doppelt.push_back(i);
        }
    }
    for (Sammlung& s : sammlungen) plan.ziele.push_back(std::move(s.ziel));
    return plan;
}

std::vector<EigenerKatalog> einlesen_ausfuehren(const Einlesevorschau& vorschau, const Einleseplan& plan,
                                                Eigenkataloge& kataloge) {
    std::vector<EigenerKatalog> geschrieben;
    for (const Einleseplan::Ziel& ziel : plan.ziele) {
        if (ziel.fragen.empty()) continue;
        std::vector<Aufgabensatz> neue;
        for (std::size_t i : ziel.fragen) neue.push_back(*vorschau.fragen[i].satz);
        if (ziel.vorhanden) {
            std::vector<Aufgabensatz> fragen = kataloge.fragen(*ziel.vorhanden);
            fragen.insert(fragen.end(), neue.begin(), neue.end());
            kataloge.speichern(*ziel.vorhanden, fragen);
            geschrieben.push_back(*ziel.vorhanden);
            continue;
        }
        const EigenerKatalog katalog = kataloge.anlegen(ziel.name);
        try {
            kataloge.speichern(katalog, neue);
        } catch (...) {
            // An empty catalogue the import made would only puzzle the user.
            try {
                kataloge.loeschen(katalog);
            } catch (const Dateifehler&) {
            }
            throw;
        }
        geschrieben.push_back(katalog);
    }
    return geschrieben;
}

}  // namespace lexim
