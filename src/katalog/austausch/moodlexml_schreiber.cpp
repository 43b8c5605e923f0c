#include "katalog/austausch/moodlexml_schreiber.hpp"

#include <pugixml.hpp>

#include <sstream>

#include "katalog/austausch/ausgabefrage.hpp"

namespace lexim {

namespace {

void text_anhaengen(pugi::xml_node eltern, const std::string& text) {
    pugi::xml_node knoten = eltern.append_child("text");
    if (!text.empty()) knoten.append_child(pugi::node_cdata).set_value(text.c_str());
}

void klartext_element(pugi::xml_node eltern, const char* name, const std::string& text) {
    pugi::xml_node element = eltern.append_child(name);
    element.append_attribute("format") = "plain_text";
    text_anhaengen(element, text);
}

void wert_element(pugi::xml_node eltern, const char* name, const std::string& wert) {
    eltern.append_child(name).text().set(wert.c_str());
}

}  // namespace

std::string moodlexml_schreiben(const std::vector<Fremdfrage>& fragen) {
    pugi::xml_document dokument;
    pugi::xml_node deklaration = dokument.append_child(pugi::node_declaration);
    deklaration.append_attribute("version") = "1.0";
    deklaration.append_attribute("encoding") = "UTF-8";
    pugi::xml_node quiz = dokument.append_child("quiz");
    for (const Fremdfrage& frage : fragen) {
        const std::size_t richtige = richtige_antworten(frage);

        pugi::xml_node element = quiz.append_child("question");
        element.append_attribute("type") = "multichoice";
        if (frage.vermerk) element.append_child(pugi::node_comment).set_value((" " + *frage.vermerk + " ").c_str());
        text_anhaengen(element.append_child("name"), frage.titel);
        klartext_element(element, "questiontext", frage.text);
        klartext_element(element, "generalfeedback", "");
        wert_element(element, "defaultgrade", std::to_string(richtige));
        wert_element(element, "penalty", "0");
        wert_element(element, "hidden", "0");
        wert_element(element, "single", richtige == 1 ? "true" : "false");
        wert_element(element, "shuffleanswers", "false");
        wert_element(element, "answernumbering", "ABCD");
        for (const Fremdantwort& antwort : frage.antworten) {
            pugi::xml_node a = element.append_child("answer");
            a.append_attribute("fraction") = bruchteil_text(bruchteil(frage, antwort)).c_str();
            a.append_attribute("format") = "plain_text";
            text_anhaengen(a, antwort.text);
            klartext_element(a, "feedback", "");
        }
    }
    std::ostringstream aus;
    dokument.save(aus, "  ", pugi::format_indent, pugi::encoding_utf8);
    return aus.str();
}

}  // namespace lexim
