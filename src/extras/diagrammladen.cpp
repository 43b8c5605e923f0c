#include "extras/diagrammladen.hpp"

#include <QLibrary>

#include "oberflaeche/oberflaeche.hpp"
#include "system/bibliothek.hpp"
#include "text/pfadtext.hpp"

namespace lexim {

namespace fs = std::filesystem;

std::vector<fs::path> diagrammorte(const fs::path& programmdatei_ordner) {
    return modulorte(programmdatei_ordner, diagrammbibliothek);
}

Diagrammladung diagramm_laden(const std::vector<fs::path>& orte) {
    Diagrammladung ladung;
    for (const fs::path& ort : orte) {
        std::error_code egal;
        if (!fs::is_regular_file(ort, egal)) continue;
        // Never unloaded: the chart's code must stay while its objects live, and a second load is free.
        QLibrary bibliothek(QString::fromStdString(utf8_aus_pfad(ort)));
        if (!bibliothek.load()) {
            ladung.fehler = "Die Datei " + utf8_aus_pfad(ort) + " lässt sich nicht laden: " +
                            utf8(bibliothek.errorString()) + ".";
            return ladung;
        }
        const auto anlegen = reinterpret_cast<Diagrammanlage>(bibliothek.resolve(diagramm_anlegen_name));
        if (!anlegen) {
            ladung.fehler = "Die Datei " + utf8_aus_pfad(ort) + " ist nicht die Bibliothek des Diagramms.";
            return ladung;
        }
        ladung.diagramm.reset(anlegen());
        if (!ladung.diagramm) ladung.fehler = "Das Diagramm ließ sich nicht anlegen.";
        return ladung;
    }
    std::string gesucht;
    for (const fs::path& ort : orte) gesucht += (gesucht.empty() ? "" : ", ") + utf8_aus_pfad(ort);
    ladung.fehler = std::string("Die Datei ") + diagrammbibliothek + " fehlt (gesucht: " + gesucht + ").";
    return ladung;
}

}  // namespace lexim
