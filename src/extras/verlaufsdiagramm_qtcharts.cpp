// The progress chart drawn with Qt Charts: per topic a line of the share of points of its finished sessions (or of
// their averages per day, week, month or year), a mark per point in the colour of its line: circles for
// exercises, squares for tests, triangles for the drill, diamonds for the plan; the grade bands on the right as
// faint lines across the chart. Built as the library lexim-diagramm, loaded when the progress window first opens.

#include "extras/verlaufsdiagramm.hpp"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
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
#include <array>

#include "antworten/bewertung.hpp"

namespace lexim {
namespace {

constexpr const char* reihenname = "lexim_datei";  // property of a series: its catalogue

class Qtdiagramm : public Verlaufsdiagramm {
public:
    Qtdiagramm()
        : chart_(new QChart),
          ansicht_(new QChartView(chart_)),
          vorschau_chart_(new QChart),
          vorschau_ansicht_(new QChartView(vorschau_chart_)) {
        chart_->legend()->setAlignment(Qt::AlignBottom);
        ansicht_->setRenderHint(QPainter::Antialiasing);
        vorschau_chart_->setTitle(QString::fromUtf8("Fällige Fragen der nächsten drei Wochen"));
        vorschau_chart_->legend()->hide();
    }

    QWidget* vorschau() override { return vorschau_ansicht_; }

    void vorschau_zeichnen(const std::vector<Vorschautag>& tage, bool hoher_kontrast) override {
        vorschau_chart_->setTheme(hoher_kontrast ? QChart::ChartThemeHighContrast : QChart::ChartThemeLight);
        vorschau_chart_->removeAllSeries();
        for (QAbstractAxis* achse : vorschau_chart_->axes()) {
            vorschau_chart_->removeAxis(achse);
            delete achse;
        }
        balken_ = new QBarSet(QString::fromUtf8("Fällig"));
        QStringList namen;
        int hoechstens = 0;
        for (const Vorschautag& t : tage) {
            *balken_ << t.faellig;
            namen << QString::fromStdString(t.kurz);
            hoechstens = std::max(hoechstens, t.faellig);
        }
        auto* reihe = new QBarSeries;
        reihe->append(balken_);
        vorschau_chart_->addSeries(reihe);
        auto* tagesachse = new QBarCategoryAxis;
        tagesachse->append(namen);
        // Thirty days side by side: small enough that each day's number fits under its bar.
        QFont klein = tagesachse->labelsFont();
        klein.setPixelSize(8);
        tagesachse->setLabelsFont(klein);
        tagesachse->setTitleFont(klein);
        tagesachse->setTitleText(tage.empty() ? QString()
                                              : QString::fromUtf8("Tag (ab ") + QString::fromStdString(tage.front().name) +
                                                    ")");
        auto* zahlachse = new QValueAxis;
        // Whole numbers on the lines: as many lines as questions while few, else ten.
        zahlachse->setRange(0, std::max(hoechstens, 1));
        zahlachse->setTickCount(std::clamp(hoechstens, 1, 10) + 1);
        if (hoechstens > 10) zahlachse->applyNiceNumbers();
        zahlachse->setLabelFormat("%d");
        zahlachse->setTitleText("Fragen");
        vorschau_chart_->addAxis(tagesachse, Qt::AlignBottom);
        vorschau_chart_->addAxis(zahlachse, Qt::AlignLeft);
        reihe->attachAxis(tagesachse);
        reihe->attachAxis(zahlachse);
    }

    QObject* vorschaubalken() const override { return balken_; }

    QWidget* ansicht() override { return ansicht_; }

    void zeichnen(const Fortschritt& fortschritt, const std::set<std::string>& verborgen,
                  bool hoher_kontrast) override {
        chart_->setTheme(hoher_kontrast ? QChart::ChartThemeHighContrast : QChart::ChartThemeLight);
        chart_->setTitle(QString::fromStdString(fortschritt.titel));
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
        zeit_ = zeit;
        anteil_ = anteil;
        offen_ = fortschritt.reihen;
        naechste_ = 0;
        verborgen_ = verborgen;
    }

    bool weiter() override {
        if (naechste_ >= offen_.size()) return false;
        const Fortschrittsreihe& reihe = offen_[naechste_++];
        reihe_zeichnen(reihe, zeit_, anteil_, !verborgen_.count(reihe.datei));
        if (naechste_ < offen_.size()) return true;
        offen_.clear();
        naechste_ = 0;
        return false;
    }

    void thema_zeigen(const std::string& datei, bool sichtbar) override {
        if (sichtbar) {
            verborgen_.erase(datei);
        } else {
            verborgen_.insert(datei);
        }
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
            if (reihe.punkte.empty()) continue;  // the points of a series are in the order of time
            for (const Fortschrittspunkt* p : {&reihe.punkte.front(), &reihe.punkte.back()}) {
                const qint64 t = p->ms;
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
        QList<QPointF> linienpunkte;
        for (const Linienpunkt& p : reihe.linie) {
            linienpunkte.append(QPointF(static_cast<qreal>(p.ms), p.anteil));
        }
        linie->replace(linienpunkte);

        // One series of marks per kind, in the order of the kinds.
        constexpr std::array<QScatterSeries::MarkerShape, punktarten> formen = {
            QScatterSeries::MarkerShapeCircle, QScatterSeries::MarkerShapeRectangle,
            QScatterSeries::MarkerShapeTriangle, QScatterSeries::MarkerShapeRotatedRectangle};
        constexpr std::array<const char*, punktarten> namen = {", Übungen", ", Prüfungen", ", Fehlertraining",
                                                               ", Wiederholen nach Plan"};
        std::array<QList<QPointF>, punktarten> zeichen;
        for (const Fortschrittspunkt& p : reihe.marken) {
            zeichen[static_cast<std::size_t>(p.art)].append(QPointF(static_cast<qreal>(p.ms), p.anteil));
        }
        std::vector<QXYSeries*> reihen = {linie};
        for (std::size_t art = 0; art < punktarten; ++art) {
            auto* marken = new QScatterSeries;
            marken->setName(name + QString::fromUtf8(namen[art]));
            marken->setMarkerShape(formen[art]);
            marken->setMarkerSize(10);
            marken->replace(zeichen[art]);
            reihen.push_back(marken);
        }
        for (QXYSeries* s : reihen) {
            s->setProperty(reihenname, QString::fromStdString(reihe.datei));
            chart_->addSeries(s);
            s->attachAxis(zeit);
            s->attachAxis(anteil);
            s->setVisible(sichtbar);
        }
        // The marks in the colour of their line; the legend names the lines only.
        for (std::size_t i = 1; i < reihen.size(); ++i) {
            auto* marken = static_cast<QScatterSeries*>(reihen[i]);
            marken->setColor(linie->color());
            marken->setBorderColor(linie->color());
            for (QLegendMarker* m : chart_->legend()->markers(marken)) m->setVisible(false);
        }
    }

    QChart* chart_;
    QChartView* ansicht_;  // owns chart_; owned by the window once placed
    QChart* vorschau_chart_;
    QChartView* vorschau_ansicht_;  // the same for the forecast
    QBarSet* balken_ = nullptr;     // owned by the forecast's series
    // The topics still to be drawn, on the axes of the last `zeichnen`.
    std::vector<Fortschrittsreihe> offen_;
    std::size_t naechste_ = 0;
    QAbstractAxis* zeit_ = nullptr;
    QAbstractAxis* anteil_ = nullptr;
    std::set<std::string> verborgen_;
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
