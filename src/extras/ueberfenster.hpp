#pragma once
// "Über LEX&IM …": the version, the licence, the version of Qt, the data folder (with a button that shows it in
// the system's file manager) and the file of the learning history. A dialog; Escape and "&Schließen" close it.

#include <QDialog>
#include <filesystem>
#include <functional>

#include "verlauf/verlaufsabfragen.hpp"

class QLabel;
class QLineEdit;
class QPushButton;

namespace lexim {

class Dialoge;

class Ueberfenster : public QDialog {
    Q_OBJECT
public:
    // `datenordner`: the folder the trainer writes to; `verlaufsdatei`: the history's file, and `lesung` what
    // reading it found (no file yet, read, or why not). A failure to show the folder is told through `dialoge`.
    Ueberfenster(const std::filesystem::path& datenordner, const std::filesystem::path& verlaufsdatei,
                 const Verlaufslesung& lesung, Dialoge& dialoge, QWidget* eltern = nullptr);

    // Shows a folder in the file manager; false when the system has no program for it. Tests put their own in.
    std::function<bool(const std::filesystem::path&)> ordner_zeigen;

    QLabel* kopf;
    QLabel* version;
    QLabel* lizenz;
    QLabel* qtversion;
    QLineEdit* datenordner;
    QPushButton* ordner_oeffnen;
    QLineEdit* verlaufsdatei;
    QLabel* verlaufsstand;
    QPushButton* schliessen;

private:
    void ordner_oeffnen_click();

    std::filesystem::path ordner_;
    Dialoge& dialoge_;
};

}  // namespace lexim
