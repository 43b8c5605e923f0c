#include "app/fortschrittsfenster.hpp"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QListWidget>
#include <QPushButton>
#include <QScatterSeries>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>

#include "answering/bewertung.hpp"
#include "platform/farbwahl.hpp"
#include "platform/fokusrahmen.hpp"
#include "platform/oberflaeche.hpp"

namespace lexim {

namespace {

constexpr const char* reihenname = "lexim_datei";  // property of a series: its catalogue

qint64 millisekunden(const std::string& iso) {
    return QDateTime::fromString(QString::fromStdString(iso), Qt::ISODate).toMSecsSinceEpoch();
}

QLabel* beschriftung(const QString& text, QWidget* fuer) {
    auto* label = new QLabel(text);
    label->setBuddy(fuer);
    return label;
}

}  // namespace

Fortschrittsfenster::Fortschrittsfenster(QWidget* eltern) : QWidget(eltern, Qt::Window) {
    setObjectName("Fortschrittsfenster");
    setWindowTitle("=LEXIM= Lernverlauf");
    setAttribute(Qt::WA_DeleteOnClose, false);

    themenliste = new QListWidget;
    themenliste->setObjectName("verlauf_themen");
    themenliste->setAccessibleName("Themen im Diagramm");
    themenliste->setAccessibleDescription(QString::fromUtf8("Die Leertaste zeigt oder verbirgt ein Thema."));
    themenliste->setMaximumWidth(220);
    connect(themenliste, &QListWidget::itemChanged, this, &Fortschrittsfenster::thema_geschaltet);

    chart_ = new QChart;
    chart_->setTitle("Anteil der erreichten Punkte je Sitzung");
    chart_->legend()->setAlignment(Qt::AlignBottom);
    diagramm = new QChartView(chart_);
    diagramm->setObjectName("verlauf_diagramm");
    diagramm->setRenderHint(QPainter::Antialiasing);
    diagramm->setFocusPolicy(Qt::StrongFocus);
    diagramm->setAccessibleName("Diagramm: Anteil der erreichten Punkte je Sitzung");
    diagramm->setMinimumSize(480, 300);
    fokusrahmen_geben(diagramm);

    zeichenerklaerung = new QLabel(QString::fromUtf8(
        "● Kreis: Übung   ■ Quadrat: Prüfung   Graue Linien: Notengrenzen (über 91, 80, 66, 49 und 29 %)"));
    zeichenerklaerung->setObjectName("verlauf_zeichen");
    zeichenerklaerung->setWordWrap(true);

    tabelle = new QTableWidget(0, static_cast<int>(tabellenspalten.size()));
    tabelle->setObjectName("verlauf_tabelle");
    tabelle->setAccessibleName("Zahlen je Thema");
    QStringList koepfe;
    for (const char* spalte : tabellenspalten) koepfe << QString::fromUtf8(spalte);
    tabelle->setHorizontalHeaderLabels(koepfe);
    tabelle->verticalHeader()->hide();
    tabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabelle->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabelle->setSelectionMode(QAbstractItemView::SingleSelection);
    tabelle->setTabKeyNavigation(false);  // Tab goes on to the next part of the window
    tabelle->horizontalHeader()->setStretchLastSection(true);

    schliessen = befehlsknopf(this, "verlauf_schliessen", QString::fromUtf8("&Schließen"), QRect(), 10);
    connect(schliessen, &QPushButton::clicked, this, &QWidget::close);

    auto* links = new QVBoxLayout;
    links->addWidget(beschriftung(QString::fromUtf8("&Themen:"), themenliste));
    links->addWidget(themenliste, 1);
    auto* oben = new QHBoxLayout;
    oben->addLayout(links);
    oben->addWidget(diagramm, 1);
    auto* unten = new QHBoxLayout;
    unten->addStretch(1);
    unten->addWidget(schliessen);
    auto* rahmen = new QVBoxLayout(this);
    rahmen->addLayout(oben, 4);
    rahmen->addWidget(zeichenerklaerung);
    rahmen->addWidget(beschriftung(QString::fromUtf8("&Zahlen je Thema:"), tabelle));
    rahmen->addWidget(tabelle, 1);
    rahmen->addLayout(unten);

    setTabOrder(themenliste, diagramm);
    setTabOrder(diagramm, tabelle);
    setTabOrder(tabelle, schliessen);

    // Beside the program, on the left, so that it leaves the help viewer's place on the right free.
    if (QScreen* bildschirm = QGuiApplication::primaryScreen()) {
        const QRect ganz = bildschirm->availableGeometry();
        setGeometry(ganz.left() + 20, ganz.top() + 40, std::min(900, ganz.width() - 40),
                    std::min(720, ganz.height() - 80));
    }
}

void Fortschrittsfenster::anzeigen(const Fortschritt& fortschritt) {
    fortschritt_ = fortschritt;
    chart_->setTheme(hoher_kontrast() ? QChart::ChartThemeHighContrast : QChart::ChartThemeLight);
    diagramm_fuellen();
    tabelle_fuellen();
    liste_fuellen();
    diagramm->setAccessibleDescription(qtext(diagrammtext(fortschritt_)));
}

void Fortschrittsfenster::vorholen() {
    show();
    raise();
    activateWindow();
    themenliste->setFocus();
}

void Fortschrittsfenster::diagramm_fuellen() {
    chart_->removeAllSeries();
    for (QAbstractAxis* achse : chart_->axes()) {
        chart_->removeAxis(achse);
        delete achse;
    }

    qint64 von = 0, bis = 0;
    bool erster = true;
    for (const Fortschrittsreihe& reihe : fortschritt_.reihen) {
        for (const Fortschrittspunkt& p : reihe.punkte) {
            const qint64 t = millisekunden(p.zeit);
            von = erster ? t : std::min(von, t);
            bis = erster ? t : std::max(bis, t);
            erster = false;
        }
    }
    // A little room at both ends (five minutes at least, around a single session); the hours are shown while
    // the sessions lie within two days.
    constexpr qint64 stunde = 3600LL * 1000;
    const qint64 rand = std::max<qint64>((bis - von) / 20, stunde / 12);
    auto* zeit = new QDateTimeAxis;
    zeit->setFormat(bis - von <= 48 * stunde ? "dd.MM. hh:mm" : "dd.MM.yy");
    zeit->setTickCount(5);
    zeit->setTitleText("Ende der Sitzung");
    zeit->setRange(QDateTime::fromMSecsSinceEpoch(von - rand), QDateTime::fromMSecsSinceEpoch(bis + rand));
    auto* anteil = new QValueAxis;
    anteil->setRange(0, 100);
    anteil->setTickCount(11);
    anteil->setLabelFormat("%d");
    anteil->setTitleText("Anteil in %");
    anteil->setGridLineVisible(false);
    // The grade bands on the right; their boundaries are the faint lines across the chart.
    auto* noten = new QCategoryAxis;
    noten->setRange(0, 100);
    noten->setTitleText("Note");
    noten->setLabelsPosition(QCategoryAxis::AxisLabelsPositionCenter);
    noten->append("6", notengrenzen.back().ueber);
    for (auto grenze = notengrenzen.rbegin(); grenze != notengrenzen.rend(); ++grenze) {
        const auto naechste = std::next(grenze);
        noten->append(QString::number(grenze->note), naechste == notengrenzen.rend() ? 100 : naechste->ueber);
    }
    QPen grenzlinie(QColor(160, 160, 160), 1, Qt::DashLine);
    noten->setGridLinePen(grenzlinie);
    noten->setGridLineVisible(true);
    chart_->addAxis(zeit, Qt::AlignBottom);
    chart_->addAxis(anteil, Qt::AlignLeft);
    chart_->addAxis(noten, Qt::AlignRight);

    for (const Fortschrittsreihe& reihe : fortschritt_.reihen) {
        auto* linie = new QLineSeries;
        linie->setName(qtext(reihe.name));
        auto* uebungen = new QScatterSeries;
        uebungen->setName(qtext(reihe.name + ", Übungen"));
        uebungen->setMarkerShape(QScatterSeries::MarkerShapeCircle);
        uebungen->setMarkerSize(10);
        auto* pruefungen = new QScatterSeries;
        pruefungen->setName(qtext(reihe.name + ", Prüfungen"));
        pruefungen->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
        pruefungen->setMarkerSize(10);
        for (const Fortschrittspunkt& p : reihe.punkte) {
            const auto t = static_cast<qreal>(millisekunden(p.zeit));
            linie->append(t, p.anteil);
            (p.pruefung ? pruefungen : uebungen)->append(t, p.anteil);
        }
        for (QXYSeries* s :
             {static_cast<QXYSeries*>(linie), static_cast<QXYSeries*>(uebungen), static_cast<QXYSeries*>(pruefungen)}) {
            s->setProperty(reihenname, QString::fromStdString(reihe.datei));
            chart_->addSeries(s);
            s->attachAxis(zeit);
            s->attachAxis(anteil);
        }
        // The marks in the colour of their line; the legend names the lines only.
        for (QScatterSeries* s : {uebungen, pruefungen}) {
            s->setColor(linie->color());
            s->setBorderColor(linie->color());
            for (QLegendMarker* m : chart_->legend()->markers(s)) m->setVisible(false);
        }
        const bool sichtbar = !verborgen_.count(reihe.datei);
        for (QXYSeries* s :
             {static_cast<QXYSeries*>(linie), static_cast<QXYSeries*>(uebungen), static_cast<QXYSeries*>(pruefungen)}) {
            s->setVisible(sichtbar);
        }
    }
}

void Fortschrittsfenster::tabelle_fuellen() {
    tabelle->clearContents();
    tabelle->setRowCount(static_cast<int>(fortschritt_.tabelle.size()));
    for (std::size_t zeile = 0; zeile < fortschritt_.tabelle.size(); ++zeile) {
        for (std::size_t spalte = 0; spalte < tabellenspalten.size(); ++spalte) {
            auto* zelle = new QTableWidgetItem(qtext(fortschritt_.tabelle[zeile][spalte]));
            if (spalte > 0) zelle->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            tabelle->setItem(static_cast<int>(zeile), static_cast<int>(spalte), zelle);
        }
    }
    tabelle->resizeColumnsToContents();
}

void Fortschrittsfenster::liste_fuellen() {
    const QSignalBlocker still(themenliste);
    themenliste->clear();
    for (const Fortschrittsreihe& reihe : fortschritt_.reihen) {
        auto* eintrag = new QListWidgetItem(qtext(reihe.name), themenliste);
        eintrag->setData(Qt::UserRole, QString::fromStdString(reihe.datei));
        eintrag->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        eintrag->setCheckState(verborgen_.count(reihe.datei) ? Qt::Unchecked : Qt::Checked);
    }
    if (themenliste->count() > 0) themenliste->setCurrentRow(0);
}

void Fortschrittsfenster::thema_geschaltet(QListWidgetItem* eintrag) {
    const std::string datei = eintrag->data(Qt::UserRole).toString().toStdString();
    const bool sichtbar = eintrag->checkState() == Qt::Checked;
    if (sichtbar) {
        verborgen_.erase(datei);
    } else {
        verborgen_.insert(datei);
    }
    for (QAbstractSeries* s : reihen_von(datei)) s->setVisible(sichtbar);
}

std::vector<QAbstractSeries*> Fortschrittsfenster::reihen_von(const std::string& datei) const {
    std::vector<QAbstractSeries*> reihen;
    for (QAbstractSeries* s : chart_->series()) {
        if (s->property(reihenname).toString().toStdString() == datei) reihen.push_back(s);
    }
    return reihen;
}

void Fortschrittsfenster::keyPressEvent(QKeyEvent* ereignis) {
    if (ereignis->key() == Qt::Key_Escape && ereignis->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(ereignis);
}

}  // namespace lexim
