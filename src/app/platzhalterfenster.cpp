#include "app/platzhalterfenster.hpp"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/oberflaeche.hpp"

namespace lexim {

Platzhalterfenster::Platzhalterfenster(Programmzustand& zustand, Plattform& plattform, QWidget* eltern)
    : Modusfenster(zustand, plattform, 0, eltern) {
    setObjectName("platzhalter");
    setWindowTitle(qtext(zustand.titel));
    auto* hinweis = new QLabel(QString::fromUtf8("Dieser Teil des Trainers ist noch in Arbeit."), this);
    hinweis->setAlignment(Qt::AlignCenter);
    ende = new QPushButton("&ENDE", this);
    ende->setObjectName("ende");
    auto* rahmen = new QVBoxLayout(this);
    rahmen->addWidget(hinweis, 1);
    rahmen->addWidget(ende, 0, Qt::AlignCenter);
    connect(ende, &QPushButton::clicked, this, [this] {
        zustand_.aktuell = 1;
        schliessen();
    });
}

}  // namespace lexim
