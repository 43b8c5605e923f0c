#include "pruefung/zeigprf1.hpp"

#include <algorithm>

#include "antworten/fragendatei.hpp"
#include "oberflaeche/oberflaeche.hpp"
#include "text/text.hpp"
#include "pruefung/pruefungsdatei.hpp"
#include "pruefung/pruefungstexte.hpp"

namespace lexim {

namespace {

constexpr int hilfekontext_pruefung1 = 40;

Fragebereichsmasse masse_eins() {
    Fragebereichsmasse m;
    m.kopf = {84, 30, 4215, 360};
    m.frage = {84, 420, 4215, 4155};
    m.bzf2ant = {1380, 4620, 1575, 330};
    m.wahl_links = 4343;
    m.zeilen_oben = {120, 1200, 2280, 3360, 4440, 5400};
    m.bild_links = 4343;
    m.bild_hoehe = 525;
    m.bilder_oben = {120, 1260, 2370, 3390, 4470, 5430};
    m.drei_antworten = farbe::rot;
    m.fehlerfolge = "Die Prüfung wird beendet.";
    return m;
}

constexpr double knopfschrift = 9.75;
constexpr double durchsichtschrift = 14.25;

}  // namespace

zeigprf1::zeigprf1(Programmzustand& programm, Plattform& plattform, Mischanzeige& mischanzeige, QWidget* eltern)
    : Pruefungsfenster(programm, plattform, mischanzeige, Pruefungsform::eins, hilfekontext_pruefung1, masse_eins(),
                       eltern) {
    setObjectName("zeigprf1");
    controls_anlegen();
}

void zeigprf1::controls_anlegen() {
    bzf2ant->setText("1 Antwort");

    befzurueck = knopf("befzurueck", "&Zurück", twips_rechteck(84, 5010, 1364, 525), durchsichtschrift);
    befhinweis = knopf("befhinweis", "&Hinweis", twips_rechteck(1500, 5010, 1364, 525), durchsichtschrift);
    befvor = knopf("befvor", "&Vor", twips_rechteck(2904, 5010, 1364, 525), durchsichtschrift);
    for (QPushButton* k : {befzurueck, befhinweis, befvor}) k->hide();

    zurueckstellen = knopf("zurueckstellen", "&Später", twips_rechteck(84, 5610, 736, 420), knopfschrift);
    Befradieren = knopf("Befradieren", "&Radieren", twips_rechteck(851, 5610, 919, 420), knopfschrift);
    weiter = knopf("weiter", "&Weiter", twips_rechteck(1810, 5610, 915, 420), knopfschrift);
    statfeld = knopf("statfeld", "S&tand", twips_rechteck(2780, 5610, 736, 420), knopfschrift);
    ende = knopf("ende", "E&NDE", twips_rechteck(3540, 5610, 750, 420), knopfschrift);
    weiter->setDefault(true);
    for (QPushButton* k : {zurueckstellen, weiter, statfeld, ende}) k->setFocusPolicy(Qt::ClickFocus);

    connect(zurueckstellen, &QPushButton::clicked, this, &zeigprf1::zurueckstellen_click);
    connect(Befradieren, &QPushButton::clicked, this, &zeigprf1::Befradieren_click);
    connect(weiter, &QPushButton::clicked, this, &zeigprf1::weiter_click);
    connect(statfeld, &QPushButton::clicked, this, &zeigprf1::statfeld_click);
    connect(ende, &QPushButton::clicked, this, &zeigprf1::ende_click);
    connect(befvor, &QPushButton::clicked, this, &zeigprf1::befvor_click);
    connect(befzurueck, &QPushButton::clicked, this, &zeigprf1::befzurueck_click);
    connect(befhinweis, &QPushButton::clicked, this, &zeigprf1::befhinweis_click);

    Zeit1 = new QTimer(this);
    Zeit1->setObjectName("Zeit1");
    Zeit1->setInterval(1000);
    connect(Zeit1, &QTimer::timeout, this, &zeigprf1::Zeit1_Timer);
    timer3sek = new QTimer(this);
    timer3sek->setObjectName("timer3sek");
    timer3sek->setInterval(3000);
    connect(timer3sek, &QTimer::timeout, this, &zeigprf1::timer3sek_Timer);

    // Tab order: the texts, then the erase button and the review buttons.
    QWidget* folge[] = {Txtkopf,        Frage,          antwortfeld[0], antwortfeld[1], antwortfeld[2], antwortfeld[3],
                        antwortfeld[4], antwortfeld[5], Befradieren,    befzurueck,     befhinweis,     befvor};
    for (std::size_t i = 1; i < std::size(folge); ++i) setTabOrder(folge[i - 1], folge[i]);
}

bool zeigprf1::starten() {
    programm_.nl = "\r\n";
    setWindowTitle(qtext(programm_.titel));
    zustand = Fensterzustand::laeuft;
    hoechste = 1;
    punkte = 0;
    zurueckgestellt = 0;
    eingabe.clear();
    Befradieren->setText("&Radieren");
    if (!fragen_ziehen()) return false;
    verlauf_beginnen(Sitzungsart::pruefung1);
    programm_.aktuell = 1;
    laufzeit = 0;
    if (!aufgabe_anzeigen()) return false;
    weiter->setFocus();
    return true;
}

// Display --------------------------------------------------------------------------------------------------

std::string zeigprf1::frage_zusatz() const {
    return zustand == Fensterzustand::zweiter_durchgang ? programm_.nl + programm_.nl + "Frage war zurückgestellt"
                                                        : std::string();
}

void zeigprf1::anzeige_abschliessen() {
    wahlknoepfe_zuruecksetzen();
    zurueckstellen->setEnabled(zustand == Fensterzustand::laeuft);
    Befradieren->setEnabled(true);
    weiter->setEnabled(true);
    statfeld->setEnabled(true);

    // The countdown starts afresh; seconds that waited for a box belonged to the question before.
    laufzeit = 0;
    verpasste_sekunden_ = 0;
    Picuhr->leeren();
    programm_.anwendungshilfe.clear();  // no hint while a question is answered
    if (laeuft_noch(zustand)) {
        Zeit1->start();
        return;
    }

    // The review.
    for (QPushButton* k : wahl) k->setEnabled(false);
    for (QPushButton* k : {zurueckstellen, Befradieren, weiter}) k->setEnabled(false);
    Picuhr->hide();
    Imguhr->hide();
    uhr_anhalten();
    for (QPushButton* k : {befzurueck, befhinweis, befvor}) k->show();
    befvor->setFocus();
    auswertung_zeigen();
    if (antwort == fragestatus::zeitablauf) {
        bzf2ant_setzen(" Zeitüberschreitung ", farbe::rot, farbe::weiss);
    } else if (antwort == fragestatus::abgewaehlt) {
        bzf2ant_setzen(" Frage wurde abgewählt ", farbe::rot, farbe::weiss);
    } else if (antwort == fragestatus::ausgelassen) {
        bzf2ant_setzen(" Frage wurde ausgelassen ", farbe::rot, farbe::weiss);
    }
}

// Answering ------------------------------------------------------------------------------------------------

void zeigprf1::auswahl_offen() {
    for (QPushButton* k : {weiter, statfeld, Befradieren}) k->setEnabled(false);
}

void zeigprf1::markierung_geklickt() {
    zurueckstellen->setEnabled(false);
    radieren();
}

void zeigprf1::nach_der_antwort() {
    for (QPushButton* k : {Befradieren, weiter, statfeld}) k->setEnabled(true);
    weiter->setFocus();
}

void zeigprf1::radieren() {
    const int stand = laufzeit;
    eingabe.clear();
    auswahl.leeren();
    // In the second pass the question stays deferred, so that it is asked again rather than lost from both
    // passes with a blank status.
    antwort = zustand == Fensterzustand::zweiter_durchgang ? fragestatus::zurueckgestellt : fragestatus::offen;
    if (!satz_schreiben()) return;
    if (!aufgabe_anzeigen()) return;
    laufzeit = stand;
    if (laufzeit > 0) uhr = uhr_zeichnen(*Picuhr, laufzeit, programm_.sekunden);
}

void zeigprf1::zurueckstellen_click() {
    for (QPushButton* k : {zurueckstellen, Befradieren, weiter}) k->setEnabled(false);
    antwort = fragestatus::zurueckgestellt;
    if (!satz_schreiben()) return;
    bzf2ant_setzen(" Frage zurückgestellt! ", farbe::rot, farbe::weiss);
    pause_beginnen();
}

// Countdown and pause --------------------------------------------------------------------------------------

void zeigprf1::Zeit1_Timer() {
    if (geschlossen() || !Zeit1->isActive()) return;
    if (box_offen()) {
        // The minute goes on; what the second does waits until the box is closed.
        ++verpasste_sekunden_;
        return;
    }
    sekunden_zaehlen(1);
}

void zeigprf1::sekunden_zaehlen(int sekunden) {
    laufzeit += sekunden;
    // Seconds caught up after a box never draw beyond the tick after the limit.
    uhr = uhr_zeichnen(*Picuhr, std::min(laufzeit, programm_.sekunden + 1), programm_.sekunden);
    if (laufzeit > programm_.sekunden) {
        if (antwort.empty()) antwort = fragestatus::zeitablauf;
        weiter_aktion();
    }
}

void zeigprf1::timer3sek_Timer() {
    if (geschlossen() || !timer3sek->isActive()) return;
    timer3sek->stop();
    if (box_offen()) {
        pause_verpasst_ = true;
        return;
    }
    weiter_aktion();
}

void zeigprf1::pause_beginnen() {
    // The countdown holds still during the pause, so that a time-out cannot leave the question a second time.
    uhr_anhalten();
    for (QPushButton* k : wahl) k->setEnabled(false);
    timer3sek->start();
}

void zeigprf1::pause_beenden() {
    timer3sek->stop();
    pause_verpasst_ = false;
}

void zeigprf1::uhr_anhalten() {
    Zeit1->stop();
    verpasste_sekunden_ = 0;
}

void zeigprf1::uhren_anhalten() {
    uhr_anhalten();
    pause_beenden();
}

void zeigprf1::nachholen() {
    if (zustand != Fensterzustand::laeuft && zustand != Fensterzustand::zweiter_durchgang) {
        uhren_anhalten();
        return;
    }
    if (pause_verpasst_) {
        pause_verpasst_ = false;
        verpasste_sekunden_ = 0;
        weiter_aktion();
        return;
    }
    const int sekunden = verpasste_sekunden_;
    verpasste_sekunden_ = 0;
    if (sekunden > 0 && Zeit1->isActive()) sekunden_zaehlen(sekunden);
}

// Weiter, the passes and the result ------------------------------------------------------------------------

void zeigprf1::weiter_aktion() {
    // Whatever leaves the question ends its pause too: one question is never left twice.
    pause_beenden();
    if (zustand != Fensterzustand::laeuft && zustand != Fensterzustand::zweiter_durchgang)
        return;  // nothing to leave once the test is evaluated
    weiter->setEnabled(true);
    const std::string& nl = programm_.nl;

    if (zustand == Fensterzustand::laeuft && antwort.empty()) {
        if (meldung("ACHTUNG!" + nl + "Wollen diese Frage wirklich abwählen?", "Frage abwählen!",
                    stil::ja_nein + stil::stopp) != lexim::antwort::ja) {
            return;
        }
        antwort = fragestatus::abgewaehlt;
        if (!satz_schreiben()) return;
        bzf2ant_setzen(" Frage abgewählt! ", farbe::rot, farbe::weiss);
        for (QPushButton* k : {weiter, statfeld, Befradieren, zurueckstellen}) k->setEnabled(false);
        pause_beginnen();
        return;
    }
    if (zustand == Fensterzustand::laeuft && antwort == fragestatus::zeitablauf) {
        if (!satz_schreiben()) return;
    }

    if (zustand == Fensterzustand::laeuft) {
        ++programm_.aktuell;
        if (programm_.aktuell <= programm_.anzfragen) {
            hoechste = std::max(hoechste, programm_.aktuell);
            aufgabe_anzeigen();
            return;
        }
        if (!zurueckgestellte_zaehlen()) return;
        if (zurueckgestellt == 0) {
            pruefung_auswerten();
            return;
        }
        meldung("... und jetzt nur noch " + zahl_text(zurueckgestellt) + " Fragen", "Zurückgestellte Fragen",
                stil::information);
        zustand = Fensterzustand::zweiter_durchgang;
    }

    if (zustand == Fensterzustand::zweiter_durchgang) {
        if (!zurueckgestellte_zaehlen()) return;
        if (zurueckgestellt == 0) {
            pruefung_auswerten();
            return;
        }
        aufgabe_anzeigen();
    }
}

bool zeigprf1::zurueckgestellte_zaehlen() {
    try {
        const Zurueckgestellte z = lexim::zurueckgestellte_zaehlen(plattform_.dateien, programm_.anzfragen);
        zurueckgestellt = z.anzahl;
        programm_.aktuell = z.erste;
        return true;
    } catch (const Dateifehler& fehler) {
        return dateifehler(fehler);
    }
}

void zeigprf1::pruefung_auswerten() {
    zustand = Fensterzustand::ausgewertet;
    uhren_anhalten();
    antworten_sperren();
    for (QPushButton* k : {zurueckstellen, Befradieren, weiter}) k->setEnabled(false);
    meldung("Das war's schon ", "Prüfungsende", stil::information);
    stand_zeigen();
}

void zeigprf1::stand_zeigen() {
    const auto stand = auswerten();
    if (!stand) return;
    zurueckgestellt = stand->zurueckgestellt;
    if (zustand == Fensterzustand::laeuft || zustand == Fensterzustand::zweiter_durchgang) {
        meldung(standtext_eins(*stand, programm_.anzfragen, hoechste, programm_.maxpunkte, programm_.nl),
                "Stand dieser Prüfung (I)", stil::information);
    } else if (zustand == Fensterzustand::ausgewertet) {
        ergebnis_anbieten(*stand, "Ergebnis dieser Prüfung (I):");
    }
}

void zeigprf1::ende_click() {
    const std::string& nl = programm_.nl;
    const int ja_nein_frage = stil::ja_nein + stil::frage;
    if (zustand == Fensterzustand::laeuft || zustand == Fensterzustand::zweiter_durchgang) {
        if (meldung("Sie sind noch nicht fertig" + nl + "Wollen Sie wirklich beenden?", "Prüfung beenden",
                    ja_nein_frage) != lexim::antwort::ja) {
            return;  // the test goes on, its countdown still running
        }
        uhren_anhalten();
        if (meldung("Wollen Sie eine Auswertung bevor Sie beenden?", "Prüfung beenden", ja_nein_frage) ==
            lexim::antwort::ja) {
            try {
                stati_ersetzen(plattform_.dateien, {fragestatus::offen, fragestatus::zurueckgestellt},
                               fragestatus::ausgelassen, programm_.anzfragen);
            } catch (const Dateifehler& fehler) {
                dateifehler(fehler);
                return;
            }
            zustand = Fensterzustand::ausgewertet;
            antworten_sperren();
            for (QPushButton* k : {zurueckstellen, Befradieren, weiter}) k->setEnabled(false);
            stand_zeigen();
            return;
        }
        programm_.aktuell = 1;
        zustand = Fensterzustand::schliesst;
    }
    speichern_oder_schliessen();
}

// Review ---------------------------------------------------------------------------------------------------

void zeigprf1::befvor_click() {
    ++programm_.aktuell;
    if (programm_.aktuell > programm_.anzfragen) {
        programm_.aktuell = 1;
        stand_zeigen();
        return;
    }
    aufgabe_anzeigen();
}

void zeigprf1::befzurueck_click() {
    --programm_.aktuell;
    if (programm_.aktuell < 1) {
        meldung("Dateianfang erreicht!", "Anfang der Datei", stil::nur_ok);
        programm_.aktuell = 1;
        stand_zeigen();
        return;
    }
    aufgabe_anzeigen();
}

}  // namespace lexim
