#include "support/testdialoge.hpp"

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
    return std::string(box.eingabe ? "Eingabebox" : "Meldung") + " [" + box.titel + "] stil " +
           std::to_string(box.stil) + ": \"" + sichtbar(box.text) + "\"" +
           (box.eingabe ? " vorgabe \"" + box.vorgabe + "\"" : "");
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

int TestDialoge::meldung(const std::string& text, const std::string& titel, int stil) {
    const GezeigteBox box{false, text, titel, stil, ""};
    gezeigt_.push_back(box);
    if (erwartet_.empty() || erwartet_.front().box.eingabe) {
        ADD_FAILURE() << "Unerwartete " << beschreibung(box)
                      << (erwartet_.empty() ? std::string() : "\n  erwartet: " + beschreibung(erwartet_.front().box));
        return antwort::abbrechen;
    }
    Erwartung e = std::move(erwartet_.front());
    erwartet_.pop_front();
    if (e.box.text != beliebig) {
        EXPECT_EQ(sichtbar(e.box.text), sichtbar(text)) << beschreibung(box);
    }
    EXPECT_EQ(e.box.titel, titel) << beschreibung(box);
    EXPECT_EQ(e.box.stil, stil) << beschreibung(box);
    if (e.waehrenddessen) e.waehrenddessen();
    return e.antwort;
}

std::optional<std::string> TestDialoge::eingabe(const std::string& prompt, const std::string& titel,
                                                const std::string& vorgabe) {
    const GezeigteBox box{true, prompt, titel, 0, vorgabe};
    gezeigt_.push_back(box);
    if (erwartet_.empty() || !erwartet_.front().box.eingabe) {
        ADD_FAILURE() << "Unerwartete " << beschreibung(box)
                      << (erwartet_.empty() ? std::string() : "\n  erwartet: " + beschreibung(erwartet_.front().box));
        return std::nullopt;
    }
    Erwartung e = std::move(erwartet_.front());
    erwartet_.pop_front();
    if (e.box.text != beliebig) {
        EXPECT_EQ(sichtbar(e.box.text), sichtbar(prompt)) << beschreibung(box);
    }
    EXPECT_EQ(e.box.titel, titel) << beschreibung(box);
    EXPECT_EQ(e.box.vorgabe, vorgabe) << beschreibung(box);
    if (e.waehrenddessen) e.waehrenddessen();
    // The real box gives no answer for an empty field, as for Cancel.
    if (e.eingabe && e.eingabe->empty()) return std::nullopt;
    return e.eingabe;
}

}  // namespace lexim::testhilfe
