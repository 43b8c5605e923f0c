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

}  // namespace lexim
