#pragma once
// The user's settings, kept in the data folder as lines "name=wert" in "einstellungen.ini". Today one setting:
// the colour choice. A missing or unreadable file means the defaults; a line the trainer does not know is kept.

#include <map>
#include <string>

#include "dateien/dateien.hpp"

namespace lexim {

inline constexpr const char* einstellungsdatei = "einstellungen.ini";

class Einstellungen {
public:
    // Reads the file once; what cannot be read counts as not set.
    explicit Einstellungen(Dateidienste& dateien);

    bool hoher_kontrast() const;
    // Sets the colour choice and writes the file (safely replaced); a failure is thrown as Dateifehler, and the
    // setting holds for this run all the same.
    void hoher_kontrast_setzen(bool an);

private:
    void schreiben();

    Dateidienste& dateien_;
    std::map<std::string, std::string> werte_;
};

}  // namespace lexim
