#include "klasse/klassennamen.hpp"

#include "klasse/serverschema.hpp"
#include "text/text.hpp"

namespace lexim {

namespace {

bool mit_steuerzeichen(const std::string& text) { return ohne_steuerzeichen(text) != text; }

}  // namespace

std::string klassenname_mangel(const std::string& name) {
    if (trimmen(name).empty()) return "Der Name der Klasse ist leer.";
    if (zeichenzahl(name) > 40) return "Der Name der Klasse " + in_anfuehrung(name) + " ist länger als 40 Zeichen.";
    if (mit_steuerzeichen(name) || !gueltiges_utf8(name)) return "Der Name der Klasse enthält Steuerzeichen.";
    return {};
}

std::string rollenname_mangel(const std::string& name) {
    if (name.empty()) return "Ein Name einer Anmeldung ist leer.";
    // PostgreSQL keeps 63 bytes of a name and cuts the rest: two long names could become one.
    if (name.size() > 63) return "Der Name " + in_anfuehrung(name) + " ist länger als 63 Bytes.";
    if (mit_steuerzeichen(name) || !gueltiges_utf8(name)) return "Ein Name einer Anmeldung enthält Steuerzeichen.";
    if (name.rfind("pg_", 0) == 0) return "Namen mit „pg_“ am Anfang gehören PostgreSQL selbst.";
    if (name == teilnehmergruppe || name == lehrergruppe || name == "public") {
        return "Der Name " + in_anfuehrung(name) + " ist vergeben.";
    }
    return {};
}

}  // namespace lexim
