#include "oberflaeche/farbkontrast.hpp"

#include <algorithm>
#include <cmath>

namespace lexim {

namespace {

double linear(int kanal) {
    const double c = kanal / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Hue, saturation and lightness, each from 0 to 1.
struct Hsl {
    double h = 0, s = 0, l = 0;
};

Hsl als_hsl(const Rgb& f) {
    const double r = f.r / 255.0, g = f.g / 255.0, b = f.b / 255.0;
    const double hoch = std::max({r, g, b}), tief = std::min({r, g, b});
    Hsl ergebnis;
    ergebnis.l = (hoch + tief) / 2;
    const double d = hoch - tief;
    if (d == 0) return ergebnis;
    ergebnis.s = ergebnis.l > 0.5 ? d / (2 - hoch - tief) : d / (hoch + tief);
    if (hoch == r) {
        ergebnis.h = (g - b) / d + (g < b ? 6 : 0);
    } else if (hoch == g) {
        ergebnis.h = (b - r) / d + 2;
    } else {
        ergebnis.h = (r - g) / d + 4;
    }
    ergebnis.h /= 6;
    return ergebnis;
}

double kanal_aus(double p, double q, double t) {
    if (t < 0) t += 1;
    if (t > 1) t -= 1;
    if (t < 1.0 / 6) return p + (q - p) * 6 * t;
    if (t < 1.0 / 2) return q;
    if (t < 2.0 / 3) return p + (q - p) * (2.0 / 3 - t) * 6;
    return p;
}

Rgb als_rgb(const Hsl& f) {
    const auto runden = [](double x) { return static_cast<int>(std::lround(std::clamp(x, 0.0, 1.0) * 255)); };
    if (f.s == 0) return {runden(f.l), runden(f.l), runden(f.l)};
    const double q = f.l < 0.5 ? f.l * (1 + f.s) : f.l + f.s - f.l * f.s;
    const double p = 2 * f.l - q;
    return {runden(kanal_aus(p, q, f.h + 1.0 / 3)), runden(kanal_aus(p, q, f.h)),
            runden(kanal_aus(p, q, f.h - 1.0 / 3))};
}

Rgb mit_helligkeit(const Rgb& farbe, double l) {
    Hsl f = als_hsl(farbe);
    f.l = l;
    return als_rgb(f);
}

// The lightness of `beweglich` (between `von` and `bis`) nearest to its own at which it reaches the contrast
// against `fest`; the search keeps the side that reaches it.
Rgb nachstellen(const Rgb& beweglich, const Rgb& fest, double bis) {
    double erreicht = bis, offen = als_hsl(beweglich).l;
    for (int schritt = 0; schritt < 40; ++schritt) {
        const double mitte = (erreicht + offen) / 2;
        if (kontrastverhaeltnis(mit_helligkeit(beweglich, mitte), fest) >= mindestkontrast) {
            erreicht = mitte;
        } else {
            offen = mitte;
        }
    }
    return mit_helligkeit(beweglich, erreicht);
}

}  // namespace

double leuchtdichte(const Rgb& f) { return 0.2126 * linear(f.r) + 0.7152 * linear(f.g) + 0.0722 * linear(f.b); }

double kontrastverhaeltnis(const Rgb& a, const Rgb& b) {
    const double la = leuchtdichte(a), lb = leuchtdichte(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Farbpaar kontrastpaar(const Farbpaar& paar) {
    if (kontrastverhaeltnis(paar.hintergrund, paar.text) >= mindestkontrast) return paar;
    const bool text_dunkler = leuchtdichte(paar.text) <= leuchtdichte(paar.hintergrund);
    Rgb dunkel = text_dunkler ? paar.text : paar.hintergrund;
    Rgb hell = text_dunkler ? paar.hintergrund : paar.text;
    if (kontrastverhaeltnis(mit_helligkeit(dunkel, 0), hell) >= mindestkontrast) {
        dunkel = nachstellen(dunkel, hell, 0);
    } else {
        dunkel = mit_helligkeit(dunkel, 0);
        hell = nachstellen(hell, dunkel, 1);
    }
    return text_dunkler ? Farbpaar{hell, dunkel} : Farbpaar{dunkel, hell};
}

}  // namespace lexim
