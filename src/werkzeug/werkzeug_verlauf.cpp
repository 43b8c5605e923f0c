// `lexim-daten verlauf [--csv] [--fragen] [VERLAUF]`: the learning history read and printed.

#include <ostream>

#include "platform/pfadtext.hpp"
#include "platform/text.hpp"
#include "verlauf/sqlite.hpp"
#include "verlauf/verlaufsabfragen.hpp"
#include "verlauf/verlaufsausgabe.hpp"
#include "verlauf/verlaufsdatenbank.hpp"
#include "verlauf/verlaufsschema.hpp"
#include "werkzeug/datenwerkzeug.hpp"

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
    // A name given resolves against the current folder; without one the history of the trainer's data folder.
    const std::filesystem::path pfad = datei ? pfad_aus_utf8(*datei) : aufruf.datenordner / verlaufsdatei;
    const std::filesystem::path voll = pfad.is_absolute() ? pfad : aufruf.dateien.programmordner() / pfad;
    const std::string name = datei ? *datei : utf8_aus_pfad(voll);

    std::error_code egal;
    if (!std::filesystem::is_regular_file(voll, egal)) {
        aufruf.melden(std::filesystem::exists(voll, egal) ? name + " ist keine Datei."
                                                          : "Kein Lernverlauf: " + name + " gibt es nicht.");
        return werkzeugende::befund;
    }
    try {
        Verlaufsleser leser(voll);
        if (fragen) {
            fragen_ausgeben(leser.fragen(), format, aufruf.aus);
        } else {
            sitzungen_ausgeben(leser.sitzungen(), format, aufruf.aus);
        }
    } catch (const NeuereVerlaufsversion& neuer) {
        aufruf.melden(name + " stammt von einer neueren Version von =LEXIM= (Version" +
                      zahl_text(static_cast<int>(neuer.version())) + ") und kann nicht gelesen werden.");
        return werkzeugende::befund;
    } catch (const Sqlfehler& fehler) {
        aufruf.melden(name + (fehler.beschaedigt() ? " ist beschädigt" : " kann nicht gelesen werden") + " (" +
                      fehler.what() + ").");
        return werkzeugende::befund;
    }
    return werkzeugende::ok;
}

}  // namespace lexim
