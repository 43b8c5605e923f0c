// LEXIM: the trainer for trainees in tax and accounting practice.

#include <QApplication>
#include <QFileInfo>
#include <QTimer>
#include <filesystem>
#include <iostream>

#include "anwendung/anwendung.hpp"
#include "anwendung/befehlszeile.hpp"
#include "anwendung/oberflaechenstart.hpp"
#include "extras/lehrerpult.hpp"
#include "system/prozess.hpp"
#include "system/standardstrom.hpp"

int main(int argc, char* argv[]) {
    // A file-size limit of the system (`ulimit -f`) makes a write fail with a message, not end the trainer.
    lexim::dateigroessensignal_abschalten();
    const auto wahl = lexim::befehlszeile_auswerten(lexim::befehlszeile(argc, argv));
    if (wahl.beenden) {
        lexim::konsole_auf_utf8();
        std::cout << wahl.ausgabe << std::flush;
        std::cerr << wahl.fehler;
        return wahl.rueckgabe;
    }
    const auto app = lexim::oberflaeche_starten(argc, argv);
    // A file named on the command line, taken whole before the data folder becomes the current folder.
    std::vector<std::string> rest;
    for (const QString& argument : QCoreApplication::arguments().mid(1)) rest.push_back(argument.toStdString());
    auto datei = lexim::einlesedatei(rest);
    if (datei) *datei = QFileInfo(QString::fromStdString(*datei)).absoluteFilePath().toStdString();
    lexim::Anwendung anwendung(lexim::programmdatei_ordner(argc > 0 ? argv[0] : nullptr));
    if (const auto ende = anwendung.starten(datei)) return *ende;
    if (datei) {
        QTimer::singleShot(0, &anwendung.menue(), [&anwendung, &datei] {
            anwendung.menue().lehrerpult().fragen_einlesen(*datei);
        });
    }
    return QApplication::exec();
}
