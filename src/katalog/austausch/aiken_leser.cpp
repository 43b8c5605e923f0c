#include "katalog/austausch/aiken_leser.hpp"

#include "katalog/austausch/klartext.hpp"
#include "text/text.hpp"

namespace lexim {

namespace {

const std::string anf = "\xE2\x80\x9E";  // „
const std::string abf = "\xE2\x80\x9C";  // “

std::string zahl(std::size_t n) { return std::to_string(n); }

class Aikenleser {
public:
    std::vector<Fremdfrage> lesen(std::string_view text) {
        std::size_t anfang = 0;
        std::size_t nummer = 1;
        while (anfang <= text.size()) {
            std::size_t ende = text.find_first_of("\r\n", anfang);
            if (ende == std::string_view::npos) ende = text.size();
            zeile(ohne_leerraum(text.substr(anfang, ende - anfang)), nummer);
            if (ende >= text.size()) break;
            anfang = ende + (text[ende] == '\r' && ende + 1 < text.size() && text[ende + 1] == '\n' ? 2 : 1);
            ++nummer;
        }
        if (laufend_) {
            throw Einlesefehler(laufend_->zeile, 1,
                                "Die Frage hat keine Zeile " + anf + "ANSWER:" + abf + " (die Datei endet vorher).");
        }
        return std::move(fragen_);
    }

private:
    void zeile(std::string_view inhalt, std::size_t nummer) {
        if (inhalt.empty()) return;
        if (const auto wert = aiken_antwort(inhalt)) {
            if (!laufend_) throw Einlesefehler(nummer, 1, anf + "ANSWER:" + abf + " ohne eine Frage davor.");
            abschliessen(*wert);
            return;
        }
        const auto opt = laufend_ ? aiken_option(inhalt) : std::nullopt;
        if (opt) {
            laufend_->antworten.push_back({klartext(opt->second, Textformat::klartext, befund_), false});
            buchstaben_ += opt->first;
            return;
        }
        if (laufend_ && !laufend_->antworten.empty()) {
            throw Einlesefehler(laufend_->zeile, 1,
                                "Die Frage hat keine Zeile " + anf + "ANSWER:" + abf + " (in Zeile " + zahl(nummer) +
                                    " beginnt schon die nächste).");
        }
        if (!laufend_) {
            laufend_ = Fremdfrage();
            laufend_->nummer = fragen_.size() + 1;
            laufend_->zeile = nummer;
            text_.clear();
            buchstaben_.clear();
        }
        if (!text_.empty()) text_ += '\n';
        text_ += inhalt;
    }

    void abschliessen(std::string_view wert) {
        Fremdfrage frage = std::move(*laufend_);
        laufend_.reset();
        frage.text = klartext(text_, Textformat::klartext, befund_);
        const std::size_t stelle = wert.size() == 1 ? buchstaben_.find(grossbuchstaben(wert)[0]) : std::string::npos;
        if (wert.size() != 1) {
            frage.hindernis = anf + "ANSWER: " + std::string(wert) + abf + " nennt nicht genau einen Buchstaben";
        } else if (stelle == std::string::npos && !frage.antworten.empty()) {
            frage.hindernis = anf + "ANSWER: " + std::string(wert) + abf + " nennt keine der Antworten";
        } else if (stelle != std::string::npos) {
            frage.antworten[stelle].richtig = true;
        }
        fragen_.push_back(std::move(frage));
    }

    std::vector<Fremdfrage> fragen_;
    std::optional<Fremdfrage> laufend_;
    std::string text_;
    std::string buchstaben_;  // the letters of the options read so far, in their order
    Textbefund befund_;       // plain text holds no pictures
};

}  // namespace

std::vector<Fremdfrage> aiken_lesen(std::string_view text) { return Aikenleser().lesen(text); }

std::optional<std::pair<char, std::string_view>> aiken_option(std::string_view zeile) {
    if (zeile.size() < 2 || zeile[0] < 'A' || zeile[0] > 'Z' || (zeile[1] != '.' && zeile[1] != ')')) {
        return std::nullopt;
    }
    if (zeile.size() > 2 && zeile[2] != ' ' && zeile[2] != '\t') return std::nullopt;
    return std::pair{zeile[0], ohne_leerraum(zeile.substr(2))};
}

std::optional<std::string_view> aiken_antwort(std::string_view zeile) {
    if (grossbuchstaben(zeile.substr(0, 6)) != "ANSWER") return std::nullopt;
    const std::string_view rest = ohne_leerraum(zeile.substr(6));
    if (rest.empty() || rest[0] != ':') return std::nullopt;
    return ohne_leerraum(rest.substr(1));
}

}  // namespace lexim
