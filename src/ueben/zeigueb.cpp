#include "ueben/zeigueb.hpp"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <cstdio>

#include "antworten/auswertung.hpp"
#include "antworten/fragebild.hpp"
#include "antworten/fragendatei.hpp"
#include "katalog/mischen.hpp"
#include "ueben/uebungsstand.hpp"
#include "oberflaeche/oberflaeche.hpp"
#include "dateien/satzdatei.hpp"

namespace lexim {

namespace {

constexpr int hilfekontext_uebung = 30;

Fragebereichsmasse uebungsmasse() {
    Fragebereichsmasse m;
    m.kopf = {90, 30, 4215, 360};
    m.frage = {90, 420, 4215, 4095};
    m.bzf2ant = {84, 4560, 4215, 375};
    m.zeilen_oben = {30, 1110, 2190, 3270, 4350, 5430};
    m.bilder_oben = {30, 1140, 2220, 3300, 4350, 5460};
    m.bild_hoehe = 465;
    m.drei_antworten = farbe::rot;
    m.fehlerfolge = "Die Übung wird beendet.";
    return m;
}

}  // namespace

zeigueb::zeigueb(Programmzustand& programm, Plattform& plattform, Mischanzeige& mischanzeige, QWidget* eltern)
    : Antwortfenster(programm, plattform, hilfekontext_uebung, uebungsmasse(), eltern), mischanzeige_(mischanzeige) {
    setObjectName("zeigueb");
    setWindowTitle(qtext(programm_.titel));
    fensterhintergrund_setzen(this, farbe::hellcyan);
    setFont(schrift("MS Sans Serif", 8.25));
    controls_anlegen();
}

void zeigueb::controls_anlegen() {
    zurueck = befehlsknopf(this, "zurueck", QString::fromUtf8("&Zurück"), twips_rechteck(84, 5610, 915, 420), 12);
    vor = befehlsknopf(this, "vor", QString::fromUtf8("&Vor"), twips_rechteck(1050, 5610, 855, 420), 12);
    statfeld = befehlsknopf(this, "statfeld", QString::fromUtf8("&Stand"), twips_rechteck(1950, 5610, 765, 420), 12);
    bsfpause = befehlsknopf(this, "bsfpause", QString::fromUtf8("&Pause"), twips_rechteck(2760, 5610, 765, 420), 12);
    uebende = befehlsknopf(this, "uebende", QString::fromUtf8("E&nde"), twips_rechteck(3563, 5610, 736, 420), 12);
    vor->setDefault(true);
    for (QPushButton* k : {vor, statfeld, bsfpause, uebende}) k->setFocusPolicy(Qt::ClickFocus);
    connect(zurueck, &QPushButton::clicked, this, &zeigueb::zurueck_click);
    connect(vor, &QPushButton::clicked, this, &zeigueb::vor_click);
    connect(statfeld, &QPushButton::clicked, this, &zeigueb::statfeld_click);
    connect(bsfpause, &QPushButton::clicked, this, &zeigueb::bsfpause_click);
    connect(uebende, &QPushButton::clicked, this, &zeigueb::uebende_click);

    wieder_am = new QLabel(this);
    wieder_am->setObjectName("wieder_am");
    wieder_am->setTextFormat(Qt::PlainText);
    wieder_am->setAlignment(Qt::AlignCenter);
    wieder_am->setGeometry(twips_rechteck(720, 5130, 3580, 375));  // beside the clock
    wieder_am->setFont(schrift("Times New Roman", 12));
    wieder_am->hide();

    Zeit1 = new QTimer(this);
    Zeit1->setObjectName("Zeit1");
    Zeit1->setInterval(1000);
    connect(Zeit1, &QTimer::timeout, this, &zeigueb::Zeit1_Timer);

    // The header and the question text first; the choice buttons and Zurück follow in the tab order.
    setTabOrder(Frage, antwortfeld[0]);
}

bool zeigueb::starten() {
    programm_.nl = "\r\n";
    zustand = Fensterzustand::laeuft;
    hoechste = 1;
    merkzeit = 0;
    try {
        programm_.anzahl = static_cast<int>(satzanzahl(plattform_.dateien, programm_.datei, Aufgabensatz::laenge));
    } catch (const Dateifehler& fehler) {
        return dateifehler(fehler);
    }
    const bool gezogen = vorgabe_.empty() ? aufgaben_mischen(programm_, plattform_, mischanzeige_)
                                          : aufgaben_uebernehmen(programm_, plattform_, mischanzeige_, vorgabe_);
    if (!gezogen) {
        schliessen();
        return false;
    }
    return mit_frage_eins_beginnen();
}

bool zeigueb::mit_frage_eins_beginnen() {
    programm_.aktuell = 1;
    laufzeit = 0;
    setWindowTitle(qtext(programm_.titel));
    verlauf_beginnen(art_);
    if (!aufgabe_anzeigen()) return false;
    Frage->setFocus();
    return true;
}

void zeigueb::anzeige_abschliessen() {
    laufzeit = merkzeit;
    Picuhr->leeren();
    if (laeuft_noch(zustand)) Zeit1->start();  // a finished exercise is only reviewed
    bsfpause->setText("&Pause");
    bsfpause->setAccessibleName("Pause");
    programm_.anwendungshilfe.clear();  // no hint while a question is open
    wieder_am_zeigen();
    if (antwort.empty()) return;

    for (QPushButton* k : wahl) k->setEnabled(false);
    auswertung_zeigen();
    Picuhr->leeren();
    Zeit1->stop();
    if (antwort == fragestatus::zeitablauf) {
        bzf2ant_setzen(" Zeitüberschreitung ", farbe::rot, farbe::weiss);
        bzf2ant->show();
    } else if (antwort == fragestatus::abgewaehlt) {
        bzf2ant_setzen(" Frage wurde abgewählt ", farbe::rot, farbe::weiss);
        bzf2ant->show();
    }
}

void zeigueb::wieder_am_zeigen() {
    const auto tag = art_ == Sitzungsart::plan && !antwort.empty() ? wieder_faellig() : std::nullopt;
    if (!tag) {
        wieder_am->hide();
        return;
    }
    char text[48];
    std::snprintf(text, sizeof text, "Wieder am %02d.%02d.%04d", tag->tag % 100, tag->monat % 100, tag->jahr % 10000);
    wieder_am->setText(text);
    wieder_am->setAccessibleName(text);
    wieder_am->show();
}

void zeigueb::nach_auswertung(bool mit_hinweis) {
    if (mit_hinweis) {
        bsfpause->setEnabled(true);
        bsfpause->setText("&Hinw.");
        bsfpause->setAccessibleName("Hinw.");
    }
    statfeld->setEnabled(true);
}

void zeigueb::wahl_geklickt(int zeile) {
    buchstabe = zeilenbuchstabe(zeile);
    wahl[static_cast<std::size_t>(zeile)]->setEnabled(false);
    antwort_buchen();
}

void zeigueb::auswahl_offen() { navigation_freigeben(false); }

void zeigueb::antwort_fertig() {
    Zeit1->stop();
    for (QPushButton* k : wahl) k->setEnabled(false);
    antwort = eingabe;
    if (!satz_schreiben()) return;
    if (!aufgabe_anzeigen()) return;
    navigation_freigeben(true);
    uebende->setEnabled(true);
    vor->setFocus();
}

void zeigueb::auswahl_verworfen() {
    // The buttons that the pending choice had disabled; the pause only while the exercise runs.
    vor->setEnabled(true);
    zurueck->setEnabled(true);
    statfeld->setEnabled(true);
    bsfpause->setEnabled(laeuft_noch(zustand));
}

void zeigueb::navigation_freigeben(bool frei) {
    for (QPushButton* k : {vor, zurueck, statfeld, bsfpause}) k->setEnabled(frei);
}

void zeigueb::Zeit1_Timer() {
    // The seconds while one of the window's boxes is open do not count (a pause is a real pause, and a
    // time-out cannot strike in the middle of the deselect question).
    if (!Zeit1->isActive() || box_offen() || geschlossen()) return;
    ++laufzeit;
    uhr = uhr_zeichnen(*Picuhr, laufzeit, programm_.sekunden);
    if (laufzeit >= programm_.sekunden) {
        antwort = fragestatus::zeitablauf;
        vor_click();
    }
}

void zeigueb::nach_box() {
    // The second the box interrupted starts anew.
    if (Zeit1->isActive()) Zeit1->start();
}

void zeigueb::vor_click() {
    const std::string& nl = programm_.nl;
    if (laeuft_noch(zustand) && antwort.empty()) {
        if (meldung("ACHTUNG!" + nl + "Wollen diese Frage wirklich abwählen?", "Frage abwählen!",
                    stil::ja_nein + stil::stopp) != lexim::antwort::ja) {
            return;
        }
        antwort = fragestatus::abgewaehlt;
        if (!satz_schreiben()) return;
    } else if (laeuft_noch(zustand) && antwort == fragestatus::zeitablauf) {
        if (!satz_schreiben()) return;
    }

    ++programm_.aktuell;
    if (programm_.aktuell > programm_.anzfragen) {
        meldung("Dateiende erreicht!", "Ende", stil::nur_ok);
        programm_.aktuell = programm_.anzfragen;
        if (!aufgabe_anzeigen()) return;
        uebende->setFocus();
        zustand = Fensterzustand::ausgewertet;
        Zeit1->stop();
        bsfpause->setEnabled(false);
        stand_zeigen();
        return;
    }
    if (programm_.aktuell > hoechste) {
        hoechste = programm_.aktuell;
        merkzeit = 0;
    }
    if (!aufgabe_anzeigen()) return;
    vor->setFocus();
}

void zeigueb::zurueck_click() {
    --programm_.aktuell;
    merkzeit = laufzeit;
    if (programm_.aktuell == 0) {
        meldung("Dateianfang erreicht!", "Anfang der Datei", stil::nur_ok);
        programm_.aktuell = 1;
        if (zustand == Fensterzustand::ausgewertet) stand_zeigen();
        return;
    }
    if (!aufgabe_anzeigen()) return;
    vor->setFocus();
}

void zeigueb::bsfpause_click() {
    if (bsfpause->text() == "&Hinw.") {
        hilfetaste();
    } else {
        meldung("Ende mit 'OK'", "Pause", stil::nur_ok);
    }
}

void zeigueb::uebende_click() {
    const int ja_nein_frage = stil::ja_nein + stil::frage;
    if (laeuft_noch(zustand)) {
        if (meldung("Wollen Sie eine Auswertung bevor Sie beenden?", "Übung beenden", ja_nein_frage) ==
            lexim::antwort::ja) {
            try {
                stati_ersetzen(plattform_.dateien, {fragestatus::offen}, fragestatus::ausgelassen, programm_.anzfragen);
            } catch (const Dateifehler& fehler) {
                dateifehler(fehler);
                return;
            }
            zustand = Fensterzustand::ausgewertet;
            Zeit1->stop();
            bsfpause->setEnabled(false);
            stand_zeigen();
        } else {
            beenden();
        }
    } else if (zustand == Fensterzustand::ausgewertet) {
        if (meldung("Wollen Sie wirklich beenden?", "Übung beenden", ja_nein_frage) == lexim::antwort::ja) beenden();
    } else {
        beenden();
    }
}

void zeigueb::stand_zeigen() {
    Auswertung stand;
    try {
        stand = auswertung_lesen(Pruefungsform::uebung, zustand == Fensterzustand::ausgewertet);
    } catch (const Dateifehler& fehler) {
        dateifehler(fehler);
        return;
    }
    const std::string& nl = programm_.nl;
    if (laeuft_noch(zustand)) {
        meldung(standtext(stand, programm_.anzfragen, hoechste, programm_.maxpunkte, nl), "Stand dieser Übung",
                stil::information);
        return;
    }
    if (zustand != Fensterzustand::ausgewertet) return;

    uebende->setFocus();
    const Note note = note_bestimmen(stand.punkte, programm_.maxpunkte);
    verlauf_ergebnis(stand, note.note);
    if (meldung(ergebnistext(stand, programm_.anzfragen, hoechste, programm_.maxpunkte, note, nl),
                "Ergebnis dieser Übung", stil::ja_nein + stil::information) == lexim::antwort::ja) {
        programm_.aktuell = 1;
        aufgabe_anzeigen();
    } else {
        zustand = Fensterzustand::schliesst;
        beenden();
    }
}

void zeigueb::beenden() {
    // The clean-up of the window deletes "ZUFALL.TMP" and the working copies.
    programm_.aktuell = 1;
    Zeit1->stop();
    schliessen();
}

void zeigueb::mousePressEvent(QMouseEvent* ereignis) {
    Picuhr->leeren();  // the next tick draws the clock again
    Antwortfenster::mousePressEvent(ereignis);
}

void zeigueb::hideEvent(QHideEvent* ereignis) {
    // Closed: no clock.
    Zeit1->stop();
    Antwortfenster::hideEvent(ereignis);
}

}  // namespace lexim
