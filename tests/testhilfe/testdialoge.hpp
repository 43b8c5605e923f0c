#pragma once
// Test doubles of the platform services: a script of expected boxes with their answers, recorded help calls,
// a fixed sequence of random numbers and a fixed date.

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "katalog/mischen.hpp"
#include "dienste/dialoge.hpp"
#include "dienste/hilfe.hpp"
#include "dienste/kalender.hpp"
#include "dienste/zufall.hpp"

namespace lexim::testhilfe {

// Text (or default answer, or folder) of an expectation that matches any.
inline const std::string beliebig = "\x01*";

struct GezeigteBox {
    bool eingabe = false;  // input box, else message box (or save dialog)
    std::string text;      // message text or prompt (save dialog: the file types)
    std::string titel;
    int stil = 0;
    std::string vorgabe;     // the default answer (save dialog: the path offered)
    bool speichern = false;  // a save dialog
    bool oeffnen = false;    // an open dialog (text: the file types, vorgabe: the folder)
    std::size_t hoechstlaenge = 0;  // input box: the most characters its field takes (0: no limit)
    bool kennwort = false;          // input box: a password box, which does not show what is typed
};

// Every box shown is checked against the next expectation of the script; a box that the script does not
// expect fails the test (and is answered with Cancel). The destructor fails the test when expected boxes
// were not shown.
class TestDialoge : public Dialoge {
public:
    ~TestDialoge() override;

    // Expects a message box and answers it. `waehrenddessen` runs while the box is open.
    TestDialoge& erwarte_meldung(std::string text, std::string titel, int stil, int antwort = 1,
                                 std::function<void()> waehrenddessen = {});
    // Expects an input box and answers it; no answer stands for Cancel. As in the real box, an answer longer than
    // the box's field takes is cut to it.
    TestDialoge& erwarte_eingabe(std::string prompt, std::string titel, std::optional<std::string> antwort,
                                 std::string vorgabe = "", std::function<void()> waehrenddessen = {});

    // Expects a save dialog offering `vorschlag` and answers it with a path; no answer stands for Cancel.
    TestDialoge& erwarte_speichern(std::string titel, std::string vorschlag, std::optional<std::string> antwort,
                                   std::string dateiarten = beliebig);

    // Expects an open dialog starting in `ordner` and answers it with a path; no answer stands for Cancel.
    TestDialoge& erwarte_oeffnen(std::string titel, std::string ordner, std::optional<std::string> antwort,
                                 std::string dateiarten = beliebig);

    int meldung(const std::string& text, const std::string& titel, int stil) override;
    std::optional<std::string> eingabe(const std::string& prompt, const std::string& titel,
                                       const std::string& vorgabe = "") override;
    // A password box is expected as an input box (erwarte_eingabe) and recorded with `kennwort`.
    std::optional<std::string> kennwort(const std::string& prompt, const std::string& titel) override;
    std::optional<std::string> eingabe_begrenzt(const std::string& prompt, const std::string& titel,
                                                const std::string& vorgabe, std::size_t hoechstlaenge) override;
    std::optional<std::string> speichern_unter(const std::string& titel, const std::string& vorschlag,
                                               const std::string& dateiarten) override;
    std::optional<std::string> oeffnen(const std::string& titel, const std::string& ordner,
                                       const std::string& dateiarten) override;
    // Runs the work at once, on this thread; records the box's title and text. With `abbrechen_ab` set, the
    // user cancels once the work has reported that share (when the box may be cancelled).
    bool mit_fortschritt(const std::string& titel, const std::string& text, bool abbrechbar,
                         const std::function<void(const Fortschrittsmelder&)>& arbeit) override;
    struct Fortschrittsbox {
        std::string titel;
        std::string text;
        bool abbrechbar = false;
        double zuletzt = -1;  // the last share the work reported
    };
    std::vector<Fortschrittsbox> fortschritte;
    std::optional<double> abbrechen_ab;

    const std::vector<GezeigteBox>& gezeigt() const { return gezeigt_; }
    bool erledigt() const { return erwartet_.empty(); }
    std::size_t offen() const { return erwartet_.size(); }
    // Forgets the rest of the script (for a test that ends early on purpose).
    void verwerfen() { erwartet_.clear(); }

private:
    struct Erwartung {
        GezeigteBox box;
        int antwort = 1;
        std::optional<std::string> eingabe;
        std::function<void()> waehrenddessen;
    };
    // Records the box and takes the next expectation, checked against it; none (and the test fails) when the
    // script expects no box of that kind now.
    std::optional<Erwartung> naechste(const GezeigteBox& box);
    std::deque<Erwartung> erwartet_;
    std::vector<GezeigteBox> gezeigt_;
};

struct Hilfeaufruf {
    std::string datei;
    int kontext;
    bool operator==(const Hilfeaufruf&) const = default;
};

class TestHilfe : public Hilfe {
public:
    void oeffnen(const std::string& hilfedatei, int kontext) override { aufrufe.push_back({hilfedatei, kontext}); }
    std::vector<Hilfeaufruf> aufrufe;
};

// Returns the given numbers in turn, starting again at the first after the last.
class TestZufall : public Zufall {
public:
    explicit TestZufall(std::vector<double> folge = {0.0}) : folge_(std::move(folge)) {}
    // Numbers that draw catalogue record k as question k from a catalogue of `anzahl` records.
    static TestZufall in_reihenfolge(int anzahl) {
        std::vector<double> folge;
        for (int k = 1; k <= anzahl; ++k) folge.push_back((k - 0.5) / anzahl);
        return TestZufall(std::move(folge));
    }
    void saeen(std::uint32_t startwert) override { startwerte.push_back(startwert); }
    double naechste() override {
        const double r = folge_[stelle_ % folge_.size()];
        ++stelle_;
        return r;
    }
    std::vector<std::uint32_t> startwerte;

private:
    std::vector<double> folge_;
    std::size_t stelle_ = 0;
};

// The progress panel of the draw, counting what it was told.
class TestMischanzeige : public Mischanzeige {
public:
    void beginnen() override { ++begonnen; }
    void fortschritt(int gezogen, int) override { letzter = gezogen; }
    void beenden() override { ++beendet; }
    int begonnen = 0;
    int letzter = 0;
    int beendet = 0;
};

class TestKalender : public Kalender {
public:
    Tagesdatum datum{5, 3, 1997};
    int sekunden = 12 * 3600;
    Tagesdatum heute() const override { return datum; }
    int sekunden_seit_mitternacht() const override { return sekunden; }
};

}  // namespace lexim::testhilfe
