#include "werkzeug/werkzeugdateien.hpp"

#include <cerrno>
#include <iostream>
#include <random>
#include <vector>

#include "system/standardstrom.hpp"
#include "text/pfadtext.hpp"

namespace lexim {

namespace fs = std::filesystem;

namespace {

std::istream& standardeingabe(const Werkzeugaufruf& aufruf) { return aufruf.ein ? *aufruf.ein : std::cin; }

}  // namespace

std::string quellenname(const std::string& name) { return ist_standardstrom(name) ? "Standardeingabe" : name; }

std::string zielname(const std::string& name) { return ist_standardstrom(name) ? "Standardausgabe" : name; }

std::string quelle_lesen(const Werkzeugaufruf& aufruf, const std::string& name, std::uintmax_t hoechstens) {
    if (!ist_standardstrom(name)) {
        const std::uintmax_t groesse = aufruf.dateien.groesse(name);
        if (groesse > hoechstens) throw Zugross{groesse};
        std::ifstream datei = aufruf.dateien.lesestrom(name);
        std::string bytes(static_cast<std::size_t>(groesse), '\0');
        datei.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        bytes.resize(static_cast<std::size_t>(datei.gcount()));
        if (datei.bad()) throw Dateifehler(fehlernummer::ein_ausgabe, name);
        // A file that grew since its size was taken: the rest is read too, up to the limit.
        char rest[4096];
        while (datei.read(rest, sizeof rest) || datei.gcount() > 0) {
            bytes.append(rest, static_cast<std::size_t>(datei.gcount()));
            if (bytes.size() > hoechstens) throw Zugross{bytes.size()};
        }
        if (datei.bad()) throw Dateifehler(fehlernummer::ein_ausgabe, name);
        return bytes;
    }
    std::istream& ein = standardeingabe(aufruf);
    std::string bytes;
    char stueck[64 * 1024];
    while (ein.read(stueck, sizeof stueck) || ein.gcount() > 0) {
        bytes.append(stueck, static_cast<std::size_t>(ein.gcount()));
        if (bytes.size() > hoechstens) throw Zugross{hoechstens + 1};
    }
    if (ein.bad()) throw Dateifehler(fehlernummer::ein_ausgabe, quellenname(name));
    return bytes;
}

Werkzeugziel::Werkzeugziel(Werkzeugaufruf& aufruf, const std::string& name) : aufruf_(aufruf), name_(name) {
    if (!ist_standardstrom(name)) datei_ = std::make_unique<Dateiersatz>(aufruf.dateien, name);
}

void Werkzeugziel::schreiben(std::string_view bytes) {
    if (datei_) {
        datei_->schreiben(bytes);
        return;
    }
    aufruf_.aus.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!aufruf_.aus) throw Dateifehler(ausgabefehler(aufruf_.aus), zielname(name_));
}

void Werkzeugziel::abschliessen() {
    if (datei_) {
        datei_->abschliessen();
        return;
    }
    aufruf_.aus.flush();
    if (!aufruf_.aus) throw Dateifehler(ausgabefehler(aufruf_.aus), zielname(name_));
}

Zwischenordner::Zwischenordner() {
    std::error_code fehler;
    const fs::path basis = fs::temp_directory_path(fehler);
    if (fehler) throw Dateifehler(fehlernummer::pfad_nicht_gefunden, "Temp-Ordner");
    // A name no one else has taken: create_directory makes the folder only when it is not there yet.
    std::random_device zufall;
    for (int versuch = 0; versuch < 100; ++versuch) {
        const fs::path pfad = basis / ("lexim-daten-" + std::to_string(zufall()) + std::to_string(zufall()));
        if (fs::create_directory(pfad, fehler)) {
            fs::permissions(pfad, fs::perms::owner_all, fehler);
            pfad_ = pfad;
            return;
        }
    }
    throw Dateifehler(fehlernummer::zugriffsfehler, utf8_aus_pfad(basis));
}

Zwischenordner::~Zwischenordner() {
    std::error_code egal;
    fs::remove_all(pfad_, egal);
}

Eingabedatei::Eingabedatei(const Werkzeugaufruf& aufruf, const std::string& name) : name_(name) {
    if (!ist_standardstrom(name)) return;
    ordner_ = std::make_unique<Zwischenordner>();
    const fs::path kopie = ordner_->pfad() / "standardeingabe";
    name_ = utf8_aus_pfad(kopie);
    std::ofstream datei(kopie, std::ios::binary);
    std::istream& ein = standardeingabe(aufruf);
    std::vector<char> stueck(1 << 20);
    while (ein.read(stueck.data(), static_cast<std::streamsize>(stueck.size())) || ein.gcount() > 0) {
        datei.write(stueck.data(), ein.gcount());
        if (!datei) throw Dateifehler(fehlernummer_aus({errno, std::generic_category()}, kopie), "Standardeingabe");
    }
    if (ein.bad()) throw Dateifehler(fehlernummer::ein_ausgabe, "Standardeingabe");
    datei.close();
    if (!datei) throw Dateifehler(fehlernummer::ein_ausgabe, "Standardeingabe");
}

Eingabedatei::~Eingabedatei() = default;

void auf_standardausgabe(Werkzeugaufruf& aufruf, const fs::path& pfad) {
    std::ifstream datei(pfad, std::ios::binary);
    std::vector<char> stueck(1 << 20);
    while (datei.read(stueck.data(), static_cast<std::streamsize>(stueck.size())) || datei.gcount() > 0) {
        aufruf.aus.write(stueck.data(), datei.gcount());
        if (!aufruf.aus) throw Dateifehler(ausgabefehler(aufruf.aus), "Standardausgabe");
    }
    aufruf.aus.flush();
    if (!aufruf.aus) throw Dateifehler(ausgabefehler(aufruf.aus), "Standardausgabe");
}

int ausgabefehler(const std::ostream& aus) {
    if (const auto* puffer = dynamic_cast<const Standardausgabe*>(aus.rdbuf()); puffer && puffer->fehler()) {
        return fehlernummer_aus(puffer->fehler(), {});
    }
    return fehlernummer::ein_ausgabe;
}

}  // namespace lexim
