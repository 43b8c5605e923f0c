#pragma once
// Modal message boxes and input boxes. Texts are UTF-8; line breaks are CR LF as in every message.
//
// A message box is given by text, title and a style number, the sum of a button set and an icon:
//   0 OK, 1 OK + Cancel, 3 Yes + No + Cancel, 4 Yes + No;  16 stop, 32 question, 48 exclamation,
//   64 information; 256 makes the second button the default (a question before something is lost).
// Used styles: 0, 17, 20, 36, 48, 64, 65, 68, and for the teacher's desk 35 and 292. Results: OK 1, Cancel 2,
// Yes 6, No 7.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "dienste/fortschrittsmelder.hpp"

namespace lexim {

namespace antwort {
inline constexpr int ok = 1;
inline constexpr int abbrechen = 2;
inline constexpr int ja = 6;
inline constexpr int nein = 7;
}  // namespace antwort

namespace stil {
inline constexpr int nur_ok = 0;
inline constexpr int ok_abbrechen = 1;
inline constexpr int ja_nein_abbrechen = 3;
inline constexpr int ja_nein = 4;
inline constexpr int stopp = 16;
inline constexpr int frage = 32;
inline constexpr int ausruf = 48;
inline constexpr int information = 64;
inline constexpr int zweiter_knopf = 256;
}  // namespace stil

// The title a box without title shows.
inline constexpr const char* programmtitel = "=LEXIM=";

class Dialoge {
public:
    virtual ~Dialoge() = default;

    // Shows a message box and returns the button chosen (1, 2, 6 or 7).
    virtual int meldung(const std::string& text, const std::string& titel, int stil) = 0;

    // Shows an input box; Cancel and an empty answer both give no answer.
    virtual std::optional<std::string> eingabe(const std::string& prompt, const std::string& titel,
                                               const std::string& vorgabe = "") = 0;

    // The same box with a field that takes at most `hoechstlaenge` characters, so that the user sees it stop
    // while typing. A service without such a field shows the plain box (the caller still cuts what it keeps).
    virtual std::optional<std::string> eingabe_begrenzt(const std::string& prompt, const std::string& titel,
                                                        const std::string& vorgabe, std::size_t hoechstlaenge) {
        (void)hoechstlaenge;
        return eingabe(prompt, titel, vorgabe);
    }

    // An input box for a password: what is typed is not shown. A service without such a box answers Cancel.
    virtual std::optional<std::string> kennwort(const std::string& prompt, const std::string& titel) {
        (void)prompt, (void)titel;
        return std::nullopt;
    }

    // Asks where to save a file: `vorschlag` is the path offered, `dateiarten` the types offered
    // ("CSV-Dateien (*.csv)"). The path chosen, or no answer for Cancel. Whether a file of that name may be
    // replaced is the caller's question. A service that cannot ask (no window at all) answers Cancel.
    virtual std::optional<std::string> speichern_unter(const std::string& titel, const std::string& vorschlag,
                                                       const std::string& dateiarten) {
        (void)titel, (void)vorschlag, (void)dateiarten;
        return std::nullopt;
    }

    // Asks for a file to open: `ordner` is the folder it starts in, `dateiarten` the types offered, one a line
    // ("Moodle XML (*.xml)"). The path chosen, or no answer for Cancel; a service that cannot ask answers Cancel.
    virtual std::optional<std::string> oeffnen(const std::string& titel, const std::string& ordner,
                                               const std::string& dateiarten) {
        (void)titel, (void)ordner, (void)dateiarten;
        return std::nullopt;
    }

    // Runs `arbeit` and waits for it without letting the program freeze: the real service runs it on a worker
    // thread while the windows stay drawn, and shows a progress box with `text` (and a Cancel button when
    // `abbrechbar`) once it takes longer than a moment. The work reports through the melder it is given, which
    // answers false once the user cancelled. Returns false when the user cancelled. `arbeit` must not touch a
    // window. This service runs it at once, on the calling thread.
    virtual bool mit_fortschritt(const std::string& titel, const std::string& text, bool abbrechbar,
                                 const std::function<void(const Fortschrittsmelder&)>& arbeit) {
        (void)titel, (void)text, (void)abbrechbar;
        arbeit({});
        return true;
    }
};

}  // namespace lexim
