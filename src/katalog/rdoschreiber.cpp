#include "katalog/rdoschreiber.hpp"

#include <stdexcept>
#include <string_view>

namespace lexim {

namespace {

constexpr char anfuehrung_unten = '\x84';  // „ in code page 1252
constexpr char anfuehrung_oben = '\x93';   // “

std::string_view feldbytes(const Aufgabensatz& satz, int f) {
    const auto lage = Aufgabensatz::lagen[static_cast<std::size_t>(f)];
    return std::string_view(satz.bytes()).substr(lage.anfang, lage.breite);
}

}  // namespace

bool rdo_darstellbar(const Aufgabensatz& satz) {
    for (int f = 0; f < Aufgabensatz::status; ++f) {
        if (feldbytes(satz, f).find_first_of("\"\r\n") != std::string_view::npos) return false;
    }
    return true;
}

std::vector<std::string> rdo_anpassen(Aufgabensatz& satz) {
    bool umbruch = false;
    bool anfuehrung = false;
    for (int f = 0; f < Aufgabensatz::status; ++f) {
        const std::string_view alt = feldbytes(satz, f);
        if (alt.find_first_of("\"\r\n") == std::string_view::npos) continue;
        std::string neu;
        bool offen = false;
        for (std::size_t i = 0; i < alt.size(); ++i) {
            const char c = alt[i];
            if (c == '\r' || c == '\n') {
                if (c == '\r' && i + 1 < alt.size() && alt[i + 1] == '\n') ++i;
                neu += ' ';
                umbruch = true;
            } else if (c == '"') {
                neu += offen ? anfuehrung_oben : anfuehrung_unten;
                offen = !offen;
                anfuehrung = true;
            } else {
                neu += c;
            }
        }
        satz.setzen_roh(static_cast<Aufgabensatz::Feld>(f), neu);
    }
    std::vector<std::string> aenderungen;
    if (umbruch) aenderungen.emplace_back("Zeilenumbruch durch Leerzeichen ersetzt (.RDO kennt keine)");
    if (anfuehrung) aenderungen.emplace_back("Anführungszeichen \" durch „ “ ersetzt (.RDO kennt keine)");
    return aenderungen;
}

void rdo_zeile_anhaengen(std::string& text, const Aufgabensatz& satz) {
    if (!rdo_darstellbar(satz)) throw std::invalid_argument("Der Datensatz passt nicht in eine RDO-Datei.");
    for (int f = 0; f < Aufgabensatz::status; ++f) {
        std::string_view wert = feldbytes(satz, f);
        const auto ende = wert.find_last_not_of(' ');
        wert = ende == std::string_view::npos ? std::string_view() : wert.substr(0, ende + 1);
        text += '"';
        text += wert;
        text += "\",";
    }
    text += "\"\"\r\n";
}

std::string rdo_text(const std::vector<Aufgabensatz>& saetze) {
    std::string text;
    for (const Aufgabensatz& satz : saetze) rdo_zeile_anhaengen(text, satz);
    return text;
}

}  // namespace lexim
