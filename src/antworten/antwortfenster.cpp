#include "antworten/antwortfenster.hpp"

#include <QEvent>
#include <QPixmap>

#include "antworten/bewertung.hpp"
#include "antworten/fragebild.hpp"
#include "antworten/fragendatei.hpp"
#include "oberflaeche/fokusrahmen.hpp"
#include "oberflaeche/oberflaeche.hpp"
#include "oberflaeche/sofortknopf.hpp"
#include "text/text.hpp"

namespace lexim {

namespace {

constexpr const char* gesicht_richtig = "face03.ico";
constexpr const char* gesicht_falsch = "face01.ico";

QRect rechteck(const Twipsmass& m) { return twips_rechteck(m.links, m.oben, m.breite, m.hoehe); }

QPlainTextEdit* textfeld(QWidget* eltern, const char* name) {
    auto* feld = new QPlainTextEdit(eltern);
    feld->setObjectName(name);
    feld->setReadOnly(true);
    feld->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    feld->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    feld->setFont(schrift("MS Sans Serif", 9.75));
    farben_setzen(feld, farbe::weiss, farbe::schwarz);
    fokusrahmen_geben(feld);
    return feld;
}

}  // namespace

Antwortfenster::Antwortfenster(Programmzustand& programm, Plattform& plattform, int hilfekontext_fenster,
                               const Fragebereichsmasse& masse, QWidget* eltern)
    : Modusfenster(programm, plattform, hilfekontext_fenster, eltern), masse_(masse), verlauf_(plattform.verlauf) {
    bereich_anlegen();
}

void Antwortfenster::bereich_anlegen() {
    Txtkopf = new QLineEdit(this);
    Txtkopf->setObjectName("Txtkopf");
    Txtkopf->setReadOnly(true);
    Txtkopf->setFont(schrift("MS Sans Serif", 9.75));
    Txtkopf->setGeometry(rechteck(masse_.kopf));
    Txtkopf->setAccessibleName("Fragenummer");

    Frage = textfeld(this, "Frage");
    Frage->setGeometry(rechteck(masse_.frage));
    Frage->setAccessibleName("Frage");

    static constexpr const char* textnamen[6] = {"aa", "ab", "ac", "ad", "ae", "af"};
    static constexpr const char* wahlnamen[6] = {"wahla", "wahlb", "wahlc", "wahld", "wahle", "wahlf"};
    static constexpr const char* bildnamen[6] = {"Imga", "Imgb", "Imgc", "Imgd", "Imge", "Imgf"};
    for (int i = 0; i < 6; ++i) {
        const auto z = static_cast<std::size_t>(i);
        const QString buchstabe = QString::fromStdString(zeilenbuchstabe(i));

        antwortfeld[z] = textfeld(this, textnamen[i]);
        antwortfeld[z]->setGeometry(
            twips_rechteck(masse_.text_links, masse_.zeilen_oben[z], masse_.text_breite, masse_.zeilenhoehe));

        wahl[z] = new Sofortknopf("&" + buchstabe, this);
        wahl[z]->setObjectName(wahlnamen[i]);
        wahl[z]->setAccessibleName(buchstabe);
        wahl[z]->setFont(schrift("Times New Roman", 27.75));
        wahl[z]->setGeometry(
            twips_rechteck(masse_.wahl_links, masse_.zeilen_oben[z], masse_.wahl_breite, masse_.zeilenhoehe));
        wahl[z]->setEnabled(false);
        connect(wahl[z], &QPushButton::clicked, this, [this, i] { wahl_geklickt(i); });

        Img[z] = new Gesichtsbild(this);
        Img[z]->setObjectName(bildnamen[i]);
        Img[z]->setGeometry(
            twips_rechteck(masse_.bild_links, masse_.bilder_oben[z], masse_.bild_breite, masse_.bild_hoehe));
        Img[z]->hide();
        connect(Img[z], &Gesichtsbild::angeklickt, this, &Antwortfenster::hinweis_zeigen);
    }

    bzf2ant = new QLabel(this);
    bzf2ant->setObjectName("bzf2ant");
    bzf2ant->setTextFormat(Qt::PlainText);
    bzf2ant->setAlignment(Qt::AlignCenter);
    bzf2ant->setFrameShape(QFrame::Box);
    bzf2ant->setFont(schrift("Times New Roman", 13.5));
    bzf2ant->setGeometry(rechteck(masse_.bzf2ant));

    Imguhr = new QLabel(this);
    Imguhr->setObjectName("Imguhr");
    Imguhr->setAccessibleName("Uhr");
    Imguhr->setGeometry(twips_rechteck(84, masse_.uhr_oben, 525, 525));
    Imguhr->setScaledContents(true);
    Imguhr->setPixmap(QPixmap(":/bilder/uhr.ico"));
    Imguhr->installEventFilter(this);

    Picuhr = new Bildfeld(this);
    Picuhr->setObjectName("Picuhr");
    Picuhr->setAccessibleName("Restzeit");
    // The clock image reads out the time the time picture shows.
    connect(Picuhr, &Bildfeld::vorlesetext_geaendert, Imguhr, &QLabel::setAccessibleDescription);
    Picuhr->setGeometry(twips_rechteck(635, masse_.uhr_oben, 3675, 525));
    hintergrund_setzen(Picuhr, farbe::hellcyan);
    Picuhr->leeren();
}

void Antwortfenster::Imguhr_click() { Picuhr->setVisible(Picuhr->isHidden()); }

bool Antwortfenster::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt == Imguhr && ereignis->type() == QEvent::MouseButtonPress) {
        Imguhr_click();
        return true;
    }
    return Modusfenster::eventFilter(objekt, ereignis);
}

