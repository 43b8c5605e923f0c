#pragma once
// Small helpers every window uses: twips to pixels, the fonts of the trainer, colours, text conversion.

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <string>

class QLabel;
class QPushButton;
class QWidget;

namespace lexim {

// 15 twips are one pixel.
int twips(int wert);
QRect twips_rechteck(int links, int oben, int breite, int hoehe);

// Maps "MS Sans Serif" and "Times New Roman" to the installed fonts that stand for them; once at start.
void schriften_einrichten();
// The installed family that stands for a designed font ("MS Sans Serif" -> "Liberation Sans", "Times New Roman"
// -> "Liberation Serif"; on Windows "MS Sans Serif" -> "Microsoft Sans Serif"); any other name as it is.
QString schriftfamilie(const QString& entwurf);
// A font of the designed family (as its installed stand-in), size and weight.
QFont schrift(const QString& entwurf, double punkte, bool fett = true);

// A command button at its designed place: name, caption with its access key, Times New Roman bold of the given
// size; its accessible name is the caption without the access key mark.
QPushButton* befehlsknopf(QWidget* eltern, const char* name, const QString& beschriftung, const QRect& lage,
                          double punkte);

// The background of a window alone: its buttons and text boxes keep their usual face.
void fensterhintergrund_setzen(QWidget* fenster, const QColor& farbe);

// Background and text colour of a control (labels, text boxes, buttons, picture boxes).
void farben_setzen(QWidget* control, const QColor& hintergrund, const QColor& text);
void hintergrund_setzen(QWidget* control, const QColor& hintergrund);
void textfarbe_setzen(QWidget* control, const QColor& text);
QColor hintergrund(const QWidget* control);
QColor textfarbe(const QWidget* control);

// A label at its designed place, widened about its centre when its caption needs more room, but never beyond
// the left and right edges of `grenze` (a sibling control). The designed width is the least it gets.
void beschriftung_einpassen(QLabel* label, const QRect& entwurf, const QWidget* grenze);

// UTF-8 to QString and back; CR LF of the messages becomes a plain line break on screen.
QString qtext(const std::string& text);
std::string utf8(const QString& text);

namespace farbe {
inline const QColor schwarz{0, 0, 0};
inline const QColor weiss{255, 255, 255};
inline const QColor hellgrau{192, 192, 192};
inline const QColor blau{0, 0, 255};
inline const QColor gelb{255, 255, 0};
inline const QColor gruen{0, 255, 0};
inline const QColor rot{255, 0, 0};
inline const QColor magenta{255, 0, 255};
inline const QColor dunkelrot{192, 0, 0};
inline const QColor hellcyan{128, 255, 255};
inline const QColor hellgelb{255, 255, 128};
}  // namespace farbe

}  // namespace lexim
