#include "katalog/austausch/moodlexml_leser.hpp"

#include <pugixml.hpp>

#include <algorithm>

#include "katalog/austausch/klartext.hpp"
#include "katalog/austausch/leximvermerk.hpp"
#include "katalog/austausch/textstelle.hpp"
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
        const pugi::xml_node fragetext = element.child("questiontext");
        frage_.text = text(fragetext);
        for (pugi::xml_node antwort : element.children("answer")) {
            const bool richtig = zahlenwert(antwort.attribute("fraction").value()) > 0.0;
            frage_.antworten.push_back({text(antwort), richtig});
            rueckmeldung(antwort.child("feedback"));
        }
        rueckmeldung(element.child("generalfeedback"));
        if (befund_.bild) frage_.aenderungen.emplace_back("Bild entfernt");
        if (rueckmeldung_) frage_.aenderungen.emplace_back("Rückmeldung entfernt");
    }

private:
    // The plain text of a text element (questiontext, answer); its embedded files are pictures dropped.
    std::string text(pugi::xml_node element) {
        if (element.child("file")) befund_.bild = true;
        return klartext(inhalt(element.child("text")), format_von(element), befund_);
    }

    void rueckmeldung(pugi::xml_node element) {
        Textbefund egal;
        if (element && !klartext(inhalt(element.child("text")), format_von(element), egal).empty()) {
            rueckmeldung_ = true;
        }
    }

    Fremdfrage& frage_;
    Textbefund befund_;
    bool rueckmeldung_ = false;
};

// Where an element begins: pugixml gives the offset of its name, the "<" stands before it.
std::size_t elementanfang(pugi::xml_node element, std::string_view bytes) {
    const auto offset = static_cast<std::size_t>(std::max<std::ptrdiff_t>(element.offset_debug(), 0));
    return offset > 0 && offset <= bytes.size() && bytes[offset - 1] == '<' ? offset - 1 : offset;
}

}  // namespace

std::vector<Fremdfrage> moodlexml_lesen(std::string_view bytes) {
    const Zeilenzaehler zaehler(bytes);
    pugi::xml_document dokument;
    const pugi::xml_parse_result ergebnis =
        dokument.load_buffer(bytes.data(), bytes.size(), pugi::parse_default | pugi::parse_comments);
    if (!ergebnis) {
        const Textstelle stelle = zaehler.stelle(static_cast<std::size_t>(ergebnis.offset));
        throw Einlesefehler(
            stelle.zeile, stelle.spalte,
            std::string("Die Datei ist kein wohlgeformtes XML: ") + fehlerbeschreibung(ergebnis.status) + ".");
    }
    const pugi::xml_node quiz = dokument.document_element();
    if (std::string_view(quiz.name()) != "quiz") {
        const Textstelle stelle = zaehler.stelle(elementanfang(quiz, bytes));
        throw Einlesefehler(stelle.zeile, stelle.spalte,
                            "Das äußerste Element heißt \xE2\x80\x9E" + utf8_bereinigt(quiz.name()) +
                                "\xE2\x80\x9C; eine Moodle-XML-Datei beginnt mit <quiz>.");
    }
    std::vector<Fremdfrage> fragen;
    std::string kategorie;  // of the category entry before: the platform's bank the questions after it stand in
    for (pugi::xml_node element : quiz.children("question")) {
        const std::string typ = utf8_bereinigt(element.attribute("type").value());
        if (typ == "category") {
            Textbefund egal;
            kategorie = klartext(inhalt(element.child("category").child("text")), Textformat::klartext, egal);
            continue;
        }
        Fremdfrage frage;
        frage.kategorie = kategorie;
        frage.nummer = fragen.size() + 1;
        frage.zeile = zaehler.stelle(elementanfang(element, bytes)).zeile;
        frage.typ = typ;
        Textbefund egal;
        frage.titel = klartext(inhalt(element.child("name").child("text")), Textformat::html, egal);
        for (pugi::xml_node kind : element.children()) {
            if (kind.type() == pugi::node_comment && ist_leximvermerk(kind.value())) {
                frage.vermerk = utf8_bereinigt(kind.value());
            }
        }
        if (typ == "multichoice") Frageleser(frage).lesen(element);
        fragen.push_back(std::move(frage));
    }
    return fragen;
}

}  // namespace lexim
