#include "pruefung/pruefungsfenster.hpp"

#include <QEvent>
#include <QPixmap>

#include "antworten/fragebild.hpp"
#include "katalog/mischen.hpp"
#include "oberflaeche/oberflaeche.hpp"
#include "pruefung/ergebnis_speichern.hpp"
#include "pruefung/pruefungstexte.hpp"

namespace lexim {

namespace {

constexpr double wahlschrift = 27.75;
constexpr double markierschrift = 28;
const QString markierung = QStringLiteral("&X");

}  // namespace

Pruefungsfenster::Pruefungsfenster(Programmzustand& programm, Plattform& plattform, Mischanzeige& mischanzeige,
                                   Pruefungsform form, int hilfekontext_fenster, const Fragebereichsmasse& masse,
                                   QWidget* eltern)
    : Antwortfenster(programm, plattform, hilfekontext_fenster, masse, eltern),
      form_(form),
      mischanzeige_(mischanzeige) {
    setWindowTitle(qtext(programm_.titel));
    fensterhintergrund_setzen(this, farbe::hellgelb);
    setFont(schrift("MS Sans Serif", 8.25));

    for (QPushButton* k : wahl) k->setFocusPolicy(Qt::ClickFocus);  // not in the tab order
}

QPushButton* Pruefungsfenster::knopf(const char* name, const char* beschriftung, const QRect& lage, double punkte) {
    return befehlsknopf(this, name, QString::fromUtf8(beschriftung), lage, punkte);
}

bool Pruefungsfenster::fragen_ziehen() {
    if (aufgaben_mischen(programm_, plattform_, mischanzeige_)) return true;
    schliessen();
    return false;
}

// Answer buttons -------------------------------------------------------------------------------------------

bool Pruefungsfenster::markiert(int zeile) const { return wahl[static_cast<std::size_t>(zeile)]->text() == markierung; }

void Pruefungsfenster::markieren(int zeile) {
    QPushButton* k = wahl[static_cast<std::size_t>(zeile)];
    QFont f = k->font();
    f.setPointSizeF(markierschrift);
    k->setFont(f);
    k->setText(markierung);
    k->setAccessibleName(QString::fromStdString(zeilenbuchstabe(zeile)) + " gewählt");
}

void Pruefungsfenster::wahlknoepfe_zuruecksetzen() {
    for (int i = 0; i < 6; ++i) {
        QPushButton* k = wahl[static_cast<std::size_t>(i)];
        const QString buchstabe = QString::fromStdString(zeilenbuchstabe(i));
        k->setText("&" + buchstabe);
        k->setAccessibleName(buchstabe);
        QFont f = k->font();
        f.setPointSizeF(wahlschrift);
        k->setFont(f);
    }
}

void Pruefungsfenster::wahl_geklickt(int zeile) {
    if (markiert(zeile)) {
        markierung_geklickt();
        return;
    }
    buchstabe = zeilenbuchstabe(zeile);
    buchung_beginnen();
    markieren(zeile);
    antwort_buchen();
}

void Pruefungsfenster::antwort_fertig() {
    for (int i = 0; i < 6; ++i) {
        if (!markiert(i)) wahl[static_cast<std::size_t>(i)]->setEnabled(false);
    }
    antwort = eingabe;
    if (!satz_schreiben()) return;
    eingabe.clear();
    bzf2ant_setzen(" Sie haben " + antwort + " gewählt", farbe::rot, farbe::weiss);
    nach_der_antwort();
}

void Pruefungsfenster::antworten_sperren() {
    for (QPushButton* k : wahl) k->setEnabled(false);
    auswahl.leeren();
    eingabe.clear();
}

// Result, save and closing ---------------------------------------------------------------------------------

std::optional<Auswertung> Pruefungsfenster::auswerten() {
    try {
        Auswertung stand = auswertung_lesen(form_, zustand == Fensterzustand::ausgewertet);
        punkte = stand.punkte;
        return stand;
    } catch (const Dateifehler& fehler) {
        dateifehler(fehler);
        return std::nullopt;
    }
}

void Pruefungsfenster::ergebnis_anbieten(const Auswertung& stand, const std::string& titel) {
    ende->setFocus();
    const Note bewertung = note_bestimmen(punkte, programm_.maxpunkte);
    note = bewertung.note;
    verlauf_ergebnis(stand, note);
    const std::string text =
        ergebnistext(form_, stand, programm_.anzfragen, hoechste, programm_.maxpunkte, bewertung, programm_.nl);
    if (meldung(text, titel, stil::ja_nein + stil::information) == antwort::ja) {
        programm_.aktuell = 1;
        zustand = Fensterzustand::ausgewertet;
        aufgabe_anzeigen();
    } else {
        programm_.aktuell = 1;
        if (zustand != Fensterzustand::schliesst) zustand = Fensterzustand::speichern_offen;
        ende_click();
    }
}

void Pruefungsfenster::speichern_oder_schliessen() {
    uhren_anhalten();
    if (zustand == Fensterzustand::ausgewertet) zustand = Fensterzustand::speichern_offen;
    if (zustand == Fensterzustand::speichern_offen) {
        Ergebniswerte werte;
        werte.anzfragen = programm_.anzfragen;
        werte.maxpunkte = programm_.maxpunkte;
        werte.punkte = punkte;
        werte.note = note;
        werte.thema = programm_.thema;
        const auto name =
            ergebnis_speichern(form_, zustand, werte, plattform_.dialoge, plattform_.dateien, plattform_.kalender);
        if (name) verlauf_name(*name);
    }
    if (zustand == Fensterzustand::schliesst) beenden();
}

void Pruefungsfenster::beenden() {
    // The clean-up of the window deletes "ZUFALL.TMP" and the working copies.
    programm_.aktuell = 1;
    uhren_anhalten();
    schliessen();
}

// Clock image, boxes, closing ------------------------------------------------------------------------------

void Pruefungsfenster::nach_box() {
    // The caller of the box may still have work to do with the question shown (the deselection it just
    // confirmed, the next pass it announced), so the waiting ticks take effect once the event is over.
    if (nachholen_geplant_) return;
    nachholen_geplant_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            nachholen_geplant_ = false;
            if (!geschlossen() && !box_offen()) nachholen();
        },
        Qt::QueuedConnection);
}

void Pruefungsfenster::hideEvent(QHideEvent* ereignis) {
    // Closed: no clock.
    uhren_anhalten();
    Antwortfenster::hideEvent(ereignis);
}

}  // namespace lexim
