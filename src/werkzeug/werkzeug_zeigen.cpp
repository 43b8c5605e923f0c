// lexim-daten zeigen DATEI.DAT [NUMMER]: the questions of a catalogue, readable.

#include <optional>
#include <ostream>

#include "kern/aufgabensatz.hpp"
#include "platform/satzdatei.hpp"
#include "platform/text.hpp"
#include "werkzeug/datenwerkzeug.hpp"

namespace lexim {

namespace {

void frage_zeigen(std::ostream& aus, const Aufgabensatz& satz, std::size_t nummer, std::size_t anzahl) {
    const auto feld = [&](Aufgabensatz::Feld f) { return ohne_steuerzeichen(satz.feld(f)); };
    aus << "Frage " << nummer << " von " << anzahl << '\n';
    aus << "  Richtig:  " << feld(Aufgabensatz::richtig) << '\n';
    const std::string hilfenr = feld(Aufgabensatz::hilfenr);
    if (feld(Aufgabensatz::ohnehinweis).empty()) {
        const auto kontext = static_cast<long long>(runden_gerade(zahlenwert(satz.feld(Aufgabensatz::hilfenr)))) + 10;
        aus << "  Hinweis:  Nr. " << (hilfenr.empty() ? "(leer)" : hilfenr) << ", Hilfekontext " << kontext << '\n';
    } else {
        aus << "  Hinweis:  keiner (ohnehinweis " << feld(Aufgabensatz::ohnehinweis) << ")\n";
    }
    aus << "  Frage:    " << feld(Aufgabensatz::fragetext) << '\n';
    int letzte = -1;
    for (int i = 0; i < 6; ++i) {
        if (!satz.antwort(i).empty()) letzte = i;
    }
    for (int i = 0; i <= letzte; ++i) {
        const std::string text = ohne_steuerzeichen(satz.antwort(i));
        aus << "  " << static_cast<char>('A' + i) << ":        " << (text.empty() ? "(leer)" : text) << '\n';
    }
    const std::string status = feld(Aufgabensatz::status);
    if (!status.empty()) aus << "  Status:   " << status << '\n';
}

// A question number: digits only, at least 1.
std::optional<std::size_t> nummer_lesen(const std::string& text) {
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos) {
        return std::nullopt;
    }
    const std::size_t n = std::stoul(text);
    if (n == 0) return std::nullopt;
    return n;
}

}  // namespace

int befehl_zeigen(Werkzeugaufruf& aufruf) {
    const std::string& name = aufruf.argumente[0];
    std::optional<std::size_t> nummer;
    if (aufruf.argumente.size() > 1) {
        nummer = nummer_lesen(aufruf.argumente[1]);
        if (!nummer) {
            aufruf.melden("\xE2\x80\x9E" + aufruf.argumente[1] + "\xE2\x80\x9C ist keine Fragennummer (1, 2, 3 ...).");
            return werkzeugende::aufruf;
        }
    }
    try {
        Satzdatei datei(aufruf.dateien, name, Aufgabensatz::laenge, Oeffnung::lesen);
        const std::size_t anzahl = datei.anzahl();
        if (nummer && *nummer > anzahl) {
            aufruf.melden(name + " enthält " + std::to_string(anzahl) + " Fragen; die Frage " +
                          std::to_string(*nummer) + " gibt es nicht.");
            return werkzeugende::befund;
        }
        if (anzahl == 0) {
            aufruf.aus << name << " enthält keine Fragen.\n";
            return werkzeugende::ok;
        }
        const std::size_t von = nummer ? *nummer : 1;
        const std::size_t bis = nummer ? *nummer : anzahl;
        for (std::size_t n = von; n <= bis; ++n) {
            if (n > von) aufruf.aus << '\n';
            frage_zeigen(aufruf.aus, Aufgabensatz::aus_bytes(datei.lesen(n)), n, anzahl);
        }
    } catch (const Dateifehler& fehler) {
        aufruf.melden(dateimeldung(name, fehler));
        return werkzeugende::befund;
    }
    return werkzeugende::ok;
}

}  // namespace lexim
