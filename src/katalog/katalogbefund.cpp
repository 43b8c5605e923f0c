#include "katalog/katalogbefund.hpp"

#include "dateien/satzdatei.hpp"
#include "katalog/satzpruefung.hpp"
#include "kern/aufgabensatz.hpp"
#include "text/text.hpp"

namespace lexim {

std::size_t beschaedigte_saetze(const Programmzustand& zustand, Dateidienste& dateien) {
    std::size_t beschaedigt = 0;
    try {
        Satzdatei datei(dateien, zustand.datei, Aufgabensatz::laenge, Oeffnung::lesen);
        datei.jeder_satz([&](std::size_t, std::string_view satz) {
            if (!satz_befunde(satz).empty()) ++beschaedigt;
        });
    } catch (const Dateifehler&) {
        return 0;  // the mode says so when it reads the copy
    }
    return beschaedigt;
}

std::size_t beschaedigte_saetze_melden(const Programmzustand& zustand, Dialoge& dialoge, Dateidienste& dateien) {
    const std::size_t beschaedigt = beschaedigte_saetze(zustand, dateien);
    if (beschaedigt == 0) return 0;
    std::size_t anzahl = 0;
    try {
        anzahl = satzanzahl(dateien, zustand.datei, Aufgabensatz::laenge);
    } catch (const Dateifehler&) {
    }
    const std::string& nl = zustand.nl;
    const std::string wie_viele = beschaedigt == anzahl
                                      ? (anzahl == 1 ? "sein einziger Datensatz entspricht"
                                                     : "alle " + tausender(anzahl) + " Datensätze entsprechen")
                                      : tausender(beschaedigt) + " von " + tausender(anzahl) +
                                            (anzahl == 1 ? " Datensatz" : " Datensätzen") +
                                            (beschaedigt == 1 ? " entspricht" : " entsprechen");
    dialoge.meldung("Der Fragenkatalog „" + zustand.datei + "“ ist beschädigt: " + wie_viele +
                        " nicht dem Format eines Katalogs." + nl + nl +
                        "Solche Fragen werden gezeigt, wie sie in der Datei stehen; ihre Antworten und Punkte "
                        "können falsch sein. Bitte wenden Sie sich an den Herausgeber des Katalogs.",
                    katalogbefund_titel, stil::nur_ok + stil::ausruf);
    return beschaedigt;
}

}  // namespace lexim
