#include "hilfe/hilfeseite.hpp"

#include <algorithm>
#include <array>
#include <vector>

namespace lexim {

namespace {

bool leerraum(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }
bool buchstabe(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool ziffer(char c) { return c >= '0' && c <= '9'; }
char klein(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

template <std::size_t N>
bool eines_von(std::string_view name, const std::array<std::string_view, N>& namen) {
    return std::find(namen.begin(), namen.end(), name) != namen.end();
}

// Elements that never have content.
constexpr std::array<std::string_view, 14> ohne_inhalt = {"area",  "base", "br",   "col",   "embed",  "hr",    "img",
                                                          "input", "link", "meta", "param", "source", "track", "wbr"};
// Elements whose end tag may be left out; the browser closes them by itself, so they add no level.
constexpr std::array<std::string_view, 19> ohne_endtag = {
    "body", "caption", "colgroup", "dd",    "dt", "head",  "html", "li",    "optgroup", "option",
    "p",    "rp",      "rt",       "tbody", "td", "tfoot", "th",   "thead", "tr"};

struct Attribut {
    std::string name;
    std::string wert;
    bool mit_wert = false;
    bool einfache_anfuehrung = false;  // the browser decodes no entities inside '...'
};

struct Tag {
    std::string name;  // lower case
    bool schliessend = false;
    bool selbstschliessend = false;
    std::vector<Attribut> attribute;
};

// Text that goes into the page as text: a "<" must not start a tag.
void text_anhaengen(std::string& ziel, std::string_view text, bool entities_roh) {
    for (char c : text) {
        if (c == '<') {
            ziel += "&lt;";
        } else if (c == '>') {
            ziel += "&gt;";
        } else if (c == '&' && !entities_roh) {
            ziel += "&amp;";
        } else {
            ziel += c;
        }
    }
}

void tag_anhaengen(std::string& ziel, const Tag& tag) {
    ziel += tag.schliessend ? "</" : "<";
    ziel += tag.name;
    for (const Attribut& a : tag.attribute) {
        ziel += ' ';
        ziel += a.name;
        if (!a.mit_wert) continue;
        ziel += "=\"";
        for (char c : a.wert) {
            if (c == '"') {
                ziel += "&quot;";
            } else if (c == '&' && a.einfache_anfuehrung) {
                ziel += "&amp;";
            } else {
                ziel += c;
            }
        }
        ziel += '"';
    }
    if (tag.selbstschliessend) ziel += " /";
    ziel += '>';
}

class Seitenleser {
public:
    Seitenleser(std::string_view html, const std::function<bool(std::string_view)>& bild_erlaubt)
        : html_(html), bild_erlaubt_(bild_erlaubt) {}

    Hilfeseite lesen() {
        Hilfeseite seite;
        if (html_.size() > groesste_hilfeseite) {
            seite.zu_aufwendig = true;
            return seite;
        }
        aus_.reserve(html_.size() + html_.size() / 8);
        while (pos_ < html_.size()) {
            const std::size_t tag = html_.find('<', pos_);
            aus_.append(html_.substr(pos_, std::min(tag, html_.size()) - pos_));
            if (tag == std::string_view::npos) break;
            pos_ = tag;
            if (!tag_lesen()) {
                seite.zu_aufwendig = true;
                return seite;
            }
        }
        seite.html = std::move(aus_);
        return seite;
    }

private:
    // Reads what starts at the "<" at `pos_`; false when the page goes beyond the limits.
    bool tag_lesen() {
        if (html_.substr(pos_, 4) == "<!--") {
            const auto ende = html_.find("-->", pos_ + 4);
            pos_ = ende == std::string_view::npos ? html_.size() : ende + 3;
            return true;
        }
        std::size_t i = pos_ + 1;
        if (i < html_.size() && (html_[i] == '!' || html_[i] == '?')) {  // <!DOCTYPE ...>, <?xml ...?>
            const auto ende = html_.find('>', i);
            pos_ = ende == std::string_view::npos ? html_.size() : ende + 1;
            return true;
        }
        Tag tag;
        if (i < html_.size() && html_[i] == '/') {
            tag.schliessend = true;
            ++i;
        }
        if (i >= html_.size() || !buchstabe(html_[i])) {  // a "<" in the text
            aus_ += "&lt;";
            ++pos_;
            return true;
        }
        while (i < html_.size() && (buchstabe(html_[i]) || ziffer(html_[i]))) tag.name += klein(html_[i++]);
        pos_ = i;
        if (tag.schliessend) {
            const auto ende = html_.find('>', pos_);
            pos_ = ende == std::string_view::npos ? html_.size() : ende + 1;
            schliessen(tag.name);
            tag_anhaengen(aus_, tag);
            return true;
        }
        attribute_lesen(tag);
        if (tag.name == "img" && !bild_zeigen(tag)) {
            if (const Attribut* alt = attribut(tag, "alt")) text_anhaengen(aus_, alt->wert, !alt->einfache_anfuehrung);
            return true;
        }
        tag_anhaengen(aus_, tag);
        return oeffnen(tag);
    }

    void attribute_lesen(Tag& tag) {
        while (pos_ < html_.size()) {
            const char c = html_[pos_];
            if (c == '>') {
                ++pos_;
                return;
            }
            if (leerraum(c)) {
                ++pos_;
                continue;
            }
            if (c == '/') {
                tag.selbstschliessend = true;
                ++pos_;
                continue;
            }
            Attribut a;
            while (pos_ < html_.size() && !leerraum(html_[pos_]) && html_[pos_] != '/' && html_[pos_] != '>' &&
                   html_[pos_] != '=') {
                a.name += klein(html_[pos_++]);
            }
            while (pos_ < html_.size() && leerraum(html_[pos_])) ++pos_;
            if (pos_ < html_.size() && html_[pos_] == '=') {
                ++pos_;
                while (pos_ < html_.size() && leerraum(html_[pos_])) ++pos_;
                a.mit_wert = true;
                wert_lesen(a);
            }
            // A name that the plain form could not write back safely is left out.
            const bool sauber = !a.name.empty() && a.name.find_first_of("\"'<`") == std::string::npos;
            if (sauber) tag.attribute.push_back(std::move(a));
        }
    }

    void wert_lesen(Attribut& a) {
        if (pos_ >= html_.size()) return;
        const char anfuehrung = html_[pos_];
        if (anfuehrung == '"' || anfuehrung == '\'') {
            a.einfache_anfuehrung = anfuehrung == '\'';
            const auto ende = html_.find(anfuehrung, pos_ + 1);
            const std::size_t bis = ende == std::string_view::npos ? html_.size() : ende;
            a.wert = std::string(html_.substr(pos_ + 1, bis - pos_ - 1));
            pos_ = std::min(html_.size(), bis + 1);
            return;
        }
        while (pos_ < html_.size() && !leerraum(html_[pos_]) && html_[pos_] != '>') a.wert += html_[pos_++];
    }

    // A picture is shown only when every source it names may be read.
    bool bild_zeigen(const Tag& tag) const {
        bool quelle = false;
        for (const Attribut& a : tag.attribute) {
            if (a.name != "src" && a.name != "source") continue;
            quelle = true;
            if (!bild_erlaubt_(a.wert)) return false;
        }
        return quelle;
    }

    static const Attribut* attribut(const Tag& tag, std::string_view name) {
        for (const Attribut& a : tag.attribute) {
            if (a.name == name) return &a;
        }
        return nullptr;
    }

    bool oeffnen(const Tag& tag) {
        if (tag.selbstschliessend || eines_von(tag.name, ohne_inhalt)) return true;
        // A cell or row outside a table makes the browser put a table around it.
        const bool zelle = tag.name == "td" || tag.name == "th" || tag.name == "tr";
        if (zelle && tabellen_ == 0) stapel_hinzu("table");
        if (!eines_von(tag.name, ohne_endtag)) stapel_hinzu(tag.name);
        if (tabellen_ > tiefste_tabellen || static_cast<int>(stapel_.size()) > tiefste_elemente) return false;
        if (tag.name == "table" || tag.name == "td" || tag.name == "th") last_ += 1L << tabellen_;
        return last_ <= tabellenlast;
    }

    void stapel_hinzu(const std::string& name) {
        stapel_.push_back(name);
        if (name == "table") ++tabellen_;
    }

    // An end tag closes the innermost open element of its name and everything inside it; one without an open
    // element is passed over, as the browser does.
    void schliessen(const std::string& name) {
        const auto offen = std::find(stapel_.rbegin(), stapel_.rend(), name);
        if (offen == stapel_.rend()) return;
        const auto bis = offen.base() - 1;
        tabellen_ -= static_cast<int>(std::count(bis, stapel_.end(), std::string("table")));
        stapel_.erase(bis, stapel_.end());
    }

    std::string_view html_;
    const std::function<bool(std::string_view)>& bild_erlaubt_;
    std::size_t pos_ = 0;
    std::string aus_;
    std::vector<std::string> stapel_;
    int tabellen_ = 0;
    long last_ = 0;  // weight of the tables so far
};

}  // namespace

Hilfeseite hilfeseite_aufbereiten(std::string_view html, const std::function<bool(std::string_view)>& bild_erlaubt) {
    return Seitenleser(html, bild_erlaubt).lesen();
}

}  // namespace lexim
