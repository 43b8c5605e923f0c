// LEXIM: the trainer for trainees in tax and accounting practice.

#include <QApplication>
#include <filesystem>
#include <iostream>

#include "anwendung/anwendung.hpp"
#include "anwendung/befehlszeile.hpp"
#include "anwendung/oberflaechenstart.hpp"
#include "system/prozess.hpp"

int main(int argc, char* argv[]) {
    const auto wahl = lexim::befehlszeile_auswerten(lexim::befehlszeile(argc, argv));
    if (wahl.beenden) {
        lexim::konsole_auf_utf8();
        std::cout << wahl.ausgabe << std::flush;
        std::cerr << wahl.fehler;
        return wahl.rueckgabe;
    }
    const auto app = lexim::oberflaeche_starten(argc, argv);
    lexim::Anwendung anwendung(lexim::programmdatei_ordner(argc > 0 ? argv[0] : nullptr));
    if (const auto ende = anwendung.starten()) return *ende;
    return QApplication::exec();
}
