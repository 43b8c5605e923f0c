#include "anwendung/programmstart.hpp"

#include "anwendung/oeffnungsauftrag.hpp"

#include "katalog/eigene.hpp"
#include "katalog/themen.hpp"
#include "katalog/bereitstellen.hpp"
#include "text/text.hpp"

namespace lexim {

void programmstart(Programmzustand& zustand, Dateidienste& dateien) {
    zustand.nl = std::string(nl_text);
    zustand.aktuell = 1;
    zustand.hilfe_ELK = "E_L_KST.HLP";
    zustand.hilfe_UGV = "U_G_VST.HLP";
    zustand.hilfedatei = "LXKVTHLP.HLP";
    if (dateien.vorhanden(markerdatei_diskette)) {
        zustand.laufwerk = "A";
    } else {
        zustand.laufwerk = dateien.laufwerke().cdlaufwerk();
    }
    // What a crashed run left in the data folder: the drawn questions, the working copies and ".RDO" copies of
    // the catalogues, and the files a second start handed over to it (not opened by surprise now). Start-up
    // reports nothing; a file that stays is replaced or removed by the next topic.
    std::vector<std::string> namen = {zufallsdatei, oeffnungsauftrag_datei};
    for (const Thema& thema : themen) {
        namen.emplace_back(thema.datei);
        namen.push_back(basisname(thema.datei) + ".RDO");
    }
    try {
        for (const EigenerKatalog& katalog : Eigenkataloge(dateien).liste()) namen.push_back(katalog.arbeitsdatei());
    } catch (const Dateifehler&) {
    }
    for (const std::string& name : namen) {
        try {
            dateien.loeschen_falls_vorhanden(name);
        } catch (const Dateifehler&) {
        }
    }
}

void laufwerkbestimmen(Programmzustand& zustand, Dialoge& dialoge, Dateidienste& dateien) {
    const std::string gueltig = "DEFGHIJKLMNOPQRSTUVWXYZ";
    const std::string& nl = zustand.nl;
    const std::string titel = "CD-ROM-Laufwerk bestimmen...";
    while (zustand.laufwerk.empty() || gueltig.find(zustand.laufwerk) == std::string::npos) {
        const std::string prompt =
            "Ihr CD-ROM-Laufwerk wurde nicht korrekt erkannt." + nl + nl + "Bitte legen Sie die =LEXIM= CD-ROM ein" +
            nl + "und geben den Buchstaben des Laufwerks ein!" + nl + nl + "Bitte nur einen Buchstaben eingeben!!";
        const auto eingabe = dialoge.eingabe(prompt, titel);
        if (!eingabe) {
            dialoge.meldung("Sie müssen die Bezeichnung Ihres CD-Laufwerks" + nl +
                                "unbedingt eingeben, da Sie sonst nicht mit =LEXIM=" + nl + "arbeiten können !!",
                            "ABBRUCH der Laufwerksbestimmung", stil::ausruf);
            zustand.laufwerk = "?";
            return;
        }
        std::string antwort = grossbuchstaben(*eingabe);
        if (zeichenzahl(antwort) > 1) {
            // Asked once more; the new answer's length is not tested again, and an empty one stays empty.
            antwort = grossbuchstaben(dialoge.eingabe("Bitte nur einen Buchstaben eingeben!!", titel).value_or(""));
        }
        if (gueltig.find(antwort) == std::string::npos) {
            dialoge.meldung("Falsche Eingabe!", "FEHLER", stil::ausruf);
            zustand.laufwerk = "?";
            continue;
        }
        zustand.laufwerk = trimmen(antwort);
        if (dateien.vorhanden(zustand.laufwerk + markerdatei_cd)) {
            dialoge.meldung("Laufwerk mit =LEXIM= CD vorhanden!", "Jetzt kann es los gehen...", stil::information);
            return;
        }
        dialoge.meldung("Laufwerk \"" + zustand.laufwerk + "\" ist entweder kein CD-Laufwerk, oder Sie" + nl +
                            "haben die =LEXIM= CD-ROM noch nicht eingelegt!",
                        "FEHLER", stil::ausruf);
        zustand.laufwerk = "?";
    }
}

}  // namespace lexim
