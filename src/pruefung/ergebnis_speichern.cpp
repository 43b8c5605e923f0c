#include "pruefung/ergebnis_speichern.hpp"

#include <string>

#include "text/text.hpp"
#include "pruefung/ergebnisliste.hpp"
#include "pruefung/ergebnissatz.hpp"

namespace lexim {

namespace {

const std::string namensvorgabe = "  =LEXIM=  ";

void speicherfehler_melden(Dialoge& dialoge, const Dateifehler& fehler) {
    const std::string nl(nl_text);
    dialoge.meldung("Fehler" + zahl_text(fehler.nummer()) + " bei der Datei „" + fehler.name() + "“:" + nl +
                        fehlertext(fehler.nummer()) + nl + nl +
                        "Ihr Prüfungsergebnis wurde nicht gespeichert; die Ergebnisliste ist unverändert.",
                    "FEHLER", stil::ausruf);
}

}  // namespace

std::optional<std::string> ergebnis_speichern(Pruefungsform form, Fensterzustand& zustand, const Ergebniswerte& werte,
                                              Dialoge& dialoge, Dateidienste& dateien, Kalender& kalender) {
    if (zustand == Fensterzustand::schliesst) return std::nullopt;
    const std::string titel = form == Pruefungsform::eins ? "Prüfen I" : "Prüfen II";
    if (dialoge.meldung("Wollen Sie Ihr Prüfungsergebnis speichern?", titel, stil::ja_nein + stil::frage) !=
        antwort::ja) {
        zustand = Fensterzustand::schliesst;
        return std::nullopt;
    }
    // The box takes no more than the results list keeps, so that the name is stored as it was typed.
    const auto name = dialoge.eingabe_begrenzt("Geben Sie bitte Ihren Namen ein!", "Prüfungsergebnis speichern",
                                               namensvorgabe, Ergebnissatz::namensbreite);
    if (!name || name->empty() || *name == namensvorgabe) return std::nullopt;

    try {
        ergebnis_anfuegen(dateien, ergebnissatz_bilden(form, *name, datum_text(kalender.heute()), werte));
    } catch (const Dateifehler& fehler) {
        speicherfehler_melden(dialoge, fehler);
        return std::nullopt;
    }
    zustand = Fensterzustand::schliesst;
    return name;
}

}  // namespace lexim
