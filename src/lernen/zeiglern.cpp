#include "lernen/zeiglern.hpp"

#include <QFontMetrics>
#include <QHideEvent>
#include <algorithm>
#include <vector>

#include "oberflaeche/fokusrahmen.hpp"
#include "oberflaeche/oberflaeche.hpp"
#include "dateien/satzdatei.hpp"
#include "oberflaeche/sofortknopf.hpp"
#include "text/text.hpp"

namespace lexim {

namespace {

constexpr int hauptfenster_hilfekontext = 20;  // topic of the main help file on a double-click
const std::string lesefolge = "Das Lernen wird beendet.";

const QString buchstaben = "ABCDEF";

// The answer rows: a letter button and its answer box, always moved together.
constexpr int wahl_links = 4390;
constexpr int wahl_breite = 459;
constexpr int antwort_links = 4920;
constexpr int antwort_breite = 4575;

struct Zeile {
    int oben;
    int hoehe;
};

// Rows by the number shown (3 to 6); the first three layouts end at 5976, the six rows are the designed ones.
const std::vector<Zeile> drei_zeilen = {{120, 1326}, {2384, 1326}, {4650, 1326}};
const std::vector<Zeile> vier_zeilen = {{120, 1326}, {1669, 1326}, {3219, 1326}, {4769, 1207}};
const std::vector<Zeile> fuenf_zeilen = {{120, 1088}, {1311, 1088}, {2504, 1088}, {3696, 1088}, {4888, 1088}};
const std::vector<Zeile> sechs_zeilen = {{0, 975}, {1080, 975}, {2160, 975}, {3240, 975}, {4320, 975}, {5400, 975}};

// The answer-count label sits centred under the question; a caption wider than its designed width widens it
// about its centre, so that the solution text is never cut off.
constexpr int bzf2ant_links = 1650;
constexpr int bzf2ant_breite = 1170;
constexpr int bzf2ant_oben = 4650;
constexpr int bzf2ant_hoehe = 345;

QPlainTextEdit* textfeld(QWidget* eltern, const QString& name, const QString& zugaenglich) {
    auto* f = new QPlainTextEdit(eltern);
    f->setObjectName(name);
    f->setAccessibleName(zugaenglich);
    f->setFont(schrift("MS Sans Serif", 9.75));
    f->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    f->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    f->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    f->setTabChangesFocus(true);  // Tab moves on, as in every text box of the trainer
    f->setFocusPolicy(Qt::StrongFocus);
    farben_setzen(f, farbe::weiss, farbe::schwarz);
    fokusrahmen_geben(f);
    return f;
}

}  // namespace

zeiglern::zeiglern(Programmzustand& programm, Plattform& plattform, QWidget* eltern)
    : Modusfenster(programm, plattform, hauptfenster_hilfekontext, eltern) {
    setObjectName("zeiglern");
    setWindowTitle("LERNEN");
    fensterhintergrund_setzen(this, farbe::hellcyan);
    controls_anlegen();
    tabfolge_setzen();
}

void zeiglern::controls_anlegen() {
    Txtkopf = new QLineEdit(this);
    Txtkopf->setObjectName("Txtkopf");
    Txtkopf->setAccessibleName("Fragennummer");
    Txtkopf->setGeometry(twips_rechteck(120, 60, 4215, 360));
    Txtkopf->setFont(schrift("MS Sans Serif", 9.75));
    farben_setzen(Txtkopf, farbe::weiss, farbe::schwarz);

    Frage = textfeld(this, "Frage", "Fragetext");
    Frage->setGeometry(twips_rechteck(120, 450, 4215, 4125));

    for (int i = 0; i < 6; ++i) {
        const QString b = buchstaben.mid(i, 1);
        wahl[i] = new Sofortknopf("&" + b, this);
        wahl[i]->setObjectName("wahl" + b.toLower());
        wahl[i]->setAccessibleName("Buchstabe " + b);
        wahl[i]->setFont(schrift("Times New Roman", 24));
        wahl[i]->setEnabled(false);  // the letters are only shown, never chosen here
        hintergrund_setzen(wahl[i], farbe::weiss);

        antwort[i] = textfeld(this, "a" + b.toLower(), "Antwort " + b);
        antwort[i]->setReadOnly(true);

        wahl[i]->setGeometry(twips_rechteck(wahl_links, sechs_zeilen[i].oben, wahl_breite, sechs_zeilen[i].hoehe));
        antwort[i]->setGeometry(
            twips_rechteck(antwort_links, sechs_zeilen[i].oben, antwort_breite, sechs_zeilen[i].hoehe));
    }

    bzf2ant = new QLabel(this);
    bzf2ant->setObjectName("bzf2ant");
    bzf2ant->setTextFormat(Qt::PlainText);
    bzf2ant->setAlignment(Qt::AlignCenter);
    bzf2ant->setFrameStyle(QFrame::Box | QFrame::Plain);
    bzf2ant->setLineWidth(1);
    bzf2ant->setFont(schrift("Times New Roman", 12));
    farben_setzen(bzf2ant, farbe::weiss, farbe::schwarz);
    beschriftung_setzen(" 1 Antwort ");

    zurueck = befehlsknopf(this, "zurueck", QString::fromUtf8("&Zurück"), twips_rechteck(120, 5070, 1350, 413), 14.25);
    Gehezu = befehlsknopf(this, "Gehezu", "&Gehe zu..", twips_rechteck(1560, 5070, 1350, 413), 14.25);
    vor = befehlsknopf(this, "vor", "&Vor", twips_rechteck(3000, 5070, 1350, 413), 14.25);
    Ergaenz = befehlsknopf(this, "Ergaenz", "&Hinweis", twips_rechteck(120, 5550, 1350, 413), 14.25);
    loesung = befehlsknopf(this, "loesung", QString::fromUtf8("&Lösung"), twips_rechteck(1560, 5550, 1351, 413), 14.25);
    ende = befehlsknopf(this, "ende", "&ENDE", twips_rechteck(3000, 5550, 1350, 413), 14.25);

    connect(zurueck, &QPushButton::clicked, this, &zeiglern::zurueck_click);
    connect(Gehezu, &QPushButton::clicked, this, &zeiglern::Gehezu_click);
    connect(vor, &QPushButton::clicked, this, &zeiglern::vor_click);
    connect(Ergaenz, &QPushButton::clicked, this, &zeiglern::Ergaenz_click);
    connect(loesung, &QPushButton::clicked, this, &zeiglern::loesung_click);
    connect(ende, &QPushButton::clicked, this, &zeiglern::ende_click);
}

void zeiglern::tabfolge_setzen() {
    std::vector<QWidget*> folge = {Frage};
    for (int i = 0; i < 5; ++i) folge.push_back(antwort[i]);
    for (int i = 0; i < 5; ++i) folge.push_back(wahl[i]);
    for (QWidget* w :
         {static_cast<QWidget*>(zurueck), static_cast<QWidget*>(vor), static_cast<QWidget*>(Ergaenz),
          static_cast<QWidget*>(loesung), static_cast<QWidget*>(ende), static_cast<QWidget*>(Gehezu),
          static_cast<QWidget*>(antwort[5]), static_cast<QWidget*>(wahl[5]), static_cast<QWidget*>(Txtkopf)}) {
        folge.push_back(w);
    }
    for (std::size_t i = 1; i < folge.size(); ++i) setTabOrder(folge[i - 1], folge[i]);
}

bool zeiglern::starten() {
    try {
        Satzdatei katalog(plattform_.dateien, programm_.datei, Aufgabensatz::laenge);
        programm_.anzahl = static_cast<int>(katalog.anzahl());
        katalog.schliessen();
    } catch (const Dateifehler& fehler) {
        lesefehler(fehler);
        return false;
    }
    setWindowTitle(qtext(programm_.titel));
    if (!frage_zeigen()) return false;
    Frage->setFocus();
    return true;
}

void zeiglern::lesefehler(const Dateifehler& fehler) {
    programm_.aktuell = 1;
    dateifehler_melden(fehler, lesefolge);
}

bool zeiglern::frage_zeigen() {
    // The working copy is opened for each read and closed again.
    try {
        Satzdatei katalog(plattform_.dateien, programm_.datei, Aufgabensatz::laenge);
        const auto nummer = static_cast<std::size_t>(std::max(programm_.aktuell, 0));
        programm_.satz = Aufgabensatz::aus_bytes(katalog.lesen(nummer));
        katalog.schliessen();
    } catch (const Dateifehler& fehler) {
        lesefehler(fehler);
        return false;
    }
    const Aufgabensatz& satz = programm_.satz;

    Txtkopf->setText(qtext("Frage " + zahl_text(programm_.aktuell) + " von " + zahl_text(programm_.anzahl)));
    Txtkopf->setCursorPosition(0);
    Frage->setPlainText(qtext(satz.feld(Aufgabensatz::fragetext)));

    antwortzahl_zeigen();

    // A shown solution is taken back.
    for (int i = 0; i < 6; ++i) {
        hintergrund_setzen(wahl[i], farbe::weiss);
        farben_setzen(antwort[i], farbe::weiss, farbe::schwarz);
    }

    hinweis_einstellen();
    zeilen_anordnen();

    for (int i = 0; i < 6; ++i) {
        const std::string text = satz.antwort(i);
        antwort[i]->setPlainText(qtext(text));
        const QString name = "Antwort " + buchstaben.mid(i, 1);
        antwort[i]->setAccessibleName(text.empty() ? name : name + ": " + qtext(text));
    }
    return true;
}

void zeiglern::antwortzahl_zeigen() {
    programm_.anzrichtig = static_cast<int>(zeichenzahl(programm_.satz.feld(Aufgabensatz::richtig)));
    QString beschriftung;
    switch (programm_.anzrichtig) {
        case 1:
            beschriftung = " 1 Antwort! ";
            farben_setzen(bzf2ant, farbe::gruen, farbe::schwarz);
            break;
        case 2:
            beschriftung = " 2 Antworten! ";
            farben_setzen(bzf2ant, farbe::blau, farbe::weiss);
            break;
        case 3:
            beschriftung = " 3 Antworten! ";
            farben_setzen(bzf2ant, farbe::rot, farbe::weiss);
            break;
        default: return;  // any other count leaves the label as it was
    }
    beschriftung_setzen(beschriftung);
    bzf2ant->setVisible(true);
}

void zeiglern::beschriftung_setzen(const QString& text) {
    bzf2ant->setText(text);
    bzf2ant->setAccessibleName(text.trimmed());
    beschriftung_einpassen(bzf2ant, twips_rechteck(bzf2ant_links, bzf2ant_oben, bzf2ant_breite, bzf2ant_hoehe), Frage);
}

void zeiglern::hinweis_einstellen() {
    const bool mit_hinweis = hinweis_schalten();
    Ergaenz->setEnabled(mit_hinweis);
    if (mit_hinweis) Ergaenz->setText("&Hinweis");
}

void zeiglern::zeilen_anordnen() {
    const Aufgabensatz& satz = programm_.satz;
    const bool d_leer = satz.feld(Aufgabensatz::antwortd).empty();
    const bool e_leer = satz.feld(Aufgabensatz::antworte).empty();
    const bool f_leer = satz.feld(Aufgabensatz::antwortf).empty();
    const std::vector<Zeile>* zeilen = &sechs_zeilen;
    if (d_leer && e_leer) {
        zeilen = &drei_zeilen;
    } else if (e_leer) {
        zeilen = &vier_zeilen;
    } else if (f_leer) {
        zeilen = &fuenf_zeilen;
    }
    for (int i = 0; i < 6; ++i) {
        wahl[i]->hide();
        antwort[i]->hide();
    }
    for (std::size_t i = 0; i < zeilen->size(); ++i) {
        const Zeile z = (*zeilen)[i];
        wahl[i]->setGeometry(twips_rechteck(wahl_links, z.oben, wahl_breite, z.hoehe));
        antwort[i]->setGeometry(twips_rechteck(antwort_links, z.oben, antwort_breite, z.hoehe));
        wahl[i]->show();
        antwort[i]->show();
    }
}

void zeiglern::vor_click() {
    ++programm_.aktuell;
    if (programm_.aktuell > programm_.anzahl) {
        meldung("Dateiende erreicht!", "Ende", stil::nur_ok);
        programm_.aktuell = programm_.anzahl;
        if (frage_zeigen()) ende->setFocus();
        return;
    }
    if (frage_zeigen()) vor->setFocus();
}

void zeiglern::zurueck_click() {
    --programm_.aktuell;
    if (programm_.aktuell <= 0) {
        meldung("Dateianfang erreicht!", "Anfang der Datei", stil::nur_ok);
        programm_.aktuell = 1;
    }
    if (frage_zeigen()) vor->setFocus();
}

void zeiglern::Gehezu_click() {
    const std::string vorgabe = zahl_text(programm_.aktuell);
    for (;;) {
        const auto eintrag = eingabe("Bitte geben Sie die gesuchte Fragennummer ein!", "Datensatzwahl", vorgabe);
        if (!eintrag || eintrag->empty()) return;
        const double wert = zahlenwert(*eintrag);
        if (wert > programm_.anzahl) {
            meldung("Im Katalog sind nur " + zahl_text(programm_.anzahl) + " Aufgaben", "FEHLER", stil::nur_ok);
            continue;
        }
        // A value above 0 and below 0.5 would round to question 0; it is refused like 0 itself.
        const double vorige = runden_gerade(wert - 1);
        if (wert <= 0 || vorige < 0) {
            meldung(
                zitat_kuerzen(*eintrag) + " war eine falsche Eingabe." + programm_.nl + programm_.nl + "Bitte nochmal!",
                "FEHLER", stil::nur_ok);
            return;
        }
        programm_.aktuell = static_cast<int>(vorige);
        vor_click();
        return;
    }
}

void zeiglern::loesung_click() {
    const std::string richtig = programm_.satz.feld(Aufgabensatz::richtig);
    for (char c : richtig) {
        if (c >= 'A' && c <= 'F') farben_setzen(antwort[c - 'A'], farbe::blau, farbe::weiss);
    }
    farben_setzen(bzf2ant, farbe::rot, farbe::gelb);
    beschriftung_setzen(qtext("Die Antwort ist \"" + richtig + "\""));
}

void zeiglern::Ergaenz_click() { hinweis_oeffnen(); }

void zeiglern::ende_click() {
    programm_.aktuell = 1;
    schliessen();
}

}  // namespace lexim
