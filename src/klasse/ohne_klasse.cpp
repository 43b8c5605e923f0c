// The class service of a build without libpq: the answers stay in the learning history, and the set-up says
// that the class connection is not part of this build.

#include "klasse/klasse.hpp"

namespace lexim {

namespace {

class OhneKlasse : public Klassenanschluss {
public:
    explicit OhneKlasse(Lernverlauf& verlauf) : verlauf_(verlauf) {}

    bool enthalten() const override { return false; }
    Lernverlauf& verlauf() override { return verlauf_; }
    Klassenangaben angaben() const override { return {}; }
    std::string uebernehmen(const Klassenangaben&, const std::string&) override { return klasse_nicht_enthalten; }
    void kennwort_setzen(const std::string&) override {}
    void pruefen(const Klassenangaben&, const std::string&, std::function<void(Verbindungspruefung)> fertig) override {
        fertig({false, klasse_nicht_enthalten, Klassenrolle::unbekannt});
    }
    void bericht_lesen(const std::string&, std::function<void(Berichtsergebnis)> fertig) override {
        fertig({false, klasse_nicht_enthalten, {}});
    }
    Klassenstand stand() const override {
        Klassenstand stand;
        stand.lage = Klassenstand::Lage::nicht_enthalten;
        return stand;
    }
    void takt() override {}
    void bei_aenderung(std::function<void()>) override {}

private:
    Lernverlauf& verlauf_;
};

}  // namespace

std::unique_ptr<Klassenanschluss> klassenanschluss_anlegen(Lernverlauf& verlauf, Dateidienste&, const Kalender&,
                                                          Netzbau) {
    return std::make_unique<OhneKlasse>(verlauf);
}

}  // namespace lexim
