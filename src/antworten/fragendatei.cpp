#include "antworten/fragendatei.hpp"

#include <algorithm>

#include "kern/arbeitsdateien.hpp"
#include "dateien/satzdatei.hpp"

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

std::size_t fragen_im_satz(Satzdatei& zufall, int anzfragen) {
    const std::size_t saetze = zufall.anzahl();
    if (anzfragen <= 0) return saetze;
    if (static_cast<std::size_t>(anzfragen) > saetze) throw Dateifehler(fehlernummer::hinter_dateiende, zufall.name());
    return static_cast<std::size_t>(anzfragen);
}

void stati_ersetzen(Dateidienste& dateien, std::initializer_list<std::string_view> alte, std::string_view neu,
                    int anzfragen) {
    zufallsdatei_pruefen(dateien);
    Satzdatei zufall(dateien, zufallsdatei, Aufgabensatz::laenge, Oeffnung::bearbeiten);
    const std::size_t anzahl = fragen_im_satz(zufall, anzfragen);
    for (std::size_t n = 1; n <= anzahl; ++n) {
        Aufgabensatz satz = Aufgabensatz::aus_bytes(zufall.lesen(n));
        const std::string status = satz.feld(Aufgabensatz::status);
        if (std::find(alte.begin(), alte.end(), status) == alte.end()) continue;
        satz.setzen(Aufgabensatz::status, neu);
        zufall.schreiben(n, satz.bytes());
    }
    zufall.schliessen();
}

}  // namespace lexim
