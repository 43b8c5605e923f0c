#include "katalog/austausch/fremdformat.hpp"

#include "katalog/austausch/aiken_leser.hpp"
#include "katalog/austausch/gift_leser.hpp"
#include "katalog/austausch/moodlexml_leser.hpp"
#include "text/text.hpp"

namespace lexim {

namespace {

constexpr std::string_view bom = "\xEF\xBB\xBF";

std::string_view ohne_bom(std::string_view bytes) {
    return bytes.substr(0, bom.size()) == bom ? bytes.substr(bom.size()) : bytes;
}

}  // namespace

std::string formatname(Fremdformat format) {
    switch (format) {
        case Fremdformat::moodle: return "Moodle XML";
        case Fremdformat::gift: return "GIFT";
        case Fremdformat::aiken: return "Aiken";
    }
    return "?";
}

std::optional<Fremdformat> format_aus_angabe(std::string_view angabe) {
    if (angabe == "moodle") return Fremdformat::moodle;
    if (angabe == "gift") return Fremdformat::gift;
    if (angabe == "aiken") return Fremdformat::aiken;
    return std::nullopt;
}

bool ohne_inhalt(std::string_view bytes) {
    return ohne_bom(bytes).find_first_not_of(" \t\r\n\f\v") == std::string_view::npos;
}

std::optional<Fremdformat> format_erkennen(std::string_view bytes) {
    const std::string_view text = ohne_bom(bytes);
    const auto erstes = text.find_first_not_of(" \t\r\n");
    if (erstes == std::string_view::npos) return std::nullopt;
    if (text[erstes] == '<') return Fremdformat::moodle;

    bool antwortzeile = false;
    bool option = false;
    bool gift_zeile = false;
    std::size_t anfang = 0;
    while (anfang < text.size()) {
        std::size_t ende = text.find_first_of("\r\n", anfang);
        if (ende == std::string_view::npos) ende = text.size();
        const std::string_view zeile = ohne_leerraum(text.substr(anfang, ende - anfang));
        antwortzeile |= aiken_antwort(zeile).has_value();
        option |= aiken_option(zeile).has_value();
        gift_zeile |= zeile.substr(0, 2) == "::" || zeile.substr(0, 10) == "$CATEGORY:";
        anfang = ende + 1;
    }
    if (antwortzeile && option) return Fremdformat::aiken;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\') {
            ++i;
        } else if (text[i] == '{') {
            return Fremdformat::gift;
        }
    }
    if (gift_zeile) return Fremdformat::gift;
    return std::nullopt;
}

std::vector<std::string> fremddatei_lesen(Fremdformat format, std::string_view bytes, const Fragenempfang& empfang) {
    std::vector<std::string> hinweise;
    if (format == Fremdformat::moodle) {
        moodlexml_lesen(bytes, empfang);
        return hinweise;
    }
    const std::string_view roh = ohne_bom(bytes);
    std::string umgesetzt;
    std::string_view text = roh;
    if (!gueltiges_utf8(roh)) {
        umgesetzt = cp1252_nach_utf8(roh);
        text = umgesetzt;
        hinweise.emplace_back(
            "Die Datei ist nicht in UTF-8 geschrieben; sie wird als Codepage 1252 (Windows) "
            "gelesen.");
    }
    if (format == Fremdformat::gift) {
        gift_lesen(text, empfang);
    } else {
        aiken_lesen(text, empfang);
    }
    return hinweise;
}

Fremddatei fremddatei_lesen(Fremdformat format, std::string_view bytes) {
    Fremddatei datei;
    datei.hinweise =
        fremddatei_lesen(format, bytes, [&](Fremdfrage&& frage) { datei.fragen.push_back(std::move(frage)); });
    return datei;
}

}  // namespace lexim
