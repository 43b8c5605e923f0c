// lexim-daten ausgeben QUELLE.DAT ZIEL: a catalogue as Moodle XML (.xml) or GIFT (.gift), for the question bank
// of a learning platform.

#include <ostream>

#include "katalog/austausch/ausgabefrage.hpp"
#include "katalog/austausch/fremdformat.hpp"
#include "katalog/austausch/gift_schreiber.hpp"
#include "katalog/austausch/moodlexml_schreiber.hpp"
#include "kern/aufgabensatz.hpp"
#include "dateien/satzdatei.hpp"
#include "werkzeug/austauschbericht.hpp"
#include "werkzeug/datenwerkzeug.hpp"

namespace lexim {

int befehl_ausgeben(Werkzeugaufruf& aufruf) {
    const std::string& quelle = aufruf.argumente[0];
    const std::string& ziel = aufruf.argumente[1];
    const std::string art = endung(ziel);
    if (art != ".xml" && art != ".gift") {
        aufruf.melden("Das Ziel \xE2\x80\x9E" + ziel +
                      "\xE2\x80\x9C muss auf .xml (Moodle XML) oder .gift (GIFT) enden.");
        return werkzeugende::aufruf;
    }
    const std::string nicht_geschrieben = " " + ziel + " wurde nicht geschrieben.";

    Austauschbericht bericht(aufruf, quelle);
    std::vector<Fremdfrage> fragen;
    try {
        Satzdatei datei(aufruf.dateien, quelle, Aufgabensatz::laenge, Oeffnung::lesen);
        const std::size_t anzahl = datei.anzahl();
        const std::string stamm = namensstamm(quelle);
        for (std::size_t n = 1; n <= anzahl; ++n) {
            const std::string wer = "Datensatz " + std::to_string(n);
            Ausgabe ausgabe =
                ausgabefrage(Aufgabensatz::aus_bytes(datei.lesen(n)), n, stamm + " Frage " + std::to_string(n));
            if (!ausgabe.frage) {
                bericht.uebergangen(wer, ausgabe.grund);
                continue;
            }
            bericht.genommen(wer, ausgabe.aenderungen);
            fragen.push_back(std::move(*ausgabe.frage));
        }
    } catch (const Dateifehler& fehler) {
        aufruf.melden(dateimeldung(quelle, fehler) + nicht_geschrieben);
        return werkzeugende::befund;
    }
    if (fragen.empty()) {
        aufruf.melden(quelle + ": Keine Frage ausgegeben." + nicht_geschrieben);
        return werkzeugende::befund;
    }

    const bool xml = art == ".xml";
    try {
        aufruf.dateien.ersetzen(ziel, xml ? moodlexml_schreiben(fragen) : gift_schreiben(fragen));
    } catch (const Dateifehler& fehler) {
        aufruf.melden(dateimeldung(ziel, fehler, true));
        return werkzeugende::befund;
    }
    aufruf.aus << quelle << " -> " << ziel << " (" << formatname(xml ? Fremdformat::moodle : Fremdformat::gift)
               << "): " << bericht.zusammenfassung("ausgegeben") << '\n';
    return werkzeugende::ok;
}

}  // namespace lexim
