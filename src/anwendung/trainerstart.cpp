#include "anwendung/trainerstart.hpp"

#include "system/weckruf.hpp"
#include "text/pfadtext.hpp"
#include "text/text.hpp"

namespace lexim {

std::variant<Startfreigabe, int> start_vorbereiten(const std::filesystem::path& programmdatei_ordner,
                                                   const Umgebung& umgebung, Dialoge& dialoge) {
    const std::string nl(nl_text);
    Ordnerwahl wahl = ordner_waehlen(programmdatei_ordner, umgebung);
    if (!wahl.fehler.empty()) {
        dialoge.meldung(wahl.fehler, "=LEXIM= – Datenordner", stil::stopp);
        return startende::fehler;
    }
    Startfreigabe freigabe{wahl.ordner, {}};
    const std::filesystem::path& daten = freigabe.ordner.daten;
    switch (freigabe.sperre.nehmen(daten)) {
        case Sperre::Ergebnis::genommen: return freigabe;
        case Sperre::Ergebnis::belegt:
            dialoge.meldung("=LEXIM= ist mit diesem Datenordner bereits geöffnet:" + nl + utf8_aus_pfad(daten) + nl +
                                nl + "Bitte arbeiten Sie im geöffneten Fenster weiter.",
                            "=LEXIM= läuft bereits", stil::information);
            // Once the box is answered, the running trainer comes to the front: the window to work on, as the
            // box said. (On Windows the permission for that is this program's while its box is the active one.)
            wecken(daten);
            return startende::schon_geoeffnet;
        case Sperre::Ergebnis::fehler: break;
    }
    dialoge.meldung("Die Sperrdatei des Datenordners kann nicht geöffnet werden:" + nl +
                        utf8_aus_pfad(daten / sperrdatei) + nl + nl + fehlertext(freigabe.sperre.fehlernummer()) + nl +
                        nl + "Bitte entfernen Sie sie oder geben Sie sie zum Lesen frei.",
                    "=LEXIM= – Datenordner", stil::stopp);
    return startende::fehler;
}

}  // namespace lexim
