#pragma once
// "Fragen &einlesen…": the preview of a file of questions before anything is written. Every question with its
// answers and key, or with its place and the reason it is not taken; the file's notes and categories; the choice
// of a new or an existing own catalogue, or one catalogue per category; and what "Ü&bernehmen" will do, in words.
// Nothing is written before "Ü&bernehmen", and a catalogue that exists already is changed only after one more
// question. The preview and the plan are made in the core (lehrerpult/einlesen.hpp).

#include <QDialog>
#include <string>
#include <vector>

#include "dienste/plattform.hpp"
#include "katalog/eigene.hpp"
#include "lehrerpult/einlesen.hpp"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTreeWidget;

namespace lexim {

class Einlesefenster : public QDialog {
    Q_OBJECT
public:
    // `datei`: the file as the user named it; `vorschau`: what it holds.
    Einlesefenster(Plattform& plattform, std::string nl, std::string datei, Einlesevorschau vorschau,
                   QWidget* eltern = nullptr);

    // The plan for the choice the window shows now.
    Einleseplan plan() const;
    // "Ü&bernehmen": asks before an existing catalogue changes, writes, says what was written and closes; false
    // (and the window stays) when the user declined or writing failed.
    bool uebernehmen_ausfuehren();
    const std::vector<EigenerKatalog>& geschrieben() const { return geschrieben_; }

    QLabel* kopf;
    QLabel* dateihinweise;
    QTreeWidget* fragen;
    QListWidget* uebergangen;
    QListWidget* kategorien;
    QRadioButton* ziel_neu;
    QLineEdit* neuer_name;
    QRadioButton* ziel_vorhanden;
    QComboBox* vorhandene;
    QRadioButton* ziel_kategorien;
    QLabel* planzeilen;
    QPushButton* uebernehmen;
    QPushButton* abbrechen;

    static constexpr const char* titel = "Fragen einlesen";

private:
    void fragen_fuellen();
    void plan_zeigen();
    Einleseziel ziel() const;

    Plattform& plattform_;
    Eigenkataloge kataloge_;
    std::string nl_;
    std::string datei_;
    Einlesevorschau vorschau_;
    std::vector<EigenerKatalog> eigene_;  // the catalogues `vorhandene` offers, in its order
    std::vector<EigenerKatalog> geschrieben_;
};

}  // namespace lexim
