// The model beyond the reference vectors: the meaning of stability and retention, the limits of intervals and
// weights, the order of the four notes' intervals, and what it refuses.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "plan/fsrs.hpp"
#include "plan/wiederholung.hpp"

namespace lexim {
namespace {

const Tag anfang = tag_aus(2025, 3, 1).value();

TEST(Fsrs, StabilitaetIstDieZeitBisZuNeunzigProzentAbruf) {
    const Fsrs modell;
    for (const double s : {0.5, 2.3065, 10.0, 365.0, 36500.0}) {
        EXPECT_DOUBLE_EQ(modell.abruf(s, s), 0.9) << s;
        EXPECT_DOUBLE_EQ(modell.abruf(0, s), 1.0) << s;
        // At the default retention the interval is the stability in whole days.
        EXPECT_EQ(modell.intervall(s), std::max(1, static_cast<int>(std::lround(s)))) << s;
    }
    EXPECT_GT(modell.abruf(10, 20), modell.abruf(20, 20));
}

TEST(Fsrs, WenigerBehaltenHeisstLaengereAbstaende) {
    const Fsrs locker(0.8), ueblich(0.9), streng(0.97);
    EXPECT_GT(locker.intervall(10), ueblich.intervall(10));
    EXPECT_GT(ueblich.intervall(10), streng.intervall(10));
    // Within the model's limits of one day and 36500 days.
    EXPECT_EQ(streng.intervall(0.001), 1);
    EXPECT_EQ(locker.intervall(36500), groesstes_intervall);
    EXPECT_EQ(Fsrs(1.0).intervall(36500), 1);  // full retention: every day
}

TEST(Fsrs, UnzulaessigesBehaltenWirdAbgewiesen) {
    for (const double behalten : {0.0, -0.1, 1.01, std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_THROW(Fsrs{behalten}, std::invalid_argument) << behalten;
    }
}

TEST(Fsrs, GewichteBleibenInIhrenGrenzen) {
    Gewichte w = standardgewichte;
    w[20] = 5;                                         // decay: at most 0.8
    w[0] = std::numeric_limits<double>::quiet_NaN();   // missing: counts 0, held at the least stability
    w[16] = -std::numeric_limits<double>::infinity();  // factor of "leicht": at least 1
    const Fsrs modell(0.9, w);
    EXPECT_EQ(modell.gewichte()[20], 0.8);
    EXPECT_EQ(modell.gewichte()[0], kleinste_stabilitaet);
    EXPECT_EQ(modell.gewichte()[16], 1.0);
    EXPECT_EQ(Fsrs().gewichte(), standardgewichte);  // the defaults are inside
}

TEST(Fsrs, AmSelbenTagSinktDieStabilitaetNurBeimVergessen) {
    const Fsrs modell;
    for (const double s : {0.001, 0.3, 2.0, 50.0, 36500.0}) {
        const Gedaechtnis vorher{s, 5.0};
        const double vergessen = modell.nach(vorher, 0, Note::nochmal).stabilitaet;
        if (s > kleinste_stabilitaet) {
            EXPECT_LT(vergessen, s) << s;
        }
        EXPECT_GE(vergessen, kleinste_stabilitaet) << s;
        for (const Note note : {Note::schwer, Note::gut, Note::leicht}) {
            const double nachher = modell.nach(vorher, 0, note).stabilitaet;
            EXPECT_GE(nachher, std::min(s, groesste_stabilitaet)) << s;
            EXPECT_LE(nachher, groesste_stabilitaet) << s;
        }
    }
    // Forgetting again and again on one day ends at the least stability.
    Gedaechtnis g = modell.anfang(Note::nochmal);
    for (int i = 0; i < 200; ++i) g = modell.nach(g, 0, Note::nochmal);
    EXPECT_EQ(g.stabilitaet, kleinste_stabilitaet);
}

TEST(Fsrs, DieIntervalleDerVierNotenBleibenGeordnet) {
    const Fsrs modell;
    // States where the bare intervals would collide: tiny, ordinary and capped stabilities, on time and late.
    for (const double s : {0.001, 0.5, 3.0, 40.0, 20000.0, 36500.0}) {
        for (const int tage : {0, 1, 30, 4000}) {
            const Kartenstand bisher{{s, 6.0}, anfang, anfang + 1};
            int intervall[5] = {};
            for (const int n : {1, 2, 3, 4}) {
                intervall[n] = wiederholen(modell, bisher, anfang + tage, static_cast<Note>(n)).intervall();
            }
            SCOPED_TRACE(testing::Message() << "S " << s << ", nach " << tage << " Tagen");
            EXPECT_GE(intervall[1], 1);
            EXPECT_LT(intervall[2], intervall[3]);
            EXPECT_LT(intervall[3], intervall[4]);
        }
    }
}

TEST(Fsrs, EineWiederholungVorDerVorigenWirdAbgewiesen) {
    const Fsrs modell;
    const Kartenstand stand = wiederholen(modell, std::nullopt, anfang, Note::gut);
    EXPECT_THROW(wiederholen(modell, stand, anfang - 1, Note::gut), std::invalid_argument);
    EXPECT_THROW(modell.nach(stand.gedaechtnis, -1, Note::gut), std::invalid_argument);
}

TEST(Fsrs, GerundetWirdWieInJavaScript) {
    EXPECT_EQ(js_runden(2.5), 3.0);
    EXPECT_EQ(js_runden(-2.5), -2.0);
    EXPECT_EQ(js_runden(0.49999999999999994), 0.0);
    EXPECT_EQ(js_runden(-0.5000000000000001), -1.0);
    EXPECT_EQ(auf_acht_stellen(2.0 / 3.0), 0.66666667);
    EXPECT_EQ(auf_acht_stellen(36500.0), 36500.0);
}

}  // namespace
}  // namespace lexim
