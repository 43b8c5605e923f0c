#include "katalog/bereitstellen.hpp"

#include "katalog/rdoleser.hpp"
#include "kern/arbeitsdateien.hpp"
#include "text/pfadtext.hpp"
#include "dateien/satzdatei.hpp"
#include "text/text.hpp"

namespace lexim {

std::string basisname(const std::string& datei) { return datei.size() > 4 ? datei.substr(0, datei.size() - 4) : ""; }

std::string bereitstellungsfehler_text(bool diskette, int nummer, const Programmzustand& zustand) {
    const std::string& nl = zustand.nl;
    const std::string q = "\"";
    if (diskette) {
        const std::string schluss = "Bitte legen Sie die die Diskette mit der" + nl + "Aufschrift " + q + "DATEN" + q +
                                    " in das Laufwerk " + q + zustand.laufwerk + q + " und" + nl +
                                    "klicken Sie danach auf OK!";
        switch (nummer) {
            case fehlernummer::datei_nicht_gefunden:
                return "Die gewünschte Datei wurde nicht gefunden !" + nl + nl + schluss;
            case fehlernummer::laufwerk_nicht_bereit:
                return "Die =LEXIM= DATEN-Diskette ist nicht eingelegt !" + nl + nl + schluss;
            case fehlernummer::pfad_nicht_gefunden:
                return "Der Pfad für die Arbeitsdateien wurde nicht gefunden !" + nl + nl +
                       "Liegt die =LEXIM= DATEN-Diskette im Laufwerk " + q + "A" + q + " ?" + nl + nl + schluss;
            default: return "Die Daten konnten nicht gefunden werden !" + nl + nl + schluss;
        }
    }
    const std::string schluss = "Bitte legen Sie die CD in das Laufwerk " + q + zustand.laufwerk + q + " und" + nl +
                                "klicken Sie danach auf OK!";
    switch (nummer) {
        case fehlernummer::datei_nicht_gefunden:
            return "Die gewünschte Datei wurde nicht gefunden!" + nl + nl + schluss;
        case fehlernummer::laufwerk_nicht_bereit: return "Die =LEXIM= CD ist nicht eingelegt!" + nl + nl + schluss;
        case fehlernummer::pfad_nicht_gefunden:
            return "Der Pfad für die Arbeitsdateien wurde nicht gefunden!" + nl + nl +
                   "Liegt die =LEXIM= CD-Rom im eingestellten Laufwerk?" + nl + nl + schluss;
        default: return "Die Daten konnten nicht gefunden werden!" + nl + nl + schluss;
    }
}

bool schreibfehler_im_datenordner(const Dateifehler& fehler) {
    const int n = fehler.nummer();
    const bool schreibfehler = n == fehlernummer::keine_berechtigung || n == fehlernummer::zugriffsfehler ||
                               n == fehlernummer::datentraeger_voll || n == fehlernummer::dateigroesse;
    return schreibfehler && !laufwerksname(fehler.name());
}

std::string schreibfehler_text(const Dateifehler& fehler, const std::filesystem::path& datenordner,
                               const Programmzustand& zustand) {
    const std::string& nl = zustand.nl;
    const int nummer = fehler.nummer();
    const std::string bitte = nummer == fehlernummer::datentraeger_voll ? "Bitte schaffen Sie dort Platz und"
                              : nummer == fehlernummer::dateigroesse
                                  ? "Bitte lassen Sie die Grenze der Dateigröße aufheben und"
                              : nummer == fehlernummer::zugriffsfehler
                                  ? "Bitte prüfen Sie die Datei in diesem Ordner und"
                                  : "Bitte geben Sie den Ordner zum Schreiben frei und";
    return "Die Arbeitsdatei „" + fehler.name() + "“ kann nicht geschrieben werden!" + nl + nl +
           "Ordner: " + utf8_aus_pfad(datenordner) + nl + "Ursache: " + fehlertext(nummer) + nl + nl + bitte + nl +
           "klicken Sie danach auf OK!";
}

namespace {

// Runs one step of the staging. A failure shows the error dialog: OK runs the step again, Cancel sets
// `abbruch` and gives false. `lesetext` gives the message of a failure that is not the data folder's.
template <class Schritt, class Lesetext>
bool schritt(Programmzustand& zustand, Dialoge& dialoge, const Dateidienste& dateien, Lesetext&& lesetext,
             Schritt&& tat) {
    for (;;) {
        int nummer = 0;
        std::string text;
        try {
            tat();
            return true;
        } catch (const Dateifehler& fehler) {
            nummer = fehler.nummer();
            // A data folder that cannot be written is no missing disc: the box names the folder and the cause.
            if (schreibfehler_im_datenordner(fehler)) text = schreibfehler_text(fehler, dateien.datenordner(), zustand);
        } catch (const Rdoformatfehler&) {
            nummer = fehlernummer::hinter_dateiende;  // the reader ran past the end of the text
        } catch (const std::exception&) {
            nummer = fehlernummer::ein_ausgabe;  // anything else the system reports is an other failure too
        }
        if (text.empty()) text = lesetext(nummer);
        const int wahl = dialoge.meldung(text, "FEHLER" + zahl_text(nummer), stil::ok_abbrechen + stil::stopp);
        if (wahl != antwort::ok) {
            zustand.abbruch = true;
            return false;
        }
    }
}

// The path of a file in \kvt\ of the data drive. A drive that is not known (the user gave up the drive
// dialog) is a drive without a medium.
std::string datentraegerpfad(const Programmzustand& zustand, const std::string& name) {
    const std::string& lw = zustand.laufwerk;
    const bool buchstabe = lw.size() == 1 && ((lw[0] >= 'A' && lw[0] <= 'Z') || (lw[0] >= 'a' && lw[0] <= 'z'));
    if (!buchstabe) throw Dateifehler(fehlernummer::laufwerk_nicht_bereit, lw + ":\\kvt\\" + name);
    return lw + ":\\kvt\\" + name;
}

// The message of a failure on the data medium.
auto datentraegertext(const Programmzustand& zustand, bool diskette) {
    return [&zustand, diskette](int nummer) { return bereitstellungsfehler_text(diskette, nummer, zustand); };
}

}  // namespace

void katalog_kopieren(Programmzustand& zustand, Dialoge& dialoge, Dateidienste& dateien) {
    schritt(zustand, dialoge, dateien, datentraegertext(zustand, false),
            [&] { dateien.kopieren(datentraegerpfad(zustand, zustand.datei), zustand.datei); });
}

void katalog_umsetzen(Programmzustand& zustand, Dialoge& dialoge, Dateidienste& dateien) {
    const std::string kopie = basisname(zustand.datei) + ".RDO";
    // Copy and conversion are one step: for the user the failed step is reading the diskette, so OK after a
    // broken file takes it from the diskette again (which may have been mended or changed meanwhile).
    const bool umgesetzt = schritt(zustand, dialoge, dateien, datentraegertext(zustand, true), [&] {
        dateien.kopieren(datentraegerpfad(zustand, kopie), kopie);
        const std::string text = dateien.lesen(kopie);
        Satzdatei ziel(dateien, zustand.datei, Aufgabensatz::laenge, Oeffnung::neu);
        rdo_umsetzen(text, ziel);
        ziel.schliessen();
    });
    if (!umgesetzt) return;
    schritt(zustand, dialoge, dateien, datentraegertext(zustand, true),
            [&] { dateien.loeschen_falls_vorhanden(kopie); });
}

void eigenen_katalog_bereitstellen(Programmzustand& zustand, Dialoge& dialoge, Dateidienste& dateien,
                                   const std::string& quelle, const std::string& name) {
    const auto lesetext = [&](int nummer) {
        const std::string& nl = zustand.nl;
        return "Der eigene Katalog „" + name + "“ kann nicht gelesen werden!" + nl + nl +
               "Datei: " + utf8_aus_pfad(dateien.datenordner() / pfad_aus_utf8(quelle)) + nl +
               "Ursache: " + fehlertext(nummer) + nl + nl + "Klicken Sie auf OK, um es noch einmal zu versuchen.";
    };
    schritt(zustand, dialoge, dateien, lesetext, [&] { dateien.kopieren(quelle, zustand.datei); });
}

void katalog_bereitstellen(Programmzustand& zustand, Dialoge& dialoge, Dateidienste& dateien) {
    if (zustand.laufwerk == "A") {
        katalog_umsetzen(zustand, dialoge, dateien);
    } else {
        katalog_kopieren(zustand, dialoge, dateien);
    }
}

void thema_bereitstellen(const Thema& thema, Programmzustand& zustand, Dialoge& dialoge, Dateidienste& dateien) {
    zustand.datei = thema.datei;
    if (thema.quelle) {
        eigenen_katalog_bereitstellen(zustand, dialoge, dateien, thema.quelle, thema.thema);
    } else {
        katalog_bereitstellen(zustand, dialoge, dateien);
    }
}

void arbeitsdateien_aufraeumen(const Programmzustand& zustand, Dateidienste& dateien) {
    std::vector<std::string> namen = {zufallsdatei};
    if (!zustand.datei.empty()) {
        namen.push_back(zustand.datei);
        namen.push_back(basisname(zustand.datei) + ".RDO");
    }
    for (const auto& name : namen) {
        try {
            dateien.loeschen_falls_vorhanden(name);
        } catch (const Dateifehler&) {
            // Left for the next clean-up or the next start.
        }
    }
}

}  // namespace lexim
