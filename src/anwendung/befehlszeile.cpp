#include "anwendung/befehlszeile.hpp"

#include <array>
#include <string_view>

#include "kern/version.hpp"
#include "text/text.hpp"

namespace lexim {

namespace {

// The options of Qt's own that a user of a desktop program may give (QGuiApplication and QApplication); those
// of the first list take a value, as the next argument or after "=".
constexpr std::array<std::string_view, 12> qt_mit_wert = {
    "platform", "platformpluginpath", "platformtheme", "plugin",     "qwindowgeometry", "qwindowicon", "qwindowtitle",
    "display",  "geometry",           "style",         "stylesheet", "session"};
constexpr std::array<std::string_view, 5> qt_ohne_wert = {"reverse", "nograb", "dograb", "sync", "widgetcount"};

std::string hilfetext() {
    return "Aufruf: lexim [--help | --version] [QT-OPTIONEN] [DATEI]\n"
           "=LEXIM= – Lern-, Übungs- und Prüfungsprogramm für Auszubildende in der\n"
           "Steuer- und Wirtschaftsberatung. Ohne Angaben öffnet es sein Hauptfenster;\n"
           "dafür braucht es eine grafische Anzeige.\n"
           "  --help, -h    zeigt diese Übersicht.\n"
           "  --version     zeigt die Version.\n"
           "  DATEI         öffnet eine Fragendatei (Moodle XML, GIFT, Aiken, .RDO) in der\n"
           "                Vorschau von „Extras → Fragen einlesen …“.\n"
           "Optionen von Qt, an Qt weitergegeben:\n"
           "  -platform NAME, -style NAME, -stylesheet DATEI, -display ANZEIGE,\n"
           "  -geometry GEOMETRIE, -qwindowgeometry, -qwindowicon, -qwindowtitle,\n"
           "  -platformpluginpath, -platformtheme, -plugin, -session, -reverse,\n"
           "  -nograb, -dograb, -sync, -widgetcount.\n"
           "Ordner:\n"
           "  Läuft =LEXIM= aus einem eigenen Ordner, den der Benutzer beschreiben darf,\n"
           "  liest und schreibt es dort. Installiert (Programm in PREFIX/bin, Dateien in\n"
           "  PREFIX/share/lexim) oder aus einem schreibgeschützten Ordner gestartet,\n"
           "  schreibt es in den Datenordner $XDG_DATA_HOME/lexim (sonst\n"
           "  ~/.local/share/lexim; unter Windows %APPDATA%\\LEXIM): Arbeitsdateien,\n"
           "  ZUFALL.TMP, die Ergebnisliste LISTE.DBF, den Lernverlauf verlauf.sqlite\n"
           "  und die Einstellungen einstellungen.ini. Der Ordner steht auch unter\n"
           "  „Extras → Über LEXIM …“.\n"
           "Umgebung:\n"
           "  LEXIM_DATEN=ORDNER   wählt einen anderen Datenordner; er wird angelegt,\n"
           "                       wenn er fehlt.\n"
           "Rückgabewert: 0 in Ordnung (auch wenn =LEXIM= mit dem Datenordner schon\n"
           "läuft; dessen Fenster kommt dann nach vorn), 1 keine Anzeige, kein nutzbarer\n"
           "Datenordner oder keine Sperrdatei, 2 falscher Aufruf.\n";
}

// The name of a Qt option without its dashes and value ("-style=fusion" -> "style"), empty for any other text.
std::string_view qt_name(std::string_view argument) {
    if (argument.size() < 2 || argument[0] != '-') return {};
    argument.remove_prefix(argument[1] == '-' ? 2 : 1);  // Qt takes "--style" as "-style"
    return argument.substr(0, argument.find('='));
}

template <std::size_t n>
bool enthaelt(const std::array<std::string_view, n>& liste, std::string_view name) {
    for (std::string_view eintrag : liste) {
        if (eintrag == name) return true;
    }
    return false;
}

Befehlszeilenwahl falsch(const std::string& text) {
    return {true, befehlszeilenende::falscher_aufruf, "",
            "lexim: " + ohne_steuerzeichen(text) + "; lexim --help zeigt, was es gibt.\n"};
}

}  // namespace

Befehlszeilenwahl befehlszeile_auswerten(const std::vector<std::string>& argumente) {
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        const std::string& argument = argumente[i];
        if (argument == "--help" || argument == "-h") return {true, befehlszeilenende::ok, hilfetext(), ""};
        if (argument == "--version") return {true, befehlszeilenende::ok, versionszeile("lexim") + "\n", ""};
        const std::string_view name = qt_name(argument);
        if (enthaelt(qt_ohne_wert, name)) continue;
        if (enthaelt(qt_mit_wert, name)) {
            if (argument.find('=') == std::string::npos) {
                if (i + 1 == argumente.size()) return falsch("Zu „" + argument + "“ fehlt der Wert");
                ++i;  // the value
            }
            continue;
        }
        if (argument.size() > 1 && argument[0] == '-') return falsch("Unbekannte Angabe „" + argument + "“");
    }
    return {};
}

std::optional<std::string> einlesedatei(const std::vector<std::string>& argumente) {
    for (const std::string& argument : argumente) {
        if (!argument.empty() && argument[0] != '-') return argument;
    }
    return std::nullopt;
}

}  // namespace lexim
