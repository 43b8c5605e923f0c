#include "extras/dateiablage.hpp"

#include <filesystem>

#include "text/pfadtext.hpp"

namespace lexim {

std::optional<std::string> ablageort_erfragen(Dialoge& dialoge, const std::string& titel, const std::string& vorschlag,
                                              const std::string& dateiarten, const std::string& nl) {
    std::string ziel = vorschlag;
    for (;;) {
        const auto gewaehlt = dialoge.speichern_unter(titel, ziel, dateiarten);
        if (!gewaehlt) return std::nullopt;
        ziel = *gewaehlt;
        std::error_code egal;
        if (!std::filesystem::is_regular_file(pfad_aus_utf8(ziel), egal)) return ziel;
        if (dialoge.meldung("Die Datei „" + ziel + "“ gibt es schon." + nl + "Wollen Sie sie ersetzen?", titel,
                            stil::ja_nein + stil::frage) == antwort::ja) {
            return ziel;
        }
    }
}

}  // namespace lexim
