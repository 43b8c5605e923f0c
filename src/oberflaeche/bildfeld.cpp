#include "oberflaeche/bildfeld.hpp"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <cmath>

#include "oberflaeche/farbwahl.hpp"
#include "oberflaeche/oberflaeche.hpp"

namespace lexim {

namespace {

// A picture box is a picture to a screen reader (role "graphic", its text as the description), not an empty
// area of the window.
QAccessibleInterface* bildfeldzugang(const QString& klasse, QObject* objekt) {
    if (klasse != QLatin1String("lexim::Bildfeld") || !objekt || !objekt->isWidgetType()) return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(objekt), QAccessible::Graphic);
}

}  // namespace

Bildfeld::Bildfeld(QWidget* eltern) : QWidget(eltern) {
    static const bool eingerichtet = [] {
        QAccessible::installFactory(bildfeldzugang);
        return true;
    }();
    (void)eingerichtet;
    setAttribute(Qt::WA_OpaquePaintEvent);
}

namespace {

// A picture of the control's size in device pixels, so that text and lines are sharp at every scale; painters
// on it draw in the control's own coordinates.
QImage leeres_bild(const QWidget* feld) {
    const qreal verhaeltnis = feld->devicePixelRatioF();
    QImage bild((QSizeF(feld->size().expandedTo(QSize(1, 1))) * verhaeltnis).toSize(), QImage::Format_RGB32);
    bild.setDevicePixelRatio(verhaeltnis);
    bild.fill(hintergrund(feld));
    return bild;
}

bool passt(const QImage& bild, const QWidget* feld) {
    return bild.devicePixelRatio() == feld->devicePixelRatioF() &&
           bild.deviceIndependentSize().toSize() == feld->size().expandedTo(QSize(1, 1));
}

}  // namespace

void Bildfeld::leeren() {
    if (!passt(bild_, this)) bild_ = leeres_bild(this);
    bild_.fill(hintergrund(this));
    druckzeile_ = 0;
    zeilen_.clear();
    texte_.clear();
    zeichnungen_.clear();
    zustand_.clear();
    vorlesetext_setzen();
    update();
}

void Bildfeld::zustand_beschreiben(const QString& zustand) {
    zustand_ = zustand;
    vorlesetext_setzen();
}

QString Bildfeld::vorlesetext() const {
    QStringList teile;
    for (const QString& text : texte_) {
        if (!text.trimmed().isEmpty()) teile << text.trimmed();
    }
    if (!zustand_.isEmpty()) teile << zustand_;
    return teile.join('\n');
}

void Bildfeld::vorlesetext_setzen() {
    const QString text = vorlesetext();
    if (text == accessibleDescription()) return;
    setAccessibleDescription(text);
    emit vorlesetext_geaendert(text);
}

void Bildfeld::rechteck(int x1, int y1, int x2, int y2, const QColor& farbe) {
    if (bild_.isNull()) leeren();
    const QRect lage(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)));
    QPainter(&bild_).fillRect(lage, farbe);
    zeichnungen_.push_back({lage, farbe, QString()});
    update();
}

int Bildfeld::zeilenhoehe() const { return QFontMetrics(font()).height(); }

int Bildfeld::zonenbreite() const {
    // The average character width as the letters of a text have it. The font's own figure counts every glyph
    // (capitals, signs) and comes out a pixel wider, which pushes the last columns of a line out of the picture.
    const QString buchstaben = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    const double mittel = QFontMetricsF(font()).horizontalAdvance(buchstaben) / buchstaben.size();
    return static_cast<int>(std::lround(14 * mittel));
}

void Bildfeld::drucken(const QString& zeile) {
    drucken_an(0, druckzeile_, zeile, textfarbe(this));
    zeilen_.push_back(zeile);
    druckzeile_ += zeilenhoehe();
}

void Bildfeld::drucken_an(int x, int y, const QString& text, const QColor& farbe) {
    if (bild_.isNull()) leeren();
    QPainter maler(&bild_);
    maler.setFont(font());
    const QColor gezeigt = gezeigtes_paar(hintergrund(this), farbe).second;
    maler.setPen(gezeigt);
    const QFontMetrics masse(font());
    maler.drawText(QPoint(x, y + masse.ascent()), text);
    texte_.push_back(text);
    zeichnungen_.push_back({QRect(QPoint(x, y), QSize(masse.horizontalAdvance(text), masse.height())), gezeigt, text});
    vorlesetext_setzen();
    update();
}

void Bildfeld::drucken_in_zonen(const std::vector<QString>& werte) {
    const QFontMetrics masse(font());
    const int zone = std::max(1, zonenbreite());
    letzte_zonen_.clear();
    QString zeile;
    int x = 0;
    for (std::size_t i = 0; i < werte.size(); ++i) {
        if (i > 0) x = (x / zone + 1) * zone;
        letzte_zonen_.push_back(x);
        drucken_an(x, druckzeile_, werte[i], textfarbe(this));
        x += masse.horizontalAdvance(werte[i]);
        zeile += (i > 0 ? "\t" : "") + werte[i];
    }
    // One entry for the whole line, so that a screen reader reads it as the line it is.
    texte_.resize(texte_.size() - werte.size());
    texte_.push_back(zeile);
    vorlesetext_setzen();
    zeilen_.push_back(zeile);
    druckzeile_ += zeilenhoehe();
}

void Bildfeld::paintEvent(QPaintEvent*) {
    if (!bild_.isNull() && !passt(bild_, this)) resizeEvent(nullptr);  // moved to a screen of another density
    QPainter maler(this);
    if (bild_.isNull()) {
        maler.fillRect(rect(), hintergrund(this));
    } else {
        maler.fillRect(rect(), hintergrund(this));
        maler.drawImage(0, 0, bild_);
    }
}

void Bildfeld::resizeEvent(QResizeEvent*) {
    if (!bild_.isNull() && !passt(bild_, this)) {
        QImage neu = leeres_bild(this);
        QPainter(&neu).drawImage(0, 0, bild_);
        bild_ = neu;
    }
}

void Bildfeld::mousePressEvent(QMouseEvent*) { emit angeklickt(); }

void Bildfeld::keyPressEvent(QKeyEvent* ereignis) {
    if (!ereignis->text().isEmpty()) {
        emit taste_gedrueckt();
    } else {
        QWidget::keyPressEvent(ereignis);
    }
}

void Bildfeld::focusOutEvent(QFocusEvent*) { emit fokus_verloren(); }

}  // namespace lexim
