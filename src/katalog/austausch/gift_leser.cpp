#include "katalog/austausch/gift_leser.hpp"

#include "katalog/austausch/klartext.hpp"
#include "katalog/austausch/leximvermerk.hpp"
#include "katalog/austausch/textstelle.hpp"
#include "text/text.hpp"

namespace lexim {

namespace {

constexpr std::size_t nirgends = std::string_view::npos;

bool ist_leerraum(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The characters of one question with its escapes resolved: each knows whether it was escaped (then it has no
// special meaning) and where in the file it stood.
class Block {
public:
    void anhaengen(char c, bool geschuetzt, std::size_t herkunft) {
        text_ += c;
        geschuetzt_.push_back(geschuetzt);
        herkunft_.push_back(herkunft);
    }
    bool leer() const { return text_.find_first_not_of(" \t\n") == std::string::npos; }
    std::size_t groesse() const { return text_.size(); }
    std::size_t herkunft(std::size_t i) const { return herkunft_[i]; }
    char zeichen(std::size_t i) const { return text_[i]; }

    // The character at i, when it stands there with its special meaning.
    bool ist(std::size_t i, char c) const { return i < text_.size() && text_[i] == c && !geschuetzt_[i]; }
    bool ist(std::size_t i, std::string_view folge) const {
        for (std::size_t k = 0; k < folge.size(); ++k) {
            if (!ist(i + k, folge[k])) return false;
        }
        return true;
    }
    std::size_t finden(std::string_view folge, std::size_t von, std::size_t bis) const {
        for (std::size_t i = von; i + folge.size() <= bis; ++i) {
            if (ist(i, folge)) return i;
        }
        return nirgends;
    }
    std::size_t leerraum_ueberspringen(std::size_t i, std::size_t bis) const {
        while (i < bis && ist_leerraum(text_[i]) && !geschuetzt_[i]) ++i;
        return i;
    }
    bool nur_leerraum(std::size_t von, std::size_t bis) const { return leerraum_ueberspringen(von, bis) >= bis; }

    // The characters from `von` to `bis` as text: a line end of the file is a blank, an escaped \n a line break.
    std::string text(std::size_t von, std::size_t bis) const {
        std::string aus;
        for (std::size_t i = von; i < bis && i < text_.size(); ++i) {
            aus += text_[i] == '\n' && !geschuetzt_[i] ? ' ' : text_[i];
        }
        return aus;
    }

private:
    std::string text_;
    std::vector<bool> geschuetzt_;
    std::vector<std::size_t> herkunft_;
};

struct Rohfrage {
    Block block;
    std::size_t zeile = 0;
    std::optional<std::string> vermerk;
    std::string kategorie;
};

// Resolves the escapes of one line and appends it to the block.
void zeile_anhaengen(Block& block, std::string_view zeile, std::size_t anfang) {
    if (block.groesse() > 0) block.anhaengen('\n', false, anfang);
    for (std::size_t i = 0; i < zeile.size(); ++i) {
        const char c = zeile[i];
        if (c == '\\' && i + 1 < zeile.size()) {
            const char n = zeile[i + 1];
            if (n == 'n') {
                block.anhaengen('\n', true, anfang + i);
                ++i;
                continue;
            }
            if (std::string_view("~=#{}:\\").find(n) != std::string_view::npos) {
                block.anhaengen(n, true, anfang + i);
                ++i;
                continue;
            }
        }
        block.anhaengen(c, false, anfang + i);
    }
}

// The file in question blocks: runs of lines that are not blank; comment and category lines left out.
std::vector<Rohfrage> bloecke(std::string_view text, const Zeilenzaehler& zaehler) {
    std::vector<Rohfrage> fragen;
    Rohfrage laufend;
    std::string kategorie;
    const auto abschliessen = [&] {
        if (!laufend.block.leer()) fragen.push_back(std::move(laufend));
        laufend = Rohfrage();
        laufend.kategorie = kategorie;
    };
    std::size_t anfang = 0;
    while (anfang <= text.size()) {
        std::size_t ende = text.find_first_of("\r\n", anfang);
        if (ende == nirgends) ende = text.size();
        const std::string_view zeile = text.substr(anfang, ende - anfang);
        const std::string_view inhalt = ohne_leerraum(zeile);
        if (inhalt.empty()) {
            abschliessen();
        } else if (inhalt.substr(0, 2) == "//") {
            if (ist_leximvermerk(inhalt.substr(2))) laufend.vermerk = std::string(ohne_leerraum(inhalt.substr(2)));
        } else if (inhalt.substr(0, 10) == "$CATEGORY:") {
            // The category of the platform's question bank, for the questions that follow.
            abschliessen();
            kategorie = utf8_bereinigt(ohne_leerraum(inhalt.substr(10)));
            laufend.kategorie = kategorie;
        } else {
            if (laufend.block.groesse() == 0) laufend.zeile = zaehler.stelle(anfang).zeile;
            zeile_anhaengen(laufend.block, zeile, anfang);
        }
        if (ende >= text.size()) break;
        anfang = ende + (text[ende] == '\r' && ende + 1 < text.size() && text[ende + 1] == '\n' ? 2 : 1);
    }
    abschliessen();
    return fragen;
}

class Frageleser {
public:
    Frageleser(const Rohfrage& roh, std::size_t nummer, const Zeilenzaehler& zaehler)
        : block_(roh.block), zaehler_(zaehler) {
        frage_.nummer = nummer;
        frage_.zeile = roh.zeile;
        frage_.vermerk = roh.vermerk;
        frage_.kategorie = roh.kategorie;
    }

    Fremdfrage lesen() {
        const std::size_t ende = block_.groesse();
        std::size_t pos = block_.leerraum_ueberspringen(0, ende);
        if (block_.ist(pos, "::")) {
            const std::size_t zu = block_.finden("::", pos + 2, ende);
            if (zu != nirgends) {
                frage_.titel = std::string(ohne_leerraum(block_.text(pos + 2, zu)));
                pos = block_.leerraum_ueberspringen(zu + 2, ende);
            }
        }
        if (block_.ist(pos, '[')) {
            const std::size_t zu = block_.finden("]", pos + 1, ende);
            if (zu != nirgends) {
                if (const auto format = textformat_aus_namen(block_.text(pos + 1, zu))) {
                    format_ = *format;
                    pos = zu + 1;
                }
            }
        }

        const std::size_t auf = block_.finden("{", pos, ende);
        const std::size_t erste_zu = block_.finden("}", pos, ende);
        if (erste_zu != nirgends && (auf == nirgends || erste_zu < auf)) {
            fehler(erste_zu, "Zu dieser geschweiften Klammer } gehört keine öffnende {.");
        }
        if (auf == nirgends) {
            frage_.typ = "description";
            frage_.text = text(pos, ende);
            return frage_;
        }
        const std::size_t zu = block_.finden("}", auf + 1, ende);
        const std::size_t weitere = block_.finden("{", auf + 1, zu == nirgends ? ende : zu);
        if (zu == nirgends || weitere != nirgends) {
            fehler(auf,
                   "Die geschweifte Klammer { wird nicht geschlossen (eine Frage endet an der nächsten "
                   "Leerzeile).");
        }
        const bool luecke = !block_.nur_leerraum(zu + 1, ende);
        if (block_.finden("{", zu + 1, ende) != nirgends || block_.finden("}", zu + 1, ende) != nirgends) {
            frage_.hindernis = "mehr als ein Antwortblock { }";
        }
        frage_.text = text(pos, auf, luecke ? zu + 1 : ende);
        antworten_lesen(auf + 1, zu);
        if (befund_.bild) frage_.aenderungen.emplace_back("Bild entfernt");
        if (rueckmeldung_) frage_.aenderungen.emplace_back("Rückmeldung entfernt");
        return frage_;
    }

private:
    [[noreturn]] void fehler(std::size_t i, const std::string& text) const {
        const Textstelle stelle = zaehler_.stelle(block_.herkunft(i));
        throw Einlesefehler(stelle.zeile, stelle.spalte, text);
    }

    std::string text(std::size_t von, std::size_t bis) { return klartext(block_.text(von, bis), format_, befund_); }

    // The question text around the answers: with text after them, the answers' place shows as "_____".
    std::string text(std::size_t von, std::size_t auf, std::size_t nach) {
        std::string roh = block_.text(von, auf);
        if (nach < block_.groesse()) roh += "_____" + block_.text(nach, block_.groesse());
        return klartext(roh, format_, befund_);
    }

    void antworten_lesen(std::size_t von, std::size_t bis) {
        const std::size_t allgemein = block_.finden("####", von, bis);
        if (allgemein != nirgends) {
            rueckmeldung_ |= !block_.nur_leerraum(allgemein + 4, bis);
            bis = allgemein;
        }
        von = block_.leerraum_ueberspringen(von, bis);
        while (bis > von && ist_leerraum(block_.zeichen(bis - 1))) --bis;
        if (von >= bis) {
            frage_.typ = "essay";
            return;
        }
        if (block_.ist(von, '#')) {
            frage_.typ = "numerical";
            return;
        }
        if (block_.finden("~", von, bis) == nirgends) {
            const std::size_t raute = block_.finden("#", von, bis);
            const std::string wert =
                grossbuchstaben(std::string(ohne_leerraum(block_.text(von, raute == nirgends ? bis : raute))));
            if (block_.finden("=", von, bis) != nirgends && block_.finden("->", von, bis) != nirgends) {
                frage_.typ = "matching";
            } else if (wert == "T" || wert == "F" || wert == "TRUE" || wert == "FALSE") {
                frage_.typ = "truefalse";
            } else {
                frage_.typ = "shortanswer";
            }
            return;
        }
        frage_.typ = "multichoice";
        std::size_t i = von;
        while (i < bis && !block_.ist(i, '~') && !block_.ist(i, '=')) ++i;
        while (i < bis) {
            const bool gleich = block_.ist(i, '=');
            std::size_t ende = i + 1;
            while (ende < bis && !block_.ist(ende, '~') && !block_.ist(ende, '=')) ++ende;
            antwort_lesen(i + 1, ende, gleich);
            i = ende;
        }
    }

    // A weight "%50%" at i, just after an answer's mark: its value, and i moved behind it.
    std::optional<double> gewicht(std::size_t& i, std::size_t bis) const {
        if (i >= bis || block_.zeichen(i) != '%') return std::nullopt;
        std::size_t zu = i + 1;
        while (zu < bis && block_.zeichen(zu) != '%') ++zu;
        if (zu >= bis) return std::nullopt;
        const std::string zahl = block_.text(i + 1, zu);
        if (zahl.empty() || zahl.find_first_not_of("+-0123456789.") != std::string::npos) return std::nullopt;
        i = zu + 1;
        return zahlenwert(zahl);
    }

    void antwort_lesen(std::size_t von, std::size_t bis, bool gleich) {
        von = block_.leerraum_ueberspringen(von, bis);
        double prozent = gleich ? 100.0 : 0.0;
        if (const auto g = gewicht(von, bis)) prozent = *g;
        const std::size_t raute = block_.finden("#", von, bis);
        if (raute != nirgends) {
            rueckmeldung_ |= !block_.nur_leerraum(raute + 1, bis);
            bis = raute;
        }
        frage_.antworten.push_back({text(von, bis), prozent > 0.0});
    }

    const Block& block_;
    const Zeilenzaehler& zaehler_;
    Fremdfrage frage_;
    Textformat format_ = Textformat::moodle;
    Textbefund befund_;
    bool rueckmeldung_ = false;
};

}  // namespace

std::vector<Fremdfrage> gift_lesen(std::string_view text) {
    const Zeilenzaehler zaehler(text);
    std::vector<Fremdfrage> fragen;
    std::size_t nummer = 0;
    for (const Rohfrage& roh : bloecke(text, zaehler)) {
        fragen.push_back(Frageleser(roh, ++nummer, zaehler).lesen());
    }
    return fragen;
}

}  // namespace lexim
