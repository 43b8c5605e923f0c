#pragma once

#include <string>
// The results statistics view of the main window: the records of "LISTE.DBF" as text lines in the picture box
// `bldstatistik`, in place of the title picture, until the next click, character key or loss of focus.

#include <QLabel>
#include <QObject>

#include "oberflaeche/bildfeld.hpp"
#include "dateien/dateien.hpp"

namespace lexim {

class Statistikansicht : public QObject {
    Q_OBJECT
public:
    // Works on the main window's picture box and title picture; closes itself on their click, key and focus
    // signals.
    Statistikansicht(Bildfeld* bldstatistik, QLabel* Bldtitel, Dateidienste& dateien, QObject* eltern = nullptr);

    // "&Statistik": the title hidden, the view shown with the focus and drawn afresh from the file.
    void zeigen();
    // The view hidden and the title picture shown again (also when a menu is opened).
    void verbergen();

    // The line under the results when records of the list are damaged: how many of those read.
    static std::string beschaedigt_text(std::size_t beschaedigt, std::size_t gelesen);

private:
    void kopf_drucken();
    void ergebnisse_drucken();

    Bildfeld* bldstatistik_;
    QLabel* Bldtitel_;
    Dateidienste& dateien_;
};

}  // namespace lexim
