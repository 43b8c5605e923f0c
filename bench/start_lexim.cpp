// The trainer's start as main.cpp does it, on a given folder of the executable, up to its first shown main window.

#include <QApplication>
#include <filesystem>

#include "anwendung/anwendung.hpp"
#include "erstes_bild.hpp"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    lexim::bench::ErstesBild ende(app);
    const std::filesystem::path ordner =
        argc > 1 ? std::filesystem::path(argv[1])
                 : std::filesystem::path(QCoreApplication::applicationDirPath().toStdString());
    lexim::Anwendung anwendung(ordner);
    if (const auto ende = anwendung.starten()) return *ende;
    return QApplication::exec();
}
