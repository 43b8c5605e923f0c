#pragma once
// The user's settings, kept in the data folder as lines "name=wert" in "einstellungen.ini". A missing or
// unreadable file means the defaults; a line the trainer does not know is kept.
//
// An administrator rolls settings out by an "einstellungen.ini" in the program folder: its lines are the
// defaults under the user's own file, line by line. Only what the user set is written into the data folder, so
// that a later roll-out still reaches every setting the user left alone.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "dateien/dateien.hpp"

namespace lexim {

inline constexpr const char* einstellungsdatei = "einstellungen.ini";

class Einstellungen {
public:
    // Reads the files once; what cannot be read counts as not set.
    explicit Einstellungen(Dateidienste& dateien);

    bool hoher_kontrast() const;
    // Sets the colour choice and writes the file (safely replaced); a failure is thrown as Dateifehler, and the
    // setting holds for this run all the same.
    void hoher_kontrast_setzen(bool an);

    // A setting by its name; empty when not set.
    std::string wert(const std::string& name) const;
    // Sets several settings and writes the file once (as hoher_kontrast_setzen). An empty value removes the
    // user's own line, so that the program folder's default holds again.
    void setzen(const std::vector<std::pair<std::string, std::string>>& werte);

private:
    void schreiben();

    Dateidienste& dateien_;
    std::map<std::string, std::string> vorgaben_;  // the program folder's
    std::map<std::string, std::string> werte_;     // the user's own
};

}  // namespace lexim
