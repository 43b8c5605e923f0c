#include "katalog/austausch/gift_leser.hpp"

#include "katalog/austausch/klartext.hpp"
#include "katalog/austausch/leximvermerk.hpp"
#include "katalog/austausch/textstelle.hpp"
#include "katalog/austausch/uebernahme.hpp"
#include "text/text.hpp"

#include <algorithm>

namespace lexim {

namespace {

constexpr std::size_t nirgends = std::string_view::npos;

bool ist_leerraum(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The characters of one question with its escapes resolved: each knows whether it was escaped (then it has no
// special meaning). A line end of the file is stored as the blank it reads as, an escaped \n as a line break, so
// that a text of the question is a plain part of the block. Where a character stood in the file is not kept (a
// question of a single line of 50 MB would need eight bytes a character for it); a message that names the place
// finds it by going through the question's lines again (`herkunft`).
class Block {
public:
    void anhaengen(char c, bool geschuetzt) {
        text_ += c;
        geschuetzt_.push_back(geschuetzt);
    }
    void leeren() {
        text_.clear();
        geschuetzt_.clear();
    }
    // Room for this many characters, so that a question of one long line is not copied while it grows.
    void vorbereiten(std::size_t zeichen) {
        text_.reserve(zeichen);
        geschuetzt_.reserve(zeichen);
    }
    bool leer() const { return text_.find_first_not_of(" \t\n") == std::string::npos; }
    std::size_t groesse() const { return text_.size(); }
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

    // The characters from `von` to `bis` as text.
    std::string_view text(std::size_t von, std::size_t bis) const {
        bis = std::min(bis, text_.size());
        if (bis <= von) return {};
        return std::string_view(text_).substr(von, bis - von);
    }

private:
    std::string text_;
    std::vector<bool> geschuetzt_;
};

// A line of the file that belongs to no question's text: a comment or a category.
bool ist_kommentar(std::string_view inhalt) { return inhalt.substr(0, 2) == "//"; }
bool ist_kategorie(std::string_view inhalt) { return inhalt.substr(0, 10) == "$CATEGORY:"; }

// Goes through one line of a question with its escapes resolved: `tat(zeichen, geschuetzt, offset)` for each
// character, `offset` where it begins in the file.
template <class Tat>
void zeile_durchgehen(std::string_view zeile, std::size_t anfang, Tat&& tat) {
    for (std::size_t i = 0; i < zeile.size(); ++i) {
        const char c = zeile[i];
        if (c == '\\' && i + 1 < zeile.size()) {
            const char n = zeile[i + 1];
            if (n == 'n') {
                tat('\n', true, anfang + i);
                ++i;
                continue;
            }
            if (std::string_view("~=#{}:\\").find(n) != std::string_view::npos) {
                tat(n, true, anfang + i);
                ++i;
                continue;
            }
        }
        tat(c, false, anfang + i);
    }
}

// Goes through the lines of the file from `anfang` to `ende`: `tat(zeile, offset)` for each line, without its
// line end.
template <class Tat>
void zeilen_durchgehen(std::string_view text, std::size_t anfang, std::size_t ende, Tat&& tat) {
    while (anfang <= ende && anfang <= text.size()) {
        std::size_t schluss = text.find_first_of("\r\n", anfang);
        if (schluss == nirgends) schluss = text.size();
        if (!tat(text.substr(anfang, schluss - anfang), anfang)) return;
        if (schluss >= text.size()) return;
        anfang = schluss + (text[schluss] == '\r' && schluss + 1 < text.size() && text[schluss + 1] == '\n' ? 2 : 1);
    }
}

// Where the question that begins at `anfang` ends: at the next line of nothing but white space, or at the end.
std::size_t blockende(std::string_view text, std::size_t anfang) {
    std::size_t ende = text.size();
    zeilen_durchgehen(text, anfang, text.size(), [&](std::string_view zeile, std::size_t beginn) {
        if (!ohne_leerraum(zeile).empty()) return true;
        ende = beginn;
        return false;
    });
    return ende;
}

// One question of the file: its block and where its lines lie.
struct Rohfrage {
    Block block;
    std::size_t anfang = 0;  // offset of its first line
    std::size_t ende = 0;    // offset of its last line
    std::size_t zeile = 0;
    std::optional<std::string> vermerk;
    std::string kategorie;
};

// Where the character i of a question's block stood in the file: its lines are gone through again, as they were
// put into the block.
std::size_t herkunft(std::string_view text, const Rohfrage& roh, std::size_t gesucht) {
    std::size_t index = 0;
    std::size_t gefunden = roh.anfang;
    zeilen_durchgehen(text, roh.anfang, roh.ende, [&](std::string_view zeile, std::size_t anfang) {
        const std::string_view inhalt = ohne_leerraum(zeile);
        if (inhalt.empty() || ist_kommentar(inhalt) || ist_kategorie(inhalt)) return true;
        if (index > 0) {
            if (index == gesucht) {
                gefunden = anfang;
                return false;
            }
            ++index;  // the blank that joins the lines
        }
        bool weiter = true;
        zeile_durchgehen(zeile, anfang, [&](char, bool, std::size_t offset) {
            if (!weiter) return;
            if (index == gesucht) {
                gefunden = offset;
                weiter = false;
            }
            ++index;
        });
        return weiter;
    });
    return gefunden;
}

class Frageleser {
public:
    Frageleser(std::string_view datei, const Rohfrage& roh, std::size_t nummer, const Zeilenzaehler& zaehler)
        : datei_(datei), roh_(roh), block_(roh.block), zaehler_(zaehler) {
        frage_.nummer = nummer;
        frage_.zeile = roh.zeile;
        frage_.vermerk = roh.vermerk;
        frage_.kategorie = roh.kategorie;
    }

    Fremdfrage lesen() {
        const std::size_t ende = block_.groesse();
        std::size_t pos = block_.leerraum_ueberspringen(0, ende);
        // The format marker belongs after the title; some editors write it before.
        formatmarke(pos, ende, format_);
        if (block_.ist(pos, "::")) {
            const std::size_t zu = block_.finden("::", pos + 2, ende);
            if (zu != nirgends) {
                frage_.titel = utf8_bereinigt(ohne_leerraum(block_.text(pos + 2, zu)));
                pos = block_.leerraum_ueberspringen(zu + 2, ende);
            }
        }
        formatmarke(pos, ende, format_);

        const std::size_t auf = block_.finden("{", pos, ende);
        const std::size_t erste_zu = block_.finden("}", pos, ende);
        if (erste_zu != nirgends && (auf == nirgends || erste_zu < auf)) {
            fehler(erste_zu, "Zu dieser geschweiften Klammer } gehört keine öffnende {.");
        }
        if (auf == nirgends) {
            frage_.typ = "description";
            frage_.text = text(pos, ende);
            return std::move(frage_);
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
        schluessel_festlegen(frage_);
        if (befund_.bild) frage_.aenderungen.emplace_back("Bild entfernt");
        if (rueckmeldung_) frage_.aenderungen.emplace_back("Rückmeldung entfernt");
        return std::move(frage_);
    }

private:
    [[noreturn]] void fehler(std::size_t i, const std::string& text) const {
        const Textstelle stelle = zaehler_.stelle(herkunft(datei_, roh_, i));
        throw Einlesefehler(stelle.zeile, stelle.spalte, text);
    }

    // A marker "[html]", "[moodle]", "[plain]" or "[markdown]" at `pos` (blanks before it passed over): the format
    // it names, and `pos` moved behind it and the blanks after it. Anything else in brackets is text.
    bool formatmarke(std::size_t& pos, std::size_t bis, Textformat& format) const {
        const std::size_t an = block_.leerraum_ueberspringen(pos, bis);
        if (!block_.ist(an, '[')) return false;
        const std::size_t zu = block_.finden("]", an + 1, std::min(bis, an + 12));
        if (zu == nirgends) return false;
        const auto name = textformat_aus_namen(block_.text(an + 1, zu));
        if (!name) return false;
        format = *name;
        pos = block_.leerraum_ueberspringen(zu + 1, bis);
        return true;
    }

    std::string text(std::size_t von, std::size_t bis, Textformat format) {
        return klartext(block_.text(von, bis), format, befund_);
    }
    std::string text(std::size_t von, std::size_t bis) { return text(von, bis, format_); }

    // The question text around the answers: with text after them, the answers' place shows as "_____".
    std::string text(std::size_t von, std::size_t auf, std::size_t nach) {
        if (nach >= block_.groesse()) return text(von, auf);
        std::string roh(block_.text(von, auf));
        roh += "_____";
        roh += block_.text(nach, block_.groesse());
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
        const std::string zahl(block_.text(i + 1, zu));
        if (zahl.empty() || zahl.find_first_not_of("+-0123456789.") != std::string::npos) return std::nullopt;
        i = zu + 1;
        return zahlenwert(zahl);
    }

    void antwort_lesen(std::size_t von, std::size_t bis, bool gleich) {
        von = block_.leerraum_ueberspringen(von, bis);
        Fremdantwort antwort;
        const auto g = gewicht(von, bis);
        // "=" is full marks; a weight, where there is one, says how much.
        antwort.prozent = g ? g : std::optional<double>(gleich ? 100.0 : 0.0);
        Textformat format = format_;
        formatmarke(von, bis, format);
        const std::size_t raute = block_.finden("#", von, bis);
        if (raute != nirgends) {
            rueckmeldung_ |= !block_.nur_leerraum(raute + 1, bis);
            bis = raute;
        }
        antwort.text = text(von, bis, format);
        frage_.antworten.push_back(std::move(antwort));
    }

    std::string_view datei_;
    const Rohfrage& roh_;
    const Block& block_;
    const Zeilenzaehler& zaehler_;
    Fremdfrage frage_;
    Textformat format_ = Textformat::moodle;
    Textbefund befund_;
    bool rueckmeldung_ = false;
};

}  // namespace

void gift_lesen(std::string_view text, const Fragenempfang& empfang) {
    const Zeilenzaehler zaehler(text);
    std::size_t nummer = 0;
    std::string kategorie;
    Rohfrage laufend;
    // A question ends at a blank line; it is read and handed on at once, and its block used for the next.
    const auto abschliessen = [&] {
        if (!laufend.block.leer()) empfang(Frageleser(text, laufend, ++nummer, zaehler).lesen());
        laufend.block.leeren();
        laufend.vermerk.reset();
        laufend.zeile = 0;
    };
    zeilen_durchgehen(text, 0, text.size(), [&](std::string_view zeile, std::size_t anfang) {
        const std::string_view inhalt = ohne_leerraum(zeile);
        if (inhalt.empty()) {
            abschliessen();
        } else if (ist_kommentar(inhalt)) {
            if (ist_leximvermerk(inhalt.substr(2))) laufend.vermerk = std::string(ohne_leerraum(inhalt.substr(2)));
        } else if (ist_kategorie(inhalt)) {
            // The category of the platform's question bank, for the questions that follow; it ends the one before.
            abschliessen();
            kategorie = utf8_bereinigt(ohne_leerraum(inhalt.substr(10)));
        } else {
            if (laufend.block.groesse() == 0) {
                laufend.block.vorbereiten(blockende(text, anfang) - anfang);
                laufend.zeile = zaehler.zeile(anfang);
                laufend.anfang = anfang;
                laufend.kategorie = kategorie;
            } else {
                laufend.block.anhaengen(' ', false);  // a line end of the file reads as a blank
            }
            laufend.ende = anfang;
            zeile_durchgehen(zeile, anfang, [&](char c, bool geschuetzt, std::size_t) {
                laufend.block.anhaengen(c, geschuetzt);
            });
        }
        return true;
    });
    abschliessen();
}

std::vector<Fremdfrage> gift_lesen(std::string_view text) {
    std::vector<Fremdfrage> fragen;
    gift_lesen(text, [&](Fremdfrage&& frage) { fragen.push_back(std::move(frage)); });
    return fragen;
}

}  // namespace lexim
