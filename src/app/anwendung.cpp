#include "app/anwendung.hpp"

#include <QApplication>
#include <QStyleFactory>

#include "app/programmstart.hpp"
#include "platform/hilfebetrachter.hpp"
#include "platform/oberflaeche.hpp"

namespace lexim {

Anwendung::Anwendung(std::filesystem::path programmordner)
    : programmordner_(std::move(programmordner)),
      dateien_(programmordner_),
      hilfe_(std::make_unique<Hilfeanzeige>(programmordner_)),
      verlauf_(verlaufsordner() / verlaufsdatei, kalender_),
      plattform_{dialoge_, *hilfe_, dateien_, zufall_, kalender_, verlauf_} {
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    schriften_einrichten();
    std::error_code egal;
    std::filesystem::current_path(programmordner_, egal);
}

Anwendung::~Anwendung() = default;

void Anwendung::starten() {
    programmstart(programm_, dateien_);
    menue_ = std::make_unique<Menue>(programm_, plattform_);
    QObject::connect(menue_.get(), &Menue::programmende, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    menue_->show();
    menue_->aktivierung();
}

}  // namespace lexim
