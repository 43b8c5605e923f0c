// The choice of folders on Linux and other POSIX systems: permissions asked of the system for the effective user,
// the per-user data folder after the XDG base directory rules (see ordnerwahl_system.hpp).

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "system/dateifehler.hpp"
#include "system/ordnerwahl_system.hpp"
#include "text/text.hpp"

namespace lexim::ordnerwahl_system {

namespace fs = std::filesystem;

namespace {

std::string heimatordner(const Umgebung& umgebung) {
    if (!umgebung.home.empty()) return umgebung.home;
    if (const passwd* eintrag = ::getpwuid(::geteuid()); eintrag && eintrag->pw_dir) return eintrag->pw_dir;
    return "";
}

}  // namespace

std::string umgebungswert(const char* name) {
    const char* wert = std::getenv(name);
    return wert ? wert : "";
}

bool beschreibbar(const fs::path& ordner) {
    return ::faccessat(AT_FDCWD, ordner.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

// Readable by its owner only, as the base directory rules of XDG ask.
bool vom_installationsprogramm(const fs::path&) { return false; }

int ordner_erstellen(const fs::path& ordner) {
    if (::mkdir(ordner.c_str(), 0700) == 0 || errno == EEXIST) return 0;
    return fehlernummer_aus(std::error_code(errno, std::generic_category()), ordner);
}

void nutzerdatenordner_waehlen(Ordnerwahl& wahl, const Umgebung& umgebung) {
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
        return;
    }
    const std::string heim = heimatordner(umgebung);
    if (heim.empty()) {
        const std::string nl(nl_text);
        wahl.fehler = "Für den Datenordner ist kein Heimatordner bekannt (HOME ist nicht gesetzt)." + nl + nl +
                      "Mit LEXIM_DATEN=ORDNER lässt sich ein Datenordner wählen.";
        return;
    }
    wahl.ordner.daten = fs::path(heim) / ".local" / "share" / "lexim";
    wahl.fehler = datenordner_pruefen(wahl.ordner.daten, "");
}

}  // namespace lexim::ordnerwahl_system
