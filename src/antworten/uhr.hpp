#pragma once
// The per-question clock picture of the exercise and of test I: a bar that grows with the seconds elapsed and
// the seconds left written over it, green, then yellow, then red.

#include <QColor>
#include <QString>

namespace lexim {

class Bildfeld;

// Bar length in pixels after `laufzeit` of `sekunden` seconds: laufzeit x f x 4 to the nearest pixel, with
// f = 60 \ sekunden (remainder dropped) up to 60 seconds and the exact 60 / sekunden above.
int balkenlaenge(int laufzeit, int sekunden);

// What one clock drawing showed.
struct Uhrbild {
    int balken = 0;
    int rest = 0;  // seconds left
    QColor balkenfarbe;
    QColor textfarbe;
    QString text;
};

// Clears the picture and draws the bar from (2, 0) to (balken, 31) and, from (15, 10), the text
// "Zeit: noch" + seconds left + " von " + sekunden + " Sekunden". Colours by the seconds left: 11 and more
// green with black text, 10 and less yellow with blue text, 4 and less red with yellow text.
Uhrbild uhr_zeichnen(Bildfeld& picuhr, int laufzeit, int sekunden);

// Clears the picture and draws a clock drawing: the bar from (2, 0) to (balken, 31), the text at `links`, 10.
// In high contrast the text, which stands on the bar and on the background at once, takes a colour that reaches
// the contrast against both: its own as the choice shows it against the background, or else black or white.
void zeitbild_zeichnen(Bildfeld& picuhr, const Uhrbild& bild, int links);

}  // namespace lexim
