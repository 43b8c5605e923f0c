#include "extras/planeinstellungsdialog.hpp"

#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cmath>

#include "extras/planeinstellungen.hpp"
#include "oberflaeche/oberflaeche.hpp"

namespace lexim {

namespace {

QDate qdatum(const Tagesdatum& d) { return QDate(d.jahr, d.monat, d.tag); }

}  // namespace

Planeinstellungsdialog::Planeinstellungsdialog(const Planeinstellung& bisher, const Tagesdatum& heute,
                                               QWidget* eltern)
    : QDialog(eltern), bisher_(bisher) {
    setObjectName("Planeinstellungsdialog");
    setWindowTitle(QString::fromUtf8(titel));

    mit_termin = new QCheckBox(QString::fromUtf8("Ich habe einen &Prüfungstermin:"));
    mit_termin->setObjectName("plan_mit_termin");
    termin = new QDateEdit;
    termin->setObjectName("plan_termin");
    termin->setAccessibleName(QString::fromUtf8("Prüfungstermin"));
    termin->setDisplayFormat("dd.MM.yyyy");
    termin->setCalendarPopup(true);
    termin->setMinimumDate(qdatum(heute));
    // Without a date of its own, a date a few months ahead to start from.
    termin->setDate(bisher.pruefung ? qdatum(*bisher.pruefung) : qdatum(heute).addMonths(3));
    mit_termin->setChecked(bisher.pruefung.has_value());
    termin->setEnabled(mit_termin->isChecked());
    connect(mit_termin, &QCheckBox::toggled, termin, &QWidget::setEnabled);

    behalten = new QSpinBox;
    behalten->setObjectName("plan_behalten");
    behalten->setRange(behalten_kleinstes, behalten_groesstes);
    behalten->setSuffix(" %");
    behalten->setValue(static_cast<int>(std::lround(bisher.behalten * 100)));
    behalten->setAccessibleName(QString::fromUtf8("Gewünschtes Behalten in Prozent"));
    auto* behalten_beschriftung = new QLabel(QString::fromUtf8("Gewünschtes &Behalten:"));
    behalten_beschriftung->setBuddy(behalten);

    erklaerung = new QLabel(qtext(
        "Der Plan fragt jede Frage wieder, bevor die Wahrscheinlichkeit, dass Sie sie noch wissen, unter das "
        "gewünschte Behalten fällt. "
        "Mit einem Prüfungstermin kommt jede gelernte Frage vor dem Prüfungstag noch einmal, in den letzten Tagen "
        "die unsichersten zuerst; ohne ihn wartet keine Frage länger als " +
        std::to_string(bisher.hoechstintervall) + " Tage. Ein höheres Behalten heißt mehr Wiederholungen."));
    erklaerung->setObjectName("plan_erklaerung");
    erklaerung->setWordWrap(true);

    ok = new QPushButton("OK");
    ok->setObjectName("plan_ok");
    ok->setDefault(true);
    abbrechen = new QPushButton("Abbrechen");
    abbrechen->setObjectName("plan_abbrechen");
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);

    auto* formular = new QFormLayout;
    formular->addRow(mit_termin, termin);
    formular->addRow(behalten_beschriftung, behalten);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(ok);
    knoepfe->addWidget(abbrechen);
    auto* rahmen = new QVBoxLayout(this);
    rahmen->addLayout(formular);
    rahmen->addWidget(erklaerung);
    rahmen->addLayout(knoepfe);
    setMinimumWidth(460);
}

Planeinstellung Planeinstellungsdialog::einstellung() const {
    Planeinstellung neu = bisher_;
    neu.behalten = behalten->value() / 100.0;
    if (mit_termin->isChecked()) {
        const QDate d = termin->date();
        neu.pruefung = Tagesdatum{d.day(), d.month(), d.year()};
    } else {
        neu.pruefung.reset();
    }
    return neu;
}

}  // namespace lexim
