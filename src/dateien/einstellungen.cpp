#include "dateien/einstellungen.hpp"

#include <sstream>

namespace lexim {

namespace {

constexpr const char* schluessel_kontrast = "hoher_kontrast";

}  // namespace

Einstellungen::Einstellungen(Dateidienste& dateien) : dateien_(dateien) {
    std::string inhalt;
    try {
        if (dateien_.vorhanden(einstellungsdatei)) inhalt = dateien_.lesen(einstellungsdatei);
    } catch (const Dateifehler&) {
        return;  // the defaults
    }
    std::istringstream zeilen(inhalt);
    for (std::string zeile; std::getline(zeilen, zeile);) {
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        const auto gleich = zeile.find('=');
        if (gleich == std::string::npos || gleich == 0) continue;
        werte_[zeile.substr(0, gleich)] = zeile.substr(gleich + 1);
    }
}

bool Einstellungen::hoher_kontrast() const {
    const auto it = werte_.find(schluessel_kontrast);
    return it != werte_.end() && it->second == "ja";
}

void Einstellungen::hoher_kontrast_setzen(bool an) {
    werte_[schluessel_kontrast] = an ? "ja" : "nein";
    schreiben();
}

void Einstellungen::schreiben() {
    std::string inhalt;
    for (const auto& [name, wert] : werte_) inhalt += name + "=" + wert + "\n";
    dateien_.ersetzen(einstellungsdatei, inhalt);
}

}  // namespace lexim
