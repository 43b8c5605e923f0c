#include "dateien/dateien.hpp"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <system_error>

#include "system/dateisystem.hpp"
#include "text/pfadtext.hpp"
#include "text/text.hpp"

namespace lexim {

namespace fs = std::filesystem;

namespace {

// One path part inside a folder, found without regard to case; the exact spelling wins.
std::optional<fs::path> teil_finden(const fs::path& ordner, const std::string& teil) {
    std::error_code fehler;
    const fs::path genau = ordner / pfad_aus_utf8(teil);
    if (fs::exists(genau, fehler)) return genau;
    const std::string gesucht = grossbuchstaben(teil);
    for (fs::directory_iterator it(ordner, fehler), ende; !fehler && it != ende; it.increment(fehler)) {
        if (grossbuchstaben(utf8_aus_pfad(it->path().filename())) == gesucht) return it->path();
    }
    return std::nullopt;
}

void ergebnis_pruefen(const std::error_code& fehler, const fs::path& pfad, std::string_view name) {
    if (fehler) throw Dateifehler(fehlernummer_aus(fehler, pfad), std::string(name));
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
        const fs::path relativ = pfad_aus_utf8(name);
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
            pfad /= pfad_aus_utf8(teile[i]);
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
    ergebnis_pruefen(dateisystem::kopieren(von, nach), nach, ziel);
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
    if (!datei) ergebnis_pruefen({errno, std::generic_category()}, pfad, name);
    return datei;
}

std::string Dateidienste::lesen(std::string_view name) const {
    std::ifstream datei = lesestrom(name);
    std::string inhalt((std::istreambuf_iterator<char>(datei)), std::istreambuf_iterator<char>());
    if (datei.bad()) throw Dateifehler(fehlernummer::ein_ausgabe, std::string(name));
    return inhalt;
}

std::vector<std::string> Dateidienste::ordnerinhalt(std::string_view ordner) const {
    std::vector<std::string> namen;
    const fs::path pfad = datenordner_ / pfad_aus_utf8(ordner);
    lesevorgang(ordner);
    std::error_code fehler;
    if (!fs::is_directory(pfad, fehler)) return namen;
    for (fs::directory_iterator it(pfad, fehler), ende; !fehler && it != ende; it.increment(fehler)) {
        std::error_code egal;
        if (it->is_regular_file(egal)) namen.push_back(utf8_aus_pfad(it->path().filename()));
    }
    ergebnis_pruefen(fehler, pfad, ordner);
    std::sort(namen.begin(), namen.end());
    return namen;
}

void Dateidienste::ordner_anlegen(std::string_view ordner) {
    const fs::path pfad = datenordner_ / pfad_aus_utf8(ordner);
    std::error_code fehler;
    if (fs::is_directory(pfad, fehler)) return;
    schreibvorgang(pfad, ordner);
    fs::create_directories(pfad, fehler);
    ergebnis_pruefen(fehler, pfad, ordner);
}

void Dateidienste::ersetzen(std::string_view name, std::string_view bytes) {
    Dateiersatz ersatz(*this, name);
    ersatz.schreiben(bytes);
    ersatz.abschliessen();
}

void Dateidienste::schreibvorgang(const fs::path& pfad, std::string_view name) {
    if (fehlerplan_.schreibgeschuetzt) {
        const auto ordner = fehlerplan_.schreibgeschuetzt->lexically_normal().string();
        const auto ziel = pfad.lexically_normal().string();
        if (ziel.rfind(ordner, 0) == 0) throw Dateifehler(fehlernummer::keine_berechtigung, std::string(name));
    }
    if (fehlerplan_.schreibfehler_nach == 0) {
        if (fehlerplan_.schreibfehler_einmal) fehlerplan_.schreibfehler_nach = -1;
        throw Dateifehler(fehlerplan_.schreibfehler_nummer, std::string(name));
    }
    if (fehlerplan_.schreibfehler_nach > 0) --fehlerplan_.schreibfehler_nach;
}

void Dateidienste::lesevorgang(std::string_view name) const {
    if (fehlerplan_.lesefehler_nach == 0) throw Dateifehler(fehlerplan_.lesefehler_nummer, std::string(name));
    if (fehlerplan_.lesefehler_nach > 0) --fehlerplan_.lesefehler_nach;
}

struct Dateiersatz::Offen {
    dateisystem::Ziel stand;
    dateisystem::Neudatei datei;
};

Dateiersatz::Dateiersatz(Dateidienste& dateien, std::string_view name)
    : dateien_(dateien), name_(name), ziel_(dateien.aufloesen(name, Zugriff::schreiben)) {
    neu_ = ziel_;
    neu_ += ".neu~";  // "LISTE.DBF" -> "LISTE.DBF.neu~", in the same folder
    auto offen = std::make_unique<Offen>();
    offen->stand = dateisystem::ziel_pruefen(ziel_);
    if (offen->stand.datei && offen->stand.schreibgeschuetzt) throw Dateifehler(fehlernummer::keine_berechtigung, name_);
    dateien_.schreibvorgang(neu_, name_);
    offen_ = std::move(offen);
    if (const std::error_code fehler = offen_->datei.oeffnen(neu_, offen_->stand)) {
        verwerfen();
        ergebnis_pruefen(fehler, neu_, name_);
    }
}

Dateiersatz::~Dateiersatz() { verwerfen(); }

void Dateiersatz::verwerfen() noexcept {
    if (!offen_) return;
    offen_.reset();  // the scratch file closed
    // The scratch file only: a folder of that name stays as it was found.
    std::error_code egal;
    if (!fs::is_directory(fs::symlink_status(neu_, egal))) fs::remove(neu_, egal);
}

void Dateiersatz::schreiben(std::string_view bytes) {
    if (!offen_) throw Dateifehler(fehlernummer::ein_ausgabe, name_);
    if (const std::error_code fehler = offen_->datei.schreiben(bytes)) {
        verwerfen();
        ergebnis_pruefen(fehler, neu_, name_);
    }
}

void Dateiersatz::abschliessen() {
    if (!offen_) throw Dateifehler(fehlernummer::ein_ausgabe, name_);
    // The bytes must be durable before the rename makes them the file; a full disk may only show then.
    if (const std::error_code fehler = offen_->datei.beenden()) {
        verwerfen();
        ergebnis_pruefen(fehler, neu_, name_);
    }
    try {
        dateien_.schreibvorgang(ziel_, name_);
    } catch (...) {
        verwerfen();
        throw;
    }
    if (const std::error_code fehler = dateisystem::an_die_stelle_setzen(neu_, ziel_, offen_->stand)) {
        verwerfen();
        ergebnis_pruefen(fehler, ziel_, name_);
    }
    offen_.reset();
}

}  // namespace lexim
