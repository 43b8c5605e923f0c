// Draws the trainer's pictures: the title picture, the window icon, the two faces of the evaluation, the
// clock icon and the desktop icon in three sizes. Run it once after a change and commit what it writes:
//   cmake --build build --target bilder-erzeugen && build/bilder-erzeugen resources

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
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

QImage titelbild() {
    QImage bild(512, 384, QImage::Format_RGB32);
    QPainter p(&bild);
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

QImage sechzehnfarbig(const QImage& bild) {
    return bild.convertToFormat(QImage::Format_Indexed8, sechzehn_farben(), Qt::ThresholdDither);
}

// The program's symbol: a § on dark red in a yellow frame. Designed on 32 x 32 pixels (the window icon, 16
// colours, no smoothing); larger sizes for the icon theme are the same drawing scaled and smoothed.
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

// A round face; froh decides the mouth.
QImage gesicht(bool froh) {
    QImage bild(32, 32, QImage::Format_ARGB32);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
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
    bool gut = speichern(titelbild(), ziel.filePath("titelbild.png"), "png");
    gut = speichern(sechzehnfarbig(programmsymbol()), ziel.filePath("lexim.ico"), "ico") && gut;
    gut = speichern(gesicht(false), ziel.filePath("face01.ico"), "ico") && gut;
    gut = speichern(gesicht(true), ziel.filePath("face03.ico"), "ico") && gut;
    gut = speichern(uhr(), ziel.filePath("uhr.ico"), "ico") && gut;
    // The icon of the desktop entry, for the hicolor icon theme.
    QDir().mkpath(ziel.filePath("symbol"));
    for (const int groesse : {48, 128, 256}) {
        gut = speichern(programmsymbol(groesse), ziel.filePath(QString("symbol/lexim-%1.png").arg(groesse)), "png") &&
              gut;
    }
    return gut ? 0 : 1;
}
