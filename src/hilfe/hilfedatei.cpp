#include "hilfe/hilfedatei.hpp"

#include <cctype>
#include <charconv>

#include "text/text.hpp"

namespace lexim {

namespace {

std::string klein(std::string_view text) {
    std::string ergebnis(text);
    for (char& c : ergebnis) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Ä Ö Ü to ä ö ü, so that the search finds "Übung" with "übung"
    for (std::size_t i = 0; i + 1 < ergebnis.size(); ++i) {
        if (static_cast<unsigned char>(ergebnis[i]) == 0xC3) {
            const auto b = static_cast<unsigned char>(ergebnis[i + 1]);
            if (b == 0x84 || b == 0x96 || b == 0x9C) ergebnis[i + 1] = static_cast<char>(b + 0x20);
        }
    }
    return ergebnis;
}

std::optional<int> kontext_aus_tag(std::string_view tag) {
    const auto pos = tag.find("data-kontext");
    if (pos == std::string_view::npos) return std::nullopt;
    auto anfang = tag.find_first_of("0123456789", pos);
    if (anfang == std::string_view::npos) return std::nullopt;
    int wert = 0;
    const auto [ende, fehler] = std::from_chars(tag.data() + anfang, tag.data() + tag.size(), wert);
    if (fehler != std::errc()) return std::nullopt;
    return wert;
}

std::string erste_ueberschrift(std::string_view html) {
    const std::string klein_html = klein(html);
    for (std::size_t pos = 0; (pos = klein_html.find("<h", pos)) != std::string::npos; ++pos) {
        if (pos + 2 >= klein_html.size() || klein_html[pos + 2] < '1' || klein_html[pos + 2] > '6') continue;
        const auto inhalt = klein_html.find('>', pos);
        const std::string schluss = "</h" + std::string(1, klein_html[pos + 2]);
        const auto ende = klein_html.find(schluss, inhalt);
        if (inhalt == std::string::npos || ende == std::string::npos) break;
        return html_klartext(html.substr(inhalt + 1, ende - inhalt - 1));
    }
    return {};
}

}  // namespace

std::string html_klartext(std::string_view html) {
    std::string ergebnis;
    bool im_tag = false;
    bool leer = true;
    const auto anhaengen = [&](std::string_view teil) {
        for (char c : teil) {
            const bool weiss = c == ' ' || c == '\n' || c == '\r' || c == '\t';
            if (weiss) {
                if (!leer) ergebnis += ' ';
                leer = true;
            } else {
                ergebnis += c;
                leer = false;
            }
        }
    };
    for (std::size_t i = 0; i < html.size(); ++i) {
        const char c = html[i];
        if (im_tag) {
            if (c == '>') {
                im_tag = false;
                anhaengen(" ");
            }
            continue;
        }
        if (c == '<') {
            im_tag = true;
            continue;
        }
        if (c == '&') {
            static const std::pair<std::string_view, std::string_view> zeichen[] = {
                {"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&nbsp;", " "}, {"&#39;", "'"}};
            bool ersetzt = false;
            for (const auto& [name, wert] : zeichen) {
                if (html.substr(i, name.size()) == name) {
                    anhaengen(wert);
                    i += name.size() - 1;
                    ersetzt = true;
                    break;
                }
            }
            if (ersetzt) continue;
        }
        anhaengen(std::string_view(&html[i], 1));
    }
    return trimmen(ergebnis);
}

Hilfedatei Hilfedatei::aus_html(std::string_view html) {
    Hilfedatei datei;
    const std::string klein_html = klein(html);
    std::size_t pos = 0;
    while ((pos = klein_html.find("<section", pos)) != std::string::npos) {
        const auto tag_ende = klein_html.find('>', pos);
        if (tag_ende == std::string::npos) break;
        auto ende = klein_html.find("</section", tag_ende);
        if (ende == std::string::npos) ende = klein_html.size();
        const auto kontext = kontext_aus_tag(html.substr(pos, tag_ende - pos));
        if (kontext) {
            Hilfethema thema;
            thema.kontext = *kontext;
            thema.html = std::string(html.substr(tag_ende + 1, ende - tag_ende - 1));
            thema.titel = erste_ueberschrift(thema.html);
            if (thema.titel.empty()) thema.titel = "Thema " + std::to_string(thema.kontext);
            thema.klartext = html_klartext(thema.html);
            datei.themen_.push_back(std::move(thema));
        }
        pos = ende;
    }
    return datei;
}

const Hilfethema* Hilfedatei::thema(int kontext) const {
    for (const auto& t : themen_) {
        if (t.kontext == kontext) return &t;
    }
    return nullptr;
}

std::vector<const Hilfethema*> Hilfedatei::suchen(std::string_view wort) const {
    std::vector<const Hilfethema*> treffer;
    const std::string gesucht = klein(trimmen(wort));
    if (gesucht.empty()) return treffer;
    for (const auto& t : themen_) {
        if (klein(t.titel).find(gesucht) != std::string::npos || klein(t.klartext).find(gesucht) != std::string::npos) {
            treffer.push_back(&t);
        }
    }
    return treffer;
}

}  // namespace lexim
