#include "catalogue/satzpruefung.hpp"

#include <string_view>

#include "platform/text.hpp"

namespace lexim {

namespace {

const std::string anf = "\xE2\x80\x9E";  // „
const std::string abf = "\xE2\x80\x9C";  // “

std::string buchstabe(int index) { return std::string(1, static_cast<char>('A' + index)); }

void richtig_pruefen(const Aufgabensatz& satz, std::vector<std::string>& befunde) {
    const std::string richtig = satz.feld(Aufgabensatz::richtig);
    if (richtig.empty()) {
        befunde.push_back("Feld richtig ist leer: die Frage hat keine richtige Antwort.");
        return;
    }
    if (zeichenzahl(richtig) > 3) {
        befunde.push_back("Feld richtig " + anf + richtig + abf + " nennt mehr als drei Antworten.");
    }
    bool fremd = false;
    std::string gesehen;
    for (char c : richtig) {
        if (c < 'A' || c > 'F') {
            fremd = true;
            continue;
        }
        if (gesehen.find(c) != std::string::npos) {
            befunde.push_back("Feld richtig nennt " + std::string(1, c) + " mehrfach.");
            continue;
        }
        gesehen += c;
        if (satz.antwort(c - 'A').empty()) {
            befunde.push_back("Feld richtig nennt " + std::string(1, c) + ", aber Antwort " + std::string(1, c) +
                              " ist leer.");
        }
    }
    if (fremd) {
        befunde.push_back("Feld richtig " + anf + richtig + abf +
                          " enthält andere Zeichen als die Großbuchstaben A bis F.");
    }
}

void antworten_pruefen(const Aufgabensatz& satz, std::vector<std::string>& befunde) {
    int anzahl = 0;
    int letzte = -1;
    for (int i = 0; i < 6; ++i) {
        if (!satz.antwort(i).empty()) {
            ++anzahl;
            letzte = i;
        }
    }
    if (anzahl < 3) befunde.push_back("Die Frage hat nur " + std::to_string(anzahl) + " Antworten (mindestens 3).");
    for (int i = 0; i < letzte; ++i) {
        if (satz.antwort(i).empty()) {
            befunde.push_back("Antwort " + buchstabe(i) + " ist leer, aber eine spätere Antwort nicht (Lücke).");
        }
    }
}

void hilfenr_pruefen(const Aufgabensatz& satz, std::vector<std::string>& befunde) {
    const std::string hilfenr = satz.feld(Aufgabensatz::hilfenr);
    if (hilfenr.find_first_not_of("0123456789") != std::string::npos) {
        befunde.push_back("Feld hilfenr " + anf + hilfenr + abf + " ist keine Zahl.");
    }
}

// Bytes that code page 1252 leaves undefined, and control characters, which no window can show. A line break
// (CR LF) in the question text or an answer is none: their multi-line boxes show it as one.
void zeichen_pruefen(const Aufgabensatz& satz, std::vector<std::string>& befunde) {
    for (int f = 0; f < Aufgabensatz::feldzahl; ++f) {
        const auto lage = Aufgabensatz::lagen[f];
        const std::string_view roh = std::string_view(satz.bytes()).substr(lage.anfang, lage.breite);
        const bool mehrzeilig = f >= Aufgabensatz::fragetext && f <= Aufgabensatz::antwortf;
        for (std::size_t i = 0; i < roh.size(); ++i) {
            if (mehrzeilig && roh.compare(i, 2, "\r\n") == 0) {
                ++i;
                continue;
            }
            const auto b = static_cast<unsigned char>(roh[i]);
            const bool undefiniert = b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
            if (undefiniert || b < 0x20 || b == 0x7F) {
                static const char ziffern[] = "0123456789ABCDEF";
                const std::string hex = {ziffern[b >> 4], ziffern[b & 15]};
                befunde.push_back("Feld " + std::string(feldname(static_cast<Aufgabensatz::Feld>(f))) +
                                  " enthält an Stelle " + std::to_string(i + 1) + " das Byte " + hex + " (hex), " +
                                  (undefiniert ? "das die Codepage 1252 nicht belegt." : "ein Steuerzeichen."));
                break;  // one finding a field is enough
            }
        }
    }
}

}  // namespace

std::vector<std::string> satz_befunde(const Aufgabensatz& satz) {
    std::vector<std::string> befunde;
    richtig_pruefen(satz, befunde);
    antworten_pruefen(satz, befunde);
    hilfenr_pruefen(satz, befunde);
    if (!satz.feld(Aufgabensatz::status).empty()) {
        befunde.push_back("Feld status ist nicht leer (in einem Katalog ist es leer).");
    }
    zeichen_pruefen(satz, befunde);
    return befunde;
}

}  // namespace lexim
