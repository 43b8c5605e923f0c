#pragma once
// Contrast of colour pairs as the accessibility guidelines measure it (WCAG 2: relative luminance, ratio from
// 1:1 to 21:1), and the high-contrast choice: a pair below 4.5:1 becomes the nearest pair of the same hue that
// reaches it.

namespace lexim {

struct Rgb {
    int r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr double mindestkontrast = 4.5;  // WCAG AA for normal text

double leuchtdichte(const Rgb& farbe);
double kontrastverhaeltnis(const Rgb& a, const Rgb& b);

struct Farbpaar {
    Rgb hintergrund;
    Rgb text;
    friend bool operator==(const Farbpaar&, const Farbpaar&) = default;
};

// The pair itself when it reaches 4.5:1; otherwise the darker of the two colours is darkened (same hue and
// saturation, less lightness) just as far as needed – a dark grey for light grey text on white, a darker red
// under white or yellow text. Should darkening to black not suffice, the lighter colour is lightened as well.
Farbpaar kontrastpaar(const Farbpaar& paar);

}  // namespace lexim
