#include "pruefung/zeigprf2.hpp"

#include <algorithm>

#include "antworten/fragebild.hpp"
#include "antworten/fragendatei.hpp"
#include "oberflaeche/bildfeld.hpp"
#include "oberflaeche/oberflaeche.hpp"
#include "text/text.hpp"
#include "pruefung/pruefungsdatei.hpp"
#include "pruefung/pruefungstexte.hpp"

namespace lexim {

namespace {

constexpr int hilfekontext_pruefung2 = 50;
constexpr double knopfschrift = 9.75;

const QString fertig = QStringLiteral("Fer&tig");
const QString ende_text = QStringLiteral("E&nde");
const QString radieren_text = QStringLiteral("&Radieren");
const QString hinweis_text = QStringLiteral("&Hinweis");

Fragebereichsmasse masse_zwei() {
    Fragebereichsmasse m;
    m.kopf = {84, 30, 4215, 360};
    m.frage = {84, 420, 4215, 4155};
    m.bzf2ant = {1560, 4620, 1215, 375};
    m.wahl_links = 4350;
    m.zeilen_oben = {120, 1200, 2280, 3360, 4440, 5400};
    m.bild_links = 4343;
    m.bild_hoehe = 525;
    m.bilder_oben = {150, 1200, 2310, 3390, 4470, 5430};
    m.uhr_oben = 5520;
    m.drei_antworten = farbe::magenta;
    m.fehlerfolge = "Die Prüfung wird beendet.";
    return m;
}

}  // namespace

zeigprf2::zeigprf2(Programmzustand& programm, Plattform& plattform, Mischanzeige& mischanzeige, QWidget* eltern)
    : Pruefungsfenster(programm, plattform, mischanzeige, Pruefungsform::zwei, hilfekontext_pruefung2, masse_zwei(),
                       eltern) {
    setObjectName("zeigprf2");
    controls_anlegen();
}

void zeigprf2::controls_anlegen() {
    zurueck = knopf("zurueck", "&Zurück", twips_rechteck(84, 5070, 825, 405), knopfschrift);
    vor = knopf("vor", "&Vor", twips_rechteck(946, 5070, 735, 405), knopfschrift);
    Befradieren = knopf("Befradieren", "&Radieren", twips_rechteck(1716, 5070, 990, 405), knopfschrift);
    statfeld = knopf("statfeld", "&Stand", twips_rechteck(2736, 5070, 736, 405), knopfschrift);
    ende = knopf("ende", "Fer&tig", twips_rechteck(3492, 5070, 797, 405), knopfschrift);
    for (QPushButton* k : {statfeld, ende}) k->setFocusPolicy(Qt::ClickFocus);  // not in the tab order

    connect(zurueck, &QPushButton::clicked, this, &zeigprf2::zurueck_click);
    connect(vor, &QPushButton::clicked, this, &zeigprf2::vor_click);
    connect(Befradieren, &QPushButton::clicked, this, &zeigprf2::Befradieren_click);
    connect(statfeld, &QPushButton::clicked, this, &zeigprf2::statfeld_click);
    connect(ende, &QPushButton::clicked, this, &zeigprf2::ende_click);

    gesamtzeit = new QTimer(this);
    gesamtzeit->setObjectName("gesamtzeit");
    gesamtzeit->setInterval(1000);
    connect(gesamtzeit, &QTimer::timeout, this, &zeigprf2::gesamtzeit_Timer);

    // Tab order: the texts, then Zurück, Vor and the erase button.
    QWidget* folge[] = {Txtkopf,        Frage,          antwortfeld[0], antwortfeld[1], antwortfeld[2],
                        antwortfeld[3], antwortfeld[4], antwortfeld[5], zurueck,        vor,
                        Befradieren};
    for (std::size_t i = 1; i < std::size(folge); ++i) setTabOrder(folge[i - 1], folge[i]);
}

bool zeigprf2::starten() {
    programm_.nl = "\r\n";
    setWindowTitle(qtext(programm_.titel));
    zustand = Fensterzustand::laeuft;
    punkte = 0;
    ende->setText(fertig);
    Befradieren->setText(radieren_text);
    if (!fragen_ziehen()) return false;
    verlauf_beginnen(Sitzungsart::pruefung2);
    programm_.aktuell = 1;
    hoechste = 1;
    testzeit = 0;
    restminuten = budget() / 60;
    verpasste_sekunden_ = 0;
    gesamtzeit->start();
    if (!aufgabe_anzeigen()) return false;
    vor->setFocus();
    return true;
}

// Display --------------------------------------------------------------------------------------------------

void zeigprf2::anzeige_abschliessen() {
    wahlknoepfe_zuruecksetzen();
    for (QPushButton* k : {Befradieren, zurueck, vor, statfeld}) k->setEnabled(true);
    programm_.anwendungshilfe.clear();  // no hint while a question is answered

    if (laeuft_noch(zustand)) {
        if (antwort.empty()) return;
        // An answered question: only its chosen letters can be clicked, and a click erases the answer.
        for (QPushButton* k : wahl) k->setEnabled(false);
        for (const std::string& c : buchstaben(antwort)) {
            const int zeile = zeile_von(c);
            if (zeile < 0) continue;
            markieren(zeile);
            wahl[static_cast<std::size_t>(zeile)]->setEnabled(true);
        }
        bzf2ant_setzen(" Sie haben " + antwort + " gewählt", farbe::rot, farbe::weiss);
        return;
    }

    // The review.
    for (QPushButton* k : wahl) k->setEnabled(false);
    uhren_anhalten();
    vor->setFocus();
    auswertung_zeigen();
    if (antwort == fragestatus::zeitablauf) {
        bzf2ant_setzen(" Zeitüberschreitung ", farbe::rot, farbe::weiss);
    } else if (antwort == fragestatus::ausgelassen) {
        bzf2ant_setzen(" Frage wurde ausgelassen ", farbe::rot, farbe::weiss);
    }
}

// Answering ------------------------------------------------------------------------------------------------

void zeigprf2::auswahl_offen() {
    for (QPushButton* k : {zurueck, vor, statfeld, Befradieren}) k->setEnabled(false);
}

void zeigprf2::nach_der_antwort() {
    for (QPushButton* k : {Befradieren, zurueck, vor, statfeld}) k->setEnabled(true);
    vor->setFocus();
}

void zeigprf2::radieren() {
    eingabe.clear();
    auswahl.leeren();
    antwort.clear();
    if (!satz_schreiben()) return;
    aufgabe_anzeigen();
}

void zeigprf2::Befradieren_click() {
    if (Befradieren->text() == radieren_text) {
        radieren();
    } else {
        hinweis_oeffnen();
    }
}

// Budget ---------------------------------------------------------------------------------------------------

void zeigprf2::gesamtzeit_Timer() {
    if (geschlossen() || !gesamtzeit->isActive()) return;
    if (box_offen()) {
        // The budget goes on; what the second does waits until the box is closed.
        ++verpasste_sekunden_;
        return;
    }
    sekunden_zaehlen(1);
}

void zeigprf2::sekunden_zaehlen(int sekunden) {
    const int gesamt = budget();
    testzeit = std::min(testzeit + sekunden, gesamt);
    const int rest = gesamt - testzeit;
    restminuten = rest / 60;
    const int sek = rest % 60;

    uhr.rest = rest;
    uhr.balken = static_cast<int>(runden_gerade(testzeit * (60.0 / gesamt) * 4.0));
    if (rest > 120) {
        uhr.balkenfarbe = farbe::gruen;
        uhr.textfarbe = farbe::schwarz;
    } else if (rest > 60) {
        uhr.balkenfarbe = farbe::gelb;
        uhr.textfarbe = farbe::blau;
    } else {
        uhr.balkenfarbe = farbe::rot;
        uhr.textfarbe = farbe::gelb;
    }
    if (rest <= 0) {
        zeit_abgelaufen();
        return;
    }
    uhr.text = qtext("Zeit: noch" + zahl_text(restminuten) + " Minuten und " + zahl_text(sek) + " Sekunden");
    zeitbild_zeichnen(*Picuhr, uhr, 8);
}

void zeigprf2::zeit_abgelaufen() {
    uhren_anhalten();
    meldung("Die Prüfungszeit ist abgelaufen!", "Abbruch", stil::nur_ok);
    Picuhr->leeren();
    beendet_beschriften();
    zustand = Fensterzustand::ausgewertet;
    antworten_sperren();  // as in test I: the expired test takes no more answers
    try {
        stati_ersetzen(plattform_.dateien, {fragestatus::offen}, fragestatus::zeitablauf, programm_.anzfragen);
    } catch (const Dateifehler& fehler) {
        dateifehler(fehler);
        return;
    }
    stand_zeigen();
}

void zeigprf2::beendet_beschriften() {
    ende->setText(ende_text);
    ende->setAccessibleName("Ende");
    Befradieren->setText(hinweis_text);
    Befradieren->setAccessibleName("Hinweis");
}

void zeigprf2::uhren_anhalten() {
    gesamtzeit->stop();
    verpasste_sekunden_ = 0;
}

void zeigprf2::nachholen() {
    const int sekunden = verpasste_sekunden_;
    verpasste_sekunden_ = 0;
    if (laeuft_noch(zustand) && sekunden > 0 && gesamtzeit->isActive()) sekunden_zaehlen(sekunden);
}

// Status, result and end -----------------------------------------------------------------------------------

void zeigprf2::stand_zeigen() {
    const auto stand = auswerten();
    if (!stand) return;
    if (laeuft_noch(zustand)) {
        if (meldung(standtext_zwei(*stand, programm_.anzfragen, hoechste, programm_.maxpunkte, programm_.nl),
                    "Stand dieser Prüfung (II):", stil::ja_nein + stil::information) != antwort::ja) {
            return;
        }
        if (stand->erste_offene == 0) {
            meldung("Sie haben alle Fragen beantwortet!", programmtitel, stil::nur_ok);
            return;
        }
        programm_.aktuell = stand->erste_offene;
        aufgabe_anzeigen();
    } else if (zustand == Fensterzustand::ausgewertet) {
        ergebnis_anbieten(*stand, "Ergebnis dieser Prüfung (II):");
    }
}

void zeigprf2::ende_click() {
    if (zustand != Fensterzustand::schliesst && ende->text() == fertig) {
        const auto stand = auswerten();
        if (!stand) return;
        // Also with less than a whole minute left the candidate is warned, and Yes ends the test.
        if (stand->offen > 0 && meldung(fertig_warnung(restminuten, stand->offen, programm_.nl),
                                        "Sie sind nicht fertig!", stil::ja_nein + stil::frage) != antwort::ja) {
            zustand = Fensterzustand::laeuft;
            return;
        }
        uhren_anhalten();
        beendet_beschriften();
    }
    if (zustand != Fensterzustand::schliesst && ende->text() != ende_text) return;

    if (laeuft_noch(zustand)) {
        if (meldung("Wollen Sie eine Auswertung bevor Sie beenden?", "Prüfung beenden", stil::ja_nein + stil::frage) ==
            antwort::ja) {
            zustand = Fensterzustand::ausgewertet;
            uhren_anhalten();
            // As in test I: once the test is over, the question shown can no longer change "ZUFALL.TMP".
            antworten_sperren();
            stand_zeigen();
            return;
        }
        programm_.aktuell = 1;
        zustand = Fensterzustand::schliesst;
    }
    speichern_oder_schliessen();
}

// Navigation -----------------------------------------------------------------------------------------------

void zeigprf2::vor_click() {
    ++programm_.aktuell;
    if (laeuft_noch(zustand)) {
        if (programm_.aktuell > programm_.anzfragen) programm_.aktuell = 1;
        hoechste = std::max(hoechste, programm_.aktuell);
    } else if (programm_.aktuell > programm_.anzfragen) {
        programm_.aktuell = 1;
        stand_zeigen();
        return;
    }
    if (!aufgabe_anzeigen()) return;
    vor->setFocus();
}

void zeigprf2::zurueck_click() {
    --programm_.aktuell;
    if (programm_.aktuell < 1) {
        meldung("Dateianfang erreicht!", "Anfang der Datei", stil::nur_ok);
        programm_.aktuell = 1;
        if (!laeuft_noch(zustand)) stand_zeigen();
        return;
    }
    if (!aufgabe_anzeigen()) return;
    vor->setFocus();
}

}  // namespace lexim
