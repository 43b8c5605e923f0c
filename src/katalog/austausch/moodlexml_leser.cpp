#include "katalog/austausch/moodlexml_leser.hpp"

#include <pugixml.hpp>

#include <algorithm>

#include "katalog/austausch/klartext.hpp"
#include "katalog/austausch/leximvermerk.hpp"
#include "katalog/austausch/textstelle.hpp"
#include "katalog/austausch/uebernahme.hpp"
#include "katalog/austausch/xmlzerlegung.hpp"
#include "text/text.hpp"

namespace lexim {

namespace {

const char* fehlerbeschreibung(pugi::xml_parse_status status) {
    switch (status) {
        case pugi::status_unrecognized_tag: return "unbekannte Auszeichnung nach \"<\"";
        case pugi::status_bad_pi: return "fehlerhafte XML-Deklaration oder Verarbeitungsanweisung";
        case pugi::status_bad_comment: return "fehlerhafter Kommentar";
        case pugi::status_bad_cdata: return "fehlerhafter CDATA-Abschnitt";
        case pugi::status_bad_doctype: return "fehlerhafte Dokumenttyp-Deklaration";
        case pugi::status_bad_pcdata: return "fehlerhafter Text";
        case pugi::status_bad_start_element: return "fehlerhaftes Start-Tag";
        case pugi::status_bad_attribute: return "fehlerhaftes Attribut";
        case pugi::status_bad_end_element: return "fehlerhaftes End-Tag";
        case pugi::status_end_element_mismatch:
            return "End-Tag passt nicht zum offenen Element, oder ein Element wird nicht geschlossen";
        case pugi::status_no_document_element: return "kein Element in der Datei";
        default: return "die Datei lässt sich nicht lesen";
    }
}

// The text of an element: its text and CDATA children joined. pugixml passes the bytes of a UTF-8 document on
// unchecked; broken sequences become U+FFFD here, so that no message or record gets them.
std::string inhalt(pugi::xml_node element) {
    std::string text;
    for (pugi::xml_node kind : element.children()) {
        if (kind.type() == pugi::node_pcdata || kind.type() == pugi::node_cdata) text += kind.value();
    }
    return utf8_bereinigt(text);
}

Textformat format_von(pugi::xml_node element) {
    const pugi::xml_attribute attribut = element.attribute("format");
    if (!attribut) return Textformat::moodle;
    return textformat_aus_namen(attribut.value()).value_or(Textformat::html);
}

class Frageleser {
public:
    explicit Frageleser(Fremdfrage& frage) : frage_(frage) {}

    void lesen(pugi::xml_node element) {
        frage_.text = text(element.child("questiontext"));
        for (pugi::xml_node antwort : element.children("answer")) {
            Fremdantwort a;
            a.text = text(antwort);
            a.prozent = zahlenwert(antwort.attribute("fraction").value());
            frage_.antworten.push_back(std::move(a));
            rueckmeldung(antwort.child("feedback"));
        }
        schluessel_festlegen(frage_);
        for (const char* name : {"generalfeedback", "correctfeedback", "partiallycorrectfeedback",
                                 "incorrectfeedback"}) {
            rueckmeldung(element.child(name));
        }
        // The picture of the question in the form of older Moodle versions.
        for (pugi::xml_node bild : element.children("image")) bild_merken(inhalt(bild));
        if (element.child("image_base64") && bilder_.empty()) befund_.bild = true;
        if (!bilder_.empty()) {
            std::string namen;
            for (const std::string& name : bilder_) namen += (namen.empty() ? "" : ", ") + name;
            frage_.aenderungen.push_back((bilder_.size() == 1 ? "Bild " : "Bilder ") + namen + " entfernt");
        } else if (befund_.bild) {
            frage_.aenderungen.emplace_back("Bild entfernt");
        }
        if (rueckmeldung_) frage_.aenderungen.emplace_back("Rückmeldung entfernt");
    }

private:
    // The plain text of a text element (questiontext, answer); its embedded files are pictures dropped.
    std::string text(pugi::xml_node element) {
        for (pugi::xml_node datei : element.children("file")) bild_merken(datei.attribute("name").value());
        return klartext(inhalt(element.child("text")), format_von(element), befund_);
    }

