// `lexim-daten verlauf [--csv] [--fragen] [VERLAUF]`: the learning history read and printed.

#include <optional>
#include <ostream>

#include "text/pfadtext.hpp"
#include "verlauf/verlaufsabfragen.hpp"
#include "verlauf/verlaufsausgabe.hpp"
#include "verlauf/verlaufsdatenbank.hpp"
#include "werkzeug/datenwerkzeug.hpp"
#include "werkzeug/werkzeugdateien.hpp"

namespace lexim {

int befehl_verlauf(Werkzeugaufruf& aufruf) {
    Verlaufsformat format = Verlaufsformat::text;
    bool fragen = false;
    std::optional<std::string> datei;
    for (const std::string& angabe : aufruf.argumente) {
        if (angabe == "--csv") {
            format = Verlaufsformat::csv;
        } else if (angabe == "--fragen") {
            fragen = true;
        } else if (angabe.rfind("--", 0) != 0 && !datei) {
            datei = angabe;
        } else {
            aufruf.melden("Falsche Angabe „" + angabe + "“. Aufruf: lexim-daten verlauf [--csv] [--fragen] [VERLAUF]");
            return werkzeugende::aufruf;
        }
    }
    // A name given resolves against the current folder; without one the history of the trainer's data folder;
    // "-" is standard input, which SQLite reads from a copy.
    std::optional<Eingabedatei> eingabe;
    try {
        if (datei && ist_standardstrom(*datei)) eingabe.emplace(aufruf, *datei);
    } catch (const Dateifehler& fehler) {
        aufruf.melden(dateimeldung(quellenname(*datei), fehler));
        return werkzeugende::befund;
    }
    const std::filesystem::path pfad = eingabe  ? pfad_aus_utf8(eingabe->name())
                                       : datei ? pfad_aus_utf8(*datei)
                                               : aufruf.datenordner / verlaufsdatei;
    const std::filesystem::path voll = pfad.is_absolute() ? pfad : aufruf.dateien.programmordner() / pfad;
    const std::string name = datei ? quellenname(*datei) : utf8_aus_pfad(voll);

    // Row by row as they are read: the memory stays the same however long the history is.
    const Verlaufslesung lesung = verlauf_lesen(voll, [&](Verlaufsleser& leser) {
        if (fragen) {
            fragenkopf_ausgeben(format, aufruf.aus);
            leser.fragen([&](const Fragezeile& f) {
                frage_ausgeben(f, format, aufruf.aus);
                return static_cast<bool>(aufruf.aus);  // an output that fails ends the reading
            });
        } else {
            sitzungskopf_ausgeben(format, aufruf.aus);
            leser.sitzungen([&](const Sitzungszeile& s) {
                sitzung_ausgeben(s, format, aufruf.aus);
                return static_cast<bool>(aufruf.aus);
            });
        }
        aufruf.aus.flush();
    });
    if (!lesung.vorhanden) {
        aufruf.melden("Kein Lernverlauf: " + name + " gibt es nicht.");
        return werkzeugende::befund;
    }
    if (!lesung.fehler.empty()) {
        aufruf.melden(name + " " + lesung.fehler);
        return werkzeugende::befund;
    }
    return werkzeugende::ok;
}

}  // namespace lexim
