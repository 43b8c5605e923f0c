#include "katalog/austausch/klartext.hpp"

#include <array>
#include <cstdint>

#include "text/text.hpp"

namespace lexim {

namespace {

// Entity names of U+00A0 to U+00FF, in order.
constexpr std::array<std::string_view, 96> latin1_namen = {
    "nbsp",   "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",   "uml",    "copy",   "ordf",
    "laquo",  "not",    "shy",    "reg",    "macr",   "deg",    "plusmn", "sup2",   "sup3",   "acute",  "micro",
    "para",   "middot", "cedil",  "sup1",   "ordm",   "raquo",  "frac14", "frac12", "frac34", "iquest", "Agrave",
    "Aacute", "Acirc",  "Atilde", "Auml",   "Aring",  "AElig",  "Ccedil", "Egrave", "Eacute", "Ecirc",  "Euml",
    "Igrave", "Iacute", "Icirc",  "Iuml",   "ETH",    "Ntilde", "Ograve", "Oacute", "Ocirc",  "Otilde", "Ouml",
    "times",  "Oslash", "Ugrave", "Uacute", "Ucirc",  "Uuml",   "Yacute", "THORN",  "szlig",  "agrave", "aacute",
    "acirc",  "atilde", "auml",   "aring",  "aelig",  "ccedil", "egrave", "eacute", "ecirc",  "euml",   "igrave",
    "iacute", "icirc",  "iuml",   "eth",    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide",
    "oslash", "ugrave", "uacute", "ucirc",  "uuml",   "yacute", "thorn",  "yuml"};

struct Benannt {
    std::string_view name;
    char32_t zeichen;
};

// The entities of XML and the typographic ones that German texts use, beyond Latin-1.
constexpr std::array<Benannt, 36> weitere_namen = {{
    {"amp", '&'},       {"lt", '<'},        {"gt", '>'},        {"quot", '"'},      {"apos", '\''},
    {"euro", 0x20AC},   {"ndash", 0x2013},  {"mdash", 0x2014},  {"lsquo", 0x2018},  {"rsquo", 0x2019},
    {"sbquo", 0x201A},  {"ldquo", 0x201C},  {"rdquo", 0x201D},  {"bdquo", 0x201E},  {"hellip", 0x2026},
    {"bull", 0x2022},   {"trade", 0x2122},  {"permil", 0x2030}, {"dagger", 0x2020}, {"Dagger", 0x2021},
    {"lsaquo", 0x2039}, {"rsaquo", 0x203A}, {"OElig", 0x152},   {"oelig", 0x153},   {"Scaron", 0x160},
    {"scaron", 0x161},  {"Yuml", 0x178},    {"Zcaron", 0x17D},  {"zcaron", 0x17E},  {"fnof", 0x192},
    {"circ", 0x2C6},    {"tilde", 0x2DC},   {"ensp", 0x2002},   {"emsp", 0x2003},   {"thinsp", 0x2009},
    {"minus", 0x2212},
}};

// Elements whose start and end begin a new line.
constexpr std::array<std::string_view, 27> blockelemente = {
    "p",  "div",     "li",      "ul",     "ol",         "h1",     "h2",         "h3",      "h4",
    "h5", "h6",      "tr",      "table",  "blockquote", "pre",    "hr",         "dl",      "dt",
    "dd", "section", "article", "header", "footer",     "figure", "figcaption", "caption", "address"};

// Elements dropped with everything inside them.
constexpr std::array<std::string_view, 3> ohne_inhalt = {"script", "style", "svg"};

bool ist_leerraum(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
bool ist_buchstabe(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool ist_ziffer(char c) { return c >= '0' && c <= '9'; }

char klein(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

template <std::size_t N>
bool enthalten(const std::array<std::string_view, N>& liste, std::string_view name) {
    for (std::string_view eintrag : liste) {
        if (eintrag == name) return true;
    }
    return false;
}

bool beginnt_ohne_gross(std::string_view text, std::size_t pos, std::string_view muster) {
    if (text.size() - pos < muster.size()) return false;
    for (std::size_t i = 0; i < muster.size(); ++i) {
        if (klein(text[pos + i]) != muster[i]) return false;
    }
    return true;
}

// The text being built: blanks are held back until the next visible character, so that runs fold to one and no
// blank stands at the start or end of a line.
class Aufbau {
public:
    void zeichen(std::string_view s) {
        if (blank_offen_ && !text_.empty() && text_.back() != '\n') text_ += ' ';
        blank_offen_ = false;
        text_ += s;
    }
    void blank() { blank_offen_ = true; }
    void umbruch() {
        while (!text_.empty() && text_.back() == ' ') text_.pop_back();
        text_ += '\n';
        blank_offen_ = false;
    }
    // A new line unless one has just begun.
    void absatz() {
        if (!text_.empty() && text_.back() != '\n') umbruch();
        blank_offen_ = false;
    }
    std::string& text() { return text_; }

private:
    std::string text_;
    bool blank_offen_ = false;
};

// The character an entity at `pos` (on its "&") stands for, and its length; nullopt when none is there.
std::optional<std::pair<std::string, std::size_t>> entitaet(std::string_view roh, std::size_t pos) {
    // An entity is short: the ";" is looked for only near the "&", so that a long text of "&" without one is not
    // searched to its end at every "&".
    const std::size_t nah = roh.substr(pos + 1, 12).find(';');
    if (nah == std::string_view::npos || nah == 0) return std::nullopt;
    const std::size_t ende = pos + 1 + nah;
    const std::string_view name = roh.substr(pos + 1, ende - pos - 1);
    const std::size_t laenge = ende - pos + 1;
    if (name[0] == '#') {
        const bool hex = name.size() > 1 && (name[1] == 'x' || name[1] == 'X');
        const std::string_view ziffern = name.substr(hex ? 2 : 1);
        if (ziffern.empty()) return std::nullopt;
        std::uint32_t wert = 0;
        for (char c : ziffern) {
            std::uint32_t ziffer = 0;
            if (ist_ziffer(c)) {
                ziffer = static_cast<std::uint32_t>(c - '0');
            } else if (hex && klein(c) >= 'a' && klein(c) <= 'f') {
                ziffer = static_cast<std::uint32_t>(klein(c) - 'a' + 10);
            } else {
                return std::nullopt;
            }
            wert = wert * (hex ? 16 : 10) + ziffer;
            if (wert > 0x10FFFF) wert = 0x110000;  // held beyond the range; becomes U+FFFD
        }
        // As browsers do, the references 128 to 159 name the characters of code page 1252 at those bytes.
        if (wert >= 0x80 && wert <= 0x9F)
            return std::pair{cp1252_nach_utf8(std::string(1, static_cast<char>(wert))), laenge};
        if (wert == 0) wert = 0xFFFD;
        return std::pair{utf8_zeichen(wert), laenge};
    }
    for (std::size_t i = 0; i < latin1_namen.size(); ++i) {
        if (latin1_namen[i] == name) return std::pair{utf8_zeichen(static_cast<char32_t>(0xA0 + i)), laenge};
    }
    for (const Benannt& b : weitere_namen) {
        if (b.name == name) return std::pair{utf8_zeichen(b.zeichen), laenge};
    }
    return std::nullopt;
}

// The end of a tag that starts at `pos` (its "<"): the position after its ">", quotes in attributes respected;
// npos when it is not closed. `letztes` is the last ">" of the text: no tag ends after it, so that a text of many
// "<" without a ">" is not searched to its end at every "<".
std::size_t tagende(std::string_view roh, std::size_t pos, std::size_t letztes) {
    if (letztes == std::string_view::npos || letztes < pos) return std::string_view::npos;
    char quote = 0;
    for (std::size_t i = pos + 1; i <= letztes; ++i) {
        const char c = roh[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            return i + 1;
        }
    }
    return std::string_view::npos;
}

// A no-break space and the fixed-width spaces become a plain blank each (they are not folded).
void entitaet_anhaengen(Aufbau& aufbau, const std::string& zeichen) {
    if (zeichen == "\xC2\xA0" || zeichen == "\xE2\x80\x82" || zeichen == "\xE2\x80\x83" || zeichen == "\xE2\x80\x89") {
        aufbau.zeichen(" ");
    } else {
        aufbau.zeichen(zeichen);
    }
}

std::string html_text(std::string_view roh, bool zeilenende_bricht, Textbefund& befund) {
    Aufbau aufbau;
    // The text is hardly ever longer than its markup; room for it at once spares a large text the copies of
    // growing (and their memory).
    aufbau.text().reserve(roh.size());
    const std::size_t letztes = roh.rfind('>');
    std::size_t i = 0;
    while (i < roh.size()) {
        const char c = roh[i];
        if (c == '<') {
            if (roh.compare(i, 4, "<!--") == 0) {
                const std::size_t ende = roh.find("-->", i + 4);
                i = ende == std::string_view::npos ? roh.size() : ende + 3;
                continue;
            }
            if (roh.compare(i, 9, "<![CDATA[") == 0) {
                const std::size_t ende = roh.find("]]>", i + 9);
                const std::size_t bis = ende == std::string_view::npos ? roh.size() : ende;
                for (std::size_t k = i + 9; k < bis; ++k) {
                    if (ist_leerraum(roh[k])) {
                        aufbau.blank();
                    } else {
                        aufbau.zeichen(roh.substr(k, 1));
                    }
                }
                i = ende == std::string_view::npos ? roh.size() : ende + 3;
                continue;
            }
            const bool schluss = i + 1 < roh.size() && roh[i + 1] == '/';
            const std::size_t namenanfang = i + (schluss ? 2 : 1);
            const bool tag =
                namenanfang < roh.size() &&
                (ist_buchstabe(roh[namenanfang]) || (!schluss && (roh[namenanfang] == '!' || roh[namenanfang] == '?')));
            const std::size_t ende = tag ? tagende(roh, i, letztes) : std::string_view::npos;
            if (ende == std::string_view::npos) {  // a "<" that opens no tag is text, as in "a < b"
                aufbau.zeichen("<");
                ++i;
                continue;
            }
            std::string name;
            for (std::size_t k = namenanfang; k < ende && (ist_buchstabe(roh[k]) || ist_ziffer(roh[k])); ++k) {
                name += klein(roh[k]);
            }
            i = ende;
            if (name == "br") {
                aufbau.umbruch();
            } else if (name == "img") {
                befund.bild = true;
            } else if (enthalten(blockelemente, name)) {
                aufbau.absatz();
            } else if (name == "td" || name == "th") {
                aufbau.blank();
            } else if (!schluss && enthalten(ohne_inhalt, name)) {
                if (name == "svg") befund.bild = true;
                const std::string schluss_tag = "</" + name;
                std::size_t k = i;
                while (k < roh.size() && !beginnt_ohne_gross(roh, k, schluss_tag)) ++k;
                const std::size_t zu = k < roh.size() ? tagende(roh, k, letztes) : std::string_view::npos;
                i = zu == std::string_view::npos ? roh.size() : zu;
            }
            continue;
        }
        if (c == '&') {
            if (const auto zeichen = entitaet(roh, i)) {
                entitaet_anhaengen(aufbau, zeichen->first);
                i += zeichen->second;
                continue;
            }
            aufbau.zeichen("&");
            ++i;
            continue;
        }
        if (zeilenende_bricht && (c == '\n' || c == '\r')) {
            if (c == '\r' && i + 1 < roh.size() && roh[i + 1] == '\n') ++i;
            aufbau.umbruch();
        } else if (ist_leerraum(c)) {
            aufbau.blank();
        } else {
            aufbau.zeichen(roh.substr(i, 1));
        }
        ++i;
    }
    return std::move(aufbau.text());
}

std::string zeilen_vereinheitlichen(std::string_view roh) {
    std::string text;
    text.reserve(roh.size());
    for (std::size_t i = 0; i < roh.size(); ++i) {
        if (roh[i] == '\r') {
            if (i + 1 < roh.size() && roh[i + 1] == '\n') ++i;
            text += '\n';
        } else {
            text += roh[i];
        }
    }
    return text;
}

// Control characters other than the line break become blanks; blanks and line breaks at both ends go. In place,
// so that a long text is not copied.
std::string saeubern(std::string text) {
    for (char& c : text) {
        const auto b = static_cast<unsigned char>(c);
        if ((b < 0x20 && c != '\n') || b == 0x7F) c = ' ';
    }
    const std::size_t anfang = text.find_first_not_of(" \n");
    if (anfang == std::string::npos) return {};
    text.erase(text.find_last_not_of(" \n") + 1);
    text.erase(0, anfang);
    return text;
}

}  // namespace

std::string kategoriename(std::string_view pfad) {
    pfad = ohne_leerraum(pfad);
    if (pfad.size() > 1 && pfad[0] == '$') {
        const auto zu = pfad.find('$', 1);
        if (zu != std::string_view::npos) pfad.remove_prefix(zu + 1);
    }
    while (!pfad.empty() && pfad.front() == '/') pfad.remove_prefix(1);
    if (pfad == "top") return {};
    if (pfad.substr(0, 4) == "top/") pfad.remove_prefix(4);
    while (!pfad.empty() && pfad.back() == '/') pfad.remove_suffix(1);
    return utf8_bereinigt(ohne_leerraum(pfad));
}

std::optional<Textformat> textformat_aus_namen(std::string_view name) {
    if (name == "html") return Textformat::html;
    if (name == "moodle_auto_format" || name == "moodle") return Textformat::moodle;
    if (name == "plain_text" || name == "plain") return Textformat::klartext;
    if (name == "markdown") return Textformat::markdown;
    return std::nullopt;
}

std::string klartext(std::string_view roh, Textformat format, Textbefund& befund) {
    switch (format) {
        case Textformat::html: return saeubern(html_text(roh, false, befund));
        case Textformat::moodle: return saeubern(html_text(roh, true, befund));
        case Textformat::klartext:
        case Textformat::markdown: break;
    }
    return saeubern(zeilen_vereinheitlichen(roh));
}

}  // namespace lexim
