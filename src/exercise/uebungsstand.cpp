#include "exercise/uebungsstand.hpp"

#include "answering/fragendatei.hpp"
#include "app/programmstart.hpp"
#include "catalogue/aufgabensatz.hpp"
#include "platform/satzdatei.hpp"
#include "platform/text.hpp"

namespace lexim {

namespace {

std::string punktezeile(int punkte) { return punkte == 1 ? " Punkt erreicht." : " Punkte erreicht."; }

}  // namespace

Uebungsstand uebungsstand_zaehlen(Dateidienste& dateien) {
    Uebungsstand stand;
    Satzdatei zufall(dateien, zufallsdatei, Aufgabensatz::laenge, Oeffnung::lesen);
    const std::size_t anzahl = zufall.anzahl();
    for (std::size_t n = 1; n <= anzahl; ++n) {
        const Aufgabensatz satz = Aufgabensatz::aus_bytes(zufall.lesen(n));
        const std::string status = satz.feld(Aufgabensatz::status);
        if (status == "*") {
            ++stand.zeitueber;
        } else if (status == "#") {
            ++stand.abgewaehlt;
        } else if (status.empty()) {
            ++stand.offen;
        } else if (status == "-") {
            ++stand.unbeantwortet;
        } else {
            ++stand.bearbeitet;
            stand.punkte += punkte_zaehlen(satz.feld(Aufgabensatz::richtig), status);
        }
    }
    return stand;
}

void offene_auslassen(Dateidienste& dateien) {
    zufallsdatei_pruefen(dateien);
    Satzdatei zufall(dateien, zufallsdatei, Aufgabensatz::laenge, Oeffnung::bearbeiten);
    const std::size_t anzahl = zufall.anzahl();
    for (std::size_t n = 1; n <= anzahl; ++n) {
        Aufgabensatz satz = Aufgabensatz::aus_bytes(zufall.lesen(n));
        if (!satz.feld(Aufgabensatz::status).empty()) continue;
        satz.setzen(Aufgabensatz::status, "-");
        zufall.schreiben(n, satz.bytes());
    }
    zufall.schliessen();
}

std::string standtext(const Uebungsstand& stand, int anzfragen, int hoechste, int maxpunkte, const std::string& nl) {
    const std::string einzug(36, ' ');
    return "Es sind " + zahl_text(anzfragen) + " Aufgaben in der Übung." + nl +                        //
           "Davon wurden bisher  " + zahl_text(hoechste) + " angezeigt," + nl +                       //
           einzug + zahl_text(stand.abgewaehlt) + " von Ihnen abgewählt," + nl +                      //
           einzug + zahl_text(stand.zeitueber) + " wegen Zeitüberschreitung abgewählt," + nl +         //
           einzug + zahl_text(stand.bearbeitet) + " bearbeitet." + nl + nl +                          //
           "Sie können" + zahl_text(maxpunkte) + " Punkte erreichen." + nl +                          //
           "Bisher haben Sie " + zahl_text(stand.punkte) + punktezeile(stand.punkte) + nl + nl +      //
           "Sie haben noch " + zahl_text(stand.offen) + " Fragen zu beantworten";
}

std::string ergebnistext(const Uebungsstand& stand, int anzfragen, int hoechste, int maxpunkte, const Note& note,
                         const std::string& nl) {
    const std::string einzug(4, ' ');
    return "Es waren " + zahl_text(anzfragen) + " Aufgaben in der Übung." + nl +                       //
           "Davon wurden:   " + nl + zahl_text(hoechste) + " angezeigt," + nl +                       //
           einzug + zahl_text(stand.abgewaehlt) + " von Ihnen abgewählt," + nl +                      //
           einzug + zahl_text(stand.zeitueber) + " wegen Zeitüberschreitung abgewählt," + nl +         //
           einzug + zahl_text(stand.bearbeitet) + " bearbeitet." + nl + nl +                          //
           einzug + zahl_text(stand.unbeantwortet) + " nicht beantwortet." + nl + nl +                 //
           "Sie konnten " + zahl_text(maxpunkte) + " Punkte erreichen." + nl +                        //
           "Sie haben " + zahl_text(stand.punkte) + punktezeile(stand.punkte) + nl + nl +             //
           "Erreichte Note: " + zahl_text(note.note) + " (-" + note.name + "-) " + nl + nl +          //
           "Wollen Sie alle Fragen noch einmal ansehen?";
}

}  // namespace lexim
