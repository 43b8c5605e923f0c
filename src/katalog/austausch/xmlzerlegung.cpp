#include "katalog/austausch/xmlzerlegung.hpp"

namespace lexim {

namespace {

constexpr std::size_t nirgends = std::string_view::npos;

bool ist_leerraum(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// A character that may begin a name: a letter, "_", ":" or any byte of a character beyond ASCII.
bool namensanfang(char c) {
    const auto b = static_cast<unsigned char>(c);
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':' || b >= 0x80;
}

bool namenszeichen(char c) {
    return namensanfang(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

}  // namespace

void Xmlzerlegung::fehler(std::size_t offset, const char* text) const { throw Xmlfehler{offset, text}; }

void Xmlzerlegung::leerraum() {
    while (pos_ < text_.size() && ist_leerraum(text_[pos_])) ++pos_;
}

bool Xmlzerlegung::ueberspringen(bool vor_der_wurzel) {
    const std::string_view rest = text_.substr(pos_);
    const auto bis = [&](std::string_view schluss, std::size_t von, const char* art) {
        const std::size_t ende = text_.find(schluss, pos_ + von);
        if (ende == nirgends) fehler(pos_, art);
        pos_ = ende + schluss.size();
        return true;
    };
    if (rest.substr(0, 4) == "<!--") return bis("-->", 4, "fehlerhafter Kommentar");
    if (rest.substr(0, 9) == "<![CDATA[") {
        if (vor_der_wurzel) fehler(pos_, "fehlerhafter CDATA-Abschnitt");
        return bis("]]>", 9, "fehlerhafter CDATA-Abschnitt");
    }
    if (rest.substr(0, 2) == "<?") return bis("?>", 2, "fehlerhafte XML-Deklaration oder Verarbeitungsanweisung");
    if (rest.substr(0, 9) == "<!DOCTYPE" && vor_der_wurzel) {
        // To its ">": quoted texts, the internal subset in brackets and comments inside it may hold a ">".
        const std::size_t anfang = pos_;
        std::size_t tiefe = 0;
        for (std::size_t i = pos_ + 9; i < text_.size(); ++i) {
            const char c = text_[i];
            if (c == '"' || c == '\'') {
                i = text_.find(c, i + 1);
                if (i == nirgends) break;
            } else if (text_.compare(i, 4, "<!--") == 0) {
                i = text_.find("-->", i + 4);
                if (i == nirgends) break;
                i += 2;
            } else if (c == '[') {
                ++tiefe;
            } else if (c == ']' && tiefe > 0) {
                --tiefe;
            } else if (c == '>' && tiefe == 0) {
                pos_ = i + 1;
                return true;
            }
        }
        fehler(anfang, "fehlerhafte Dokumenttyp-Deklaration");
    }
    if (rest.substr(0, 2) == "<!") fehler(pos_, "unbekannte Auszeichnung nach \"<\"");
    return false;
}

Xmlzerlegung::Tag Xmlzerlegung::tag(std::string_view& name) {
    const bool schluss = pos_ + 1 < text_.size() && text_[pos_ + 1] == '/';
    std::size_t i = pos_ + (schluss ? 2 : 1);
    if (i >= text_.size() || !namensanfang(text_[i])) fehler(pos_, "unbekannte Auszeichnung nach \"<\"");
    const std::size_t namenanfang = i;
    while (i < text_.size() && namenszeichen(text_[i])) ++i;
    name = text_.substr(namenanfang, i - namenanfang);
    if (schluss) {
        while (i < text_.size() && ist_leerraum(text_[i])) ++i;
        if (i >= text_.size() || text_[i] != '>') fehler(i, "fehlerhaftes End-Tag");
        pos_ = i + 1;
        return Tag::zu;
    }
    for (;;) {
        const std::size_t vorher = i;
        while (i < text_.size() && ist_leerraum(text_[i])) ++i;
        if (i >= text_.size()) fehler(i, "fehlerhaftes Start-Tag");
        if (text_[i] == '>') {
            pos_ = i + 1;
            return Tag::auf;
        }
        if (text_[i] == '/') {
            if (i + 1 >= text_.size() || text_[i + 1] != '>') fehler(i, "fehlerhaftes Start-Tag");
            pos_ = i + 2;
            return Tag::leer;
        }
        // An attribute: a name after a blank, "=", a quoted value.
        if (i == vorher || !namensanfang(text_[i])) fehler(i, "fehlerhaftes Start-Tag");
        while (i < text_.size() && namenszeichen(text_[i])) ++i;
        while (i < text_.size() && ist_leerraum(text_[i])) ++i;
        if (i >= text_.size() || text_[i] != '=') fehler(i, "fehlerhaftes Attribut");
        ++i;
        while (i < text_.size() && ist_leerraum(text_[i])) ++i;
        if (i >= text_.size() || (text_[i] != '"' && text_[i] != '\'')) fehler(i, "fehlerhaftes Attribut");
        const std::size_t zu = text_.find(text_[i], i + 1);
        if (zu == nirgends) fehler(i, "fehlerhaftes Attribut");
        i = zu + 1;
    }
}

std::string_view Xmlzerlegung::wurzel(std::size_t& anfang) {
    if (text_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
    for (;;) {
        leerraum();
        if (pos_ >= text_.size()) fehler(text_.size(), "kein Element in der Datei");
        if (text_[pos_] != '<') {
            // Text before the root: passed over, as the XML libraries of the platforms do.
            const std::size_t naechstes = text_.find('<', pos_);
            if (naechstes == nirgends) fehler(text_.size(), "kein Element in der Datei");
            pos_ = naechstes;
            continue;
        }
        if (ueberspringen(true)) continue;
        anfang = pos_;
        std::string_view name;
        const Tag art = tag(name);
        if (art == Tag::zu) fehler(anfang, "fehlerhaftes End-Tag");
        wurzelname_ = name;
        geschlossen_ = art == Tag::leer;
        return name;
    }
}

bool Xmlzerlegung::naechstes(Xmlteil& teil) {
    while (!geschlossen_) {
        pos_ = text_.find('<', pos_);
        if (pos_ == nirgends) {
            pos_ = text_.size();
            fehler(pos_, "End-Tag passt nicht zum offenen Element, oder ein Element wird nicht geschlossen");
        }
        if (ueberspringen(false)) continue;
        const std::size_t anfang = pos_;
        std::string_view name;
        const Tag art = tag(name);
        if (art == Tag::zu) {
            if (name != wurzelname_) {
                fehler(anfang + 2, "End-Tag passt nicht zum offenen Element, oder ein Element wird nicht geschlossen");
            }
            geschlossen_ = true;
            break;
        }
        teil.name = name;
        teil.anfang = anfang;
        teil.elemente = 1;
        // Inside the element only the depth is followed: whether each end tag matches its start tag is for the
        // reader of the element to say.
        std::size_t tiefe = art == Tag::auf ? 1 : 0;
        while (tiefe > 0) {
            pos_ = text_.find('<', pos_);
            if (pos_ == nirgends) {
                pos_ = text_.size();
                fehler(pos_, "End-Tag passt nicht zum offenen Element, oder ein Element wird nicht geschlossen");
            }
            if (ueberspringen(false)) continue;
            std::string_view innen;
            const Tag innenart = tag(innen);
            if (innenart == Tag::zu) {
                --tiefe;
            } else {
                ++teil.elemente;
                if (innenart == Tag::auf && ++tiefe > hoechste_tiefe) fehler(pos_, "zu tief verschachtelt");
            }
        }
        teil.ende = pos_;
        return true;
    }
    return false;
}

}  // namespace lexim
