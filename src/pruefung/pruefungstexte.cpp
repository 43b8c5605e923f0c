#include "pruefung/pruefungstexte.hpp"

#include "text/text.hpp"

namespace lexim {

namespace {

const std::string einzug_stand(36, ' ');
const std::string einzug_ergebnis(4, ' ');

std::string punktezeile(int punkte) { return punkte == 1 ? " Punkt erreicht." : " Punkte erreicht."; }

}  // namespace

std::string standtext_eins(const Auswertung& stand, int anzfragen, int hoechste, int maxpunkte, const std::string& nl) {
    const char* zurueck = stand.zurueckgestellt == 1 ? " Frage zurückgestellt." : " Fragen zurückgestellt.";
    return "Es sind " + zahl_text(anzfragen) + " Aufgaben in der Prüfung." + nl +                     //
           "Davon wurden bisher  " + zahl_text(hoechste) + " angezeigt," + nl +                       //
           einzug_stand + zahl_text(stand.abgewaehlt) + " von Ihnen abgewählt," + nl +                //
           einzug_stand + zahl_text(stand.zeitueber) + " wegen Zeitüberschreitung abgewählt," + nl +  //
           einzug_stand + zahl_text(stand.bearbeitet) + " bearbeitet." + nl +                         //
           einzug_stand + zahl_text(stand.zurueckgestellt) + zurueck + nl + nl +                      //
           "Sie können" + zahl_text(maxpunkte) + " Punkte erreichen." + nl +                          //
           "Sie haben noch " + zahl_text(stand.offen + stand.zurueckgestellt) + " Fragen zu beantworten";
}

std::string standtext_zwei(const Auswertung& stand, int anzfragen, int hoechste, int maxpunkte, const std::string& nl) {
    return "Es sind " + zahl_text(anzfragen) + " Aufgaben in der Prüfung." + nl +   //
           "Davon wurden bisher  " + zahl_text(hoechste) + " angezeigt," + nl +     //
           einzug_stand + zahl_text(stand.bearbeitet) + " bearbeitet." + nl + nl +  //
           "Sie können" + zahl_text(maxpunkte) + " Punkte erreichen." + nl +        //
           "Sie haben noch " + zahl_text(stand.offen) + " Fragen zu beantworten" + nl + nl +
           "Nächste offene Frage suchen?";
}

std::string ergebnistext(Pruefungsform form, const Auswertung& stand, int anzfragen, int hoechste, int maxpunkte,
                         const Note& note, const std::string& nl) {
    const bool eins = form == Pruefungsform::eins;
    std::string text = "Es waren " + zahl_text(anzfragen) + " Aufgaben in der Prüfung." + nl;
    text += (eins ? "Davon wurden:" : "Davon wurden: ") + nl;
    text += einzug_ergebnis + zahl_text(hoechste) + " angezeigt," + nl;
    if (eins) text += einzug_ergebnis + zahl_text(stand.abgewaehlt) + " von Ihnen abgewählt," + nl;
    text += einzug_ergebnis + zahl_text(stand.zeitueber) + " wegen Zeitüberschreitung abgewählt," + nl;
    text += einzug_ergebnis + zahl_text(stand.bearbeitet) + " bearbeitet." + nl + nl;
    text += einzug_ergebnis + zahl_text(eins ? stand.unbeantwortet : stand.offen) + " nicht beantwortet." + nl + nl;
    text += "Sie konnten " + zahl_text(maxpunkte) + " Punkte erreichen." + nl;
    text += "Sie haben " + zahl_text(stand.punkte) + punktezeile(stand.punkte) + nl + nl;
    text += "Erreichte Note: " + zahl_text(note.note) + " (-" + note.name + "-) " + nl + nl;
    text += "Wollen Sie alle Fragen noch einmal ansehen?";
    return text;
}

std::string fertig_warnung(int restminuten, int offen, const std::string& nl) {
    return "Obwohl Sie noch" + zahl_text(restminuten) + " Minute" + (restminuten == 1 ? "" : "n") + " Zeit haben," +
           nl + "sind" + zahl_text(offen) + " Frage" + (offen == 1 ? "" : "n") + " noch nicht beantwortet!" + nl + nl +
           "Wollen Sie Ihre Prüfung trotzdem beenden?";
}

}  // namespace lexim
