#include "ueben/uebungsstand.hpp"

#include "text/text.hpp"

namespace lexim {

namespace {

std::string punktezeile(int punkte) { return punkte == 1 ? " Punkt erreicht." : " Punkte erreicht."; }

}  // namespace

std::string standtext(const Auswertung& stand, int anzfragen, int hoechste, int maxpunkte, const std::string& nl) {
    const std::string einzug(36, ' ');
    return "Es sind " + zahl_text(anzfragen) + " Aufgaben in der Übung." + nl +                   //
           "Davon wurden bisher  " + zahl_text(hoechste) + " angezeigt," + nl +                   //
           einzug + zahl_text(stand.abgewaehlt) + " von Ihnen abgewählt," + nl +                  //
           einzug + zahl_text(stand.zeitueber) + " wegen Zeitüberschreitung abgewählt," + nl +    //
           einzug + zahl_text(stand.bearbeitet) + " bearbeitet." + nl + nl +                      //
           "Sie können" + zahl_text(maxpunkte) + " Punkte erreichen." + nl +                      //
           "Bisher haben Sie " + zahl_text(stand.punkte) + punktezeile(stand.punkte) + nl + nl +  //
           "Sie haben noch " + zahl_text(stand.offen) + " Fragen zu beantworten";
}

std::string ergebnistext(const Auswertung& stand, int anzfragen, int hoechste, int maxpunkte, const Note& note,
                         const std::string& nl) {
    const std::string einzug(4, ' ');
    return "Es waren " + zahl_text(anzfragen) + " Aufgaben in der Übung." + nl +                //
           "Davon wurden:   " + nl + zahl_text(hoechste) + " angezeigt," + nl +                 //
           einzug + zahl_text(stand.abgewaehlt) + " von Ihnen abgewählt," + nl +                //
           einzug + zahl_text(stand.zeitueber) + " wegen Zeitüberschreitung abgewählt," + nl +  //
           einzug + zahl_text(stand.bearbeitet) + " bearbeitet." + nl + nl +                    //
           einzug + zahl_text(stand.unbeantwortet) + " nicht beantwortet." + nl + nl +          //
           "Sie konnten " + zahl_text(maxpunkte) + " Punkte erreichen." + nl +                  //
           "Sie haben " + zahl_text(stand.punkte) + punktezeile(stand.punkte) + nl + nl +       //
           "Erreichte Note: " + zahl_text(note.note) + " (-" + note.name + "-) " + nl + nl +    //
           "Wollen Sie alle Fragen noch einmal ansehen?";
}

}  // namespace lexim
