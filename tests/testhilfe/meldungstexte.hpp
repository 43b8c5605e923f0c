#pragma once
// Texts of the trainer's boxes that several test programs expect, written out as the user reads them.

#include <filesystem>
#include <string>

namespace lexim::testhilfe {

// The staging box of a working file that the data folder refuses: full (61) or read-only (70).
inline std::string schreibfehlermeldung(const std::string& datei, const std::string& ordner, int nummer) {
    const std::string nl = "\r\n";
    const bool voll = nummer == 61;
    return "Die Arbeitsdatei „" + datei + "“ kann nicht geschrieben werden!" + nl + nl + "Ordner: " + ordner + nl +
           "Ursache: " + (voll ? "Der Datenträger ist voll." : "Der Zugriff wurde verweigert (schreibgeschützt?).") +
           nl + nl +
           (voll ? "Bitte schaffen Sie dort Platz und" : "Bitte geben Sie den Ordner zum Schreiben frei und") + nl +
           "klicken Sie danach auf OK!";
}

}  // namespace lexim::testhilfe
