#include "extras/bogenfenster.hpp"

#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QVBoxLayout>

#include "extras/fensterteile.hpp"
#include "katalog/themen.hpp"
#include "lehrerpult/druckmodul.hpp"
#include "oberflaeche/oberflaeche.hpp"
#include "text/text.hpp"

namespace lexim {

namespace {

// A file name from a topic's name: letters, digits, blanks and hyphens stay.
std::string dateiname_aus(const std::string& name) {
    QString text = qtext(name);
    for (QChar& c : text) {
        if (!c.isLetterOrNumber() && c != ' ' && c != '-') c = ' ';
    }
    return utf8(text.simplified());
}

}  // namespace

Bogenfenster::Bogenfenster(Programmzustand& programm, Plattform& plattform, std::vector<std::filesystem::path> druckorte,
                           std::function<void()> laufwerk_bestimmen, QWidget* eltern)
    : QDialog(eltern),
      programm_(programm),
      plattform_(plattform),
      druckorte_(std::move(druckorte)),
      laufwerk_bestimmen_(std::move(laufwerk_bestimmen)) {
    setObjectName("Bogenfenster");
    setWindowTitle(QString::fromUtf8("=LEXIM= Prüfungsbogen drucken"));

    thema = new QComboBox;
    thema->setObjectName("bogen_thema");
    for (const Thema& t : themen) thema->addItem(QString::fromUtf8(t.thema));
    try {
        eigene_ = Eigenkataloge(plattform_.dateien).liste();
    } catch (const Dateifehler&) {
        eigene_.clear();  // then the disc's topics only
    }
    for (const EigenerKatalog& k : eigene_) thema->addItem(qtext(k.name + " (eigener Katalog)"));
    fragen = new QSpinBox;
    fragen->setObjectName("bogen_fragen");
    fragen->setRange(1, 100);
    fragen->setValue(static_cast<int>(bogen_vorgabe_fragen));
    startwert = new QSpinBox;
    startwert->setObjectName("bogen_startwert");
    startwert->setRange(0, 2147483647);
    startwert->setValue(plattform_.kalender.sekunden_seit_mitternacht());  // as test I begins its draw
    erklaerung = new QLabel(QString::fromUtf8(
        "Die Fragen werden gezogen wie in Prüfen 1. Derselbe Startwert gibt denselben Bogen; vorgegeben sind die "
        "Sekunden seit Mitternacht. Am Ende steht eine Seite mit den Lösungen."));
    erklaerung->setObjectName("bogen_erklaerung");
    erklaerung->setWordWrap(true);

    drucken_knopf = knopf(this, "bogen_drucken", "&Drucken…");
    pdf_knopf = knopf(this, "bogen_pdf", "Als &PDF speichern…");
    schliessen = knopf(this, "bogen_schliessen", "S&chließen");
    connect(drucken_knopf, &QPushButton::clicked, this, &Bogenfenster::drucken);
    connect(pdf_knopf, &QPushButton::clicked, this, &Bogenfenster::als_pdf_speichern);
    connect(schliessen, &QPushButton::clicked, this, &QDialog::reject);

    auto* form = new QFormLayout;
    form->addRow(beschriftung("&Thema:", thema), thema);
    form->addRow(beschriftung("&Fragen:", fragen), fragen);
    form->addRow(beschriftung("&Startwert:", startwert), startwert);
    auto* unten = new QHBoxLayout;
    unten->addWidget(drucken_knopf);
    unten->addWidget(pdf_knopf);
    unten->addStretch(1);
    unten->addWidget(schliessen);
    auto* rahmen = new QVBoxLayout(this);
    rahmen->addLayout(form);
    rahmen->addWidget(erklaerung);
    rahmen->addStretch(1);
    rahmen->addLayout(unten);
    resize(560, 260);
}

Bogenfenster::~Bogenfenster() = default;

std::optional<Pruefungsbogen> Bogenfenster::bogen() {
    const int wahl = thema->currentIndex();
    std::optional<std::vector<Aufgabensatz>> katalog;
    std::string name;
    if (wahl >= 0 && wahl < static_cast<int>(themen.size())) {
        const Thema& t = themen[static_cast<std::size_t>(wahl)];
        if (programm_.laufwerk == "?" && laufwerk_bestimmen_) laufwerk_bestimmen_();
        katalog = katalog_fuer_bogen(programm_, plattform_.dialoge, plattform_.dateien, t);
        name = t.thema;
    } else if (wahl >= static_cast<int>(themen.size())) {
        const EigenerKatalog& k = eigene_[static_cast<std::size_t>(wahl) - themen.size()];
        const Eigenthema eigen(k, false);
        katalog = katalog_fuer_bogen(programm_, plattform_.dialoge, plattform_.dateien, eigen.thema());
        name = k.name;
    }
    if (!katalog) return std::nullopt;
    if (katalog->empty()) {
        plattform_.dialoge.meldung("Der Katalog " + anf + name + abf + " enthält keine Fragen.", titel, stil::ausruf);
        return std::nullopt;
    }
    const auto gewuenscht = static_cast<std::size_t>(fragen->value());
    if (katalog->size() < gewuenscht) {
        plattform_.dialoge.meldung("Der Katalog " + anf + name + abf + " enthält nur " + fragen_text(katalog->size()) +
                                       "; der Bogen hat " + std::to_string(katalog->size()) + ".",
                                   titel, stil::information);
    }
    return bogen_ziehen(*katalog, gewuenscht, static_cast<std::uint32_t>(startwert->value()), name);
}

const Druckmodul* Bogenfenster::modul() {
    if (!modul_) modul_ = std::make_unique<Druckmodul>(druckorte_);
    if (modul_->geladen()) return modul_.get();
    plattform_.dialoge.meldung("Der Prüfungsbogen kann nicht gesetzt werden:" + programm_.nl + modul_->fehler(), titel,
                               stil::stopp);
    return nullptr;
}

bool Bogenfenster::drucken() {
    const Druckmodul* druck = modul();
    if (!druck) return false;
    const auto gezogen = bogen();
    if (!gezogen) return false;
    std::string fehler;
    const int ergebnis = druck->drucken(*gezogen, this, fehler);
    if (ergebnis < 0) {
        plattform_.dialoge.meldung("Der Prüfungsbogen kann nicht gedruckt werden:" + programm_.nl + fehler, titel,
                                   stil::ausruf);
    }
    return ergebnis > 0;
}

bool Bogenfenster::als_pdf_speichern() {
    const Druckmodul* druck = modul();
    if (!druck) return false;
    const auto gezogen = bogen();
    if (!gezogen) return false;
    QString ordner = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (ordner.isEmpty() || !QDir(ordner).exists()) ordner = QDir::homePath();
    const std::string vorschlag =
        utf8(QDir(ordner).filePath(qtext("Prüfungsbogen " + dateiname_aus(gezogen->titel) + " " +
                                         std::to_string(gezogen->startwert) + ".pdf")));
    const auto ziel = plattform_.dialoge.speichern_unter("Prüfungsbogen als PDF speichern", vorschlag,
                                                         "PDF-Dateien (*.pdf)");
    if (!ziel) return false;
    const std::string& nl = programm_.nl;
    if (plattform_.dateien.vorhanden(*ziel) &&
        plattform_.dialoge.meldung("Die Datei " + anf + *ziel + abf + " gibt es schon." + nl + nl + "Ersetzen?", titel,
                                   stil::ja_nein + stil::frage + stil::zweiter_knopf) != antwort::ja) {
        return false;
    }
    std::string pdf, fehler;
    if (!druck->als_pdf(*gezogen, pdf, fehler)) {
        plattform_.dialoge.meldung("Der Prüfungsbogen kann nicht gesetzt werden:" + nl + fehler, titel, stil::ausruf);
        return false;
    }
    try {
        plattform_.dateien.ersetzen(*ziel, pdf);
    } catch (const Dateifehler& e) {
        plattform_.dialoge.meldung("Die Datei " + anf + *ziel + abf + " kann nicht geschrieben werden:" + nl +
                                       fehlertext(e.nummer()),
                                   titel, stil::ausruf);
        return false;
    }
    plattform_.dialoge.meldung("Der Prüfungsbogen ist gespeichert:" + nl + *ziel + nl + nl + "Startwert " +
                                   std::to_string(gezogen->startwert) + ", " + fragen_text(gezogen->fragen.size()) +
                                   ", Lösungen auf der letzten Seite.",
                               titel, stil::information);
    return true;
}

}  // namespace lexim
