#include "answering/fragendatei.hpp"

#include "app/programmstart.hpp"
#include "platform/satzdatei.hpp"

namespace lexim {

Aufgabensatz frage_lesen(Dateidienste& dateien, int nummer) {
    Satzdatei zufall(dateien, zufallsdatei, Aufgabensatz::laenge, Oeffnung::lesen);
    return Aufgabensatz::aus_bytes(zufall.lesen(static_cast<std::size_t>(nummer)));
}

void frage_schreiben(Dateidienste& dateien, int nummer, const Aufgabensatz& satz) {
    zufallsdatei_pruefen(dateien);
    Satzdatei zufall(dateien, zufallsdatei, Aufgabensatz::laenge, Oeffnung::bearbeiten);
    // The question is stored back in its own record. A file cut short since the draw no longer has it; writing
    // behind its end would pass the gap off as questions of zero bytes.
    if (nummer < 1 || static_cast<std::size_t>(nummer) > zufall.anzahl()) {
        throw Dateifehler(fehlernummer::hinter_dateiende, zufallsdatei);
    }
    zufall.schreiben(static_cast<std::size_t>(nummer), satz.bytes());
    zufall.schliessen();
}

void zufallsdatei_pruefen(const Dateidienste& dateien) {
    if (!dateien.vorhanden(zufallsdatei)) throw Dateifehler(fehlernummer::datei_nicht_gefunden, zufallsdatei);
}

}  // namespace lexim
