// Draws the trainer's pictures: the title picture, the window icon, the two faces of the evaluation, the
// clock icon and the desktop icon in eight sizes and as SVG. Run it once after a change and commit what it writes:
//   cmake --build build --target bilder-erzeugen && build/bilder-erzeugen resources

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// The first 16 colours of the classic desktop palette, for the 16-colour icons.
QVector<QRgb> sechzehn_farben() {
    return {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
            qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
            qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
            qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
}

bool speichern(const QImage& bild, const QString& pfad, const char* format) {
    QImageWriter schreiber(pfad, format);
    if (!schreiber.write(bild)) {
        std::fprintf(stderr, "bilder-erzeugen: %s nicht geschrieben: %s\n", qPrintable(pfad),
                     qPrintable(schreiber.errorString()));
        return false;
    }
    std::printf("geschrieben: %s\n", qPrintable(pfad));
    return true;
}

// Every picture is drawn for a scale `faktor`: 1 for the normal screen, 2 for the "@2x" variant that Qt picks on
// a screen of twice the pixel density. The drawing itself stays in the designed coordinates.
QImage titelbild(int faktor) {
    QImage bild(512 * faktor, 384 * faktor, QImage::Format_RGB32);
    QPainter p(&bild);
    p.scale(faktor, faktor);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(bild.rect(), QColor(12, 20, 70));

    // A large paragraph sign in the background
    p.setPen(QColor(40, 60, 140));
    p.setFont(QFont("Liberation Serif", 300, QFont::Bold));
    p.drawText(QRect(250, -40, 300, 420), Qt::AlignCenter, QString::fromUtf8("§"));

    // Ledger lines at the bottom
    p.setPen(QPen(QColor(70, 90, 170), 1));
    for (int y = 312; y < 384; y += 12) p.drawLine(24, y, 488, y);
    p.setPen(QPen(QColor(180, 60, 60), 1));
    p.drawLine(300, 306, 300, 384);
    p.drawLine(304, 306, 304, 384);

    p.setPen(QColor(255, 210, 80));
    p.setFont(QFont("Liberation Serif", 64, QFont::Bold));
    p.drawText(QRect(0, 40, 512, 100), Qt::AlignCenter, "=LEXIM=");

    p.setPen(Qt::white);
    p.setFont(QFont("Liberation Sans", 17, QFont::Bold));
    p.drawText(QRect(0, 150, 512, 30), Qt::AlignCenter, QString::fromUtf8("Lernen · Üben · Prüfen"));
    p.setFont(QFont("Liberation Sans", 12));
    p.drawText(QRect(0, 190, 512, 70), Qt::AlignCenter | Qt::TextWordWrap,
               QString::fromUtf8("Der Prüfungstrainer für Auszubildende\nin der Steuer- und Wirtschaftsberatung"));
    p.setPen(QColor(200, 210, 255));
    p.setFont(QFont("Liberation Sans", 10));
    p.drawText(QRect(0, 256, 512, 40), Qt::AlignCenter,
               QString::fromUtf8("Umsatzsteuer · Einkommensteuer · Lohnsteuer · Gewerbesteuer\n"
                                 "Körperschaftsteuer · Bewertungsgesetz · Wirtschaftslehre · Buchführung"));
    p.end();
    return bild.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
}

// Writes a 32 x 32 picture as a 16-colour icon file (4 bits per pixel with the classic palette, and the
// transparency mask), as the window icon is meant to be stored. Qt's own writer would store 32 bits per pixel.
bool ico_sechzehn_farben_speichern(const QImage& quelle, const QString& pfad) {
    const QImage bild = quelle.convertToFormat(QImage::Format_ARGB32);
    const QImage farben = bild.convertToFormat(QImage::Format_Indexed8, sechzehn_farben(), Qt::ThresholdDither);
    const int breite = 32, hoehe = 32;
    const int xor_zeile = breite / 2;  // 4 bits a pixel, already a multiple of 4 bytes
    const int and_zeile = 4;           // 1 bit a pixel, padded to 4 bytes
    const int bildgroesse = 40 + 16 * 4 + hoehe * (xor_zeile + and_zeile);
    QByteArray daten;
    const auto wort = [&daten](int w) { daten.append(char(w & 0xFF)).append(char((w >> 8) & 0xFF)); };
    const auto doppelwort = [&wort](int w) {
        wort(w & 0xFFFF);
        wort((w >> 16) & 0xFFFF);
    };
    // ICONDIR and its one entry
    wort(0), wort(1), wort(1);
    daten.append(char(breite)).append(char(hoehe)).append(char(16)).append(char(0));
    wort(1), wort(4), doppelwort(bildgroesse), doppelwort(6 + 16);
    // BITMAPINFOHEADER: the height counts the colour picture and the mask
    doppelwort(40), doppelwort(breite), doppelwort(2 * hoehe), wort(1), wort(4), doppelwort(0);
    doppelwort(hoehe * (xor_zeile + and_zeile)), doppelwort(0), doppelwort(0), doppelwort(16), doppelwort(0);
    for (QRgb farbe : sechzehn_farben()) {
        daten.append(char(qBlue(farbe))).append(char(qGreen(farbe))).append(char(qRed(farbe))).append(char(0));
    }
    for (int y = hoehe - 1; y >= 0; --y) {  // rows bottom up
        for (int x = 0; x < breite; x += 2)
            daten.append(char((farben.pixelIndex(x, y) << 4) | farben.pixelIndex(x + 1, y)));
    }
    for (int y = hoehe - 1; y >= 0; --y) {
        for (int b = 0; b < and_zeile; ++b) {
            int maske = 0;
            for (int bit = 0; bit < 8; ++bit) {
                if (qAlpha(bild.pixel(b * 8 + bit, y)) < 128) maske |= 0x80 >> bit;  // 1 = transparent
            }
            daten.append(char(maske));
        }
    }
    QFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly) || datei.write(daten) != daten.size()) {
        std::fprintf(stderr, "bilder-erzeugen: %s nicht geschrieben\n", qPrintable(pfad));
        return false;
    }
    std::printf("geschrieben: %s\n", qPrintable(pfad));
    return true;
}

