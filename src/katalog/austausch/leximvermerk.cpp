#include "katalog/austausch/leximvermerk.hpp"

#include <algorithm>
#include <array>

#include "text/text.hpp"

namespace lexim {

namespace {

constexpr std::string_view kennung = "LEXIM";

constexpr std::array<Aufgabensatz::Feld, 5> vermerkfelder = {Aufgabensatz::zusatz1, Aufgabensatz::hilfenr,
                                                             Aufgabensatz::ohnehinweis, Aufgabensatz::zusatz2,
                                                             Aufgabensatz::zusatz3};

bool ungeschuetzt(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_';
}

int hexwert(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::optional<std::string> entschluesseln(std::string_view wert) {
    std::string bytes;
    for (std::size_t i = 0; i < wert.size(); ++i) {
        if (wert[i] != '%') {
            if (!ungeschuetzt(wert[i])) return std::nullopt;
            bytes += wert[i];
            continue;
        }
        if (i + 2 >= wert.size()) return std::nullopt;
        const int hoch = hexwert(wert[i + 1]);
        const int tief = hexwert(wert[i + 2]);
        if (hoch < 0 || tief < 0) return std::nullopt;
        bytes += static_cast<char>(hoch * 16 + tief);
        i += 2;
    }
    return bytes;
}

}  // namespace

bool ist_leximvermerk(std::string_view kommentar) {
    const std::string_view text = ohne_leerraum(kommentar);
    return text.substr(0, kennung.size()) == kennung && (text.size() == kennung.size() || text[kennung.size()] == ' ');
}

std::string leximvermerk_schreiben(const Aufgabensatz& satz) {
    static constexpr char ziffern[] = "0123456789ABCDEF";
    std::string text(kennung);
    for (const Aufgabensatz::Feld feld : vermerkfelder) {
        const auto lage = Aufgabensatz::lagen[feld];
        std::string_view wert = std::string_view(satz.bytes()).substr(lage.anfang, lage.breite);
        const auto ende = wert.find_last_not_of(' ');
        wert = ende == std::string_view::npos ? std::string_view() : wert.substr(0, ende + 1);
        text += ' ';
        text += feldname(feld);
        text += '=';
        for (char c : wert) {
            if (ungeschuetzt(c)) {
                text += c;
            } else {
                const auto b = static_cast<unsigned char>(c);
                text += '%';
                text += ziffern[b >> 4];
                text += ziffern[b & 15];
            }
        }
    }
    return text;
}

bool leximvermerk_anwenden(std::string_view kommentar, Aufgabensatz& satz) {
    if (!ist_leximvermerk(kommentar)) return false;
    std::string_view rest = ohne_leerraum(kommentar).substr(kennung.size());
    std::array<std::optional<std::string>, vermerkfelder.size()> werte;
    while (!rest.empty()) {
        const auto anfang = rest.find_first_not_of(' ');
        if (anfang == std::string_view::npos) break;
        rest.remove_prefix(anfang);
        const auto ende = std::min(rest.find(' '), rest.size());
        const std::string_view paar = rest.substr(0, ende);
        rest.remove_prefix(ende);
        const auto gleich = paar.find('=');
        if (gleich == std::string_view::npos) return false;
        const std::string_view name = paar.substr(0, gleich);
        bool bekannt = false;
        for (std::size_t i = 0; i < vermerkfelder.size(); ++i) {
            if (name != feldname(vermerkfelder[i])) continue;
            auto wert = entschluesseln(paar.substr(gleich + 1));
            if (werte[i] || !wert || wert->size() > Aufgabensatz::lagen[vermerkfelder[i]].breite) return false;
            werte[i] = std::move(wert);
            bekannt = true;
        }
        if (!bekannt) return false;
    }
    for (const auto& wert : werte) {
        if (!wert) return false;
    }
    for (std::size_t i = 0; i < vermerkfelder.size(); ++i) satz.setzen_roh(vermerkfelder[i], *werte[i]);
    return true;
}

}  // namespace lexim
