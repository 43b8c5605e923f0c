#include "extras/fortschrittsfenster.hpp"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "oberflaeche/farbwahl.hpp"
#include "oberflaeche/fokusrahmen.hpp"
#include "oberflaeche/oberflaeche.hpp"

namespace lexim {

namespace {

QLabel* beschriftung(const QString& text, QWidget* fuer) {
    auto* label = new QLabel(text);
    label->setBuddy(fuer);
    return label;
}

}  // namespace

Fortschrittsfenster::Fortschrittsfenster(std::unique_ptr<Verlaufsdiagramm> diagramm_bau, QWidget* eltern)
    : QWidget(eltern, Qt::Window), diagramm_(std::move(diagramm_bau)) {
    setObjectName("Fortschrittsfenster");
    setWindowTitle("=LEXIM= Lernverlauf");
    setAttribute(Qt::WA_DeleteOnClose, false);

    themenliste = new QListWidget;
    themenliste->setObjectName("verlauf_themen");
    themenliste->setAccessibleName("Themen im Diagramm");
    themenliste->setAccessibleDescription(QString::fromUtf8("Die Leertaste zeigt oder verbirgt ein Thema."));
    themenliste->setMaximumWidth(220);
    connect(themenliste, &QListWidget::itemChanged, this, &Fortschrittsfenster::thema_geschaltet);

    diagramm = diagramm_->ansicht();
    diagramm->setObjectName("verlauf_diagramm");
    diagramm->setFocusPolicy(Qt::StrongFocus);
    diagramm->setAccessibleName("Diagramm: Anteil der erreichten Punkte je Sitzung");
    diagramm->setMinimumSize(480, 300);
    fokusrahmen_geben(diagramm);

    zeichenerklaerung = new QLabel(qtext(lexim::zeichenerklaerung(Fortschritt{})));
    zeichenerklaerung->setObjectName("verlauf_zeichen");
    zeichenerklaerung->setWordWrap(true);
    zeichentakt = new QTimer(this);
    zeichentakt->setSingleShot(true);
    zeichentakt->setInterval(0);
    connect(zeichentakt, &QTimer::timeout, this, &Fortschrittsfenster::weiterzeichnen);
    stand = new QLabel(QString::fromUtf8("Der Lernverlauf wird geladen …"));
    stand->setObjectName("verlauf_stand");
    stand->hide();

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

    plantext = new QLabel;
    plantext->setObjectName("verlauf_plan");
    plantext->setWordWrap(true);
    plantext->setTextFormat(Qt::PlainText);
    plantext->setAccessibleName("Plan der Wiederholungen");
    vorschau = diagramm_->vorschau();
    vorschau->setObjectName("verlauf_vorschau");
    vorschau->setAccessibleName(QString::fromUtf8("Vorschau: fällige Fragen der nächsten drei Wochen"));
    vorschau->setFocusPolicy(Qt::StrongFocus);
    vorschau->setMinimumHeight(190);
    fokusrahmen_geben(vorschau);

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
    rahmen->addWidget(stand);
    rahmen->addLayout(oben, 4);
    rahmen->addWidget(zeichenerklaerung);
    rahmen->addWidget(beschriftung(QString::fromUtf8("&Zahlen je Thema:"), tabelle));
    rahmen->addWidget(tabelle, 1);
    auto* plan = new QHBoxLayout;
    plan->addWidget(plantext, 1);
    plan->addWidget(vorschau, 2);
    rahmen->addLayout(plan);
    rahmen->addLayout(unten);

    setTabOrder(themenliste, diagramm);
    setTabOrder(diagramm, tabelle);
    setTabOrder(tabelle, vorschau);
    setTabOrder(vorschau, schliessen);

    // Beside the program, on the left, so that it leaves the help viewer's place on the right free.
    if (QScreen* bildschirm = QGuiApplication::primaryScreen()) {
        const QRect ganz = bildschirm->availableGeometry();
        setGeometry(ganz.left() + 20, ganz.top() + 40, std::min(900, ganz.width() - 40),
                    std::min(720, ganz.height() - 80));
    }
}

// The view is a child widget and goes with the window; the chart object only points to it.
Fortschrittsfenster::~Fortschrittsfenster() = default;

void Fortschrittsfenster::laden_anzeigen() {
    geladen_ = false;
    stand->setText(QString::fromUtf8("Der Lernverlauf wird geladen …"));
    stand->show();
}

int Fortschrittsfenster::diagrammbreite() const { return std::max(diagramm->width(), diagramm->minimumWidth()); }

void Fortschrittsfenster::anzeigen(const Fortschritt& fortschritt) {
    geladen_ = false;  // until the last topic is drawn
    stand->hide();
    fortschritt_ = fortschritt;
    diagramm_->zeichnen(fortschritt_, verborgen_, hoher_kontrast());
    zeichentakt->start();
    tabelle_fuellen();
    liste_fuellen();
    diagramm->setAccessibleDescription(qtext(diagrammtext(fortschritt_)));
    zeichenerklaerung->setText(qtext(lexim::zeichenerklaerung(fortschritt_)));
}

void Fortschrittsfenster::plan_anzeigen(const Planansicht& plan) {
    plan_ = plan;
    std::string text;
    for (const std::string& zeile : plan_.zeilen) text += (text.empty() ? "" : "\n") + zeile;
    plantext->setText(qtext(text));
    diagramm_->vorschau_zeichnen(plan_.vorschau, hoher_kontrast());
    std::string beschreibung = "Fällige Fragen je Tag:";
    for (std::size_t i = 0; i < plan_.vorschau.size(); ++i) {
        const Vorschautag& t = plan_.vorschau[i];
        beschreibung += std::string(i == 0 ? " " : ", ") + t.name + " " + std::to_string(t.faellig);
    }
    vorschau->setAccessibleDescription(qtext(beschreibung + "."));
}

QObject* Fortschrittsfenster::vorschaubalken() const { return diagramm_->vorschaubalken(); }

void Fortschrittsfenster::weiterzeichnen() {
    if (diagramm_->weiter()) {
        zeichentakt->start();
    } else {
        geladen_ = true;
    }
}

void Fortschrittsfenster::zeichnen_abschliessen() {
    if (!zeichentakt->isActive()) return;
    zeichentakt->stop();
    while (diagramm_->weiter()) {
    }
    geladen_ = true;
}

void Fortschrittsfenster::vorholen() {
    show();
    raise();
    activateWindow();
    themenliste->setFocus();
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
    diagramm_->thema_zeigen(datei, sichtbar);
}

std::vector<QObject*> Fortschrittsfenster::reihen_von(const std::string& datei) const {
    return diagramm_->reihen_von(datei);
}

void Fortschrittsfenster::keyPressEvent(QKeyEvent* ereignis) {
    if (ereignis->key() == Qt::Key_Escape && ereignis->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(ereignis);
}

}  // namespace lexim
