#include "kern/aufgabensatz.hpp"

#include <algorithm>

#include "platform/text.hpp"

namespace lexim {

Aufgabensatz::Aufgabensatz() : bytes_(laenge, ' ') {}

Aufgabensatz Aufgabensatz::aus_bytes(std::string_view bytes) {
    Aufgabensatz satz;
    satz.bytes_.replace(0, std::min(bytes.size(), laenge), bytes.substr(0, laenge));
    return satz;
}

std::string Aufgabensatz::feld(Feld f) const {
    const Lage lage = lagen[f];
    return trimmen(cp1252_nach_utf8(std::string_view(bytes_).substr(lage.anfang, lage.breite)));
}

void Aufgabensatz::setzen(Feld f, std::string_view wert) { setzen_roh(f, utf8_nach_cp1252(wert)); }

void Aufgabensatz::roh_setzen(char* satz, Feld f, std::string_view bytes) {
    const Lage lage = lagen[f];
    std::copy_n(bytes.data(), std::min(bytes.size(), lage.breite), satz + lage.anfang);
}

void Aufgabensatz::setzen_roh(Feld f, std::string_view bytes) {
    const Lage lage = lagen[f];
    std::fill_n(bytes_.begin() + static_cast<std::ptrdiff_t>(lage.anfang), lage.breite, ' ');
    roh_setzen(bytes_.data(), f, bytes);
}

void Aufgabensatz::leeren() { std::fill(bytes_.begin(), bytes_.end(), ' '); }

void Aufgabensatz::neu_auffuellen() {
    for (int f = 0; f < feldzahl; ++f) {
        const Lage lage = lagen[f];
        std::string roh = trimmen(std::string_view(bytes_).substr(lage.anfang, lage.breite));
        roh.resize(lage.breite, ' ');
        bytes_.replace(lage.anfang, lage.breite, roh);
    }
}

const char* feldname(Aufgabensatz::Feld f) {
    static constexpr std::array<const char*, Aufgabensatz::feldzahl> namen = {
        "zusatz1",  "hilfenr",  "ohnehinweis", "richtig",  "zusatz2",  "zusatz3",  "fragetext",
        "antworta", "antwortb", "antwortc",    "antwortd", "antworte", "antwortf", "status"};
    return f >= 0 && f < Aufgabensatz::feldzahl ? namen[f] : "?";
}

}  // namespace lexim