bool Antwortfenster::aufgabe_anzeigen() {
    try {
        programm_.satz = frage_lesen(plattform_.dateien, programm_.aktuell);
    } catch (const Dateifehler& fehler) {
        return dateifehler(fehler);
    }
    const Aufgabensatz& satz = programm_.satz;

    Txtkopf->setText(qtext("Frage " + zahl_text(programm_.aktuell) + " von " + zahl_text(programm_.anzfragen)));
    Frage->setPlainText(qtext(satz.feld(Aufgabensatz::fragetext) + frage_zusatz()));

    zeilen_anordnen(zeilenzahl(satz));
    for (int i = 0; i < 6; ++i) {
        const QString text = qtext(satz.antwort(i));
        antwortfeld[static_cast<std::size_t>(i)]->setPlainText(text);
        antwortfeld[static_cast<std::size_t>(i)]->setAccessibleName(text);
        antwortfeld[static_cast<std::size_t>(i)]->setAccessibleDescription(QString());  // until it is evaluated
    }

    loesungsbuchstaben = satz.feld(Aufgabensatz::richtig);
    antwort = satz.feld(Aufgabensatz::status);
    eingabe.clear();
    // A choice of two or three letters left unfinished (the question was left or timed out) ends here, so
    // that its letters never reach another question.
    if (!auswahl.leer()) {
        auswahl.leeren();
        auswahl_verworfen();
    }

    programm_.anzrichtig = static_cast<int>(zeichenzahl(loesungsbuchstaben));
    antwortzahl_zeigen();

    for (int i = 0; i < 6; ++i) {
        const auto z = static_cast<std::size_t>(i);
        wahl[z]->setEnabled(true);
        wahl[z]->setText("&" + QString::fromStdString(zeilenbuchstabe(i)));
        Img[z]->hide();
        farben_setzen(antwortfeld[z], farbe::weiss, farbe::schwarz);
    }

    anzeige_abschliessen();
    return !geschlossen();
}

void Antwortfenster::antwortzahl_zeigen() {
    switch (programm_.anzrichtig) {
        case 1: bzf2ant_setzen(" 1 Antwort! ", farbe::gruen, farbe::schwarz); break;
        case 2: bzf2ant_setzen(" 2 Antworten! ", farbe::blau, farbe::weiss); break;
        case 3: bzf2ant_setzen(" 3 Antworten! ", masse_.drei_antworten, farbe::weiss); break;
        default: break;  // outside the data model: the label stays as it was
    }
    bzf2ant->show();
}

void Antwortfenster::zeilen_anordnen(int zeilen) {
    for (int i = 0; i < 6; ++i) {
        const auto z = static_cast<std::size_t>(i);
        antwortfeld[z]->hide();
        wahl[z]->hide();
        Img[z]->hide();
    }
    const int oben_a = masse_.zeilen_oben[0];
    for (int i = 0; i < 6; ++i) {
        const Zeilenlage lage = zeilenlage(zeilen, i, oben_a);
        if (!lage.sichtbar) continue;
        const auto z = static_cast<std::size_t>(i);
        const int oben = twips(lage.oben);
        const int hoehe = twips(lage.hoehe);
        wahl[z]->setGeometry(wahl[z]->x(), oben, wahl[z]->width(), hoehe);
        Img[z]->move(Img[z]->x(), oben);
        antwortfeld[z]->setGeometry(antwortfeld[z]->x(), oben, antwortfeld[z]->width(), hoehe);
        wahl[z]->show();
        antwortfeld[z]->show();
    }
}

bool Antwortfenster::satz_schreiben() {
    Aufgabensatz& satz = programm_.satz;
    satz.neu_auffuellen();
    satz.setzen(Aufgabensatz::status, antwort);
    try {
        frage_schreiben(plattform_.dateien, programm_.aktuell, satz);
    } catch (const Dateifehler& fehler) {
        return dateifehler(fehler);
    }
    verlauf_.gespeichert(programm_.aktuell, satz);
    verlaufsstoerung_zeigen();
    return true;
}