// The program's symbol: a § on dark red in a yellow frame. Designed on 32 x 32 pixels (the window icon, 16
// colours, no smoothing).
QImage programmsymbol(int groesse = 32) {
    QImage bild(groesse, groesse, QImage::Format_ARGB32);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing, groesse > 32);
    p.setRenderHint(QPainter::TextAntialiasing, groesse > 32);
    p.scale(groesse / 32.0, groesse / 32.0);
    p.fillRect(2, 2, 28, 28, QColor(128, 0, 0));
    p.setPen(QColor(255, 255, 0));
    // The frame covers the outer pixel row of the red square: on the pixel grid at 32, on its edge when smoothed.
    if (groesse > 32) {
        p.drawRect(QRectF(2.5, 2.5, 27, 27));
    } else {
        p.drawRect(2, 2, 27, 27);
    }
    p.setFont(QFont("Liberation Serif", 20, QFont::Bold));
    p.setPen(QColor(255, 255, 255));
    p.drawText(QRect(2, 1, 28, 28), Qt::AlignCenter, QString::fromUtf8("§"));
    p.end();
    return bild;
}

// The desktop icon of the icon theme: the same picture as the window icon, drawn anew for each size on its pixel
// grid, so that it is sharp at every size instead of a scaled copy. Margin and frame are whole pixels; the § is
// set in the font's hinted form at a whole pixel size and placed on whole pixels, and without smoothing at the
// small sizes.
struct Symbolmass {
    int groesse;  // width and height
    int rand;     // transparent margin
    int rahmen;   // width of the yellow frame
    int schrift;  // pixel size of the §
    QPoint grundlinie;
};

