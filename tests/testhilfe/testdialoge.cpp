#include "testhilfe/testdialoge.hpp"

#include <gtest/gtest.h>

namespace lexim::testhilfe {

namespace {

std::string sichtbar(const std::string& text) {
    std::string ergebnis;
    for (char c : text) {
        if (c == '\r') continue;
        ergebnis += c == '\n' ? std::string("⏎") : std::string(1, c);
    }
    return ergebnis;
}

std::string beschreibung(const GezeigteBox& box) {
    const char* art = box.speichern  ? "Speichern-Dialog"
                      : box.oeffnen  ? "Öffnen-Dialog"
                      : box.eingabe ? "Eingabebox"
                                     : "Meldung";
    return std::string(art) + " [" + box.titel + "] stil " + std::to_string(box.stil) + ": \"" + sichtbar(box.text) +
           "\"" + (box.eingabe || box.speichern || box.oeffnen ? " vorgabe \"" + box.vorgabe + "\"" : "");
}

bool gleiche_art(const GezeigteBox& a, const GezeigteBox& b) {
    return a.eingabe == b.eingabe && a.speichern == b.speichern && a.oeffnen == b.oeffnen;
}

}  // namespace

TestDialoge::~TestDialoge() {
    if (!erwartet_.empty()) {
        ADD_FAILURE() << erwartet_.size()
                      << " erwartete Box(en) nicht gezeigt, zuerst: " << beschreibung(erwartet_.front().box);
    }
}

TestDialoge& TestDialoge::erwarte_meldung(std::string text, std::string titel, int stil, int antwort,
                                          std::function<void()> waehrenddessen) {
    erwartet_.push_back(
        {{false, std::move(text), std::move(titel), stil, ""}, antwort, std::nullopt, std::move(waehrenddessen)});
    return *this;
}

TestDialoge& TestDialoge::erwarte_eingabe(std::string prompt, std::string titel, std::optional<std::string> antwort,
                                          std::string vorgabe, std::function<void()> waehrenddessen) {
    erwartet_.push_back({{true, std::move(prompt), std::move(titel), 0, std::move(vorgabe)},
                         0,
                         std::move(antwort),
                         std::move(waehrenddessen)});
    return *this;
}

TestDialoge& TestDialoge::erwarte_speichern(std::string titel, std::string vorschlag,
                                            std::optional<std::string> antwort, std::string dateiarten) {
    GezeigteBox box{false, std::move(dateiarten), std::move(titel), 0, std::move(vorschlag)};
    box.speichern = true;
    erwartet_.push_back({std::move(box), 0, std::move(antwort), {}});
    return *this;
}

TestDialoge& TestDialoge::erwarte_oeffnen(std::string titel, std::string ordner, std::optional<std::string> antwort,
                                          std::string dateiarten) {
    GezeigteBox box{false, std::move(dateiarten), std::move(titel), 0, std::move(ordner)};
    box.oeffnen = true;
    erwartet_.push_back({std::move(box), 0, std::move(antwort), {}});
    return *this;
}

std::optional<TestDialoge::Erwartung> TestDialoge::naechste(const GezeigteBox& box) {
    gezeigt_.push_back(box);
    if (erwartet_.empty() || !gleiche_art(erwartet_.front().box, box)) {
        ADD_FAILURE() << "Unerwartete " << beschreibung(box)
                      << (erwartet_.empty() ? std::string() : "\n  erwartet: " + beschreibung(erwartet_.front().box));
        return std::nullopt;
    }
    Erwartung e = std::move(erwartet_.front());
    erwartet_.pop_front();
    if (e.box.text != beliebig) {
        EXPECT_EQ(sichtbar(e.box.text), sichtbar(box.text)) << beschreibung(box);
    }
    EXPECT_EQ(e.box.titel, box.titel) << beschreibung(box);
    EXPECT_EQ(e.box.stil, box.stil) << beschreibung(box);
    if (e.box.vorgabe != beliebig) {
        EXPECT_EQ(e.box.vorgabe, box.vorgabe) << beschreibung(box);
    }
    if (e.waehrenddessen) e.waehrenddessen();
    return e;
}

int TestDialoge::meldung(const std::string& text, const std::string& titel, int stil) {
    const auto e = naechste({false, text, titel, stil, ""});
    return e ? e->antwort : antwort::abbrechen;
}

std::optional<std::string> TestDialoge::eingabe(const std::string& prompt, const std::string& titel,
                                                const std::string& vorgabe) {
    return eingabe_begrenzt(prompt, titel, vorgabe, 0);
}

std::optional<std::string> TestDialoge::kennwort(const std::string& prompt, const std::string& titel) {
    GezeigteBox box{true, prompt, titel, 0, ""};
    box.kennwort = true;
    const auto e = naechste(box);
    if (!e || !e->eingabe || e->eingabe->empty()) return std::nullopt;
    return e->eingabe;
}

std::optional<std::string> TestDialoge::eingabe_begrenzt(const std::string& prompt, const std::string& titel,
                                                         const std::string& vorgabe, std::size_t hoechstlaenge) {
    GezeigteBox box{true, prompt, titel, 0, vorgabe};
    box.hoechstlaenge = hoechstlaenge;
    const auto e = naechste(box);
    // The real box gives no answer for an empty field, as for Cancel.
    if (!e || !e->eingabe || e->eingabe->empty()) return std::nullopt;
    if (hoechstlaenge == 0) return e->eingabe;
    // The field stops taking characters (not bytes of UTF-8) at its limit.
    std::string getippt;
    std::size_t zeichen = 0;
    for (char c : *e->eingabe) {
        const bool folgebyte = (static_cast<unsigned char>(c) & 0xC0) == 0x80;
        if (!folgebyte && zeichen++ == hoechstlaenge) break;
        getippt += c;
    }
    return getippt;
}

std::optional<std::string> TestDialoge::speichern_unter(const std::string& titel, const std::string& vorschlag,
                                                        const std::string& dateiarten) {
    GezeigteBox box{false, dateiarten, titel, 0, vorschlag};
    box.speichern = true;
    const auto e = naechste(box);
    if (!e) return std::nullopt;
    return e->eingabe;
}

std::optional<std::string> TestDialoge::oeffnen(const std::string& titel, const std::string& ordner,
                                                const std::string& dateiarten) {
    GezeigteBox box{false, dateiarten, titel, 0, ordner};
    box.oeffnen = true;
    const auto e = naechste(box);
    if (!e) return std::nullopt;
    return e->eingabe;
}

bool TestDialoge::mit_fortschritt(const std::string& titel, const std::string& text, bool abbrechbar,
                                  const std::function<void(const Fortschrittsmelder&)>& arbeit) {
    fortschritte.push_back({titel, text, abbrechbar});
    bool abgebrochen = false;
    const std::size_t box = fortschritte.size() - 1;
    arbeit([&](double anteil) {
        EXPECT_GE(anteil, fortschritte[box].zuletzt) << "der Fortschritt geht nie zurück";
        fortschritte[box].zuletzt = anteil;
        if (abbrechbar && abbrechen_ab && anteil >= *abbrechen_ab) abgebrochen = true;
        return !abgebrochen;
    });
    return !abgebrochen;
}

}  // namespace lexim::testhilfe
