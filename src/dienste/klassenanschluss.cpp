#include "dienste/klassenanschluss.hpp"

namespace lexim {

namespace {

std::string antworten_text(long long zahl, const char* einzahl, const char* mehrzahl) {
    return std::to_string(zahl) + " " + (zahl == 1 ? einzahl : mehrzahl);
}

}  // namespace

std::string statuszeile(const Klassenstand& stand) {
    if (stand.lage == Klassenstand::Lage::aus || stand.lage == Klassenstand::Lage::nicht_enthalten) return {};
    std::string zeile = "Klasse: ";
    switch (stand.lage) {
        case Klassenstand::Lage::wartet: zeile += "noch nicht verbunden"; break;
        case Klassenstand::Lage::sendet: zeile += "verbindet"; break;
        case Klassenstand::Lage::verbunden:
            zeile += stand.rolle == Klassenrolle::lehrer ? "verbunden (Lehreranmeldung)" : "verbunden";
            break;
        case Klassenstand::Lage::nicht_verbunden: zeile += "nicht verbunden"; break;
        case Klassenstand::Lage::kennwort_fehlt: zeile += "Kennwort fehlt (Extras, Klasse…)"; break;
        case Klassenstand::Lage::abgewiesen: zeile += "abgewiesen (Extras, Klasse…)"; break;
        case Klassenstand::Lage::aus:
        case Klassenstand::Lage::nicht_enthalten: break;
    }
    if (stand.wartend > 0) {
        zeile += ", " + antworten_text(stand.wartend, "Antwort wartet", "Antworten warten");
    } else if (stand.lage == Klassenstand::Lage::verbunden) {
        zeile += ", alle Antworten gesendet";
    }
    if (stand.abgewiesen > 0) {
        zeile += ", " + antworten_text(stand.abgewiesen, "Antwort abgewiesen", "Antworten abgewiesen");
    }
    return zeile;
}

}  // namespace lexim
