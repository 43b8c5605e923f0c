#include "pruefung/ergebnisliste.hpp"

#include <algorithm>
#include <limits>
#include <memory>
#include <string>

#include "platform/satzdatei.hpp"

namespace lexim {

namespace {

// The whole records of the list as they stand in the file, byte for byte; a missing file has none.
std::vector<std::string> saetze_lesen(Dateidienste& dateien, std::string_view name) {
    std::unique_ptr<Satzdatei> datei;
    try {
        datei = std::make_unique<Satzdatei>(dateien, std::string(name), Ergebnissatz::laenge);
    } catch (const Dateifehler& fehler) {
        if (fehler.nummer() == fehlernummer::datei_nicht_gefunden) return {};
        throw;
    }
    std::vector<std::string> saetze;
    const std::size_t anzahl = datei->anzahl();
    saetze.reserve(anzahl);
    for (std::size_t n = 1; n <= anzahl; ++n) saetze.push_back(datei->lesen(n));
    datei->schliessen();
    return saetze;
}

}  // namespace

std::vector<Ergebnissatz> ergebnisliste_lesen(Dateidienste& dateien, std::string_view name) {
    std::vector<Ergebnissatz> liste;
    for (const std::string& bytes : saetze_lesen(dateien, name)) liste.push_back(Ergebnissatz::aus_bytes(bytes));
    return liste;
}

void ergebnis_anfuegen(Dateidienste& dateien, Ergebnissatz satz) {
    const std::vector<std::string> alte = saetze_lesen(dateien, ergebnisdatei);
    constexpr std::size_t groesste_nummer = std::numeric_limits<std::int16_t>::max();
    satz.nummer = static_cast<std::int16_t>(std::min(alte.size(), groesste_nummer));

    // A scratch file of an interrupted earlier rewrite should not outlive this save. The list never reads it,
    // so one that cannot be removed does not stand in the way of saving the result.
    try {
        dateien.loeschen_falls_vorhanden(ergebnis_hilfsdatei);
    } catch (const Dateifehler&) {
    }

    // The last 20 of the old records and the new one; the oldest ones drop out, the rest keep order and number.
    const std::size_t bleiben = std::min(alte.size(), listenlaenge - 1);
    std::string inhalt;
    inhalt.reserve((bleiben + 1) * Ergebnissatz::laenge);
    for (std::size_t i = alte.size() - bleiben; i < alte.size(); ++i) inhalt += alte[i];
    inhalt += satz.bytes();
    dateien.ersetzen(ergebnisdatei, inhalt);
}

}  // namespace lexim
