// Yardsticks of the start-up measurement: a bare QMainWindow with what the trainer's main window shows in its
// first frame – a menu bar of eight entries – and, when a picture file is given, a picture in the middle, without
// any of the trainer's code. The difference to the bare window is what Qt needs for the first text (and
// picture); the difference to the trainer is the trainer's own start. The window fills the screen, as the
// trainer's main window does.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>

#include "erstes_bild.hpp"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    lexim::bench::ErstesBild ende(app);
    QMainWindow fenster;
    for (const char* eintrag : {"&Ende", "&Lernen", "&Üben", "Prüfen &1", "Prüfen &2", "&Statistik", "&Information",
                                "E&xtras"}) {
        fenster.menuBar()->addMenu(QString::fromUtf8(eintrag));
    }
    auto* bild = new QLabel;
    bild->setAlignment(Qt::AlignCenter);
    if (argc > 1) bild->setPixmap(QPixmap(QString::fromLocal8Bit(argv[1])));
    fenster.setCentralWidget(bild);
    // As large as the trainer's main window, which fills the screen: the first frame paints as many pixels.
    fenster.setGeometry(QGuiApplication::primaryScreen()->geometry());
    fenster.show();
    return QApplication::exec();
}
