#include "system/ordnerwahl.hpp"

#include <system_error>

#include "system/dateifehler.hpp"
#include "system/ordnerwahl_system.hpp"
#include "text/pfadtext.hpp"
#include "text/text.hpp"

namespace lexim {

namespace fs = std::filesystem;

namespace {

// Creates the missing folders of a path. Gives the error number of the first failure, 0 when the folder is there.
int ordner_anlegen(const fs::path& ordner) {
    std::error_code fehler;
    if (fs::is_directory(ordner, fehler)) return 0;
    if (ordner.has_parent_path() && ordner.parent_path() != ordner) {
        if (const int nummer = ordner_anlegen(ordner.parent_path())) return nummer;
    }
    return ordnerwahl_system::ordner_erstellen(ordner);
}

}  // namespace

namespace ordnerwahl_system {

std::string meldung(const std::string& was, const fs::path& ordner, const std::string& warum) {
    const std::string nl(nl_text);
    return was + nl + utf8_aus_pfad(ordner) + nl + nl + (warum.empty() ? "" : warum + nl + nl) +
           "Mit LEXIM_DATEN=ORDNER lässt sich ein anderer Datenordner wählen.";
}

std::string datenordner_pruefen(const fs::path& ordner, const std::string& herkunft) {
    std::error_code fehler;
    if (fs::symlink_status(ordner, fehler).type() != fs::file_type::not_found && !fs::is_directory(ordner, fehler)) {
        const bool datei = fs::is_regular_file(ordner, fehler);
        return meldung("Der Datenordner" + herkunft + (datei ? " ist eine Datei, kein Ordner:" : " ist kein Ordner:"),
                       ordner);
    }
    if (const int nummer = ordner_anlegen(ordner)) {
        return meldung("Der Datenordner" + herkunft + " kann nicht angelegt werden:", ordner, fehlertext(nummer));
    }
    if (!beschreibbar(ordner)) {
        return meldung("In den Datenordner" + herkunft + " kann nicht geschrieben werden:", ordner,
                       fehlertext(fehlernummer::keine_berechtigung));
    }
    return "";
}

}  // namespace ordnerwahl_system

Umgebung Umgebung::aus_prozess() {
    using ordnerwahl_system::umgebungswert;
    return {umgebungswert("LEXIM_DATEN"), umgebungswert("XDG_DATA_HOME"), umgebungswert("HOME"),
            umgebungswert("APPDATA")};
}

fs::path programmordner_bestimmen(const fs::path& programmdatei_ordner) {
    if (programmdatei_ordner.filename() == "bin") {
        const fs::path installiert = programmdatei_ordner.parent_path() / "share" / "lexim";
        std::error_code fehler;
        if (fs::is_directory(installiert, fehler)) return installiert;
    }
    return programmdatei_ordner;
}

Ordnerwahl ordner_waehlen(const fs::path& programmdatei_ordner, const Umgebung& umgebung) {
    Ordnerwahl wahl;
    wahl.ordner.programm = programmordner_bestimmen(programmdatei_ordner);
    const bool eigener_ordner = wahl.ordner.programm == programmdatei_ordner &&
                                !ordnerwahl_system::vom_installationsprogramm(wahl.ordner.programm);

    if (!umgebung.lexim_daten.empty()) {
        const fs::path gewaehlt = pfad_aus_utf8(umgebung.lexim_daten);
        std::error_code fehler;
        fs::path ordner = fs::absolute(gewaehlt, fehler);
        if (fehler) ordner = gewaehlt;
        wahl.ordner.daten = ordner.lexically_normal();
        wahl.fehler = ordnerwahl_system::datenordner_pruefen(wahl.ordner.daten, " aus LEXIM_DATEN");
        return wahl;
    }
    if (eigener_ordner && ordnerwahl_system::beschreibbar(wahl.ordner.programm)) {
        wahl.ordner.daten = wahl.ordner.programm;
        return wahl;
    }
    ordnerwahl_system::nutzerdatenordner_waehlen(wahl, umgebung);
    return wahl;
}

}  // namespace lexim
