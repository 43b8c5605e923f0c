#pragma once
// The start sequences of the topic entries (learn, exercise, test) and their set-up dialogs.

#include <filesystem>
#include <string>

#include "anwendung/modusoeffner.hpp"
#include "katalog/themen.hpp"
#include "kern/programmzustand.hpp"
#include "dateien/dateien.hpp"
#include "dienste/dialoge.hpp"
#include "dienste/lernverlauf.hpp"

namespace lexim {

// Shows the contents text of a learn topic (OK and Cancel); true when the user chose OK. A missing or unreadable
// file is reported and counts as Cancel, so that the learn start stops before staging.
bool inhalt_zeigen(const std::string& inhaltsdatei, Programmzustand& zustand, Dialoge& dialoge, Dateidienste& dateien);

// The exercise set-up: a working copy without questions is refused first; then 20 questions, the seconds per
// question asked (10 to 180). A refusal or an empty answer sets `abbruch` and deletes the working copy.
void uebungsvorgabe(Programmzustand& zustand, Dialoge& dialoge, Dateidienste& dateien);

// The test set-up of both tests: the record count (a working copy without questions is refused first), the
// number of questions asked (10, 20, 30 or 40, lowered to the record count), 60 seconds per question. A refusal
// or an empty answer sets `abbruch` and deletes the working copy.
void pruefung_einrichten(Programmzustand& zustand, Dialoge& dialoge, Dateidienste& dateien);

// The hint values that sub-menu openings set.
void untermenue_geoeffnet(Untermenue untermenue, Programmzustand& zustand);

class Themenstart {
public:
    Themenstart(Programmzustand& zustand, Dialoge& dialoge, Dateidienste& dateien, Modusoeffner& oeffner);

    void lernen(const Thema& thema);
    void ueben(const Thema& thema);
    void pruefen(const Thema& thema, Modus modus);  // Modus::pruefen1 or Modus::pruefen2
    // The drill of missed questions: up to `fehlertraining_fragen` questions of the topic whose latest answer in
    // the history `verlauf` was not fully right, most recently missed first, as the catalogue holds them now;
    // staged and set up as an exercise. Without such a question (or with a history that cannot be read) a box
    // says so before anything is staged, and no window opens. A history of an older form is migrated first.
    void fehlertraining(const Thema& thema, Lernverlauf& verlauf);
    static constexpr std::size_t fehlertraining_fragen = 20;
    static constexpr const char* fehlertraining_titel = "Fehlertraining";

    void oeffner_setzen(Modusoeffner& oeffner) { oeffner_ = &oeffner; }

private:
    bool bereitstellen(const Thema& thema);
    void hinweis_aus_tabelle(const Thema& thema);
    void keine_fehler_melden();

    Programmzustand& programm_;
    Dialoge& dialoge_;
    Dateidienste& dateien_;
    Modusoeffner* oeffner_;
};

}  // namespace lexim
