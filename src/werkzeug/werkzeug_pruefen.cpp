// lexim-daten pruefen DATEI.DAT ...: every record outside the data model of a catalogue, with file and record.

#include <ostream>

#include "katalog/satzpruefung.hpp"
#include "kern/aufgabensatz.hpp"
#include "dateien/satzdatei.hpp"
#include "text/text.hpp"
#include "werkzeug/datenwerkzeug.hpp"

namespace lexim {

namespace {

// The findings of one file; -1 when it cannot be read.
long long datei_pruefen(Werkzeugaufruf& aufruf, const std::string& name) {
    long long befunde = 0;
    try {
        const std::uintmax_t laenge = aufruf.dateien.groesse(name);
        Satzdatei datei(aufruf.dateien, name, Aufgabensatz::laenge, Oeffnung::lesen);
        const std::size_t anzahl = datei.anzahl();
        if (anzahl == 0) {
            aufruf.aus << name << ": Die Datei enthält keinen vollständigen Datensatz.\n";
            ++befunde;
        }
        const std::uintmax_t rest = laenge % Aufgabensatz::laenge;
        if (rest > 0) {
            aufruf.aus << name << ": " << rest << " Bytes hinter dem letzten vollständigen Datensatz"
                       << " werden nicht gelesen.\n";
            ++befunde;
        }
        // Read in large blocks of records, each record checked where it lies.
        constexpr std::size_t saetze_je_block = 256;  // about 1 MB, which stays in the cache
        std::string block;
        for (std::size_t erster = 1; erster <= anzahl; erster += saetze_je_block) {
            datei.lesen_mehrere(erster, saetze_je_block, block);
            for (std::size_t i = 0; i * Aufgabensatz::laenge < block.size(); ++i) {
                const std::string_view satz =
                    std::string_view(block).substr(i * Aufgabensatz::laenge, Aufgabensatz::laenge);
                for (const auto& befund : satz_befunde(satz)) {
                    // A finding quotes fields of the record.
                    aufruf.aus << name << ", Datensatz " << erster + i << ": " << ohne_steuerzeichen(befund) << '\n';
                    ++befunde;
                }
            }
        }
        aufruf.aus << name << ": " << anzahl << (anzahl == 1 ? " Datensatz" : " Datensätze") << " geprüft, ";
        if (befunde == 0) {
            aufruf.aus << "keine Befunde.\n";
        } else {
            aufruf.aus << befunde << (befunde == 1 ? " Befund.\n" : " Befunde.\n");
        }
    } catch (const Dateifehler& fehler) {
        aufruf.melden(dateimeldung(name, fehler));
        return -1;
    }
    return befunde;
}

}  // namespace

int befehl_pruefen(Werkzeugaufruf& aufruf) {
    bool auffaellig = false;
    for (const auto& name : aufruf.argumente) {
        if (datei_pruefen(aufruf, name) != 0) auffaellig = true;
    }
    return auffaellig ? werkzeugende::befund : werkzeugende::ok;
}

}  // namespace lexim
