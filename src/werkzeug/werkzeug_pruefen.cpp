// lexim-daten pruefen [--hinweise] [--streng] DATEI.DAT ...: every record outside the data model of a catalogue,
// with file and record; with --hinweise also the authoring hints of each question and of the catalogue, and its
// figures; --streng (which implies --hinweise) makes a hint over the limits of the demo media a finding for the
// exit code.

#include <ostream>
#include <string>
#include <vector>

#include "katalog/autorenhinweise.hpp"
#include "katalog/satzpruefung.hpp"
#include "kern/aufgabensatz.hpp"
#include "dateien/satzdatei.hpp"
#include "text/text.hpp"
#include "werkzeug/datenwerkzeug.hpp"
#include "werkzeug/werkzeugdateien.hpp"

namespace lexim {

namespace {

struct Pruefart {
    bool hinweise = false;
    bool streng = false;
};

struct Dateiergebnis {
    long long befunde = 0;  // -1: the file cannot be read
    bool streng_verletzt = false;
};

// The hints of one file after its findings: each question's, the catalogue's, its figures. True when one of them
// fails the strict check.
bool hinweise_ausgeben(Werkzeugaufruf& aufruf, const std::string& name, const std::vector<Autorenhinweis>& hinweise,
                       const Katalogmass& mass) {
    std::size_t strenge = 0;
    for (const auto& h : hinweise) {
        const std::string ort = h.frage == 0 ? name : name + ", Frage " + std::to_string(h.frage);
        aufruf.aus << ohne_steuerzeichen(ort + ", Hinweis: " + h.text) << '\n';
        if (h.streng) ++strenge;
    }
    aufruf.aus << name << ", Kennzahlen: " << kennzahlen_text(mass) << '\n';
    aufruf.aus << name << ": ";
    if (hinweise.empty()) {
        aufruf.aus << "keine Hinweise.\n";
    } else {
        aufruf.aus << hinweise.size() << (hinweise.size() == 1 ? " Hinweis" : " Hinweise") << ", davon " << strenge
                   << " über den Grenzen der strengen Prüfung.\n";
    }
    return strenge > 0;
}

// The findings of one file, and with hints whether one of them fails the strict check.
Dateiergebnis datei_pruefen(Werkzeugaufruf& aufruf, const std::string& dateiname, Pruefart art) {
    Dateiergebnis ergebnis;
    long long& befunde = ergebnis.befunde;
    const std::string name = ohne_steuerzeichen(quellenname(dateiname));  // as the terminal shows it
    Katalogmass mass;
    std::vector<Autorenhinweis> hinweise;
    try {
        const Eingabedatei eingabe(aufruf, dateiname);
        const std::uintmax_t laenge = aufruf.dateien.groesse(eingabe.name());
        Satzdatei datei(aufruf.dateien, eingabe.name(), Aufgabensatz::laenge, Oeffnung::lesen);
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
        datei.jeder_satz([&](std::size_t nummer, std::string_view satz) {
            for (const auto& befund : satz_befunde(satz)) {
                // A finding quotes fields of the record.
                aufruf.aus << name << ", Datensatz " << nummer << ": " << ohne_steuerzeichen(befund) << '\n';
                ++befunde;
            }
            if (!art.hinweise) return;
            const Fragenmass frage = fragenmass(satz);
            mass.hinzufuegen(frage);
            for (Autorenhinweis& h : frage_hinweise(frage)) {
                h.frage = nummer;
                hinweise.push_back(std::move(h));
            }
        });
        aufruf.aus << name << ": " << anzahl << (anzahl == 1 ? " Datensatz" : " Datensätze") << " geprüft, ";
        if (befunde == 0) {
            aufruf.aus << "keine Befunde.\n";
        } else {
            aufruf.aus << befunde << (befunde == 1 ? " Befund.\n" : " Befunde.\n");
        }
        if (art.hinweise) {
            for (Autorenhinweis& h : katalog_hinweise(mass)) hinweise.push_back(std::move(h));
            ergebnis.streng_verletzt = hinweise_ausgeben(aufruf, name, hinweise, mass);
        }
    } catch (const Dateifehler& fehler) {
        aufruf.melden(dateimeldung(name, fehler));
        ergebnis.befunde = -1;
    }
    return ergebnis;
}

constexpr std::string_view aufrufzeile = "lexim-daten pruefen [--hinweise] [--streng] DATEI.DAT ...";

}  // namespace

int befehl_pruefen(Werkzeugaufruf& aufruf) {
    // The options stand before the files; "--" ends them, for a file whose name begins with "--".
    Pruefart art;
    std::size_t erste_datei = 0;
    for (; erste_datei < aufruf.argumente.size(); ++erste_datei) {
        const std::string& angabe = aufruf.argumente[erste_datei];
        if (angabe == "--hinweise") {
            art.hinweise = true;
        } else if (angabe == "--streng") {
            art.hinweise = art.streng = true;
        } else if (angabe == "--") {
            ++erste_datei;
            break;
        } else if (angabe.rfind("--", 0) == 0) {
            aufruf.melden("Unbekannte Angabe \xE2\x80\x9E" + ohne_steuerzeichen(angabe) +
                          "\xE2\x80\x9C. Aufruf: " + std::string(aufrufzeile));
            return werkzeugende::aufruf;
        } else {
            break;
        }
    }
    if (erste_datei >= aufruf.argumente.size()) {
        aufruf.melden("Falsche Angaben. Aufruf: " + std::string(aufrufzeile));
        return werkzeugende::aufruf;
    }
    bool auffaellig = false;
    for (std::size_t i = erste_datei; i < aufruf.argumente.size(); ++i) {
        const Dateiergebnis ergebnis = datei_pruefen(aufruf, aufruf.argumente[i], art);
        if (ergebnis.befunde != 0 || (art.streng && ergebnis.streng_verletzt)) auffaellig = true;
    }
    return auffaellig ? werkzeugende::befund : werkzeugende::ok;
}

}  // namespace lexim
