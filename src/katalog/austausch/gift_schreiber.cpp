#include "katalog/austausch/gift_schreiber.hpp"

#include "katalog/austausch/ausgabefrage.hpp"

namespace lexim {

namespace {

std::string geschuetzt(const std::string& text) {
    std::string aus;
    for (char c : text) {
        switch (c) {
            case '~':
            case '=':
            case '#':
            case '{':
            case '}':
            case ':':
            case '\\':
                aus += '\\';
                aus += c;
                break;
            case '\n': aus += "\\n"; break;
            default: aus += c;
        }
    }
    return aus;
}

}  // namespace

std::string gift_schreiben(const std::vector<Fremdfrage>& fragen) {
    std::string text;
    for (const Fremdfrage& frage : fragen) {
        // A weight is written where the answers are not one correct and the rest wrong, and where an answer's
        // text begins with "%", which would otherwise read as a weight.
        bool gewichtet = richtige_antworten(frage) != 1;
        for (const Fremdantwort& antwort : frage.antworten) gewichtet |= antwort.text.rfind('%', 0) == 0;

        if (frage.vermerk) text += "// " + *frage.vermerk + "\n";
        text += "::" + geschuetzt(frage.titel) + "::[plain]" + geschuetzt(frage.text) + "{\n";
        for (const Fremdantwort& antwort : frage.antworten) {
            if (gewichtet) {
                text += "~%" + bruchteil_text(bruchteil(frage, antwort)) + "%";
            } else {
                text += antwort.richtig ? "=" : "~";
            }
            // An answer that begins like a format marker ("[html]...") gets one of its own, so that it reads back
            // as text.
            if (antwort.text.rfind('[', 0) == 0) text += "[plain]";
            text += geschuetzt(antwort.text) + "\n";
        }
        text += "}\n\n";
    }
    return text;
}

}  // namespace lexim