QFont symbolschrift(int pixel) {
    QFont schrift("Liberation Serif");
    schrift.setBold(true);
    schrift.setPixelSize(pixel);
    schrift.setHintingPreference(QFont::PreferFullHinting);
    return schrift;
}

Symbolmass symbolmass(int groesse) {
    Symbolmass m{
        groesse, std::max(1, int(std::lround(groesse / 16.0))), std::max(1, int(std::lround(groesse / 32.0))), 0, {}};
    const int innen = groesse - 2 * (m.rand + m.rahmen);
    // The largest size whose § stays within four fifths of the inner square's height.
    m.schrift = innen;
    while (m.schrift > 4 &&
           QFontMetrics(symbolschrift(m.schrift)).tightBoundingRect(QString::fromUtf8("§")).height() > innen * 4 / 5) {
        --m.schrift;
    }
    const QRect zeichen = QFontMetrics(symbolschrift(m.schrift)).tightBoundingRect(QString::fromUtf8("§"));
    const int links = m.rand + m.rahmen + (innen - zeichen.width()) / 2 - zeichen.left();
    const int oben = m.rand + m.rahmen + (innen - zeichen.height()) / 2 - zeichen.top();
    m.grundlinie = QPoint(links, oben);
    return m;
}

QImage desktopsymbol(int groesse) {
    const Symbolmass m = symbolmass(groesse);
    QImage bild(groesse, groesse, QImage::Format_ARGB32);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.fillRect(QRect(m.rand, m.rand, groesse - 2 * m.rand, groesse - 2 * m.rand), QColor(255, 255, 0));
    const int innen = m.rand + m.rahmen;
    p.fillRect(QRect(innen, innen, groesse - 2 * innen, groesse - 2 * innen), QColor(128, 0, 0));
    // Up to 32 pixels the § is set without smoothing, so that its strokes are whole pixels, not grey.
    QFont schrift = symbolschrift(m.schrift);
    if (groesse <= 32) schrift.setStyleStrategy(QFont::NoAntialias);
    p.setFont(schrift);
    p.setPen(QColor(255, 255, 255));
    p.drawText(m.grundlinie, QString::fromUtf8("§"));
    p.end();
    return bild;
}

QString zahl(double wert) {
    return QString::number(std::round(wert * 100.0) / 100.0, 'f', 2).remove(QRegularExpression("\\.?0+$"));
}

// The scalable icon: the 256-pixel drawing as SVG, the § as its outline, so that no font is needed to show it.
bool svg_speichern(const QString& pfad) {
    const Symbolmass m = symbolmass(256);
    QPainterPath zeichen;
    zeichen.addText(m.grundlinie, symbolschrift(m.schrift), QString::fromUtf8("§"));
    QString weg;
    for (int i = 0; i < zeichen.elementCount(); ++i) {
        const QPainterPath::Element e = zeichen.elementAt(i);
        if (e.isMoveTo()) {
            weg += "M" + zahl(e.x) + " " + zahl(e.y);
        } else if (e.isLineTo()) {
            weg += "L" + zahl(e.x) + " " + zahl(e.y);
        } else if (e.isCurveTo()) {
            const QPainterPath::Element a = zeichen.elementAt(i + 1), b = zeichen.elementAt(i + 2);
            weg += "C" + zahl(e.x) + " " + zahl(e.y) + " " + zahl(a.x) + " " + zahl(a.y) + " " + zahl(b.x) + " " +
                   zahl(b.y);
            i += 2;
        }
    }
    const int innen = m.rand + m.rahmen;
    const QString text =
        QString(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n"
            "  <title>LEXIM</title>\n"
            "  <rect x=\"%1\" y=\"%1\" width=\"%2\" height=\"%2\" fill=\"#ffff00\"/>\n"
            "  <rect x=\"%3\" y=\"%3\" width=\"%4\" height=\"%4\" fill=\"#800000\"/>\n"
            "  <path fill=\"#ffffff\" fill-rule=\"%5\" d=\"%6\"/>\n"
            "</svg>\n")
            .arg(m.rand)
            .arg(256 - 2 * m.rand)
            .arg(innen)
            .arg(256 - 2 * innen)
            .arg(zeichen.fillRule() == Qt::WindingFill ? "nonzero" : "evenodd")
            .arg(weg);
    QFile datei(pfad);
    const QByteArray bytes = text.toUtf8();
    if (!datei.open(QIODevice::WriteOnly) || datei.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "bilder-erzeugen: %s nicht geschrieben\n", qPrintable(pfad));
        return false;
    }
    std::printf("geschrieben: %s\n", qPrintable(pfad));
    return true;
}

