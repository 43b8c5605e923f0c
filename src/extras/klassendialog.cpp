#include "extras/klassendialog.hpp"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "extras/fensterteile.hpp"
#include "klasse/klasse.hpp"
#include "oberflaeche/oberflaeche.hpp"

namespace lexim {

namespace {

QLineEdit* feld(const char* name, const std::string& wert, const char* platzhalter) {
    auto* f = new QLineEdit(qtext(wert));
    f->setObjectName(name);
    f->setPlaceholderText(QString::fromUtf8(platzhalter));
    f->setMinimumWidth(320);
    return f;
}

}  // namespace

Klassendialog::Klassendialog(Klassenanschluss& klasse, Dialoge& dialoge, QWidget* eltern)
    : QDialog(eltern), klasse_(klasse), dialoge_(dialoge) {
    setObjectName("Klassendialog");
    setWindowTitle(QString::fromUtf8("=LEXIM= Klasse"));
    const Klassenangaben a = klasse_.angaben();

    verbindung = feld("klasse_verbindung", a.verbindung, "ein Dienst aus pg_service.conf oder host=… dbname=…");
    server = feld("klasse_server", a.server, "aus dem Dienst oder PGHOST");
    port = feld("klasse_port", a.port, "5432");
    datenbank = feld("klasse_datenbank", a.datenbank, "aus dem Dienst oder PGDATABASE");
    benutzer = feld("klasse_benutzer", a.benutzer, "die eigene Anmeldung am Rechner");
    kennwort = feld("klasse_kennwort", "", "aus der Kennwortdatei (.pgpass); hier nur für diese Sitzung");
    kennwort->setEchoMode(QLineEdit::Password);
    klassenname = feld("klasse_name", a.klasse, "leer: keine Klasse");

    auto* formular = new QFormLayout;
    formular->addRow(beschriftung("D&ienst oder Verbindung:", verbindung), verbindung);
    formular->addRow(beschriftung("&Server:", server), server);
    formular->addRow(beschriftung("&Port:", port), port);
    formular->addRow(beschriftung("&Datenbank:", datenbank), datenbank);
    formular->addRow(beschriftung("&Benutzer:", benutzer), benutzer);
    formular->addRow(beschriftung("&Kennwort:", kennwort), kennwort);
    formular->addRow(beschriftung("K&lasse:", klassenname), klassenname);

    testknopf = knopf(this, "klasse_testen", "Verbindung &testen");
    connect(testknopf, &QPushButton::clicked, this, &Klassendialog::testen);
    ergebnis = new QLabel;
    ergebnis->setObjectName("klasse_ergebnis");
    ergebnis->setWordWrap(true);
    ergebnis->setTextFormat(Qt::PlainText);
    ergebnis->setMinimumWidth(420);
    auto* probe = new QHBoxLayout;
    probe->addWidget(testknopf, 0, Qt::AlignTop);
    probe->addWidget(ergebnis, 1);

    hinweis = new QLabel(QString::fromUtf8(
        "Jede Antwort bleibt zuerst im Lernverlauf dieses Rechners und wird gesendet, sobald der Server erreichbar "
        "ist. Die Angaben stehen in einstellungen.ini, ein Kennwort nie. Mit einem anderen Rechner verbindet sich "
        "LEXIM nur verschlüsselt (TLS)."));
    hinweis->setObjectName("klasse_hinweis");
    hinweis->setWordWrap(true);

    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    knoepfe->button(QDialogButtonBox::Ok)->setText("OK");
    knoepfe->button(QDialogButtonBox::Ok)->setObjectName("klasse_ok");
    knoepfe->button(QDialogButtonBox::Cancel)->setText("Abbrechen");
    connect(knoepfe, &QDialogButtonBox::accepted, this, &Klassendialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* rahmen = new QVBoxLayout(this);
    rahmen->addLayout(formular);
    rahmen->addLayout(probe);
    rahmen->addWidget(hinweis);
    rahmen->addWidget(knoepfe);

    if (!klasse_.enthalten()) {
        hinweis->setText(QString::fromUtf8(klasse_nicht_enthalten));
        for (QWidget* w : std::initializer_list<QWidget*>{verbindung, server, port, datenbank, benutzer, kennwort,
                                                          klassenname, testknopf}) {
            w->setEnabled(false);
        }
        knoepfe->button(QDialogButtonBox::Cancel)->hide();
    }
}

Klassenangaben Klassendialog::angaben() const {
    Klassenangaben a;
    a.verbindung = utf8(verbindung->text().trimmed());
    a.server = utf8(server->text().trimmed());
    a.port = utf8(port->text().trimmed());
    a.datenbank = utf8(datenbank->text().trimmed());
    a.benutzer = utf8(benutzer->text().trimmed());
    a.klasse = utf8(klassenname->text().trimmed());
    return a;
}

void Klassendialog::testen() {
    testknopf->setEnabled(false);
    ergebnis->setText(QString::fromUtf8("Die Verbindung wird geprüft …"));
    // The answer comes on the service's thread; the dialog takes it in its own, if it is still open.
    QPointer<Klassendialog> dialog(this);
    klasse_.pruefen(angaben(), utf8(kennwort->text()), [dialog](Verbindungspruefung pruefung) {
        QMetaObject::invokeMethod(
            qApp,
            [dialog, pruefung] {
                if (!dialog) return;
                dialog->ergebnis->setText(qtext((pruefung.gelungen ? "" : "Keine Verbindung: ") + pruefung.text));
                dialog->testknopf->setEnabled(true);
            },
            Qt::QueuedConnection);
    });
}

void Klassendialog::accept() {
    if (!klasse_.enthalten()) {
        QDialog::reject();
        return;
    }
    const std::string grund = klasse_.uebernehmen(angaben(), utf8(kennwort->text()));
    if (!grund.empty()) {
        dialoge_.meldung(grund, titel, stil::ausruf);
        return;
    }
    QDialog::accept();
}

}  // namespace lexim
