// The yardstick of the start-up measurement: a bare QMainWindow, up to its first shown window.

#include <QApplication>
#include <QMainWindow>

#include "erstes_bild.hpp"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    lexim::bench::ErstesBild ende(app);
    QMainWindow fenster;
    fenster.show();
    return QApplication::exec();
}