void Antwortfenster::auswertung_zeigen() {
    for (std::size_t z = 0; z < antwortfeld.size(); ++z) {
        const std::string b = zeilenbuchstabe(static_cast<int>(z));
        const bool loesung = loesungsbuchstaben.find(b) != std::string::npos;
        const bool gewaehlt = antwort.find(b) != std::string::npos;
        antwortfeld[z]->setAccessibleDescription(loesung && gewaehlt ? QString::fromUtf8("richtig gewählt")
                                                 : loesung  ? QString::fromUtf8("richtige Antwort nicht gewählt")
                                                 : gewaehlt ? QString::fromUtf8("falsch gewählt")
                                                            : QString());
    }
    for (QPlainTextEdit* feld : antwortfeld) textfarbe_setzen(feld, farbe::hellgrau);
    for (const std::string& c : buchstaben(loesungsbuchstaben)) {
        const int zeile = zeile_von(c);
        if (zeile >= 0) farben_setzen(antwortfeld[static_cast<std::size_t>(zeile)], farbe::blau, farbe::weiss);
    }
    const int treffer = punkte_zaehlen(loesungsbuchstaben, antwort);
    if (auto zeile = auswertungszeile(loesungsbuchstaben, treffer)) {
        bzf2ant_setzen(*zeile, farbe::gelb, farbe::schwarz);
    } else {
        farben_setzen(bzf2ant, farbe::gelb, farbe::schwarz);
    }

    // A face beside every chosen letter, in the upper half of its button's place.
    const auto loesung = buchstaben(loesungsbuchstaben);
    const auto gewaehlt = buchstaben(antwort);
    for (std::size_t i = 0; i < loesung.size() && i < gewaehlt.size(); ++i) {
        const int zeile = zeile_von(gewaehlt[i]);
        if (zeile < 0) continue;
        const auto z = static_cast<std::size_t>(zeile);
        const bool richtig = loesungsbuchstaben.find(gewaehlt[i]) != std::string::npos;
        Img[z]->laden(plattform_.dateien.aufloesen(richtig ? gesicht_richtig : gesicht_falsch));
        Img[z]->setAccessibleName(
            QString::fromStdString(gewaehlt[i]) + ": " +
            (richtig ? QString::fromUtf8("richtig gewählt") : QString::fromUtf8("falsch gewählt")));
        const QRect knopf = wahl[z]->geometry();
        const int bildhoehe = knopf.height() / 2;
        Img[z]->setGeometry(Img[z]->x(), Img[z]->y(), Img[z]->width(), bildhoehe);
        Img[z]->show();
        wahl[z]->setGeometry(knopf.x(), knopf.y() + bildhoehe, knopf.width(), knopf.height() - bildhoehe);
    }

    nach_auswertung(hinweis_schalten());
}

void Antwortfenster::hinweis_zeigen() {
    Picuhr->leeren();
    hinweis_oeffnen();
}

void Antwortfenster::antwort_buchen() {
    buchung_beginnen();
    if (auto fertig = auswahl.waehlen(buchstabe, programm_.anzrichtig)) {
        eingabe = *fertig;
        antwort_fertig();
    } else {
        bzf2ant->show();
        auswahl_offen();
    }
}

void Antwortfenster::bzf2ant_setzen(const std::string& text, const QColor& hintergrund, const QColor& textfarbe) {
    bzf2ant->setText(qtext(text));
    bzf2ant->setAccessibleName(qtext(text));
    farben_setzen(bzf2ant, hintergrund, textfarbe);
    // The narrow labels of the test windows cannot hold " Sie haben CA gewählt" at their designed width.
    const Twipsmass& m = masse_.bzf2ant;
    beschriftung_einpassen(bzf2ant, twips_rechteck(m.links, m.oben, m.breite, m.hoehe), Frage);
}

void Antwortfenster::verlauf_beginnen(Sitzungsart art) {
    verlauf_.begonnen(art, programm_);
    verlaufsstoerung_zeigen();
}

Auswertung Antwortfenster::auswertung_lesen(Pruefungsform form, bool ergebnis) {
    const bool sammeln = ergebnis && verlauf_.ergebnis_offen();
    return auswertungslauf(plattform_.dateien, form, programm_.anzfragen, sammeln ? &ergebnissaetze_ : nullptr);
}

void Antwortfenster::verlauf_ergebnis(const Auswertung& stand, int note) {
    if (!verlauf_.ergebnis_offen()) return;
    verlauf_.ausgewertet(stand, note, ergebnissaetze_);
    ergebnissaetze_.clear();
    verlaufsstoerung_zeigen();
}

void Antwortfenster::verlauf_name(const std::string& name) {
    verlauf_.name_gespeichert(name);
    verlaufsstoerung_zeigen();
}

void Antwortfenster::vor_dem_schliessen() {
    verlauf_.beendet();
    verlaufsstoerung_zeigen();
}

std::optional<Tagesdatum> Antwortfenster::wieder_faellig() { return verlauf_.faellig_am(programm_.satz); }

void Antwortfenster::verlaufsstoerung_zeigen() {
    const std::string text = verlauf_.stoerung_abholen();
    if (!text.empty()) meldung(text, "Lernverlauf", stil::ausruf);
}

bool Antwortfenster::dateifehler(const Dateifehler& fehler) {
    dateifehler_melden(fehler, masse_.fehlerfolge);
    return false;
}

}  // namespace lexim
