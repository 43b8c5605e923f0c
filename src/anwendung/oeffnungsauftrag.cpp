#include "anwendung/oeffnungsauftrag.hpp"

#include <algorithm>
#include <sstream>

namespace lexim {

namespace {

std::vector<std::string> namen_aus(const std::string& inhalt) {
    std::vector<std::string> namen;
    std::istringstream zeilen(inhalt);
    std::string zeile;
    while (std::getline(zeilen, zeile)) {
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        if (zeile.empty() || std::find(namen.begin(), namen.end(), zeile) != namen.end()) continue;
        namen.push_back(zeile);
    }
    return namen;
}

}  // namespace

void oeffnung_hinterlegen(Dateidienste& dateien, const std::string& datei) {
    // A name holding a line break would become two names; such a file cannot be handed on this way.
    if (datei.empty() || datei.find_first_of("\r\n") != std::string::npos) return;
    std::string inhalt;
    if (dateien.vorhanden(oeffnungsauftrag_datei)) inhalt = dateien.lesen(oeffnungsauftrag_datei);
    if (!inhalt.empty() && inhalt.back() != '\n') inhalt += '\n';
    dateien.ersetzen(oeffnungsauftrag_datei, inhalt + datei + '\n');
}

std::vector<std::string> oeffnungen_abholen(Dateidienste& dateien) {
    if (!dateien.vorhanden(oeffnungsauftrag_datei)) return {};
    try {
        const std::string inhalt = dateien.lesen(oeffnungsauftrag_datei);
        dateien.loeschen(oeffnungsauftrag_datei);
        return namen_aus(inhalt);
    } catch (const Dateifehler&) {
        return {};
    }
}

}  // namespace lexim
