#include "pruefung/listenausgabe.hpp"

#include <string>

#include "text/pfadtext.hpp"
#include "text/text.hpp"
#include "pruefung/ergebnisliste.hpp"

namespace lexim {

namespace {

// A tab or line break inside a field would break the line format; it is shown as a blank. Every other control
// character would act on the terminal and is replaced like everything the tool prints from a file.
std::string als_spalte(std::string wert) {
    for (char& c : wert) {
        if (c == '\t' || c == '\r' || c == '\n') c = ' ';
    }
    return ohne_steuerzeichen(wert);
}

// `anzeigename`: the file as the user named it, for the message.
int ausgeben(Dateidienste& dateien, std::string_view name, std::string_view anzeigename, std::ostream& aus,
             std::ostream& fehler) {
    const auto melden = [&](int nummer) {
        fehler << "lexim-daten: " << anzeigename << " kann nicht gelesen werden: " << fehlertext(nummer) << " (Fehler"
               << zahl_text(nummer) << ")\n";
        return 1;
    };
    std::vector<Ergebnissatz> liste;
    try {
        // The trainer reads a missing list as an empty one; asked for by name, it is a file that is not there.
        if (!dateien.vorhanden(name)) {
            dateien.lesen(name);  // names the cause: a missing file, a folder, no permission
            return melden(fehlernummer::datei_nicht_gefunden);
        }
        liste = ergebnisliste_lesen(dateien, name);
    } catch (const Dateifehler& f) {
        return melden(f.nummer());
    }
    for (const Ergebnissatz& satz : liste) {
        const auto werte = satz.werte();
        for (std::size_t i = 0; i < werte.size(); ++i) aus << (i > 0 ? "\t" : "") << als_spalte(werte[i]);
        aus << '\n';
    }
    aus.flush();
    return 0;
}

}  // namespace

int ergebnisliste_ausgeben(Dateidienste& dateien, std::string_view name, std::ostream& aus, std::ostream& fehler) {
    return ausgeben(dateien, name, name, aus, fehler);
}

int ergebnisliste_ausgeben(const std::filesystem::path& datei, std::ostream& aus, std::ostream& fehler) {
    std::error_code egal;
    const std::filesystem::path voll = std::filesystem::absolute(datei, egal);
    Dateidienste dateien(voll.parent_path());
    return ausgeben(dateien, utf8_aus_pfad(voll.filename()), utf8_aus_pfad(datei), aus, fehler);
}

}  // namespace lexim
