#include "extras/klassenuebersicht.hpp"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDate>
#include <QDateEdit>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cctype>
#include <sstream>

#include "extras/dateiablage.hpp"
#include "extras/fensterteile.hpp"
#include "klasse/berichtausgabe.hpp"
#include "oberflaeche/oberflaeche.hpp"

namespace lexim {

namespace {

QTableWidget* tabelle(const char* name, const char* vorgelesen, std::initializer_list<const char*> koepfe) {
    auto* t = new QTableWidget(0, static_cast<int>(koepfe.size()));
    t->setObjectName(name);
    t->setAccessibleName(QString::fromUtf8(vorgelesen));
    QStringList texte;
    for (const char* kopf : koepfe) texte << QString::fromUtf8(kopf);
    t->setHorizontalHeaderLabels(texte);
    t->verticalHeader()->hide();
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setTabKeyNavigation(false);
    t->setWordWrap(true);
    t->horizontalHeader()->setStretchLastSection(true);
    return t;
}

// A row of cells; those marked as numbers are right-aligned.
void zeile(QTableWidget* t, const std::vector<std::pair<std::string, bool>>& zellen) {
    const int r = t->rowCount();
    t->insertRow(r);
    for (std::size_t i = 0; i < zellen.size(); ++i) {
        auto* zelle = new QTableWidgetItem(qtext(zellen[i].first));
        if (zellen[i].second) zelle->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        t->setItem(r, static_cast<int>(i), zelle);
    }
}

std::pair<std::string, bool> zahl(long long wert) { return {tausender(wert), true}; }
std::pair<std::string, bool> anteil(long long teil, long long ganzes) { return {prozent(teil, ganzes), true}; }
std::pair<std::string, bool> text(const std::string& wert) { return {wert, false}; }

// A name for the file of a class: letters, digits, "-" and "_" of its name, the rest "_".
std::string dateiname_fuer(const std::string& klasse, const char* endung) {
    std::string name = "Klassenbericht-";
    for (const unsigned char c : klasse) name += std::isalnum(c) || c == '-' || c == '_' ? static_cast<char>(c) : '_';
    return name + endung;
}

}  // namespace

Klassenuebersicht::Klassenuebersicht(Klassenanschluss& klasse, Dialoge& dialoge, Dateidienste& dateien,
                                     std::string nl, QWidget* eltern)
    : QWidget(eltern, Qt::Window), klasse_(klasse), dialoge_(dialoge), dateien_(dateien), nl_(std::move(nl)) {
    setObjectName("Klassenuebersicht");
    setWindowTitle(QString::fromUtf8("=LEXIM= Klassenübersicht"));

    von = new QDateEdit(QDate::currentDate().addDays(-28));
    von->setObjectName("klasse_von");
    von->setDisplayFormat("dd.MM.yyyy");
    von->setCalendarPopup(true);
    von->setEnabled(false);
    ab = new QCheckBox(QString::fromUtf8("&Ab dem"));
    ab->setObjectName("klasse_ab");
    ab->setAccessibleName(QString::fromUtf8("Nur Antworten ab einem Tag"));
    connect(ab, &QCheckBox::toggled, von, &QWidget::setEnabled);
    aktualisieren = knopf(this, "klasse_aktualisieren", "Akt&ualisieren");
    connect(aktualisieren, &QPushButton::clicked, this, &Klassenuebersicht::laden);
    stand = new QLabel;
    stand->setObjectName("klasse_stand");
    stand->setTextFormat(Qt::PlainText);
    stand->setWordWrap(true);

    themen = tabelle("klasse_themen", "Themen der Klasse",
                     {"Thema", "Katalog", "Teilnehmer", "Antworten", "richtig", "Punkte"});
    teilnehmer = tabelle("klasse_teilnehmer", "Teilnehmer und Themen",
                         {"Teilnehmer", "Thema", "Antworten", "richtig", "Punkte", "zuletzt"});
    fragen = tabelle("klasse_fragen", "Fragen, die die Klasse am häufigsten verfehlt",
                     {"Frage", "Thema", "verfehlt", "Antworten", "häufigste falsche Antwort"});
    wochen = tabelle("klasse_wochen", "Verlauf je Woche", {"Woche", "ab", "Teilnehmer", "Antworten", "richtig", "Punkte"});
    reiter = new QTabWidget;
    reiter->setObjectName("klasse_reiter");
    reiter->addTab(themen, "&Themen");
    reiter->addTab(teilnehmer, "T&eilnehmer");
    reiter->addTab(fragen, QString::fromUtf8("&Fragen, die die Klasse verfehlt"));
    reiter->addTab(wochen, "&Wochen");

    als_html = knopf(this, "klasse_html", "Als &HTML speichern…");
    connect(als_html, &QPushButton::clicked, this, [this] { speichern(true); });
    als_csv = knopf(this, "klasse_csv", "Als &CSV speichern…");
    connect(als_csv, &QPushButton::clicked, this, [this] { speichern(false); });
    schliessen = knopf(this, "klasse_schliessen", "&Schließen");
    connect(schliessen, &QPushButton::clicked, this, &QWidget::close);
    als_html->setEnabled(false);
    als_csv->setEnabled(false);

    auto* oben = new QHBoxLayout;
    oben->addWidget(ab);
    oben->addWidget(von);
    oben->addWidget(aktualisieren);
    oben->addStretch(1);
    auto* unten = new QHBoxLayout;
    unten->addWidget(als_html);
    unten->addWidget(als_csv);
    unten->addStretch(1);
    unten->addWidget(schliessen);
    auto* rahmen = new QVBoxLayout(this);
    rahmen->addLayout(oben);
    rahmen->addWidget(stand);
    rahmen->addWidget(reiter, 1);
    rahmen->addLayout(unten);
    resize(900, 600);
}

void Klassenuebersicht::laden() {
    const int anfrage = ++anfrage_;
    stand->setText(QString::fromUtf8("Der Bericht der Klasse wird geladen …"));
    aktualisieren->setEnabled(false);
    const std::string ab_tag = ab->isChecked() ? utf8(von->date().toString(Qt::ISODate)) : std::string();
    // The answer comes on the service's thread; the window takes it in its own, if it is still there.
    QPointer<Klassenuebersicht> fenster(this);
    klasse_.bericht_lesen(ab_tag, [fenster, anfrage](Berichtsergebnis ergebnis) {
        QMetaObject::invokeMethod(
            qApp,
            [fenster, anfrage, ergebnis = std::move(ergebnis)] {
                if (fenster && fenster->anfrage_ == anfrage) fenster->zeigen(ergebnis);
            },
            Qt::QueuedConnection);
    });
}

void Klassenuebersicht::zeigen(const Berichtsergebnis& ergebnis) {
    aktualisieren->setEnabled(true);
    if (!ergebnis.gelungen) {
        stand->setText(qtext("Der Bericht kann nicht gelesen werden: " + ergebnis.fehler));
        return;
    }
    const Klassenbericht& b = ergebnis.bericht;
    bericht_ = b;
    long long antworten = 0;
    for (const Themenstand& z : b.themen) antworten += z.antworten;
    const std::vector<std::string> still = ohne_antwort(b);
    std::string kopf = "Klasse " + b.klasse + " · " + (b.von.empty() ? "alle Antworten" : "ab dem " +
                                                                                          deutsches_datum(b.von)) +
                       " · " + tausender(static_cast<long long>(b.teilnehmer.size())) + " Teilnehmer, " +
                       tausender(antworten) + " Antworten · Stand " + deutsches_datum(b.erstellt);
    if (!still.empty()) {
        kopf += "\nOhne Antwort: ";
        for (std::size_t i = 0; i < still.size(); ++i) kopf += (i ? ", " : "") + still[i];
    }
    stand->setText(qtext(kopf));

    for (QTableWidget* t : {themen, teilnehmer, fragen, wochen}) t->setRowCount(0);
    for (const auto& [datei, s] : themensummen(b)) {
        zeile(themen, {text(s.thema), text(datei), zahl(static_cast<long long>(s.teilnehmer.size())),
                       zahl(s.antworten), anteil(s.richtig, s.antworten), anteil(s.punkte, s.moeglich)});
    }
    for (const Themenstand& z : b.themen) {
        zeile(teilnehmer, {text(z.teilnehmer), text(z.thema.empty() ? z.datei : z.thema), zahl(z.antworten),
                           anteil(z.richtig, z.antworten), anteil(z.punkte, z.moeglich),
                           text(deutsches_datum(z.zuletzt))});
    }
    for (const Problemfrage& f : b.problemfragen) {
        std::string falsch = antwortname(f.falsch_meist);
        if (f.falsch_meist.size() == 1 && f.falsch_meist[0] >= 'A' && f.falsch_meist[0] <= 'F') {
            const auto i = static_cast<std::size_t>(f.falsch_meist[0] - 'A');
            if (i < f.antworten.size() && !f.antworten[i].empty()) falsch += " – " + f.antworten[i];
        }
        if (!f.falsch_meist.empty()) falsch += " (" + tausender(f.falsch_meist_zahl) + "-mal)";
        zeile(fragen, {text(f.fragetext.empty() ? f.schluessel : f.fragetext), text(f.thema.empty() ? f.datei : f.thema),
                       {std::to_string(f.verfehlt) + " von " + std::to_string(f.teilnehmer), true},
                       zahl(f.antwortzahl), text(falsch)});
    }
    for (const Wochenstand& w : b.wochen) {
        zeile(wochen, {text("KW " + std::to_string(kalenderwoche(w.montag))), text(deutsches_datum(w.montag)),
                       zahl(w.teilnehmer), zahl(w.antworten), anteil(w.richtig, w.antworten),
                       anteil(w.punkte, w.moeglich)});
    }
    for (QTableWidget* t : {themen, teilnehmer, fragen, wochen}) t->resizeColumnsToContents();
    fragen->setColumnWidth(0, 420);
    fragen->resizeRowsToContents();
    als_html->setEnabled(true);
    als_csv->setEnabled(true);
}

void Klassenuebersicht::speichern(bool html) {
    if (!bericht_) return;
    QString ordner = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (ordner.isEmpty() || !QDir(ordner).exists()) ordner = QDir::homePath();
    const std::string vorschlag =
        utf8(QDir(ordner).filePath(qtext(dateiname_fuer(bericht_->klasse, html ? ".html" : ".csv"))));
    const std::optional<std::string> ziel = ablageort_erfragen(
        dialoge_, titel, vorschlag, html ? "HTML-Dateien (*.html)" : "CSV-Dateien (*.csv)", nl_);
    if (!ziel) return;
    std::ostringstream inhalt;
    if (html) {
        bericht_html(*bericht_, inhalt);
    } else {
        bericht_csv(*bericht_, inhalt);
    }
    try {
        dateien_.ersetzen(*ziel, inhalt.str());
    } catch (const Dateifehler& fehler) {
        dialoge_.meldung("Der Bericht konnte nicht in die Datei „" + *ziel + "“ geschrieben werden:" + nl_ +
                             fehlertext(fehler.nummer()),
                         titel, stil::ausruf);
        return;
    }
    dialoge_.meldung("Der Bericht der Klasse wurde in die Datei „" + *ziel + "“ geschrieben.", titel,
                     stil::information);
}

}  // namespace lexim
