#pragma once
// Why the class's server could not be used, in German for the user, with the kind that decides what the trainer
// does next (try again later, or wait for new settings or a password).

#include <stdexcept>
#include <string>

namespace lexim {

enum class Klassenfehlerart {
    verbindung,        // not reached or broken off: tried again later
    kennwort_fehlt,    // the server asks for a password
    anmeldung,         // the server refused the login with the password given
    verschluesselung,  // the server would not encrypt a connection from another machine
    nicht_eingerichtet,// the server has no LEXIM schema (or an older one)
    neuere_version,    // the server's schema is newer than this program
    kein_mitglied,     // the login does not belong to the class
    einstellung,       // the settings cannot be used as they are
    server,            // the server refused a statement
    abgebrochen,
};

class Klassenfehler : public std::runtime_error {
public:
    Klassenfehler(Klassenfehlerart art, const std::string& text) : std::runtime_error(text), art_(art) {}
    Klassenfehlerart art() const { return art_; }
    // Whether trying again without a change can help: not after a refused password, a missing one or settings
    // that cannot be used, so that a wrong password is not tried again and again.
    bool erneut_versuchen() const;

private:
    Klassenfehlerart art_;
};

}  // namespace lexim
