// A second yardstick of the start-up measurement: a bare QMainWindow that shows what the trainer's main window
// shows at once (a menu bar of seven entries and a picture in the middle), without any of the trainer's code.
// The difference to the bare window is what Qt needs for the first text and the first picture; the difference
// to the trainer is the trainer's own start.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>

#include "erstes_bild.hpp"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    lexim::bench::ErstesBild ende(app);
    QMainWindow fenster;
    for (const char* eintrag : {"&Ende", "&Lernen", "&Üben", "Prüfen &1", "Prüfen &2", "&Statistik", "&Information"}) {
        fenster.menuBar()->addMenu(QString::fromUtf8(eintrag));
    }
    auto* bild = new QLabel;
    bild->setAlignment(Qt::AlignCenter);
    if (argc > 1) bild->setPixmap(QPixmap(QString::fromLocal8Bit(argv[1])));
    fenster.setCentralWidget(bild);
    fenster.show();
    return QApplication::exec();
}
