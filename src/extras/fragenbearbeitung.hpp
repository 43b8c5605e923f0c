#pragma once
// "Fragen &bearbeiten…": the questions of an own catalogue in a list, the chosen one in a form – its text, up to
// six answers each with its right/wrong mark, the help reference –, new, copy, delete and move, every change undone
// and redone through a QUndoStack (also Ctrl+Z and Ctrl+Y), and beside the form the live checks and the authoring
// hints of the core (lehrerpult/fragenentwurf.hpp), which warn and never block. "&Speichern" writes the catalogue
// at once through the file services' safe replace; leaving with changes not stored asks first.

#include <QDialog>
#include <optional>
#include <string>
#include <vector>

#include "dienste/plattform.hpp"
#include "katalog/eigene.hpp"
#include "lehrerpult/fragenentwurf.hpp"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QUndoStack;

namespace lexim {

class Fragenbearbeitung : public QDialog {
    Q_OBJECT
public:
    // Opens on the own catalogue of that file (the first when it is empty or gone).
    Fragenbearbeitung(Plattform& plattform, std::string nl, const std::string& dateiname = "", QWidget* eltern = nullptr);
    ~Fragenbearbeitung() override;

    // The catalogue could be opened (there is an own catalogue and its file could be read).
    bool bereit() const { return katalog_.has_value(); }

    // The questions as the editor holds them now, and the one the form shows (-1: none).
    const std::vector<Fragenentwurf>& fragen() const { return fragen_; }
    int aktuelle() const { return aktuelle_; }
    void waehlen(int index);

    void neu();
    void kopieren();
    void loeschen();
    void verschieben(int richtung);  // -1 up, +1 down
    // Stores the catalogue; when a question has findings, asks first. False when nothing was stored.
    bool speichern();
    // Changes not stored yet.
    bool geaendert() const;

    QComboBox* katalogwahl;
    QListWidget* liste;
    QPushButton* neu_knopf;
    QPushButton* kopieren_knopf;
    QPushButton* loeschen_knopf;
    QPushButton* hoch_knopf;
    QPushButton* runter_knopf;
    QPlainTextEdit* fragetext;
    std::vector<QPlainTextEdit*> antworten;  // A to F
    std::vector<QCheckBox*> richtig;          // A to F
    QLineEdit* hilfenr;
    QCheckBox* ohne_hinweis;
    QListWidget* befunde;
    QPushButton* rueckgaengig;
    QPushButton* wiederholen;
    QPushButton* speichern_knopf;
    QPushButton* schliessen;
    QUndoStack* schritte;

    static constexpr const char* titel = "Fragen bearbeiten";
    // Larger catalogues are not opened here: the editor holds every question.
    static constexpr std::size_t hoechstens_fragen = 10000;

    // The changes the undo stack records (fragenbearbeitung.cpp).
    class Aenderung;
    class Einfuegen;
    class Entfernen;
    class Tausch;

public slots:
    void reject() override;

private:
    friend class Aenderung;
    friend class Einfuegen;
    friend class Entfernen;
    friend class Tausch;

    bool katalog_oeffnen(const std::string& dateiname);
    // Leaving the catalogue: changes not stored are offered. False when the user chose to stay.
    bool aenderungen_klaeren();
    void formular_zeigen();
    Fragenentwurf formular() const;
    void formular_geaendert(int feld);
    void liste_fuellen();
    void pruefung_zeigen();
    void knoepfe_schalten();

    // The model, as the undo commands change it.
    void setzen(int index, const Fragenentwurf& entwurf);
    void einfuegen(int index, const Fragenentwurf& entwurf);
    void entfernen(int index);
    void tauschen(int a, int b);

    Plattform& plattform_;
    Eigenkataloge kataloge_;
    std::string nl_;
    std::vector<EigenerKatalog> eigene_;
    std::optional<EigenerKatalog> katalog_;
    std::vector<Fragenentwurf> fragen_;
    std::vector<Fragenmass> massen_;  // of each question, for the catalogue's hints: kept as the questions change
    int aktuelle_ = -1;
    bool laden_ = false;  // the form is being filled from the model: no change to record
};

}  // namespace lexim
