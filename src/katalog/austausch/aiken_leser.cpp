#include "katalog/austausch/aiken_leser.hpp"

#include "katalog/austausch/klartext.hpp"
#include "text/text.hpp"

namespace lexim {

namespace {

std::string zahl(std::size_t n) { return std::to_string(n); }

class Aikenleser {
public:
    explicit Aikenleser(const Fragenempfang& empfang) : empfang_(empfang) {}

    void lesen(std::string_view text) {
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
        if (laufend_) ohne_antwortzeile("die Datei endet vorher");
    }

private:
    void zeile(std::string_view inhalt, std::size_t nummer) {
        if (inhalt.empty()) return;
        if (const auto wert = aiken_antwort(inhalt)) {
            if (!laufend_) {
                beginnen(nummer);
                laufend_->hindernis = anf + "ANSWER:" + abf + " ohne eine Frage davor";
                weitergeben();
                return;
            }
            abschliessen(*wert);
            return;
        }
        const auto opt = laufend_ ? aiken_option(inhalt) : std::nullopt;
        if (opt) {
            Fremdantwort antwort;
            antwort.text = klartext(opt->second, Textformat::klartext, befund_);
            laufend_->antworten.push_back(std::move(antwort));
            buchstaben_ += opt->first;
            return;
        }
        // Text after the options: the question before has no ANSWER line, and this line begins the next one.
        if (laufend_ && !laufend_->antworten.empty()) {
            ohne_antwortzeile("in Zeile " + zahl(nummer) + " beginnt schon die nächste Frage");
        }
        if (!laufend_) beginnen(nummer);
        if (!text_.empty()) text_ += '\n';
        text_ += inhalt;
    }

    void beginnen(std::size_t zeile) {
        laufend_ = Fremdfrage();
        laufend_->nummer = ++anzahl_;
        laufend_->zeile = zeile;
        text_.clear();
        buchstaben_.clear();
    }

    void ohne_antwortzeile(const std::string& warum) {
        laufend_->text = klartext(text_, Textformat::klartext, befund_);
        laufend_->hindernis = "keine Zeile " + anf + "ANSWER:" + abf + " (" + warum + ")";
        weitergeben();
    }

    void abschliessen(std::string_view wert) {
        Fremdfrage& frage = *laufend_;
        frage.text = klartext(text_, Textformat::klartext, befund_);
        const std::size_t stelle = wert.size() == 1 ? buchstaben_.find(grossbuchstaben(wert)[0]) : std::string::npos;
        if (wert.size() != 1) {
            frage.hindernis = anf + "ANSWER: " + utf8_bereinigt(wert) + abf + " nennt nicht genau einen Buchstaben";
        } else if (stelle == std::string::npos && !frage.antworten.empty()) {
            frage.hindernis = anf + "ANSWER: " + utf8_bereinigt(wert) + abf + " nennt keine der Antworten";
        } else if (stelle != std::string::npos) {
            frage.antworten[stelle].richtig = true;
        }
        weitergeben();
    }

    void weitergeben() {
        Fremdfrage frage = std::move(*laufend_);
        laufend_.reset();
        empfang_(std::move(frage));
    }

    const Fragenempfang& empfang_;
    std::optional<Fremdfrage> laufend_;
    std::size_t anzahl_ = 0;
    std::string text_;
    std::string buchstaben_;  // the letters of the options read so far, in their order
    Textbefund befund_;       // plain text holds no pictures
};

}  // namespace

void aiken_lesen(std::string_view text, const Fragenempfang& empfang) { Aikenleser(empfang).lesen(text); }

std::vector<Fremdfrage> aiken_lesen(std::string_view text) {
    std::vector<Fremdfrage> fragen;
    aiken_lesen(text, [&](Fremdfrage&& frage) { fragen.push_back(std::move(frage)); });
    return fragen;
}

std::optional<std::pair<char, std::string_view>> aiken_option(std::string_view zeile) {
    if (zeile.size() < 2 || zeile[0] < 'A' || zeile[0] > 'Z' || (zeile[1] != '.' && zeile[1] != ')')) {
        return std::nullopt;
    }
    return std::pair{zeile[0], ohne_leerraum(zeile.substr(2))};
}

std::optional<std::string_view> aiken_antwort(std::string_view zeile) {
    if (grossbuchstaben(zeile.substr(0, 6)) != "ANSWER") return std::nullopt;
    const std::string_view rest = ohne_leerraum(zeile.substr(6));
    if (rest.empty() || rest[0] != ':') return std::nullopt;
    return ohne_leerraum(rest.substr(1));
}

}  // namespace lexim
