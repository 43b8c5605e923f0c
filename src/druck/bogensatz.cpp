#include "druck/bogensatz.hpp"

#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>
#include <functional>
#include <vector>

#include "lehrerpult/pruefungsbogen.hpp"

namespace lexim {

namespace {

QString text_von(const std::string& utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

// "A, C"
QString schluessel(const std::string& richtig) {
    QStringList buchstaben;
    for (char c : richtig) buchstaben << QString(QChar(c));
    return buchstaben.join(", ");
}

QString anzahl(std::size_t n, const char* einzahl, const char* mehrzahl) {
    return QString::number(n) + " " + QString::fromUtf8(n == 1 ? einzahl : mehrzahl);
}

// What is drawn where, in device pixels of one page. A layout pass fills the pages; a second one draws them, so
// that every footer knows the number of pages.
struct Stueck {
    QRectF lage;
    QString text;
    const QFont* schrift = nullptr;  // nullptr: a box or a line
    int ausrichtung = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    bool kasten = false;  // a box to tick (else a line when `schrift` is empty)
};
using Seite = std::vector<Stueck>;

class Satz {
public:
    Satz(const Pruefungsbogen& bogen, QPagedPaintDevice& geraet)
        : bogen_(bogen), geraet_(geraet), aufloesung_(geraet.logicalDpiY()), flaeche_(flaeche(geraet)) {
        grund_.setFamily("Liberation Sans");
        grund_.setStyleHint(QFont::SansSerif);
        grund_.setPointSizeF(10.5);
        fett_ = grund_;
        fett_.setBold(true);
        titel_ = fett_;
        titel_.setPointSizeF(16);
        klein_ = grund_;
        klein_.setPointSizeF(8.5);
    }

    std::vector<Seite> setzen() {
        neue_seite();
        kopf();
        for (std::size_t i = 0; i < bogen_.fragen.size(); ++i) frage(i);
        loesungen();
        return std::move(seiten_);
    }

    const QFont& klein() const { return klein_; }
    QRectF fussraum() const {
        return QRectF(flaeche_.left(), flaeche_.bottom() + mm(4), flaeche_.width(), mm(6));
    }

private:
    static QRectF flaeche(QPagedPaintDevice& geraet) {
        // The painter's origin is the top left of the printable area inside the margins.
        const QRect innen = geraet.pageLayout().paintRectPixels(geraet.logicalDpiX());
        return QRectF(0, 0, innen.width(), innen.height() - mm_von(geraet.logicalDpiY(), 10));  // room for the footer
    }
    static double mm_von(int dpi, double millimeter) { return millimeter * dpi / 25.4; }
    double mm(double millimeter) const { return mm_von(aufloesung_, millimeter); }

    // In pixels of the device, measured as the device will draw it.
    double hoehe(const QString& text, const QFont& schrift, double breite) const {
        return QFontMetricsF(schrift, &geraet_).boundingRect(QRectF(0, 0, breite, 1e9), Qt::TextWordWrap, text).height();
    }
    double laufweite(const QString& text, const QFont& schrift) const {
        return QFontMetricsF(schrift, &geraet_).horizontalAdvance(text);
    }

    void neue_seite() {
        seiten_.emplace_back();
        y_ = flaeche_.top();
    }

    // Places a text over the whole width (or from `einzug`), moving on.
    void zeile(const QString& text, const QFont& schrift, double einzug = 0, double abstand = 0) {
        const double breite = flaeche_.width() - einzug;
        const double h = hoehe(text, schrift, breite);
        seiten_.back().push_back({QRectF(flaeche_.left() + einzug, y_, breite, h), text, &schrift});
        y_ += h + abstand;
    }

    void kopf() {
        zeile(QString::fromUtf8("Prüfungsbogen: ") + text_von(bogen_.titel), titel_, 0, mm(5));
        // Name, date and class, each with a line to write on.
        const double breite = flaeche_.width();
        const struct {
            const char* text;
            double anfang, ende;
        } felder[] = {{"Name:", 0, 0.5}, {"Datum:", 0.53, 0.74}, {"Klasse:", 0.77, 1.0}};
        const double h = hoehe("Name:", grund_, breite);
        for (const auto& feld : felder) {
            const QString text = QString::fromUtf8(feld.text);
            const double x = flaeche_.left() + feld.anfang * breite;
            const double textbreite = laufweite(text, grund_);
            seiten_.back().push_back({QRectF(x, y_, textbreite + mm(2), h), text, &grund_, Qt::AlignLeft | Qt::AlignTop});
            Stueck linie;
            linie.lage = QRectF(x + textbreite + mm(2), y_ + h, (feld.ende - feld.anfang) * breite - textbreite - mm(3), 0);
            seiten_.back().push_back(linie);
        }
        y_ += h + mm(6);
        zeile(QString::fromUtf8("Kreuzen Sie bei jeder Frage die richtigen Antworten an; richtig sind je Frage eine "
                                "bis drei. ") +
                  anzahl(bogen_.fragen.size(), "Frage", "Fragen") + ", " +
                  anzahl(bogen_.maxpunkte, "Punkt", "Punkte") + ".",
              grund_, 0, mm(6));
    }

    void frage(std::size_t i) {
        const Bogenfrage& f = bogen_.fragen[i];
        const double nummernbreite = mm(9);
        const double kasten = mm(3.6);
        const double antworteinzug = nummernbreite + kasten + mm(8);
        const double breite = flaeche_.width();
        const QString text = text_von(f.text);
        // The height of the whole question first: it moves to a new page as a whole when it does not fit.
        double gesamt = hoehe(text, fett_, breite - nummernbreite) + mm(2);
        std::vector<double> antworthoehen;
        for (const std::string& antwort : f.antworten) {
            antworthoehen.push_back(std::max(hoehe(text_von(antwort), grund_, breite - antworteinzug), kasten));
            gesamt += antworthoehen.back() + mm(1.5);
        }
        if (y_ + gesamt > flaeche_.bottom() && y_ > flaeche_.top()) neue_seite();

        Seite& seite = seiten_.back();
        seite.push_back({QRectF(flaeche_.left(), y_, nummernbreite, hoehe("99.", fett_, nummernbreite)),
                         QString::number(i + 1) + ".", &fett_});
        zeile(text, fett_, nummernbreite, mm(2));
        for (std::size_t a = 0; a < f.antworten.size(); ++a) {
            const QString inhalt = text_von(f.antworten[a]);
            if (inhalt.isEmpty()) continue;  // a gap the record leaves: no box to tick
            Stueck box;
            box.lage = QRectF(flaeche_.left() + nummernbreite, y_ + mm(0.4), kasten, kasten);
            box.kasten = true;
            seite.push_back(box);
            seite.push_back({QRectF(flaeche_.left() + nummernbreite + kasten + mm(2), y_, mm(6), antworthoehen[a]),
                             QString(QChar('A' + static_cast<int>(a))), &fett_});
            seite.push_back({QRectF(flaeche_.left() + antworteinzug, y_, breite - antworteinzug, antworthoehen[a]),
                             inhalt, &grund_});
            y_ += antworthoehen[a] + mm(1.5);
        }
        y_ += mm(4);
    }

    // The key on pages of its own, in columns: number and letters.
    void loesungen() {
        neue_seite();
        zeile(QString::fromUtf8("Lösungen: ") + text_von(bogen_.titel), titel_, 0, mm(2));
        zeile(QString::fromUtf8("Startwert ") + QString::number(bogen_.startwert) + QString::fromUtf8(" · ") +
                  anzahl(bogen_.fragen.size(), "Frage", "Fragen") + QString::fromUtf8(" · höchstens ") +
                  anzahl(bogen_.maxpunkte, "Punkt", "Punkte"),
              grund_, 0, mm(6));
        const int spalten = 4;
        const double spaltenbreite = flaeche_.width() / spalten;
        const double h = hoehe("99  A, B, C", grund_, spaltenbreite) + mm(1.5);
        double oben = y_;
        int spalte = 0;
        for (std::size_t i = 0; i < bogen_.fragen.size(); ++i) {
            if (y_ + h > flaeche_.bottom()) {
                if (++spalte == spalten) {
                    neue_seite();
                    oben = y_;
                    spalte = 0;
                }
                y_ = oben;
            }
            const double x = flaeche_.left() + spalte * spaltenbreite;
            seiten_.back().push_back({QRectF(x, y_, mm(12), h), QString::number(i + 1) + ".", &fett_});
            seiten_.back().push_back(
                {QRectF(x + mm(12), y_, spaltenbreite - mm(12), h), schluessel(bogen_.fragen[i].richtig), &grund_});
            y_ += h;
        }
    }

    const Pruefungsbogen& bogen_;
    QPagedPaintDevice& geraet_;
    int aufloesung_;
    QRectF flaeche_;
    QFont grund_, fett_, titel_, klein_;
    std::vector<Seite> seiten_;
    double y_ = 0;
};

}  // namespace

bool bogen_setzen(const Pruefungsbogen& bogen, QPagedPaintDevice& geraet, QString& fehler) {
    geraet.setPageSize(QPageSize(QPageSize::A4));
    geraet.setPageMargins(QMarginsF(20, 18, 20, 18), QPageLayout::Millimeter);
    Satz satz(bogen, geraet);
    const std::vector<Seite> seiten = satz.setzen();

    QPainter maler;
    if (!maler.begin(&geraet)) {
        fehler = QString::fromUtf8("Die Seiten lassen sich nicht zeichnen.");
        return false;
    }
    const double strich = geraet.logicalDpiY() / 254.0 * 2;  // 0.2 mm
    for (std::size_t s = 0; s < seiten.size(); ++s) {
        if (s > 0 && !geraet.newPage()) {
            fehler = QString::fromUtf8("Eine neue Seite lässt sich nicht beginnen.");
            maler.end();
            return false;
        }
        maler.setPen(QPen(Qt::black, strich));
        maler.setBrush(Qt::NoBrush);
        for (const Stueck& stueck : seiten[s]) {
            if (stueck.kasten) {
                maler.drawRect(stueck.lage);
            } else if (!stueck.schrift) {
                maler.drawLine(stueck.lage.bottomLeft(), stueck.lage.bottomRight());
            } else {
                maler.setFont(*stueck.schrift);
                maler.drawText(stueck.lage, stueck.ausrichtung, stueck.text);
            }
        }
        maler.setFont(satz.klein());
        maler.drawText(satz.fussraum(), Qt::AlignHCenter | Qt::AlignTop,
                       QString::fromUtf8("Prüfungsbogen ") + text_von(bogen.titel) + QString::fromUtf8(" · Startwert ") +
                           QString::number(bogen.startwert) + QString::fromUtf8(" · Seite ") +
                           QString::number(s + 1) + " von " + QString::number(seiten.size()));
    }
    if (!maler.end()) {
        fehler = QString::fromUtf8("Die Seiten lassen sich nicht abschließen.");
        return false;
    }
    return true;
}

}  // namespace lexim