// A round face; froh decides the mouth.
QImage gesicht(bool froh, int faktor) {
    QImage bild(32 * faktor, 32 * faktor, QImage::Format_ARGB32);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.scale(faktor, faktor);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(froh ? QColor(255, 255, 0) : QColor(255, 160, 0));
    p.drawEllipse(QRectF(1.5, 1.5, 29, 29));
    p.setBrush(Qt::black);
    p.drawEllipse(QRectF(9, 9, 4, 5));
    p.drawEllipse(QRectF(19, 9, 4, 5));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, 2));
    QPainterPath mund;
    if (froh) {
        mund.moveTo(8, 18);
        mund.quadTo(16, 28, 24, 18);
    } else {
        mund.moveTo(8, 25);
        mund.quadTo(16, 16, 24, 25);
    }
    p.drawPath(mund);
    p.end();
    return bild;
}

QImage uhr() {
    QImage bild(32, 32, QImage::Format_ARGB32);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(2, 2, 28, 28));
    for (int i = 0; i < 12; ++i) {
        const double w = i * M_PI / 6;
        p.drawLine(QPointF(16 + 11 * std::sin(w), 16 - 11 * std::cos(w)),
                   QPointF(16 + 13 * std::sin(w), 16 - 13 * std::cos(w)));
    }
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(QPointF(16, 16), QPointF(16, 7));
    p.drawLine(QPointF(16, 16), QPointF(22, 19));
    p.setPen(QPen(Qt::red, 1));
    p.drawLine(QPointF(16, 16), QPointF(9, 22));
    p.end();
    return bild;
}

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QDir ziel(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("resources"));
    bool gut = speichern(titelbild(1), ziel.filePath("titelbild.png"), "png");
    gut = speichern(titelbild(2), ziel.filePath("titelbild@2x.png"), "png") && gut;
    gut = ico_sechzehn_farben_speichern(programmsymbol(), ziel.filePath("lexim.ico")) && gut;
    gut = speichern(gesicht(false, 1), ziel.filePath("face01.ico"), "ico") && gut;
    gut = speichern(gesicht(true, 1), ziel.filePath("face03.ico"), "ico") && gut;
    gut = speichern(gesicht(false, 2), ziel.filePath("face01@2x.ico"), "ico") && gut;
    gut = speichern(gesicht(true, 2), ziel.filePath("face03@2x.ico"), "ico") && gut;
    gut = speichern(uhr(), ziel.filePath("uhr.ico"), "ico") && gut;
    // The icon of the desktop entry, for the hicolor icon theme: every size the theme asks of an application,
    // and the scalable form.
    QDir().mkpath(ziel.filePath("symbol"));
    for (const int groesse : {16, 22, 24, 32, 48, 64, 128, 256}) {
        gut =
            speichern(desktopsymbol(groesse), ziel.filePath(QString("symbol/lexim-%1.png").arg(groesse)), "png") && gut;
    }
    gut = svg_speichern(ziel.filePath("symbol/lexim.svg")) && gut;
    return gut ? 0 : 1;
}