    void bild_merken(std::string_view name) {
        befund_.bild = true;
        const std::string sauber = utf8_bereinigt(ohne_leerraum(name));
        if (sauber.empty() || std::find(bilder_.begin(), bilder_.end(), sauber) != bilder_.end()) return;
        if (bilder_.size() < 5) bilder_.push_back(sauber.size() > 60 ? zeichen_links(sauber, 60) + "…" : sauber);
    }

    void rueckmeldung(pugi::xml_node element) {
        Textbefund egal;
        if (element && !klartext(inhalt(element.child("text")), format_von(element), egal).empty()) {
            rueckmeldung_ = true;
        }
    }

    Fremdfrage& frage_;
    Textbefund befund_;
    std::vector<std::string> bilder_;  // the names of the files dropped, the first few
    bool rueckmeldung_ = false;
};

constexpr std::string_view bom = "\xEF\xBB\xBF";

// The name of the encoding in the XML declaration at the start of the bytes, in lower case; empty without one.
std::string deklarierte_kodierung(std::string_view bytes) {
    if (bytes.substr(0, bom.size()) == bom) bytes.remove_prefix(bom.size());
    if (bytes.substr(0, 5) != "<?xml") return {};
    const std::string_view deklaration = bytes.substr(0, bytes.find("?>"));
    const auto stelle = deklaration.find("encoding");
    if (stelle == std::string_view::npos) return {};
    const auto auf = deklaration.find_first_of("\"'", stelle);
    if (auf == std::string_view::npos) return {};
    const auto zu = deklaration.find(deklaration[auf], auf + 1);
    if (zu == std::string_view::npos) return {};
    std::string name(deklaration.substr(auf + 1, zu - auf - 1));
    for (char& c : name) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return name;
}

// UTF-16 text (after its byte order mark) as UTF-8; an unpaired surrogate becomes U+FFFD.
std::string utf16_nach_utf8(std::string_view bytes, bool gross) {
    std::string text;
    text.reserve(bytes.size());
    const auto einheit = [&](std::size_t i) {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        return static_cast<char32_t>(gross ? (a << 8 | b) : (b << 8 | a));
    };
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        char32_t cp = einheit(i);
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 3 < bytes.size()) {
            const char32_t zweite = einheit(i + 2);
            if (zweite >= 0xDC00 && zweite <= 0xDFFF) {
                cp = 0x10000 + ((cp - 0xD800) << 10) + (zweite - 0xDC00);
                i += 2;
            }
        }
        text += utf8_zeichen(cp);
    }
    return text;
}

// The file as UTF-8 bytes for the scanner and for pugixml; nullopt when it is UTF-8 already.
std::optional<std::string> als_utf8(std::string_view bytes) {
    if (bytes.substr(0, 2) == "\xFF\xFE") return utf16_nach_utf8(bytes.substr(2), false);
    if (bytes.substr(0, 2) == "\xFE\xFF") return utf16_nach_utf8(bytes.substr(2), true);
    const std::string kodierung = deklarierte_kodierung(bytes);
    if (kodierung == "iso-8859-1" || kodierung == "latin1" || kodierung == "iso_8859-1" || kodierung == "l1" ||
        kodierung == "windows-1252" || kodierung == "cp1252" || kodierung == "iso-8859-15") {
        return cp1252_nach_utf8(bytes);
    }
    return std::nullopt;
}

[[noreturn]] void nicht_wohlgeformt(const Zeilenzaehler& zaehler, std::size_t offset, const std::string& was) {
    const Textstelle stelle = zaehler.stelle(offset);
    throw Einlesefehler(stelle.zeile, stelle.spalte, "Die Datei ist kein wohlgeformtes XML: " + was + ".");
}

