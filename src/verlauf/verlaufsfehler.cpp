#include "verlauf/verlaufsfehler.hpp"

#include <sqlite3.h>

#include <new>

#include "system/dateifehler.hpp"
#include "text/pfadtext.hpp"

namespace lexim {

std::string verlaufsdateiname(const std::filesystem::path& datei) {
    return "\xE2\x80\x9E" + utf8_aus_pfad(datei) + "\xE2\x80\x9C";
}

std::string verlaufsursache(const Sqlfehler& fehler, const std::filesystem::path& pfad) {
    // What the system reported below SQLite names the cause better than SQLite's own code.
    if (fehler.systemfehler() && (fehler.code() == SQLITE_IOERR || fehler.code() == SQLITE_CANTOPEN ||
                                  fehler.code() == SQLITE_FULL)) {
        switch (fehlernummer_aus(fehler.systemfehler(), pfad)) {
            case fehlernummer::datentraeger_voll: return "kann nicht geschrieben werden: Der Datenträger ist voll.";
            case fehlernummer::dateigroesse:
                return "kann nicht geschrieben werden: Sie hat die Größe erreicht, die das System einer Datei "
                       "erlaubt.";
            case fehlernummer::keine_berechtigung:
                return "kann nicht geschrieben werden: Sie ist schreibgeschützt, oder der Zugriff wurde verweigert.";
            default: break;
        }
    }
    std::error_code egal;
    switch (fehler.code()) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return "wird gerade von einem anderen Programm benutzt.";
        case SQLITE_READONLY: return "ist schreibgeschützt.";
        case SQLITE_FULL: return "kann nicht geschrieben werden: Der Datenträger ist voll.";
        case SQLITE_PERM:
        case SQLITE_AUTH: return "kann nicht bearbeitet werden: Der Zugriff wurde verweigert.";
        case SQLITE_IOERR: return "kann nicht bearbeitet werden: Beim Zugriff ist ein Gerätefehler aufgetreten.";
        case SQLITE_CORRUPT: return "ist beschädigt.";
        case SQLITE_NOTADB: return "ist kein Lernverlauf: Sie ist keine Datenbank.";
        case SQLITE_ERROR:
        case SQLITE_SCHEMA:
        case SQLITE_CONSTRAINT:
        case SQLITE_MISMATCH:
            return "ist kein Lernverlauf dieses Programms: Ihre Tabellen sind andere, als es sie anlegt.";
        case SQLITE_NOMEM: return "kann nicht bearbeitet werden: Der Arbeitsspeicher reicht nicht.";
        case SQLITE_CANTOPEN:
            if (std::filesystem::is_directory(pfad, egal)) return "ist ein Ordner, keine Datei.";
            if (std::filesystem::exists(pfad, egal)) {
                return "kann nicht geöffnet werden (schreibgeschützt oder ohne Zugriffsrecht).";
            }
            return "kann nicht angelegt werden (der Ordner fehlt oder ist schreibgeschützt).";
        default: break;
    }
    return "kann nicht bearbeitet werden (SQLite meldet den Fehler " + std::to_string(fehler.code()) + ").";
}

std::string verlaufsursache(const std::exception& fehler, const std::filesystem::path& pfad) {
    if (dynamic_cast<const std::bad_alloc*>(&fehler)) {
        return "kann nicht bearbeitet werden: Der Arbeitsspeicher reicht nicht.";
    }
    if (const auto* dateifehler = dynamic_cast<const std::filesystem::filesystem_error*>(&fehler)) {
        return "kann nicht bearbeitet werden: " + fehlertext(fehlernummer_aus(dateifehler->code(), pfad));
    }
    return "kann nicht bearbeitet werden.";
}

}  // namespace lexim
