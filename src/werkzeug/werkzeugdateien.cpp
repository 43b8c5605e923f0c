#include "werkzeug/werkzeugdateien.hpp"

#include <istream>
#include <ostream>

#include "system/standardstrom.hpp"

namespace lexim {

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
    if (!aufruf.ein) throw Dateifehler(fehlernummer::datei_nicht_gefunden, quellenname(name));
    std::string bytes;
    char stueck[64 * 1024];
    while (aufruf.ein->read(stueck, sizeof stueck) || aufruf.ein->gcount() > 0) {
        bytes.append(stueck, static_cast<std::size_t>(aufruf.ein->gcount()));
        if (bytes.size() > hoechstens) throw Zugross{hoechstens + 1};
    }
    if (aufruf.ein->bad()) throw Dateifehler(fehlernummer::ein_ausgabe, quellenname(name));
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

int ausgabefehler(const std::ostream& aus) {
    if (const auto* puffer = dynamic_cast<const Standardausgabe*>(aus.rdbuf()); puffer && puffer->fehler()) {
        return fehlernummer_aus(puffer->fehler(), {});
    }
    return fehlernummer::ein_ausgabe;
}

}  // namespace lexim
