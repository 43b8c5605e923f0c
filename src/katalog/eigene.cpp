#include "katalog/eigene.hpp"

#include <algorithm>
#include <map>
#include <sstream>
#include <stdexcept>

#include "dateien/satzdatei.hpp"
#include "text/text.hpp"

namespace lexim {

namespace {

constexpr std::string_view endung = ".DAT";
constexpr const char* schluessel_zaehler = "zaehler";

// A catalogue file of the folder: "*.DAT" in any case, with a stem.
bool katalogdatei(const std::string& name) {
    return name.size() > endung.size() && grossbuchstaben(name.substr(name.size() - endung.size())) == endung;
}

std::string vergleichsname(std::string_view name) { return grossbuchstaben(trimmen(name)); }

// The order of a list of names as in a dictionary (DIN 5007): "Ä" beside "A", "ß" as "SS".
std::string sortierschluessel(std::string_view name) {
    std::string schluessel;
    const std::string gross = vergleichsname(name);
    for (std::size_t i = 0; i < gross.size(); ++i) {
        const std::string_view rest = std::string_view(gross).substr(i);
        if (rest.substr(0, 2) == "\xC3\x84") {
            schluessel += 'A';
        } else if (rest.substr(0, 2) == "\xC3\x96") {
            schluessel += 'O';
        } else if (rest.substr(0, 2) == "\xC3\x9C") {
            schluessel += 'U';
        } else if (rest.substr(0, 2) == "\xC3\x9F") {
            schluessel += "SS";
        } else {
            schluessel += gross[i];
            continue;
        }
        ++i;
    }
    return schluessel;
}

std::string hinweis_text(Hinweisquelle hinweis) {
    switch (hinweis) {
        case Hinweisquelle::elk: return "ELK";
        case Hinweisquelle::ugv: return "UGV";
        case Hinweisquelle::unveraendert: return "";
    }
    return "";
}

Hinweisquelle hinweis_aus(const std::string& text) {
    if (text == "ELK") return Hinweisquelle::elk;
    if (text == "UGV") return Hinweisquelle::ugv;
    return Hinweisquelle::unveraendert;
}

// The number of a stem the store made ("K017" -> 17); 0 for any other stem.
unsigned stammnummer(const std::string& stamm) {
    if (stamm.size() < 2 || stamm[0] != 'K') return 0;
    if (stamm.find_first_not_of("0123456789", 1) != std::string::npos || stamm.size() > 8) return 0;
    return static_cast<unsigned>(std::stoul(stamm.substr(1)));
}

std::string stamm_aus(unsigned nummer) {
    std::string ziffern = std::to_string(nummer);
    if (ziffern.size() < 3) ziffern.insert(0, 3 - ziffern.size(), '0');
    return "K" + ziffern;
}

}  // namespace

struct Eigenkataloge::Kartei {
    unsigned zaehler = 0;  // the highest stem number handed out
    std::map<std::string, std::string> werte;  // "K001.name" -> "Abgabenordnung"; unknown lines are kept
};

Eigenkataloge::Kartei Eigenkataloge::kartei_lesen() const {
    Kartei kartei;
    if (!dateien_.vorhanden(eigene_kartei)) return kartei;
    std::istringstream zeilen(dateien_.lesen(eigene_kartei));
    for (std::string zeile; std::getline(zeilen, zeile);) {
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        const auto gleich = zeile.find('=');
        if (gleich == std::string::npos || gleich == 0) continue;
        const std::string schluessel = zeile.substr(0, gleich);
        const std::string wert = utf8_bereinigt(zeile.substr(gleich + 1));
        if (schluessel == schluessel_zaehler) {
            kartei.zaehler = static_cast<unsigned>(std::min(zahlenwert(wert), 1e8));
        } else {
            kartei.werte[schluessel] = wert;
        }
    }
    return kartei;
}

void Eigenkataloge::kartei_schreiben(const Kartei& kartei) {
    std::string inhalt = std::string(schluessel_zaehler) + "=" + std::to_string(kartei.zaehler) + "\n";
    for (const auto& [schluessel, wert] : kartei.werte) inhalt += schluessel + "=" + wert + "\n";
    dateien_.ordner_anlegen(eigener_ordner);
    dateien_.ersetzen(eigene_kartei, inhalt);
}

std::vector<EigenerKatalog> Eigenkataloge::liste() const {
    const Kartei kartei = kartei_lesen();
    std::vector<EigenerKatalog> kataloge;
    for (const std::string& datei : dateien_.ordnerinhalt(eigener_ordner)) {
        if (!katalogdatei(datei)) continue;
        EigenerKatalog katalog;
        katalog.dateiname = datei;
        const std::string stamm = katalog.stamm();
        const auto name = kartei.werte.find(stamm + ".name");
        katalog.name = name != kartei.werte.end() && !trimmen(name->second).empty() ? name->second
                                                                                     : utf8_bereinigt(stamm);
        const auto hinweis = kartei.werte.find(stamm + ".hinweise");
        if (hinweis != kartei.werte.end()) katalog.hinweis = hinweis_aus(hinweis->second);
        kataloge.push_back(std::move(katalog));
    }
    std::stable_sort(kataloge.begin(), kataloge.end(), [](const EigenerKatalog& a, const EigenerKatalog& b) {
        return std::make_pair(sortierschluessel(a.name), a.dateiname) <
               std::make_pair(sortierschluessel(b.name), b.dateiname);
    });
    return kataloge;
}

std::optional<EigenerKatalog> Eigenkataloge::finden(std::string_view name) const {
    for (EigenerKatalog& katalog : liste()) {
        if (gleicher_name(katalog.name, name)) return std::move(katalog);
    }
    return std::nullopt;
}

std::optional<EigenerKatalog> Eigenkataloge::mit_dateiname(std::string_view dateiname) const {
    for (EigenerKatalog& katalog : liste()) {
        if (katalog.dateiname == dateiname) return std::move(katalog);
    }
    return std::nullopt;
}

std::optional<std::string> Eigenkataloge::namensfehler(std::string_view name, const EigenerKatalog* ausser) const {
    const std::string getrimmt = trimmen(name);
    if (getrimmt.empty()) return "Bitte geben Sie einen Namen ein.";
    if (!gueltiges_utf8(getrimmt) || ohne_steuerzeichen(getrimmt) != getrimmt) {
        return "Der Name darf keine Steuerzeichen enthalten.";
    }
    if (zeichenzahl(getrimmt) > eigener_name_hoechstens) {
        return "Der Name ist länger als " + std::to_string(eigener_name_hoechstens) + " Zeichen.";
    }
    const auto vorhanden = finden(getrimmt);
    if (vorhanden && (!ausser || vorhanden->dateiname != ausser->dateiname)) {
        return "Es gibt schon einen eigenen Katalog " + anf + vorhanden->name + abf + ".";
    }
    return std::nullopt;
}

EigenerKatalog Eigenkataloge::anlegen(const std::string& name) {
    if (const auto fehler = namensfehler(name)) throw std::invalid_argument(*fehler);
    Kartei kartei = kartei_lesen();
    // A stem is never handed out twice, not even after its catalogue was deleted: the learning history of the
    // old catalogue must not become the new one's.
    const std::vector<EigenerKatalog> vorhanden = liste();
    unsigned nummer = kartei.zaehler;
    for (const EigenerKatalog& k : vorhanden) nummer = std::max(nummer, stammnummer(k.stamm()));
    EigenerKatalog katalog;
    katalog.name = trimmen(name);
    for (;;) {
        katalog.dateiname = stamm_aus(++nummer) + std::string(endung);
        if (!dateien_.vorhanden(katalog.datei()) && !dateien_.vorhanden(katalog.inhaltsdatei())) break;
    }
    dateien_.ordner_anlegen(eigener_ordner);
    dateien_.ersetzen(katalog.datei(), "");
    kartei.zaehler = nummer;
    kartei.werte[katalog.stamm() + ".name"] = katalog.name;
    try {
        kartei_schreiben(kartei);
    } catch (...) {
        try {
            dateien_.loeschen_falls_vorhanden(katalog.datei());
        } catch (const Dateifehler&) {
        }
        throw;
    }
    return katalog;
}

void Eigenkataloge::umbenennen(EigenerKatalog& katalog, const std::string& neu) {
    if (const auto fehler = namensfehler(neu, &katalog)) throw std::invalid_argument(*fehler);
    Kartei kartei = kartei_lesen();
    kartei.werte[katalog.stamm() + ".name"] = trimmen(neu);
    kartei_schreiben(kartei);
    katalog.name = trimmen(neu);
}

void Eigenkataloge::hinweis_setzen(EigenerKatalog& katalog, Hinweisquelle hinweis) {
    Kartei kartei = kartei_lesen();
    const std::string schluessel = katalog.stamm() + ".hinweise";
    if (hinweis == Hinweisquelle::unveraendert) {
        kartei.werte.erase(schluessel);
    } else {
        kartei.werte[schluessel] = hinweis_text(hinweis);
    }
    kartei_schreiben(kartei);
    katalog.hinweis = hinweis;
}

void Eigenkataloge::loeschen(const EigenerKatalog& katalog) {
    // The questions first: when they cannot go, nothing else has changed.
    dateien_.loeschen(katalog.datei());
    try {
        dateien_.loeschen_falls_vorhanden(katalog.inhaltsdatei());
    } catch (const Dateifehler&) {
        // Without its catalogue file the text belongs to no catalogue; the stem is never handed out again.
    }
    Kartei kartei = kartei_lesen();
    const std::string stamm = katalog.stamm();
    bool geaendert = false;
    for (auto it = kartei.werte.begin(); it != kartei.werte.end();) {
        if (it->first.rfind(stamm + ".", 0) == 0) {
            it = kartei.werte.erase(it);
            geaendert = true;
        } else {
            ++it;
        }
    }
    if (geaendert) kartei_schreiben(kartei);
}

std::vector<Aufgabensatz> Eigenkataloge::fragen(const EigenerKatalog& katalog) const {
    Satzdatei datei(dateien_, katalog.datei(), Aufgabensatz::laenge, Oeffnung::lesen);
    std::vector<Aufgabensatz> fragen;
    const std::size_t anzahl = datei.anzahl();
    if (anzahl == 0) return fragen;
    const std::string bytes = datei.lesen_mehrere(1, anzahl);
    for (std::size_t anfang = 0; anfang + Aufgabensatz::laenge <= bytes.size(); anfang += Aufgabensatz::laenge) {
        fragen.push_back(Aufgabensatz::aus_bytes(std::string_view(bytes).substr(anfang, Aufgabensatz::laenge)));
    }
    return fragen;
}

std::size_t Eigenkataloge::fragenzahl(const EigenerKatalog& katalog) const {
    try {
        return satzanzahl(dateien_, katalog.datei(), Aufgabensatz::laenge);
    } catch (const Dateifehler&) {
        return 0;
    }
}

void Eigenkataloge::speichern(const EigenerKatalog& katalog, const std::vector<Aufgabensatz>& fragen) {
    std::string bytes;
    bytes.reserve(fragen.size() * Aufgabensatz::laenge);
    for (const Aufgabensatz& frage : fragen) bytes += frage.bytes();
    dateien_.ordner_anlegen(eigener_ordner);
    dateien_.ersetzen(katalog.datei(), bytes);
}

std::string Eigenkataloge::inhalt(const EigenerKatalog& katalog) const {
    if (!dateien_.vorhanden(katalog.inhaltsdatei())) return {};
    std::string text;
    for (char c : cp1252_nach_utf8(dateien_.lesen(katalog.inhaltsdatei()))) {
        if (c != '\r') text += c;
    }
    return text;
}

void Eigenkataloge::inhalt_setzen(const EigenerKatalog& katalog, const std::string& text) {
    if (ohne_leerraum(text).empty()) {
        dateien_.loeschen_falls_vorhanden(katalog.inhaltsdatei());
        return;
    }
    std::string zeilen;
    for (char c : text) {
        if (c == '\r') continue;
        if (c == '\n') zeilen += '\r';
        zeilen += c;
    }
    dateien_.ordner_anlegen(eigener_ordner);
    dateien_.ersetzen(katalog.inhaltsdatei(), utf8_nach_cp1252(zeilen));
}

bool gleicher_name(std::string_view a, std::string_view b) { return vergleichsname(a) == vergleichsname(b); }

std::string fragen_text(std::size_t anzahl) {
    return std::to_string(anzahl) + (anzahl == 1 ? " Frage" : " Fragen");
}

Eigenthema::Eigenthema(const EigenerKatalog& katalog, bool mit_inhalt)
    : schluessel_("eigen" + katalog.stamm()),
      name_(katalog.name),
      datei_(katalog.arbeitsdatei()),
      inhalt_(mit_inhalt ? katalog.inhaltsdatei() : ""),
      quelle_(katalog.datei()),
      thema_{} {
    thema_.schluessel = schluessel_.c_str();
    thema_.untermenue = Untermenue::keins;
    thema_.beschriftung = name_.c_str();
    thema_.datei = datei_.c_str();
    thema_.inhaltsdatei = inhalt_.c_str();
    thema_.hinweis = katalog.hinweis;
    thema_.mithinweis = katalog.hinweis == Hinweisquelle::unveraendert ? 0 : 1;
    thema_.thema = name_.c_str();
    thema_.titel_lernen = name_.c_str();
    thema_.titel_ueben = name_.c_str();
    thema_.titel_pruefen = name_.c_str();
    thema_.quelle = quelle_.c_str();
}

}  // namespace lexim
