#include "dateien/einstellungen.hpp"

#include <sstream>

namespace lexim {

namespace {

constexpr const char* schluessel_kontrast = "hoher_kontrast";

std::map<std::string, std::string> zeilen_lesen(const std::string& inhalt) {
    std::map<std::string, std::string> werte;
    std::istringstream zeilen(inhalt);
    for (std::string zeile; std::getline(zeilen, zeile);) {
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        const auto gleich = zeile.find('=');
        if (gleich == std::string::npos || gleich == 0) continue;
        werte[zeile.substr(0, gleich)] = zeile.substr(gleich + 1);
    }
    return werte;
}

}  // namespace

Einstellungen::Einstellungen(Dateidienste& dateien) : dateien_(dateien) {
    const std::filesystem::path eigene = dateien_.datenordner() / einstellungsdatei;
    const std::filesystem::path vorgabe = dateien_.programmordner() / einstellungsdatei;
    try {
        // Reading resolves the data folder's file first: it is the program folder's only when the user has none.
        bool eigene_gelesen = false;
        if (dateien_.vorhanden(einstellungsdatei)) {
            eigene_gelesen = dateien_.aufloesen(einstellungsdatei) == eigene;
            (eigene_gelesen ? werte_ : vorgaben_) = zeilen_lesen(dateien_.lesen(einstellungsdatei));
        }
        if (eigene_gelesen && vorgabe != eigene) {
            std::ifstream datei(vorgabe, std::ios::binary);
            if (datei) {
                std::ostringstream inhalt;
                inhalt << datei.rdbuf();
                vorgaben_ = zeilen_lesen(inhalt.str());
            }
        }
    } catch (const Dateifehler&) {
        // the defaults
    }
}

std::string Einstellungen::wert(const std::string& name) const {
    if (const auto it = werte_.find(name); it != werte_.end()) return it->second;
    if (const auto it = vorgaben_.find(name); it != vorgaben_.end()) return it->second;
    return {};
}

bool Einstellungen::hoher_kontrast() const { return wert(schluessel_kontrast) == "ja"; }

void Einstellungen::hoher_kontrast_setzen(bool an) { setzen({{schluessel_kontrast, an ? "ja" : "nein"}}); }

void Einstellungen::setzen(const std::vector<std::pair<std::string, std::string>>& werte) {
    for (const auto& [name, wert] : werte) {
        if (wert.empty()) {
            werte_.erase(name);
            continue;
        }
        // One line per setting: a line break inside a value would begin a line of its own.
        std::string zeile = wert;
        for (char& c : zeile) {
            if (c == '\r' || c == '\n') c = ' ';
        }
        werte_[name] = zeile;
    }
    schreiben();
}

void Einstellungen::schreiben() {
    std::string inhalt;
    for (const auto& [name, wert] : werte_) inhalt += name + "=" + wert + "\n";
    dateien_.ersetzen(einstellungsdatei, inhalt);
}

}  // namespace lexim
