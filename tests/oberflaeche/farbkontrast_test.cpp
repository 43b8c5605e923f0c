#include <gtest/gtest.h>

#include "oberflaeche/farbkontrast.hpp"

namespace lexim {
namespace {

constexpr Rgb schwarz{0, 0, 0}, weiss{255, 255, 255}, hellgrau{192, 192, 192}, rot{255, 0, 0}, gelb{255, 255, 0},
    magenta{255, 0, 255}, blau{0, 0, 255};

TEST(Farbkontrast, VerhaeltnisseWieDieRichtlinienSieRechnen) {
    struct Fall {
        Rgb a, b;
        double verhaeltnis;
    };
    for (const Fall& f :
         {Fall{schwarz, weiss, 21.0}, Fall{weiss, weiss, 1.0}, Fall{hellgrau, weiss, 1.82}, Fall{weiss, magenta, 3.14},
          Fall{gelb, rot, 3.72}, Fall{weiss, rot, 4.0}, Fall{weiss, blau, 8.59}}) {
        EXPECT_NEAR(kontrastverhaeltnis(f.a, f.b), f.verhaeltnis, 0.01);
        EXPECT_DOUBLE_EQ(kontrastverhaeltnis(f.a, f.b), kontrastverhaeltnis(f.b, f.a));
    }
}

TEST(Farbkontrast, GutePaareBleibenWieSieSind) {
    for (const Farbpaar paar : {Farbpaar{weiss, schwarz}, Farbpaar{blau, weiss}, Farbpaar{gelb, schwarz}}) {
        EXPECT_EQ(kontrastpaar(paar), paar);
    }
}

// Lightness as the search changes it: the mean of the brightest and the darkest channel.
double helligkeit(const Rgb& f) { return (std::max({f.r, f.g, f.b}) + std::min({f.r, f.g, f.b})) / 510.0; }

TEST(Farbkontrast, SchwachePaareWerdenZumNaechstenPaarGleichenFarbtons) {
    struct Fall {
        Farbpaar paar;
        bool text_bleibt;  // else the background stays
    };
    // Light grey answers on white: the text darkens. White and yellow on red, white on magenta: the red and the
    // magenta darken under the text.
    for (const Fall& f : {Fall{{weiss, hellgrau}, false}, Fall{{rot, weiss}, true}, Fall{{rot, gelb}, true},
                          Fall{{magenta, weiss}, true}, Fall{{{212, 208, 200}, {160, 160, 160}}, false}}) {
        const Farbpaar neu = kontrastpaar(f.paar);
        EXPECT_GE(kontrastverhaeltnis(neu.hintergrund, neu.text), mindestkontrast);
        EXPECT_LT(kontrastverhaeltnis(neu.hintergrund, neu.text), mindestkontrast + 0.1) << "nicht weiter als nötig";
        const Rgb alt = f.text_bleibt ? f.paar.hintergrund : f.paar.text;
        const Rgb geaendert = f.text_bleibt ? neu.hintergrund : neu.text;
        EXPECT_EQ(f.text_bleibt ? neu.text : neu.hintergrund, f.text_bleibt ? f.paar.text : f.paar.hintergrund);
        EXPECT_LT(helligkeit(geaendert), helligkeit(alt)) << "die dunklere Farbe wird dunkler";
        // Same hue: the channels keep their order (red stays red, grey stays grey).
        EXPECT_EQ(geaendert.r >= geaendert.g, alt.r >= alt.g);
        EXPECT_EQ(geaendert.g >= geaendert.b, alt.g >= alt.b);
        EXPECT_EQ(geaendert.r == geaendert.g && geaendert.g == geaendert.b, alt.r == alt.g && alt.g == alt.b);
    }
}

TEST(Farbkontrast, ReichtSchwarzNichtWirdAuchDieHelleFarbeHeller) {
    // Dark grey on black: darkening the black does nothing, so the grey lightens.
    const Farbpaar neu = kontrastpaar({{20, 20, 20}, {60, 60, 60}});
    EXPECT_GE(kontrastverhaeltnis(neu.hintergrund, neu.text), mindestkontrast);
    EXPECT_EQ(neu.hintergrund, schwarz);
}

}  // namespace
}  // namespace lexim
