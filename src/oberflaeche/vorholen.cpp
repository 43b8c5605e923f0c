#include "oberflaeche/vorholen.hpp"

#include <QApplication>
#include <QWidget>

namespace lexim {

namespace {

void zeigen(QWidget* fenster) {
    if (fenster->isMinimized()) fenster->setWindowState(fenster->windowState() & ~Qt::WindowMinimized);
    fenster->show();
    fenster->raise();
}

}  // namespace

void nach_vorn_holen(QWidget* hauptfenster) {
    zeigen(hauptfenster);  // a modal window stands over it, so it must not stay minimised
    QWidget* ziel = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : hauptfenster;
    if (ziel != hauptfenster) zeigen(ziel);
    ziel->activateWindow();
}

}  // namespace lexim
