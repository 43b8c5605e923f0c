#include "extras/verlaufszugang.hpp"

namespace lexim {

bool lesefehler_melden(const Verlaufslesung& lesung, const std::filesystem::path& datei, Dialoge& dialoge,
                       const std::string& titel, const std::string& nl) {
    if (lesung.fehler.empty()) return false;
    dialoge.meldung("Der Lernverlauf „" + datei.string() + "“ " + lesung.fehler + nl + nl +
                        "Die Datei bleibt, wie sie ist; Übungen und Prüfungen laufen wie gewohnt weiter.",
                    titel, stil::ausruf);
    return true;
}

Verlaufslesung verlauf_lesen(Lernverlauf& verlauf, Dialoge& dialoge, const std::function<void(Verlaufsleser&)>& lesen) {
    Verlaufslesung lesung = verlauf_lesen(verlauf.ablage(), lesen);
    if (!lesung.aeltere_form) return lesung;
    verlauf.vorbereiten(dialoge);
    return verlauf_lesen(verlauf.ablage(), lesen);
}

}  // namespace lexim
