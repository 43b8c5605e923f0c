#pragma once
// "Prüfungs&termin…": the small dialog of the plan's settings – the exam date (optional) and the desired
// retention. OK takes them, Cancel and Escape leave everything as it was.

#include <QDialog>
#include <optional>

#include "dienste/kalender.hpp"
#include "dienste/lernverlauf.hpp"

class QCheckBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QSpinBox;

namespace lexim {

class Planeinstellungsdialog : public QDialog {
    Q_OBJECT
public:
    // Shows `bisher`; no date before `heute` can be chosen.
    Planeinstellungsdialog(const Planeinstellung& bisher, const Tagesdatum& heute, QWidget* eltern = nullptr);

    // What the dialog shows now.
    Planeinstellung einstellung() const;

    static constexpr const char* titel = "Prüfungstermin";

    QCheckBox* mit_termin;  // "Ich habe einen &Prüfungstermin:"
    QDateEdit* termin;
    QSpinBox* behalten;     // percent
    QLabel* erklaerung;
    QPushButton* ok;
    QPushButton* abbrechen;

private:
    Planeinstellung bisher_;
};

}  // namespace lexim
