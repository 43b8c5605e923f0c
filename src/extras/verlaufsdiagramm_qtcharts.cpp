// The progress chart drawn with Qt Charts: per topic a line of the share of points of every finished session,
// circles for exercises and squares for tests in the colour of their line, the grade bands on the right as faint
// lines across the chart. Built as the library lexim-diagramm, loaded when the progress window first opens.

#include "extras/verlaufsdiagramm.hpp"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>

#include "antworten/bewertung.hpp"

namespace lexim {
namespace {

constexpr const char* reihenname = "lexim_datei";  // property of a series: its catalogue

qint64 millisekunden(const std::string& iso) {
    return QDateTime::fromString(QString::fromStdString(iso), Qt::ISODate).toMSecsSinceEpoch();
}

class Qtdiagramm : public Verlaufsdiagramm {
public:
    Qtdiagramm() : chart_(new QChart), ansicht_(new QChartView(chart_)) {
        chart_->setTitle("Anteil der erreichten Punkte je Sitzung");
        chart_->legend()->setAlignment(Qt::AlignBottom);
        ansicht_->setRenderHint(QPainter::Antialiasing);
    }

    QWidget* ansicht() override { return ansicht_; }

    void zeichnen(const Fortschritt& fortschritt, const std::set<std::string>& verborgen,
                  bool hoher_kontrast) override {
        chart_->setTheme(hoher_kontrast ? QChart::ChartThemeHighContrast : QChart::ChartThemeLight);
        chart_->removeAllSeries();
        for (QAbstractAxis* achse : chart_->axes()) {
            chart_->removeAxis(achse);
            delete achse;
        }
        auto* zeit = zeitachse(fortschritt);
        auto* anteil = new QValueAxis;
        anteil->setRange(0, 100);
        anteil->setTickCount(11);
        anteil->setLabelFormat("%d");
        anteil->setTitleText("Anteil in %");
        anteil->setGridLineVisible(false);
        chart_->addAxis(zeit, Qt::AlignBottom);
        chart_->addAxis(anteil, Qt::AlignLeft);
        chart_->addAxis(notenachse(), Qt::AlignRight);
        for (const Fortschrittsreihe& reihe : fortschritt.reihen) {
            reihe_zeichnen(reihe, zeit, anteil, !verborgen.count(reihe.datei));
        }
    }

    void thema_zeigen(const std::string& datei, bool sichtbar) override {
        for (QObject* s : reihen_von(datei)) static_cast<QAbstractSeries*>(s)->setVisible(sichtbar);
    }

    std::vector<QObject*> reihen_von(const std::string& datei) const override {
        std::vector<QObject*> reihen;
        for (QAbstractSeries* s : chart_->series()) {
            if (s->property(reihenname).toString().toStdString() == datei) reihen.push_back(s);
        }
        return reihen;
    }

private:
    // A little room at both ends (five minutes at least, around a single session); the hours are shown while
    // the sessions lie within two days.
    static QDateTimeAxis* zeitachse(const Fortschritt& fortschritt) {
        qint64 von = 0, bis = 0;
        bool erster = true;
        for (const Fortschrittsreihe& reihe : fortschritt.reihen) {
            for (const Fortschrittspunkt& p : reihe.punkte) {
                const qint64 t = millisekunden(p.zeit);
                von = erster ? t : std::min(von, t);
                bis = erster ? t : std::max(bis, t);
                erster = false;
            }
        }
        constexpr qint64 stunde = 3600LL * 1000;
        const qint64 rand = std::max<qint64>((bis - von) / 20, stunde / 12);
        auto* zeit = new QDateTimeAxis;
        zeit->setFormat(bis - von <= 48 * stunde ? "dd.MM. hh:mm" : "dd.MM.yy");
        zeit->setTickCount(5);
        zeit->setTitleText("Ende der Sitzung");
        zeit->setRange(QDateTime::fromMSecsSinceEpoch(von - rand), QDateTime::fromMSecsSinceEpoch(bis + rand));
        return zeit;
    }

    // The grade bands on the right; their boundaries are the faint lines across the chart.
    static QCategoryAxis* notenachse() {
        auto* noten = new QCategoryAxis;
        noten->setRange(0, 100);
        noten->setTitleText("Note");
        noten->setLabelsPosition(QCategoryAxis::AxisLabelsPositionCenter);
        noten->append("6", notengrenzen.back().ueber);
        for (auto grenze = notengrenzen.rbegin(); grenze != notengrenzen.rend(); ++grenze) {
            const auto naechste = std::next(grenze);
            noten->append(QString::number(grenze->note), naechste == notengrenzen.rend() ? 100 : naechste->ueber);
        }
        noten->setGridLinePen(QPen(QColor(160, 160, 160), 1, Qt::DashLine));
        noten->setGridLineVisible(true);
        return noten;
    }

    void reihe_zeichnen(const Fortschrittsreihe& reihe, QAbstractAxis* zeit, QAbstractAxis* anteil, bool sichtbar) {
        const QString name = QString::fromStdString(reihe.name);
        auto* linie = new QLineSeries;
        linie->setName(name);
        auto* uebungen = new QScatterSeries;
        uebungen->setName(name + QString::fromUtf8(", Übungen"));
        uebungen->setMarkerShape(QScatterSeries::MarkerShapeCircle);
        uebungen->setMarkerSize(10);
        auto* pruefungen = new QScatterSeries;
        pruefungen->setName(name + QString::fromUtf8(", Prüfungen"));
        pruefungen->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
        pruefungen->setMarkerSize(10);
        for (const Fortschrittspunkt& p : reihe.punkte) {
            const auto t = static_cast<qreal>(millisekunden(p.zeit));
            linie->append(t, p.anteil);
            (p.pruefung ? pruefungen : uebungen)->append(t, p.anteil);
        }
        for (QXYSeries* s : {static_cast<QXYSeries*>(linie), static_cast<QXYSeries*>(uebungen),
                             static_cast<QXYSeries*>(pruefungen)}) {
            s->setProperty(reihenname, QString::fromStdString(reihe.datei));
            chart_->addSeries(s);
            s->attachAxis(zeit);
            s->attachAxis(anteil);
            s->setVisible(sichtbar);
        }
        // The marks in the colour of their line; the legend names the lines only.
        for (QScatterSeries* s : {uebungen, pruefungen}) {
            s->setColor(linie->color());
            s->setBorderColor(linie->color());
            for (QLegendMarker* m : chart_->legend()->markers(s)) m->setVisible(false);
        }
    }

    QChart* chart_;
    QChartView* ansicht_;  // owns chart_; owned by the window once placed
};

}  // namespace
}  // namespace lexim

// The library's one exported function.
#ifdef _WIN32
#define LEXIM_DIAGRAMM_AUSGABE __declspec(dllexport)
#else
#define LEXIM_DIAGRAMM_AUSGABE __attribute__((visibility("default")))
#endif

extern "C" LEXIM_DIAGRAMM_AUSGABE lexim::Verlaufsdiagramm* lexim_verlaufsdiagramm_anlegen() {
    return new lexim::Qtdiagramm;
}
