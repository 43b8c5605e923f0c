#pragma once
// A picture box: a control that can be cleared and drawn into with filled rectangles and lines of text, in
// pixel coordinates. What was drawn stays until the next clearing.

#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>
#include <vector>

namespace lexim {

class Bildfeld : public QWidget {
    Q_OBJECT
public:
    explicit Bildfeld(QWidget* eltern = nullptr);

    void leeren();  // background colour everywhere, print position back to the top left
    // A filled rectangle with the corners (x1, y1) and (x2, y2), both included.
    void rechteck(int x1, int y1, int x2, int y2, const QColor& farbe);
    // Prints a line at the print position and moves the print position to the start of the next line.
    void drucken(const QString& zeile);
    // Prints text with its top left at (x, y) in the given colour; the print position does not move.
    void drucken_an(int x, int y, const QString& text, const QColor& farbe);
    // Prints the values of one line in print zones of 14 average character widths (of the lower-case letters):
    // each value starts at the next zone boundary after the end of the value before it.
    void drucken_in_zonen(const std::vector<QString>& werte);

    int zonenbreite() const;
    int zeilenhoehe() const;
    // The top of the next printed line (the print position), and setting it.
    int druckposition() const { return druckzeile_; }
    void druckposition_setzen(int y) { druckzeile_ = y; }
    // Left edges (pixels) at which the values of the last zone line were printed.
    const std::vector<int>& letzte_zonen() const { return letzte_zonen_; }
    // The lines printed since the last clearing, for checks.
    const std::vector<QString>& zeilen() const { return zeilen_; }
    // Every text drawn since the last clearing, in order (lines and texts at a place), and a description of
    // what the box draws besides text (a bar, a state). Screen readers get both as the box's accessible
    // description, so they read what the picture shows.
    const std::vector<QString>& texte() const { return texte_; }
    // What was drawn since the last clearing, in order: filled rectangles and texts with their place and colour
    // (as shown), so that checks can measure every text against what lies beneath it.
    struct Zeichnung {
        QRect lage;
        QColor farbe;
        QString text;  // empty for a rectangle
    };
    const std::vector<Zeichnung>& zeichnungen() const { return zeichnungen_; }
    void zustand_beschreiben(const QString& zustand);
    QString vorlesetext() const;
    const QImage& bild() const { return bild_; }

signals:
    void vorlesetext_geaendert(const QString& text);
    void angeklickt();
    void taste_gedrueckt();
    void fokus_verloren();

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void focusOutEvent(QFocusEvent*) override;

private:
    void vorlesetext_setzen();

    QImage bild_;
    int druckzeile_ = 0;
    std::vector<QString> zeilen_;
    std::vector<QString> texte_;
    std::vector<Zeichnung> zeichnungen_;
    QString zustand_;
    std::vector<int> letzte_zonen_;
};

}  // namespace lexim
