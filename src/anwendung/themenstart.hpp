#pragma once
// The start sequences of the topic entries (learn, exercise, test) and their set-up dialogs.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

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

    // "Wiederholen nach Plan" of a topic: up to `plan_fragen` of its questions due on `heute` by the plan made with
    // `einstellung`, the least likely to be recalled first, as the catalogue holds them now; staged and set up as
    // an exercise. None due: a box says when the next one is (or that the topic has none in the plan yet), and
    // nothing is staged.
    void plan(const Thema& thema, Lernverlauf& verlauf, const Tagesdatum& heute, const Planeinstellung& einstellung);
    // The same for every topic (of the disc and the own catalogues): the one with the most due questions first;
    // after each, while questions are still due in others, a box offers the next.
    void plan_alle(Lernverlauf& verlauf, const Tagesdatum& heute, const Planeinstellung& einstellung);
    static constexpr std::size_t plan_fragen = 40;
    static constexpr const char* plan_titel = "Wiederholen nach Plan";

    void oeffner_setzen(Modusoeffner& oeffner) { oeffner_ = &oeffner; }

private:
    bool bereitstellen(const Thema& thema);
    // Runs `tat` with the topic of catalogue `datei`, of the disc or an own one; false when no menu has it.
    bool mit_thema(const std::string& datei, const std::function<void(const Thema&)>& tat);
    // Stages the topic, finds the questions of `schluessel` in its working copy (at most `hoechstens`) and, after
    // the exercise set-up, opens the window by `oeffnen`; `titel` begins the caption. false when nothing opened
    // because the catalogue holds none of them (then `keine` has told it).
    bool vorgegebene_ueben(const Thema& thema, const std::vector<std::string>& schluessel, std::size_t hoechstens,
                           const std::string& titel, void (Modusoeffner::*oeffnen)(const std::vector<int>&),
                           const std::function<void()>& keine);
    void hinweis_aus_tabelle(const Thema& thema);
    void keine_fehler_melden();

    Programmzustand& programm_;
    Dialoge& dialoge_;
    Dateidienste& dateien_;
    Modusoeffner* oeffner_;
};

}  // namespace lexim
