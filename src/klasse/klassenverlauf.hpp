#pragma once
// The learning history with the class beside it: every report goes to the trainer's own history first, as
// without a class; each answer that can no longer change is then handed on for the class's queue.
//
// An answer is final in an exercise when it is stored (it is never answered again); in a test, where it may be
// erased and answered anew, at the evaluation, or as it stood when the window closed without one. Only answers
// count (letters, "*", "#"); sessions the history did not record (number 0) have none.

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "dienste/kalender.hpp"
#include "dienste/lernverlauf.hpp"
#include "klasse/klassenantwort.hpp"

namespace lexim {

class Klassenverlauf : public Lernverlauf {
public:
    // `einreihen` takes the final answers of a report and the texts of their questions.
    using Einreihen = std::function<void(std::vector<Klassenantwort>, std::vector<Fragetext>)>;

    Klassenverlauf(Lernverlauf& innen, const Kalender& kalender, Einreihen einreihen);
    ~Klassenverlauf() override;
    Klassenverlauf(const Klassenverlauf&) = delete;
    Klassenverlauf& operator=(const Klassenverlauf&) = delete;

    // The class of the sessions that begin from now on; empty: none (nothing is handed on).
    void klasse_setzen(const std::string& klasse) { klasse_ = klasse; }

    void vorbereiten(Dialoge& dialoge) override { innen_.vorbereiten(dialoge); }
    void plan_einstellen(const Planeinstellung& einstellung, Dialoge& dialoge) override {
        innen_.plan_einstellen(einstellung, dialoge);
    }
    std::optional<Tagesdatum> faellig_am(Sitzungsnummer sitzung, const std::string& schluessel) override {
        return innen_.faellig_am(sitzung, schluessel);
    }
    Sitzungsnummer sitzung_begonnen(const Sitzungsbeginn& beginn) override;
    void antwort_gespeichert(Sitzungsnummer sitzung, const Fragestand& frage) override;
    void ausgewertet(Sitzungsnummer sitzung, const Sitzungsergebnis& ergebnis) override;
    void name_gespeichert(Sitzungsnummer sitzung, const std::string& name) override;
    void sitzung_beendet(Sitzungsnummer sitzung, bool ausgewertet) override;
    std::string stoerung_abholen() override;
    std::filesystem::path ablage() const override;

private:
    struct Gespeichert {
        Fragestand frage;
        std::string zeit;
    };
    struct Sitzung {
        std::string id;
        std::string klasse;
        Sitzungsart art;
        std::string thema;
        std::string datei;
        std::string beginn;
        std::map<int, Gespeichert> gespeichert;  // tests: the latest stored status of each question
        std::set<int> eingereiht;                // positions handed on
    };
    // Hands on the answers among `fragen` not yet handed on.
    void weitergeben(Sitzung& sitzung, const std::vector<Gespeichert>& fragen);

    Lernverlauf& innen_;
    const Kalender& kalender_;
    Einreihen einreihen_;
    std::string klasse_;
    std::map<Sitzungsnummer, Sitzung> sitzungen_;
};

}  // namespace lexim
