#include "klasse/klassennetz.hpp"

#include "system/bibliothek.hpp"

namespace lexim {

Netzladung klassennetz_laden(const std::vector<std::filesystem::path>& orte) {
    Netzladung ladung;
    // The library stays loaded after `bibliothek` is gone: the network part's code must stay while its objects and
    // its thread live.
    const Bibliothek bibliothek(orte);
    if (!bibliothek.geladen()) {
        ladung.fehler = bibliothek.fehler();
        return ladung;
    }
    const auto anlegen = reinterpret_cast<Klassennetzanlage>(bibliothek.funktion(klassennetz_anlegen_name));
    if (!anlegen) {
        ladung.fehler = std::string("Die Datei ") + klassennetzbibliothek + " ist nicht die Verbindung zur Klasse.";
        return ladung;
    }
    ladung.netz.reset(anlegen());
    return ladung;
}

}  // namespace lexim
