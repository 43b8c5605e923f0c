#include "katalog/fragensuche.hpp"

#include <unordered_map>

#include "kern/aufgabensatz.hpp"
#include "kern/fragenschluessel.hpp"
#include "dateien/satzdatei.hpp"

namespace lexim {

std::vector<int> fragen_finden(Dateidienste& dateien, const std::string& datei,
                               const std::vector<std::string>& schluessel, std::size_t hoechstens) {
    std::unordered_map<std::string, int> satz_von;
    Satzdatei katalog(dateien, datei, Aufgabensatz::laenge, Oeffnung::lesen);
    const std::size_t anzahl = katalog.anzahl();
    for (std::size_t n = 1; n <= anzahl; ++n) {
        satz_von.emplace(fragenschluessel(Aufgabensatz::aus_bytes(katalog.lesen(n))), static_cast<int>(n));
    }
    katalog.schliessen();

    std::vector<int> nummern;
    for (const std::string& s : schluessel) {
        if (nummern.size() >= hoechstens) break;
        const auto gefunden = satz_von.find(s);
        if (gefunden == satz_von.end()) continue;
        nummern.push_back(gefunden->second);
        satz_von.erase(gefunden);  // a key given twice asks its question once
    }
    return nummern;
}

}  // namespace lexim
