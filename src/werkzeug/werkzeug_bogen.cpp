// lexim-daten bogen KATALOG.DAT BOGEN.pdf [--fragen N] [--startwert N] [--titel TEXT]: a printed test sheet as PDF,
// drawn as test I draws its questions; the same start value gives the same sheet. The PDF is made by the print
// module (lehrerpult/druckmodul.hpp), which the tool loads for this command only.

#include <climits>
#include <ostream>

#include "dateien/satzdatei.hpp"
#include "dienste/kalender.hpp"
#include "katalog/themen.hpp"
#include "lehrerpult/druckmodul.hpp"
#include "lehrerpult/pruefungsbogen.hpp"
#include "text/text.hpp"
#include "werkzeug/austauschbericht.hpp"
#include "werkzeug/datenwerkzeug.hpp"
#include "werkzeug/werkzeugdateien.hpp"

namespace lexim {

namespace {

struct Bogenauftrag {
    std::string katalog;
    std::string ziel;
    std::size_t fragen = bogen_vorgabe_fragen;
    std::optional<std::uint32_t> startwert;
    std::optional<std::string> titel;
};

// A whole number from `kleinste` to `groesste`, digits only.
std::optional<unsigned long long> zahl(const std::string& text, unsigned long long kleinste,
                                       unsigned long long groesste) {
    if (text.empty() || text.size() > 12 || text.find_first_not_of("0123456789") != std::string::npos) {
        return std::nullopt;
    }
    const unsigned long long wert = std::stoull(text);
    if (wert < kleinste || wert > groesste) return std::nullopt;
    return wert;
}

std::optional<Bogenauftrag> angaben_lesen(const Werkzeugaufruf& aufruf) {
    Bogenauftrag auftrag;
    std::vector<std::string> namen;
    const auto& argumente = aufruf.argumente;
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        const std::string& argument = argumente[i];
        std::string schalter = argument, wert;
        const bool mit_gleich = argument.rfind("--", 0) == 0 && argument.find('=') != std::string::npos;
        if (mit_gleich) {
            schalter = argument.substr(0, argument.find('='));
            wert = argument.substr(argument.find('=') + 1);
        }
        if (schalter != "--fragen" && schalter != "--startwert" && schalter != "--titel") {
            namen.push_back(argument);
            continue;
        }
        if (!mit_gleich) {
            if (i + 1 == argumente.size()) {
                aufruf.melden("Zu " + schalter + " fehlt der Wert.");
                return std::nullopt;
            }
            wert = argumente[++i];
        }
        if (schalter == "--titel") {
            auftrag.titel = wert;
        } else if (schalter == "--fragen") {
            const auto n = zahl(wert, 1, 100000);
            if (!n) {
                aufruf.melden("Die Zahl der Fragen " + anf + wert + abf + " ist keine ganze Zahl von 1 bis 100000.");
                return std::nullopt;
            }
            auftrag.fragen = static_cast<std::size_t>(*n);
        } else {
            const auto n = zahl(wert, 0, UINT32_MAX);
            if (!n) {
                aufruf.melden("Der Startwert " + anf + wert + abf + " ist keine ganze Zahl von 0 bis 4294967295.");
                return std::nullopt;
            }
            auftrag.startwert = static_cast<std::uint32_t>(*n);
        }
    }
    if (namen.size() != 2) {
        aufruf.melden("Falsche Angaben. Aufruf: lexim-daten bogen KATALOG.DAT BOGEN.pdf [--fragen N] [--startwert N] "
                      "[--titel TEXT]");
        return std::nullopt;
    }
    auftrag.katalog = namen[0];
    auftrag.ziel = namen[1];
    return auftrag;
}

// The topic's name when the catalogue is one of the disc's ("UST1.DAT": "Umsatzsteuer I"), else the file's stem.
std::string titel_von(const std::string& katalog) {
    const std::string stamm = grossbuchstaben(namensstamm(katalog));
    for (const Thema& thema : themen) {
        if (stamm + ".DAT" == thema.datei) return thema.thema;
    }
    return namensstamm(katalog);
}

}  // namespace

int befehl_bogen(Werkzeugaufruf& aufruf) {
    const auto auftrag = angaben_lesen(aufruf);
    if (!auftrag) return werkzeugende::aufruf;
    const std::string nicht_geschrieben = " " + zielname(auftrag->ziel) + " wurde nicht geschrieben.";
    // Without a start value the seconds since midnight, as test I seeds its draw.
    const std::uint32_t startwert = auftrag->startwert
                                        ? *auftrag->startwert
                                        : static_cast<std::uint32_t>(SystemKalender().sekunden_seit_mitternacht());

    Pruefungsbogen bogen;
    try {
        const Eingabedatei eingabe(aufruf, auftrag->katalog);
        Satzdatei datei(aufruf.dateien, eingabe.name(), Aufgabensatz::laenge, Oeffnung::lesen);
        bogen = bogen_ziehen(
            datei.anzahl(), [&](std::size_t nummer) { return Aufgabensatz::aus_bytes(datei.lesen(nummer)); },
            auftrag->fragen, startwert, auftrag->titel ? *auftrag->titel : titel_von(auftrag->katalog));
    } catch (const Dateifehler& fehler) {
        aufruf.melden(dateimeldung(quellenname(auftrag->katalog), fehler) + nicht_geschrieben);
        return werkzeugende::befund;
    }
    const std::string quelle = quellenname(auftrag->katalog);
    if (bogen.fragen.empty()) {
        aufruf.melden(quelle + " enthält keine Fragen." + nicht_geschrieben);
        return werkzeugende::befund;
    }
    if (bogen.fragen.size() < auftrag->fragen) {
        aufruf.melden(quelle + " enthält nur " + std::to_string(bogen.katalogfragen) + " Fragen; der Bogen hat " +
                      std::to_string(bogen.fragen.size()) + ".");
    }

    const Druckmodul modul(aufruf.modulorte);
    std::string pdf, grund;
    if (!modul.geladen() || !modul.als_pdf(bogen, pdf, grund)) {
        aufruf.melden("Der Prüfungsbogen kann nicht gesetzt werden: " + (modul.geladen() ? grund : modul.fehler()) +
                      nicht_geschrieben);
        return werkzeugende::befund;
    }
    bool standardausgabe = false;
    try {
        Werkzeugziel ziel(aufruf, auftrag->ziel);
        standardausgabe = ziel.standardausgabe();
        ziel.schreiben(pdf);
        ziel.abschliessen();
    } catch (const Dateifehler& fehler) {
        aufruf.melden(dateimeldung(zielname(auftrag->ziel), fehler, true));
        aufruf.ausgabe_gemeldet |= standardausgabe;
        return werkzeugende::befund;
    }
    std::ostream& summe = standardausgabe ? aufruf.fehler : aufruf.aus;
    if (standardausgabe) summe << "lexim-daten: ";
    summe << quelle << " -> " << zielname(auftrag->ziel) << ": " << bogen.fragen.size() << " von "
          << bogen.katalogfragen << " Fragen, Startwert " << startwert << " (mit --startwert " << startwert
          << " derselbe Bogen).\n";
    return werkzeugende::ok;
}

}  // namespace lexim
