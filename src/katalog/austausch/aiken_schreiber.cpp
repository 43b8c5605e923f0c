#include "katalog/austausch/aiken_schreiber.hpp"

#include "katalog/austausch/aiken_leser.hpp"
#include "katalog/austausch/ausgabefrage.hpp"
#include "katalog/austausch/uebernahme.hpp"
#include "text/text.hpp"

namespace lexim {

namespace {

std::string einzeilig(const std::string& text) {
    std::string zeile = text;
    for (char& c : zeile) {
        if (c == '\n' || c == '\r') c = ' ';
    }
    return zeile;
}

bool hat_umbruch(const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; }

}  // namespace

std::optional<std::string> aiken_hindernis(const Fremdfrage& frage) {
    const std::size_t richtige = richtige_antworten(frage);
    if (richtige != 1) {
        return std::to_string(richtige) + " richtige Antworten; Aiken kennt nur eine";
    }
    if (frage.antworten.size() > 26) return "mehr Antworten, als Aiken Buchstaben hat";
    const std::string text = einzeilig(frage.text);
    const std::string_view zeile = ohne_leerraum(text);
    if (aiken_option(zeile) || aiken_antwort(zeile)) {
        return "der Fragetext beginnt wie eine Zeile der Antworten (\xE2\x80\x9E" + std::string(zeile.substr(0, 2)) +
               "\xE2\x80\x9C)";
    }
    return std::nullopt;
}

std::vector<std::string> aiken_aenderungen(const Fremdfrage& frage) {
    bool umbruch = hat_umbruch(frage.text);
    for (const Fremdantwort& antwort : frage.antworten) umbruch |= hat_umbruch(antwort.text);
    if (!umbruch) return {};
    return {"Zeilenumbruch durch Leerzeichen ersetzt (Aiken kennt keinen)"};
}

std::string aiken_schreiben(const std::vector<Fremdfrage>& fragen) {
    std::string text;
    for (const Fremdfrage& frage : fragen) {
        text += einzeilig(frage.text) + "\n";
        std::string richtig;
        for (std::size_t i = 0; i < frage.antworten.size(); ++i) {
            text += antwortbuchstabe(i) + ". " + einzeilig(frage.antworten[i].text) + "\n";
            if (frage.antworten[i].richtig) richtig = antwortbuchstabe(i);
        }
        text += "ANSWER: " + richtig + "\n\n";
    }
    return text;
}

}  // namespace lexim
