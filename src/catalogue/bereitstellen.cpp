#include "catalogue/bereitstellen.hpp"

#include "app/programmstart.hpp"

namespace lexim {

std::string basisname(const std::string& datei) { return datei.size() > 4 ? datei.substr(0, datei.size() - 4) : ""; }

void arbeitsdateien_aufraeumen(const Programmzustand& zustand, Dateidienste& dateien) {
    std::vector<std::string> namen = {zufallsdatei};
    if (!zustand.datei.empty()) {
        namen.push_back(zustand.datei);
        namen.push_back(basisname(zustand.datei) + ".RDO");
    }
    for (const auto& name : namen) {
        try {
            dateien.loeschen_falls_vorhanden(name);
        } catch (const Dateifehler&) {
            // Left for the next clean-up or the next start.
        }
    }
}

}  // namespace lexim
