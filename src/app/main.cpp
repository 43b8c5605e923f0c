// LEXIM: the trainer for trainees in tax and accounting practice.

#include <QApplication>
#include <filesystem>

#include "app/anwendung.hpp"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    lexim::Anwendung anwendung(std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()));
    anwendung.starten();
    return QApplication::exec();
}
