#include "platform/dateien.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <system_error>

#include "platform/text.hpp"

namespace lexim {

namespace fs = std::filesystem;

Dateifehler::Dateifehler(int nummer, std::string name)
    : std::runtime_error(fehlertext(nummer) + " (" + name + ")"), nummer_(nummer), name_(std::move(name)) {}

std::string fehlertext(int nummer) {
    switch (nummer) {
        case fehlernummer::datei_nicht_gefunden: return "Die Datei wurde nicht gefunden.";
        case fehlernummer::ein_ausgabe: return "Beim Lesen oder Schreiben ist ein Gerätefehler aufgetreten.";
        case fehlernummer::datentraeger_voll: return "Der Datenträger ist voll.";
        case fehlernummer::hinter_dateiende: return "Die Datei ist kürzer als erwartet.";
        case fehlernummer::keine_berechtigung: return "Der Zugriff wurde verweigert (schreibgeschützt?).";
        case fehlernummer::laufwerk_nicht_bereit: return "Das Laufwerk ist nicht bereit.";
        case fehlernummer::zugriffsfehler: return "Auf die Datei kann nicht zugegriffen werden.";
        case fehlernummer::pfad_nicht_gefunden: return "Der Pfad wurde nicht gefunden.";
        default: return "Unbekannter Dateifehler.";
    }
}

int fehlernummer_aus(const std::error_code& fehler, const fs::path& pfad) {
    switch (fehler.value()) {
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
        case EDQUOT: return fehlernummer::datentraeger_voll;
        case EISDIR:
        case EBUSY: return fehlernummer::zugriffsfehler;
        case ENXIO:
        case ENODEV:
        case ENOMEDIUM: return fehlernummer::laufwerk_nicht_bereit;
        default: return fehlernummer::ein_ausgabe;
    }
}

namespace {

// One path part inside a folder, found without regard to case; the exact spelling wins.
std::optional<fs::path> teil_finden(const fs::path& ordner, const std::string& teil) {
    std::error_code fehler;
    if (fs::exists(ordner / teil, fehler)) return ordner / teil;
    const std::string gesucht = grossbuchstaben(teil);
    for (fs::directory_iterator it(ordner, fehler), ende; !fehler && it != ende; it.increment(fehler)) {
        if (grossbuchstaben(it->path().filename().string()) == gesucht) return it->path();
    }
    return std::nullopt;
}

void ergebnis_pruefen(const std::error_code& fehler, const fs::path& pfad, std::string_view name) {
    if (fehler) throw Dateifehler(fehlernummer_aus(fehler, pfad), std::string(name));
}

std::error_code errno_fehler() { return {errno, std::generic_category()}; }

// The descriptor of `pfad` opened for writing as `schreibziel_anlegen` describes it; -1 with errno on failure.
int ohne_verweis_oeffnen(const fs::path& pfad, bool leeren) {
    struct stat stand {};
    if (::lstat(pfad.c_str(), &stand) == 0) {
        if (S_ISLNK(stand.st_mode)) {
            if (::unlink(pfad.c_str()) != 0) return -1;
        } else if (!S_ISREG(stand.st_mode)) {
            errno = S_ISDIR(stand.st_mode) ? EISDIR : EBUSY;  // both: error 75
            return -1;
        }
    }
    // O_NOFOLLOW: a link made since the check is refused, not followed.
    return ::open(pfad.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | (leeren ? O_TRUNC : 0), 0666);
}

std::error_code alles_schreiben(int datei, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t geschrieben = ::write(datei, bytes.data(), bytes.size());
        if (geschrieben < 0) {
            if (errno == EINTR) continue;
            return errno_fehler();
        }
        bytes.remove_prefix(static_cast<std::size_t>(geschrieben));
    }
    return {};
}

// A file the user made read-only: no write permission for us, or none for anybody (which also holds for an
// administrator, whom the system would let write anyway).
bool schreibgeschuetzt(const fs::path& pfad, const struct stat& stand) {
    return (stand.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(pfad.c_str(), W_OK) != 0;
}

// After a rename the new name lives in the folder; only syncing the folder makes it survive a power loss. A
// failure here changes nothing that could still be undone (the file is in place), so it is not reported.
void ordner_sichern(const fs::path& ordner) {
    const int datei = ::open(ordner.empty() ? "." : ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (datei < 0) return;
    ::fsync(datei);
    ::close(datei);
}

// A file exists when it can be opened for reading.
bool lesbar(const fs::path& pfad) {
    std::error_code fehler;
    if (!fs::is_regular_file(pfad, fehler)) return false;
    std::ifstream probe(pfad, std::ios::binary);
    return probe.is_open();
}

// The drive maps of both folders, the data folder's first; one folder when they are the same.
std::vector<fs::path> laufwerksordner(const Trainerordner& ordner) {
    if (ordner.daten == ordner.programm) return {ordner.programm / "laufwerke"};
    return {ordner.daten / "laufwerke", ordner.programm / "laufwerke"};
}

}  // namespace

void schreibziel_anlegen(const fs::path& pfad, std::string_view name, bool leeren) {
    const int datei = ohne_verweis_oeffnen(pfad, leeren);
    if (datei < 0) ergebnis_pruefen(errno_fehler(), pfad, name);
    ::close(datei);
}

bool laufwerksname(std::string_view name) {
    return name.size() >= 2 && name[1] == ':' &&
           ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'));
}

Dateidienste::Dateidienste(fs::path programmordner, fs::path mounttabelle)
    : Dateidienste(Trainerordner{programmordner, programmordner}, std::move(mounttabelle)) {}

Dateidienste::Dateidienste(Trainerordner ordner, fs::path mounttabelle)
    : programmordner_(ordner.programm),
      datenordner_(ordner.daten),
      laufwerke_(laufwerksordner(ordner), std::move(mounttabelle)) {}

fs::path Dateidienste::aufloesen(std::string_view name, Zugriff zugriff) const {
    if (!laufwerksname(name)) {
        const fs::path relativ{std::string(name)};
        fs::path pfad = datenordner_ / relativ;
        if (zugriff == Zugriff::lesen && datenordner_ != programmordner_) {
            std::error_code egal;
            if (!fs::exists(pfad, egal) && fs::exists(programmordner_ / relativ, egal))
                pfad = programmordner_ / relativ;
        }
        return pfad;
    }
    const auto wurzel = laufwerke_.wurzel(name[0]);
    if (!wurzel) throw Dateifehler(fehlernummer::laufwerk_nicht_bereit, std::string(name));
    // Split "\kvt\UST1.DAT" into its parts; the last part need not exist yet.
    std::vector<std::string> teile;
    std::string teil;
    for (char c : name.substr(2)) {
        if (c == '\\' || c == '/') {
            if (!teil.empty()) teile.push_back(teil);
            teil.clear();
        } else {
            teil += c;
        }
    }
    if (!teil.empty()) teile.push_back(teil);
    fs::path pfad = *wurzel;
    for (std::size_t i = 0; i < teile.size(); ++i) {
        const auto gefunden = teil_finden(pfad, teile[i]);
        if (gefunden) {
            pfad = *gefunden;
        } else if (i + 1 == teile.size()) {
            pfad /= teile[i];
        } else {
            throw Dateifehler(fehlernummer::pfad_nicht_gefunden, std::string(name));
        }
    }
    return pfad;
}

bool Dateidienste::vorhanden(std::string_view name) const noexcept {
    try {
        return lesbar(aufloesen(name));
    } catch (...) {
        return false;
    }
}

std::uintmax_t Dateidienste::groesse(std::string_view name) const {
    const fs::path pfad = aufloesen(name);
    lesevorgang(name);
    std::error_code fehler;
    const auto laenge = fs::file_size(pfad, fehler);
    ergebnis_pruefen(fehler, pfad, name);
    return laenge;
}

void Dateidienste::kopieren(std::string_view quelle, std::string_view ziel) {
    const fs::path von = aufloesen(quelle);
    const fs::path nach = aufloesen(ziel, Zugriff::schreiben);
    lesevorgang(quelle);
    std::error_code fehler;
    if (!fs::is_regular_file(von, fehler)) {
        ergebnis_pruefen(fehler ? fehler : std::make_error_code(std::errc::no_such_file_or_directory), von, quelle);
    }
    schreibvorgang(nach, ziel);
    schreibziel_anlegen(nach, ziel, false);
    fs::copy_file(von, nach, fs::copy_options::overwrite_existing, fehler);
    ergebnis_pruefen(fehler, nach, ziel);
}

void Dateidienste::loeschen(std::string_view name) {
    const fs::path pfad = aufloesen(name, Zugriff::schreiben);
    schreibvorgang(pfad, name);
    std::error_code fehler;
    if (!fs::remove(pfad, fehler) && !fehler) {
        fehler = std::make_error_code(std::errc::no_such_file_or_directory);
    }
    ergebnis_pruefen(fehler, pfad, name);
}

void Dateidienste::loeschen_falls_vorhanden(std::string_view name) {
    bool da = false;
    try {
        da = lesbar(aufloesen(name, Zugriff::schreiben));
    } catch (const Dateifehler&) {
    }
    if (da) loeschen(name);
}

void Dateidienste::umbenennen(std::string_view alt, std::string_view neu) {
    const fs::path von = aufloesen(alt, Zugriff::schreiben);
    const fs::path nach = aufloesen(neu, Zugriff::schreiben);
    schreibvorgang(nach, neu);
    std::error_code fehler;
    fs::rename(von, nach, fehler);
    ergebnis_pruefen(fehler, von, alt);
}

std::ifstream Dateidienste::lesestrom(std::string_view name) const {
    const fs::path pfad = aufloesen(name);
    lesevorgang(name);
    std::error_code fehler;
    if (!fs::is_regular_file(pfad, fehler)) {
        ergebnis_pruefen(fehler ? fehler : std::make_error_code(std::errc::no_such_file_or_directory), pfad, name);
    }
    std::ifstream datei(pfad, std::ios::binary);
    if (!datei) ergebnis_pruefen(errno_fehler(), pfad, name);
    return datei;
}

std::string Dateidienste::lesen(std::string_view name) const {
    std::ifstream datei = lesestrom(name);
    std::string inhalt((std::istreambuf_iterator<char>(datei)), std::istreambuf_iterator<char>());
    if (datei.bad()) throw Dateifehler(fehlernummer::ein_ausgabe, std::string(name));
    return inhalt;
}

void Dateidienste::ersetzen(std::string_view name, std::string_view bytes) {
    const fs::path ziel = aufloesen(name, Zugriff::schreiben);
    const fs::path neu = ziel.string() + ".neu~";  // "LISTE.DBF" -> "LISTE.DBF.neu~", in the same folder
    struct stat alt {};
    const bool alt_da = ::lstat(ziel.c_str(), &alt) == 0 && S_ISREG(alt.st_mode);
    if (alt_da && schreibgeschuetzt(ziel, alt)) throw Dateifehler(fehlernummer::keine_berechtigung, std::string(name));
    schreibvorgang(neu, name);
    const int datei = ohne_verweis_oeffnen(neu, true);
    if (datei < 0) ergebnis_pruefen(errno_fehler(), neu, name);
    std::error_code fehler;
    if (alt_da && ::fchmod(datei, alt.st_mode & 07777) != 0) fehler = errno_fehler();
    if (!fehler) fehler = alles_schreiben(datei, bytes);
    // The bytes must be durable before the rename makes them the file; a full disk may only show here.
    if (!fehler && ::fsync(datei) != 0 && errno != EINVAL) fehler = errno_fehler();
    if (::close(datei) != 0 && !fehler) fehler = errno_fehler();
    if (fehler) {
        std::error_code egal;
        fs::remove(neu, egal);
        ergebnis_pruefen(fehler, neu, name);
    }
    try {
        schreibvorgang(ziel, name);
    } catch (...) {
        std::error_code egal;
        fs::remove(neu, egal);
        throw;
    }
    fs::rename(neu, ziel, fehler);
    if (fehler) {
        std::error_code egal;
        fs::remove(neu, egal);
    }
    ergebnis_pruefen(fehler, ziel, name);
    ordner_sichern(ziel.parent_path());
}

void Dateidienste::schreibvorgang(const fs::path& pfad, std::string_view name) {
    if (fehlerplan_.schreibgeschuetzt) {
        const auto ordner = fehlerplan_.schreibgeschuetzt->lexically_normal().string();
        const auto ziel = pfad.lexically_normal().string();
        if (ziel.rfind(ordner, 0) == 0) throw Dateifehler(fehlernummer::keine_berechtigung, std::string(name));
    }
    if (fehlerplan_.schreibfehler_nach == 0) {
        throw Dateifehler(fehlerplan_.schreibfehler_nummer, std::string(name));
    }
    if (fehlerplan_.schreibfehler_nach > 0) --fehlerplan_.schreibfehler_nach;
}

void Dateidienste::lesevorgang(std::string_view name) const {
    if (fehlerplan_.lesefehler_nach == 0) throw Dateifehler(fehlerplan_.lesefehler_nummer, std::string(name));
    if (fehlerplan_.lesefehler_nach > 0) --fehlerplan_.lesefehler_nach;
}

}  // namespace lexim
