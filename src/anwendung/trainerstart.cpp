#include "anwendung/trainerstart.hpp"

#include "anwendung/oeffnungsauftrag.hpp"

#include "system/weckruf.hpp"
#include "text/pfadtext.hpp"
#include "text/text.hpp"

namespace lexim {

namespace {

// Hands the file to the trainer that runs on the data folder; true when that one listens and has it now.
bool dem_laufenden_uebergeben(const Trainerordner& ordner, const std::string& datei) {
    try {
        Dateidienste dateien(ordner);
        oeffnung_hinterlegen(dateien, datei);
        if (wecken(ordner.daten)) return true;
        oeffnungen_abholen(dateien);  // nobody listens: the name is taken back, the box below says what to do
    } catch (const Dateifehler&) {
    }
    return false;
}

}  // namespace

std::variant<Startfreigabe, int> start_vorbereiten(const std::filesystem::path& programmdatei_ordner,
                                                   const Umgebung& umgebung, Dialoge& dialoge,
                                                   const std::optional<std::string>& datei) {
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
        case Sperre::Ergebnis::belegt: {
            // A file to open goes to the running trainer, which shows it in its import preview: no box here.
            if (datei && dem_laufenden_uebergeben(freigabe.ordner, *datei)) return startende::schon_geoeffnet;
            std::string text = "=LEXIM= ist mit diesem Datenordner bereits geöffnet:" + nl + utf8_aus_pfad(daten) +
                               nl + nl + "Bitte arbeiten Sie im geöffneten Fenster weiter.";
            if (datei) {
                text += nl + nl + "Die Datei „" + *datei + "“ öffnen Sie dort mit „Extras → Fragen einlesen …“.";
            }
            dialoge.meldung(text, "=LEXIM= läuft bereits", stil::information);
            // Once the box is answered, the running trainer comes to the front: the window to work on, as the
            // box said. (On Windows the permission for that is this program's while its box is the active one.)
            wecken(daten);
            return startende::schon_geoeffnet;
        }
        case Sperre::Ergebnis::fehler: break;
    }
    dialoge.meldung("Die Sperrdatei des Datenordners kann nicht geöffnet werden:" + nl +
                        utf8_aus_pfad(daten / sperrdatei) + nl + nl + fehlertext(freigabe.sperre.fehlernummer()) + nl +
                        nl + "Bitte entfernen Sie sie oder geben Sie sie zum Lesen frei.",
                    "=LEXIM= – Datenordner", stil::stopp);
    return startende::fehler;
}

}  // namespace lexim
