#pragma once
// "Kl&asse…": where the class's server is and who logs in. The fields are those of the settings (an
// administrator may roll them out in "einstellungen.ini" instead); every field may stay empty, and PostgreSQL's
// conventions fill it (a service of pg_service.conf, PGHOST, PGUSER, ...). A password typed here holds for this
// run only; the lasting place for it is PostgreSQL's password file. "Verbindung testen" tries the fields without
// taking them, on a thread of the class service: the dialog stays usable meanwhile.
//
// In a build without the class connection the dialog says so and takes nothing.

#include <QDialog>

#include "dienste/dialoge.hpp"
#include "dienste/klassenanschluss.hpp"

class QLabel;
class QLineEdit;
class QPushButton;

namespace lexim {

class Klassendialog : public QDialog {
    Q_OBJECT
public:
    Klassendialog(Klassenanschluss& klasse, Dialoge& dialoge, QWidget* eltern = nullptr);

    // What the fields say now.
    Klassenangaben angaben() const;
    // "Verbindung testen": the result appears below the button when the service has it.
    void testen();
    // OK: the settings are taken, or a box says why not and the dialog stays open.
    void accept() override;

    static constexpr const char* titel = "Klasse";

    QLineEdit* verbindung;
    QLineEdit* server;
    QLineEdit* port;
    QLineEdit* datenbank;
    QLineEdit* benutzer;
    QLineEdit* kennwort;
    QLineEdit* klassenname;
    QPushButton* testknopf;
    QLabel* ergebnis;
    QLabel* hinweis;

private:
    Klassenanschluss& klasse_;
    Dialoge& dialoge_;
};

}  // namespace lexim
