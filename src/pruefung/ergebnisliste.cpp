#include "pruefung/ergebnisliste.hpp"

#include <algorithm>
#include <limits>
#include <memory>
#include <string>

#include "dateien/satzdatei.hpp"

namespace lexim {

namespace {

struct Listenende {
    std::size_t anzahl = 0;           // whole records in the file
    std::vector<std::string> saetze;  // the last of them, byte for byte, in file order
};

// The last `hoechstens` whole records of the list as they stand in the file; a missing file has none. Only
// those are read, so that a huge file costs no more than a short one.
Listenende saetze_lesen(Dateidienste& dateien, std::string_view name, std::size_t hoechstens) {
    std::unique_ptr<Satzdatei> datei;
    try {
        datei = std::make_unique<Satzdatei>(dateien, std::string(name), Ergebnissatz::laenge);
    } catch (const Dateifehler& fehler) {
        if (fehler.nummer() == fehlernummer::datei_nicht_gefunden) return {};
        throw;
    }
    Listenende ende;
    ende.anzahl = datei->anzahl();
    const std::size_t erster = ende.anzahl - std::min(ende.anzahl, hoechstens) + 1;
    ende.saetze.reserve(ende.anzahl - erster + 1);
    for (std::size_t n = erster; n <= ende.anzahl; ++n) ende.saetze.push_back(datei->lesen(n));
    datei->schliessen();
    return ende;
}

std::vector<Ergebnissatz> als_ergebnisse(const std::vector<std::string>& saetze) {
    std::vector<Ergebnissatz> liste;
    liste.reserve(saetze.size());
    for (const std::string& bytes : saetze) liste.push_back(Ergebnissatz::aus_bytes(bytes));
    return liste;
}

}  // namespace

std::vector<Ergebnissatz> ergebnisliste_lesen(Dateidienste& dateien, std::string_view name) {
    return als_ergebnisse(saetze_lesen(dateien, name, std::numeric_limits<std::size_t>::max()).saetze);
}

std::vector<Ergebnissatz> letzte_ergebnisse(Dateidienste& dateien, std::size_t hoechstens, std::string_view name) {
    return als_ergebnisse(saetze_lesen(dateien, name, hoechstens).saetze);
}

void ergebnis_anfuegen(Dateidienste& dateien, Ergebnissatz satz) {
    // The last 19 of the old records and the new one stay; the older ones drop out.
    const Listenende alt = saetze_lesen(dateien, ergebnisdatei, listenlaenge - 1);
    const std::vector<std::string>& alte = alt.saetze;
    constexpr std::size_t groesste_nummer = std::numeric_limits<std::int16_t>::max();
    satz.nummer = static_cast<std::int16_t>(std::min(alt.anzahl, groesste_nummer));

    // A scratch file of an interrupted earlier rewrite should not outlive this save. The list never reads it,
    // so one that cannot be removed does not stand in the way of saving the result.
    try {
        dateien.loeschen_falls_vorhanden(ergebnis_hilfsdatei);
    } catch (const Dateifehler&) {
    }

    // The old records that stay keep their order and number.
    std::string inhalt;
    inhalt.reserve((alte.size() + 1) * Ergebnissatz::laenge);
    for (const std::string& bytes : alte) inhalt += bytes;
    inhalt += satz.bytes();
    dateien.ersetzen(ergebnisdatei, inhalt);
}

}  // namespace lexim
