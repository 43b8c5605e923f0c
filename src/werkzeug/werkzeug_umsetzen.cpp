// lexim-daten umsetzen QUELLE.RDO ZIEL.DAT: the conversion of the floppy staging, for catalogue makers.

#include <fstream>
#include <iostream>
#include <optional>
#include <ostream>

#include "katalog/rdoleser.hpp"
#include "kern/aufgabensatz.hpp"
#include "dateien/satzdatei.hpp"
#include "text/pfadtext.hpp"
#include "werkzeug/datenwerkzeug.hpp"
#include "werkzeug/werkzeugdateien.hpp"

namespace lexim {

namespace {

struct Lesefehler {};  // the source failed in the middle

void verwerfen(Dateidienste& dateien, const std::string& name) {
    try {
        dateien.loeschen_falls_vorhanden(name);
    } catch (const Dateifehler&) {
        // A scratch file beside the target; it does no harm.
    }
}

}  // namespace

int befehl_umsetzen(Werkzeugaufruf& aufruf) {
    const std::string quelle = quellenname(aufruf.argumente[0]);
    const std::string ziel = zielname(aufruf.argumente[1]);

    // The source is read in pieces, so that memory does not grow with it.
    std::ifstream datei;
    try {
        if (!ist_standardstrom(aufruf.argumente[0])) datei = aufruf.dateien.lesestrom(aufruf.argumente[0]);
    } catch (const Dateifehler& fehler) {
        aufruf.melden(dateimeldung(quelle, fehler));
        return werkzeugende::befund;
    }
    std::istream& text = ist_standardstrom(aufruf.argumente[0]) ? (aufruf.ein ? *aufruf.ein : std::cin) : datei;
    const auto lesen = [&](char* ziel, std::size_t platz) {
        text.read(ziel, static_cast<std::streamsize>(platz));
        if (text.bad()) throw Lesefehler{};
        return static_cast<std::size_t>(text.gcount());
    };

    // Written beside the target and renamed at the end, so that a failed conversion leaves no half catalogue;
    // for standard output into a folder of its own, then copied out.
    std::optional<Zwischenordner> zwischen;
    try {
        if (ist_standardstrom(aufruf.argumente[1])) zwischen.emplace();
    } catch (const Dateifehler& fehler) {
        aufruf.melden(dateimeldung(ziel, fehler, true));
        return werkzeugende::befund;
    }
    const std::string neu = zwischen ? utf8_aus_pfad(zwischen->pfad() / "neu") : ziel + ".neu~";
    std::vector<Rdohinweis> hinweise;
    std::size_t fragen = 0;
    try {
        Satzdatei datei(aufruf.dateien, neu, Aufgabensatz::laenge, Oeffnung::neu);
        fragen = rdo_umsetzen_in_stuecken(lesen, datei, &hinweise);
        datei.schliessen();
        if (zwischen) {
            aufruf.ausgabe_gemeldet = true;  // a failure is named here
            auf_standardausgabe(aufruf, pfad_aus_utf8(neu));
        } else {
            aufruf.dateien.umbenennen(neu, ziel);
        }
    } catch (const Rdoformatfehler& fehler) {
        for (const auto& hinweis : hinweise) aufruf.melden(quelle + ", " + hinweis.text);
        aufruf.melden(quelle + ", " + fehler.what() + " " + ziel + " wurde nicht geschrieben.");
        verwerfen(aufruf.dateien, neu);
        return werkzeugende::befund;
    } catch (const Lesefehler&) {
        verwerfen(aufruf.dateien, neu);
        aufruf.melden(dateimeldung(quelle, Dateifehler(fehlernummer::ein_ausgabe, quelle)));
        return werkzeugende::befund;
    } catch (const Dateifehler& fehler) {
        verwerfen(aufruf.dateien, neu);
        aufruf.melden(dateimeldung(ziel, fehler, true));
        return werkzeugende::befund;
    }
    for (const auto& hinweis : hinweise) aufruf.melden(quelle + ", " + hinweis.text);
    std::ostream& summe = zwischen ? aufruf.fehler : aufruf.aus;
    if (zwischen) summe << "lexim-daten: ";
    summe << quelle << " -> " << ziel << ": " << fragen << (fragen == 1 ? " Frage" : " Fragen") << " umgesetzt.\n";
    return werkzeugende::ok;
}

}  // namespace lexim
