#include "system/dateifehler.hpp"

#include <cerrno>

#include "system/dateisystem.hpp"

namespace lexim {

namespace fs = std::filesystem;

Dateifehler::Dateifehler(int nummer, std::string name)
    : std::runtime_error(fehlertext(nummer) + " (" + name + ")"), nummer_(nummer), name_(std::move(name)) {}

std::string fehlertext(int nummer) {
    switch (nummer) {
        case fehlernummer::datei_nicht_gefunden: return "Die Datei wurde nicht gefunden.";
        case fehlernummer::ein_ausgabe: return "Beim Lesen oder Schreiben ist ein Gerätefehler aufgetreten.";
        case fehlernummer::dateigroesse: return "Die Datei würde größer, als das System einer Datei erlaubt.";
        case fehlernummer::datentraeger_voll: return "Der Datenträger ist voll.";
        case fehlernummer::hinter_dateiende: return "Die Datei ist kürzer als erwartet.";
        case fehlernummer::keine_berechtigung: return "Der Zugriff wurde verweigert (schreibgeschützt?).";
        case fehlernummer::laufwerk_nicht_bereit: return "Das Laufwerk ist nicht bereit.";
        case fehlernummer::zugriffsfehler: return "Auf die Datei kann nicht zugegriffen werden.";
        case fehlernummer::pfad_nicht_gefunden: return "Der Pfad wurde nicht gefunden.";
        default: return "Unbekannter Dateifehler.";
    }
}

int dateisystem::fehlernummer_aus_errno(int code, const fs::path& pfad) {
    switch (code) {
        case ENOENT: {
            std::error_code egal;
            const bool ordner_da = pfad.has_parent_path() ? fs::is_directory(pfad.parent_path(), egal) : true;
            return ordner_da ? fehlernummer::datei_nicht_gefunden : fehlernummer::pfad_nicht_gefunden;
        }
        case ENOTDIR: return fehlernummer::pfad_nicht_gefunden;
        case EACCES:
        case EPERM:
        case EROFS: return fehlernummer::keine_berechtigung;
        case ENOSPC:
#ifdef EDQUOT
        case EDQUOT:
#endif
            return fehlernummer::datentraeger_voll;
        case EFBIG: return fehlernummer::dateigroesse;
        case EISDIR:
        case EBUSY: return fehlernummer::zugriffsfehler;
        case ENXIO:
        case ENODEV:
#ifdef ENOMEDIUM
        case ENOMEDIUM:
#endif
            return fehlernummer::laufwerk_nicht_bereit;
        default: return fehlernummer::ein_ausgabe;
    }
}

}  // namespace lexim
