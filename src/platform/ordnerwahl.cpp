#include "platform/ordnerwahl.hpp"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "platform/text.hpp"

namespace lexim {

namespace fs = std::filesystem;

namespace {

const std::string nl(nl_text);

std::string umgebungswert(const char* name) {
    const char* wert = std::getenv(name);
    return wert ? wert : "";
}

// The effective user may create and delete files in the folder.
bool beschreibbar(const fs::path& ordner) {
    return ::faccessat(AT_FDCWD, ordner.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

std::string meldung(const std::string& was, const fs::path& ordner, const std::string& warum = "") {
    return was + nl + ordner.string() + nl + nl + (warum.empty() ? "" : warum + nl + nl) +
           "Mit LEXIM_DATEN=ORDNER lässt sich ein anderer Datenordner wählen.";
}

// Creates the missing folders of a path, each readable by its owner only, as the base directory rules of XDG
// ask. Gives the error number of the first failure, 0 when the folder is there.
int ordner_anlegen(const fs::path& ordner) {
    std::error_code fehler;
    if (fs::is_directory(ordner, fehler)) return 0;
    if (ordner.has_parent_path() && ordner.parent_path() != ordner) {
        if (const int nummer = ordner_anlegen(ordner.parent_path())) return nummer;
    }
    if (::mkdir(ordner.c_str(), 0700) == 0 || errno == EEXIST) return 0;
    return fehlernummer_aus(std::error_code(errno, std::generic_category()), ordner);
}

// The data folder is there (created when missing) and may be written; else the message.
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

std::string heimatordner(const Umgebung& umgebung) {
    if (!umgebung.home.empty()) return umgebung.home;
    if (const passwd* eintrag = ::getpwuid(::geteuid()); eintrag && eintrag->pw_dir) return eintrag->pw_dir;
    return "";
}

}  // namespace

Umgebung Umgebung::aus_prozess() {
    return {umgebungswert("LEXIM_DATEN"), umgebungswert("XDG_DATA_HOME"), umgebungswert("HOME")};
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
    const bool eigener_ordner = wahl.ordner.programm == programmdatei_ordner;

    if (!umgebung.lexim_daten.empty()) {
        std::error_code fehler;
        fs::path ordner = fs::absolute(umgebung.lexim_daten, fehler);
        if (fehler) ordner = umgebung.lexim_daten;
        wahl.ordner.daten = ordner.lexically_normal();
        wahl.fehler = datenordner_pruefen(wahl.ordner.daten, " aus LEXIM_DATEN");
        return wahl;
    }
    if (eigener_ordner && beschreibbar(wahl.ordner.programm)) {
        wahl.ordner.daten = wahl.ordner.programm;
        return wahl;
    }

    // XDG: a relative XDG_DATA_HOME is invalid and passed over; a set one must exist, it is the user's choice.
    const fs::path xdg(umgebung.xdg_data_home);
    if (xdg.is_absolute()) {
        wahl.ordner.daten = xdg / "lexim";
        std::error_code fehler;
        if (!fs::exists(xdg, fehler)) {
            wahl.fehler = meldung("Der Ordner aus XDG_DATA_HOME ist nicht vorhanden:", xdg);
        } else if (!fs::is_directory(xdg, fehler)) {
            wahl.fehler = meldung("XDG_DATA_HOME nennt keinen Ordner, sondern eine Datei:", xdg);
        } else {
            wahl.fehler = datenordner_pruefen(wahl.ordner.daten, "");
        }
        return wahl;
    }
    const std::string heim = heimatordner(umgebung);
    if (heim.empty()) {
        wahl.fehler = "Für den Datenordner ist kein Heimatordner bekannt (HOME ist nicht gesetzt)." + nl + nl +
                      "Mit LEXIM_DATEN=ORDNER lässt sich ein Datenordner wählen.";
        return wahl;
    }
    wahl.ordner.daten = fs::path(heim) / ".local" / "share" / "lexim";
    wahl.fehler = datenordner_pruefen(wahl.ordner.daten, "");
    return wahl;
}

}  // namespace lexim