void lesen(std::string_view bytes, const Fragenempfang& empfang) {
    const Zeilenzaehler zaehler(bytes);
    Xmlzerlegung zerlegung(bytes);
    std::string_view wurzel;
    std::size_t wurzelanfang = 0;
    try {
        wurzel = zerlegung.wurzel(wurzelanfang);
    } catch (const Xmlfehler& fehler) {
        nicht_wohlgeformt(zaehler, fehler.offset, fehler.text);
    }
    if (wurzel != "quiz") {
        const Textstelle stelle = zaehler.stelle(wurzelanfang);
        throw Einlesefehler(stelle.zeile, stelle.spalte,
                            "Das äußerste Element heißt \xE2\x80\x9E" + utf8_bereinigt(wurzel) +
                                "\xE2\x80\x9C; eine Moodle-XML-Datei beginnt mit <quiz>.");
    }
    std::size_t nummer = 0;
    std::string kategorie;
    Xmlteil teil;
    for (;;) {
        try {
            if (!zerlegung.naechstes(teil)) break;
        } catch (const Xmlfehler& fehler) {
            nicht_wohlgeformt(zaehler, fehler.offset, fehler.text);
        }
        if (teil.name != "question") continue;
        const std::size_t zeile = zaehler.zeile(teil.anfang);
        const std::string_view stueck = bytes.substr(teil.anfang, teil.ende - teil.anfang);
        if (teil.elemente > hoechstens_xml_elemente) {
            Fremdfrage frage;
            frage.nummer = ++nummer;
            frage.zeile = zeile;
            frage.kategorie = kategorie;
            frage.hindernis = "mehr als " + tausender(hoechstens_xml_elemente) + " XML-Elemente in einer Frage";
            empfang(std::move(frage));
            continue;
        }
        pugi::xml_document dokument;
        const pugi::xml_parse_result ergebnis = dokument.load_buffer(
            stueck.data(), stueck.size(), pugi::parse_default | pugi::parse_comments, pugi::encoding_utf8);
        if (!ergebnis) {
            nicht_wohlgeformt(zaehler, teil.anfang + static_cast<std::size_t>(std::max<std::ptrdiff_t>(ergebnis.offset, 0)),
                              fehlerbeschreibung(ergebnis.status));
        }
        const pugi::xml_node element = dokument.document_element();
        const std::string typ = utf8_bereinigt(element.attribute("type").value());
        if (typ == "category") {
            Textbefund egal;
            kategorie = klartext(inhalt(element.child("category").child("text")), Textformat::klartext, egal);
            continue;
        }
        Fremdfrage frage;
        frage.nummer = ++nummer;
        frage.zeile = zeile;
        frage.typ = typ;
        frage.kategorie = kategorie;
        Textbefund egal;
        frage.titel = klartext(inhalt(element.child("name").child("text")), Textformat::html, egal);
        for (pugi::xml_node kind : element.children()) {
            if (kind.type() == pugi::node_comment && ist_leximvermerk(kind.value())) {
                frage.vermerk = utf8_bereinigt(kind.value());
            }
        }
        if (typ == "multichoice") Frageleser(frage).lesen(element);
        empfang(std::move(frage));
    }
}

}  // namespace

void moodlexml_lesen(std::string_view bytes, const Fragenempfang& empfang) {
    if (const auto utf8 = als_utf8(bytes)) {
        lesen(*utf8, empfang);
    } else {
        lesen(bytes, empfang);
    }
}

std::vector<Fremdfrage> moodlexml_lesen(std::string_view bytes) {
    std::vector<Fremdfrage> fragen;
    moodlexml_lesen(bytes, [&](Fremdfrage&& frage) { fragen.push_back(std::move(frage)); });
    return fragen;
}

}  // namespace lexim
