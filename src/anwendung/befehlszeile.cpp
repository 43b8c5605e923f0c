#include "anwendung/befehlszeile.hpp"

#include "kern/version.hpp"

namespace lexim {

namespace {

std::string hilfetext() {
    return "Aufruf: lexim [--help | --version]\n"
           "=LEXIM= – Lern-, Übungs- und Prüfungsprogramm für Auszubildende in der Steuer- und\n"
           "Wirtschaftsberatung. Ohne Angaben öffnet es sein Hauptfenster; dafür braucht es eine grafische\n"
           "Anzeige.\n"
           "  --help, -h    zeigt diese Übersicht.\n"
           "  --version     zeigt die Version.\n"
           "Ordner:\n"
           "  Läuft =LEXIM= aus einem eigenen Ordner, den der Benutzer beschreiben darf, liest und schreibt es\n"
           "  dort. Installiert (Programm in PREFIX/bin, Dateien in PREFIX/share/lexim) oder aus einem\n"
           "  schreibgeschützten Ordner gestartet, schreibt es in den Datenordner $XDG_DATA_HOME/lexim\n"
           "  (sonst ~/.local/share/lexim): Arbeitsdateien, ZUFALL.TMP und die Ergebnisliste LISTE.DBF.\n"
           "Umgebung:\n"
           "  LEXIM_DATEN=ORDNER   wählt einen anderen Datenordner; er wird angelegt, wenn er fehlt.\n"
           "Rückgabewert: 0 in Ordnung (auch wenn =LEXIM= mit dem Datenordner schon läuft), 1 keine Anzeige,\n"
           "kein nutzbarer Datenordner oder keine Sperrdatei.\n";
}

}  // namespace

Befehlszeilenwahl befehlszeile_auswerten(const std::vector<std::string>& argumente) {
    for (const std::string& argument : argumente) {
        if (argument == "--help" || argument == "-h") return {true, hilfetext()};
        if (argument == "--version") return {true, versionszeile("lexim") + "\n"};
    }
    return {};
}

}  // namespace lexim
