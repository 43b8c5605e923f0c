#include "system/laufwerke.hpp"

#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

#include "text/text.hpp"

namespace lexim {

namespace fs = std::filesystem;

namespace {

// The mounts table escapes blanks, tabs and backslashes as octal sequences (\040).
std::string oktal_entschluesseln(const std::string& text) {
    std::string ergebnis;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 3 < text.size()) {
            const std::string ziffern = text.substr(i + 1, 3);
            if (ziffern.size() == 3 && ziffern.find_first_not_of("01234567") == std::string::npos) {
                ergebnis += static_cast<char>(std::stoi(ziffern, nullptr, 8));
                i += 3;
                continue;
            }
        }
        ergebnis += text[i];
    }
    return ergebnis;
}

}  // namespace

bool lesbarer_ordner(const fs::path& pfad) {
    std::error_code fehler;
    if (!fs::is_directory(pfad, fehler) || fehler) return false;
    fs::directory_iterator probe(pfad, fehler);
    return !fehler;
}

std::vector<Einhaengepunkt> einhaengepunkte_lesen(const fs::path& mounttabelle) {
    std::vector<Einhaengepunkt> punkte;
    std::ifstream tabelle(mounttabelle);
    std::string zeile;
    while (tabelle && std::getline(tabelle, zeile)) {
        std::istringstream felder(zeile);
        std::string geraet, ordner, typ;
        if (!(felder >> geraet >> ordner >> typ)) continue;
        punkte.push_back({oktal_entschluesseln(ordner), typ});
    }
    return punkte;
}

Laufwerkskarte::Laufwerkskarte(fs::path laufwerksordner, fs::path mounttabelle)
    : Laufwerkskarte(std::vector<fs::path>{std::move(laufwerksordner)}, std::move(mounttabelle)) {}

Laufwerkskarte::Laufwerkskarte(std::vector<fs::path> laufwerksordner, fs::path mounttabelle)
    : laufwerksordner_(std::move(laufwerksordner)), mounttabelle_(std::move(mounttabelle)) {}

std::optional<fs::path> Laufwerkskarte::eintrag(char buchstabe) const {
    for (const fs::path& ordner : laufwerksordner_) {
        for (const char name : {buchstabe, static_cast<char>(buchstabe - 'A' + 'a')}) {
            const fs::path pfad = ordner / std::string(1, name);
            if (lesbarer_ordner(pfad)) return pfad;
        }
    }
    return std::nullopt;
}

std::optional<fs::path> Laufwerkskarte::wurzel(char buchstabe) const {
    if (buchstabe >= 'a' && buchstabe <= 'z') buchstabe = static_cast<char>(buchstabe - 'a' + 'A');
    if (buchstabe < 'A' || buchstabe > 'Z') return std::nullopt;
    if (auto pfad = eintrag(buchstabe)) return pfad;
    return systemlaufwerk(buchstabe);
}

std::string Laufwerkskarte::cdlaufwerk() const {
    for (char buchstabe = 'D'; buchstabe <= 'Z'; ++buchstabe) {
        if (eintrag(buchstabe)) return std::string(1, buchstabe);
    }
    return system_cdlaufwerk();
}

}  // namespace lexim
