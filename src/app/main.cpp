// LEXIM: the trainer for trainees in tax and accounting practice.

#include <QApplication>
#include <filesystem>
#include <iostream>

#include "app/anwendung.hpp"
#include "app/befehlszeile.hpp"
#include "app/oberflaechenstart.hpp"

int main(int argc, char* argv[]) {
    const auto wahl = lexim::befehlszeile_auswerten(std::vector<std::string>(argv + 1, argv + argc));
    if (wahl.beenden) {
        std::cout << wahl.ausgabe;
        return 0;
    }
    const auto app = lexim::oberflaeche_starten(argc, argv);
    lexim::Anwendung anwendung(std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()));
    if (const auto ende = anwendung.starten()) return *ende;
    return QApplication::exec();
}
