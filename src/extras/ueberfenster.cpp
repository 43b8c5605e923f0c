#include "extras/ueberfenster.hpp"

#include <QDesktopServices>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "dienste/dialoge.hpp"
#include "kern/version.hpp"
#include "oberflaeche/fokusrahmen.hpp"
#include "oberflaeche/oberflaeche.hpp"
#include "text/pfadtext.hpp"
#include "text/text.hpp"

namespace lexim {

namespace {

QLabel* textzeile(const char* name, const QString& text) {
    auto* label = new QLabel(text);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

// A path shown whole: read-only, selectable, reached with Tab and read by a screen reader under its name.
QLineEdit* pfadfeld(const char* name, const QString& lesename, const std::filesystem::path& pfad) {
    auto* feld = new QLineEdit(qtext(utf8_aus_pfad(pfad)));
    feld->setObjectName(name);
    feld->setAccessibleName(lesename);
    feld->setReadOnly(true);
    feld->setCursorPosition(0);
    feld->setMinimumWidth(420);
    fokusrahmen_geben(feld);
    return feld;
}

QLabel* beschriftung(const QString& text, QWidget* fuer) {
    auto* label = new QLabel(text);
    label->setBuddy(fuer);
    return label;
}

bool im_dateimanager_zeigen(const std::filesystem::path& ordner) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(qtext(utf8_aus_pfad(ordner))));
}

}  // namespace

Ueberfenster::Ueberfenster(const std::filesystem::path& datenordner_pfad,
                           const std::filesystem::path& verlaufsdatei_pfad, const Verlaufslesung& lesung,
                           Dialoge& dialoge, QWidget* eltern)
    : QDialog(eltern), ordner_zeigen(im_dateimanager_zeigen), ordner_(datenordner_pfad), dialoge_(dialoge) {
    setObjectName("Ueberfenster");
    setWindowTitle(QString::fromUtf8("Über =LEXIM="));
    setAccessibleName(QString::fromUtf8("Über =LEXIM="));

    kopf = textzeile("ueber_kopf", QString::fromUtf8("=LEXIM= – Lern-, Übungs- und Prüfungsprogramm für "
                                                     "Auszubildende in der Steuer- und Wirtschaftsberatung"));
    QFont gross = kopf->font();
    gross.setBold(true);
    kopf->setFont(gross);
    version = textzeile("ueber_version", QString("Version ") + lexim_version);
    lizenz = textzeile("ueber_lizenz",
                       QString::fromUtf8("Lizenz: GNU General Public License, Version 3 oder später (%1). Sie "
                                         "dürfen =LEXIM= weitergeben und ändern; es wird ohne jede Gewährleistung "
                                         "bereitgestellt.")
                           .arg(lexim_lizenz));
    qtversion = textzeile("ueber_qt", QString("Qt ") + qVersion());

    datenordner = pfadfeld("ueber_datenordner", "Datenordner", datenordner_pfad);
    ordner_oeffnen = befehlsknopf(this, "ueber_ordner_oeffnen", QString::fromUtf8("Datenordner ö&ffnen"), QRect(), 10);
    connect(ordner_oeffnen, &QPushButton::clicked, this, &Ueberfenster::ordner_oeffnen_click);

    verlaufsdatei = pfadfeld("ueber_verlauf", "Datei des Lernverlaufs", verlaufsdatei_pfad);
    verlaufsstand = textzeile(
        "ueber_verlaufsstand",
        !lesung.vorhanden       ? QString::fromUtf8("Noch kein Lernverlauf: Die Datei entsteht mit der ersten Übung "
                                                          "oder Prüfung.")
        : lesung.fehler.empty() ? QString::fromUtf8("Hier liegt der Lernverlauf; die Ergebnisliste und die "
                                                    "Einstellungen liegen im selben Ordner.")
                                : qtext("Diese Datei " + lesung.fehler));

    schliessen = befehlsknopf(this, "ueber_schliessen", QString::fromUtf8("&Schließen"), QRect(), 10);
    schliessen->setDefault(true);
    connect(schliessen, &QPushButton::clicked, this, &QDialog::accept);

    auto* ordnerzeile = new QHBoxLayout;
    ordnerzeile->addWidget(datenordner, 1);
    ordnerzeile->addWidget(ordner_oeffnen);
    auto* felder = new QGridLayout;
    felder->addWidget(beschriftung("&Datenordner:", datenordner), 0, 0);
    felder->addLayout(ordnerzeile, 0, 1);
    felder->addWidget(beschriftung("&Lernverlauf:", verlaufsdatei), 1, 0);
    felder->addWidget(verlaufsdatei, 1, 1);
    felder->addWidget(verlaufsstand, 2, 1);
    auto* unten = new QHBoxLayout;
    unten->addStretch(1);
    unten->addWidget(schliessen);
    auto* rahmen = new QVBoxLayout(this);
    for (QLabel* zeile : {kopf, version, lizenz, qtversion}) rahmen->addWidget(zeile);
    rahmen->addSpacing(8);
    rahmen->addLayout(felder);
    rahmen->addStretch(1);
    rahmen->addLayout(unten);
    setTabOrder(datenordner, ordner_oeffnen);
    setTabOrder(ordner_oeffnen, verlaufsdatei);
    setTabOrder(verlaufsdatei, schliessen);
    schliessen->setFocus();
}

void Ueberfenster::ordner_oeffnen_click() {
    if (ordner_zeigen(ordner_)) return;
    dialoge_.meldung(
        "Der Datenordner kann nicht gezeigt werden; auf diesem System ist kein Programm dafür "
        "eingerichtet:" +
            std::string(nl_text) + utf8_aus_pfad(ordner_),
        utf8(windowTitle()), stil::ausruf);
}

}  // namespace lexim
