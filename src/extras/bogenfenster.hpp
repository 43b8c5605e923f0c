#pragma once
// "Prüfungsbogen &drucken…": a test sheet of a topic of the disc or an own catalogue, drawn as test I draws its
// questions, to print (Qt's print dialog) or to save as PDF. The start value is shown and can be typed: the same
// value gives the same sheet again. The draw is the core's (lehrerpult/pruefungsbogen.hpp), the layout the print
// module's, loaded when the first sheet is made (lehrerpult/druckmodul.hpp).

#include <QDialog>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dienste/plattform.hpp"
#include "katalog/eigene.hpp"
#include "kern/programmzustand.hpp"
#include "lehrerpult/pruefungsbogen.hpp"

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace lexim {

class Druckmodul;

class Bogenfenster : public QDialog {
    Q_OBJECT
public:
    // `druckorte`: where the print module is looked for; `laufwerk_bestimmen`: asks for the data drive while it is
    // not known, as a mode menu does (the disc's topics are staged from it).
    Bogenfenster(Programmzustand& programm, Plattform& plattform, std::vector<std::filesystem::path> druckorte,
                 std::function<void()> laufwerk_bestimmen, QWidget* eltern = nullptr);
    ~Bogenfenster() override;

    // The sheet of the choice the window shows, staged and drawn; nullopt after a box.
    std::optional<Pruefungsbogen> bogen();
    // "&Drucken…" and "Als &PDF speichern…"; true when a sheet went to the printer or into the file.
    bool drucken();
    bool als_pdf_speichern();

    QComboBox* thema;
    QSpinBox* fragen;
    QSpinBox* startwert;
    QLabel* erklaerung;
    QPushButton* drucken_knopf;
    QPushButton* pdf_knopf;
    QPushButton* schliessen;

    static constexpr const char* titel = "Prüfungsbogen drucken";

private:
    // The print module, loaded the first time; nullptr after a box that says why it cannot be.
    const Druckmodul* modul();

    Programmzustand& programm_;
    Plattform& plattform_;
    std::vector<std::filesystem::path> druckorte_;
    std::function<void()> laufwerk_bestimmen_;
    std::vector<EigenerKatalog> eigene_;  // after the disc's sixteen topics in `thema`
    std::unique_ptr<Druckmodul> modul_;
};

}  // namespace lexim
