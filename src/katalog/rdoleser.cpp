#include "katalog/rdoleser.hpp"

#include <algorithm>
#include <memory>

#include "dateien/blockschreiber.hpp"

namespace lexim {

namespace {

std::string zahl(std::size_t wert) { return std::to_string(wert); }

// Characters beyond the field width that are not blanks: what cutting the value loses.
bool geht_verloren(std::string_view wert, std::size_t breite) {
    return wert.size() > breite && wert.find_first_not_of(' ', breite) != std::string_view::npos;
}

}  // namespace

bool Rdoleser::rest_leer() const { return text_.find_first_not_of(" \r\n", pos_) == std::string_view::npos; }

bool Rdoleser::zeilenende_hier() const { return pos_ < text_.size() && (text_[pos_] == '\r' || text_[pos_] == '\n'); }

void Rdoleser::zeilenende_ueberspringen() {
    if (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n') ++pos_;
    ++pos_;
    ++zeile_;
}

void Rdoleser::trenner_lesen() {
    if (pos_ >= text_.size()) {
        trenner_ = Trenner::ende;
    } else if (text_[pos_] == ',') {
        ++pos_;
        trenner_ = Trenner::komma;
    } else {
        zeilenende_ueberspringen();
        trenner_ = Trenner::zeilenende;
    }
}

std::optional<std::string_view> Rdoleser::wert_lesen() {
    // After a line end (and at the start) empty lines are passed over, between two questions as well as inside a
    // question between its values; after a comma a line end ends an empty value.
    for (;;) {
        while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
        if (trenner_ == Trenner::komma || !zeilenende_hier()) break;
        zeilenende_ueberspringen();
    }
    wertzeile_ = zeile_;
    if (pos_ >= text_.size()) {
        if (trenner_ != Trenner::komma) return std::nullopt;
        trenner_ = Trenner::ende;  // a comma at the very end opens one last, empty value
        return std::string_view();
    }

    std::string_view wert;
    if (text_[pos_] == '"') {
        // The closing quote stands on the same line; an open quote would swallow the lines below it. (Searched
        // for one character at a time: a search for a set of characters tests every byte against each of them.)
        const std::size_t anfang = pos_ + 1;
        const std::size_t ende = text_.find('"', anfang);
        if (umbruch_ < anfang) {
            umbruch_ = std::min(text_.find('\r', anfang), text_.find('\n', anfang));  // once a line, not once a value
        }
        const bool umbruch = umbruch_ < ende;
        if (!umbruch && ende == std::string_view::npos && !letztes_stueck_) return std::nullopt;  // may close later
        if (umbruch || ende == std::string_view::npos) {  // the line of the opening quote ends first
            fehler_ = Rdofehler{
                zeile_, "Zeile " + zahl(zeile_) + ": Das Anführungszeichen wird in dieser Zeile nicht geschlossen."};
            return std::nullopt;
        }
        wert = text_.substr(anfang, ende - anfang);
        pos_ = ende + 1;
        // Anything between the closing quote and the next comma or line end does not belong to the value.
        const std::size_t nach = pos_;
        while (pos_ < text_.size() && text_[pos_] != ',' && !zeilenende_hier()) ++pos_;
        if (text_.substr(nach, pos_ - nach).find_first_not_of(' ') != std::string_view::npos) {
            hinweise_.push_back(
                {zeile_, "Zeile " + zahl(zeile_) + ": Text nach dem schließenden Anführungszeichen wird übergangen."});
        }
    } else {
        const std::size_t anfang = pos_;
        while (pos_ < text_.size() && text_[pos_] != ',' && !zeilenende_hier()) ++pos_;
        wert = text_.substr(anfang, pos_ - anfang);
    }
    trenner_lesen();
    return wert;
}

bool Rdoleser::naechste_frage(Aufgabensatz& satz) {
    std::string roh(Aufgabensatz::laenge, ' ');
    if (!naechste_frage_in(roh.data())) return false;
    satz = Aufgabensatz::aus_bytes(roh);
    return true;
}

bool Rdoleser::naechste_frage_in(char* satz) {
    hinweise_.clear();
    braucht_mehr_ = false;
    if (fehler_) return false;
    if (rest_leer()) {
        braucht_mehr_ = !letztes_stueck_;  // the end of a piece is not yet the end of the text
        return false;
    }
    // A question that might go on in the next piece is read again from here, with the next piece.
    const std::size_t pos_vorher = pos_, zeile_vorher = zeile_;
    const Trenner trenner_vorher = trenner_;
    const auto noch_einmal = [&] {
        pos_ = pos_vorher;
        umbruch_ = 0;
        zeile_ = zeile_vorher;
        trenner_ = trenner_vorher;
        fehler_.reset();
        hinweise_.clear();
        braucht_mehr_ = true;
        return false;
    };

    const bool mitten_in_zeile = trenner_ == Trenner::komma;
    for (int nummer = 1; nummer <= rdo_werte_je_frage; ++nummer) {
        const auto wert = wert_lesen();
        // Not the last piece: a value that reaches its end, or a question that runs out of it, may go on.
        if (!letztes_stueck_ && (pos_ >= text_.size() || (!wert && !fehler_))) return noch_einmal();
        if (!wert) {
            if (!fehler_) {
                fehler_ =
                    Rdofehler{fragezeile_, "Zeile " + zahl(fragezeile_) + ": Die Frage hat nur " + zahl(nummer - 1) +
                                               " der " + zahl(rdo_werte_je_frage) + " Werte, die Datei endet vorher."};
            }
            return false;
        }
        if (nummer == 1) {
            fragezeile_ = wertzeile_;
            if (mitten_in_zeile) {
                hinweise_.push_back({fragezeile_, "Zeile " + zahl(fragezeile_) +
                                                      ": Die Frage beginnt mitten in der Zeile (die Frage davor hat "
                                                      "mehr als 14 Werte)."});
            }
        }
        if (nummer < rdo_werte_je_frage) {
            const auto feld = static_cast<Aufgabensatz::Feld>(nummer - 1);
            const std::size_t breite = Aufgabensatz::lagen[feld].breite;
            if (geht_verloren(*wert, breite)) {
                hinweise_.push_back({wertzeile_, "Zeile " + zahl(wertzeile_) + ": Wert " + zahl(nummer) + " (" +
                                                     feldname(feld) + ") hat " + zahl(wert->size()) +
                                                     " Zeichen und wird auf " + zahl(breite) + " gekürzt."});
            }
            Aufgabensatz::roh_setzen(satz, feld, *wert);
        }
    }
    return true;
}

namespace {

// Records collected and written in large blocks: one write for many records, on a thread of its own.
class Satzblock {
public:
    explicit Satzblock(Satzdatei& ziel) : schreiber_(ziel) { bytes_.reserve(saetze_je_block * Aufgabensatz::laenge); }
    // Room for one more record, blank, at the end of the block; the reader fills it in place.
    char* neuer_satz() {
        bytes_.resize(bytes_.size() + Aufgabensatz::laenge, ' ');
        return bytes_.data() + bytes_.size() - Aufgabensatz::laenge;
    }
    // The record is complete (`behalten`), or was not a question after all.
    void satz_fertig(bool behalten) {
        if (!behalten) bytes_.resize(bytes_.size() - Aufgabensatz::laenge);
        if (bytes_.size() >= saetze_je_block * Aufgabensatz::laenge) {
            schreiber_.schreiben(bytes_);
            bytes_.reserve(saetze_je_block * Aufgabensatz::laenge);  // the buffer given back has room after the first
        }
    }
    // Writes what is collected and waits for every write; returns the number of records written in all.
    std::size_t schreiben() {
        if (!bytes_.empty()) schreiber_.schreiben(bytes_);
        return schreiber_.abschliessen();
    }

private:
    static constexpr std::size_t saetze_je_block = 1024;  // about 4 MB
    Blockschreiber schreiber_;
    std::string bytes_;
};

// The questions of one piece into the block; false when the text breaks off (the questions before are written).
bool stueck_umsetzen(Rdoleser& leser, Satzblock& block, std::vector<Rdohinweis>* hinweise) {
    for (;;) {
        const bool frage = leser.naechste_frage_in(block.neuer_satz());
        block.satz_fertig(frage);
        if (!frage) return !leser.fehler();
        if (hinweise) hinweise->insert(hinweise->end(), leser.hinweise().begin(), leser.hinweise().end());
    }
}

}  // namespace

std::size_t rdo_umsetzen(std::string_view text, Satzdatei& ziel, std::vector<Rdohinweis>* hinweise) {
    Rdoleser leser(text);
    Satzblock block(ziel);
    const bool gut = stueck_umsetzen(leser, block, hinweise);
    const std::size_t n = block.schreiben();
    if (!gut) throw Rdoformatfehler(*leser.fehler());
    return n;
}

std::size_t rdo_umsetzen_in_stuecken(const Rdoeingabe& lesen, Satzdatei& ziel, std::vector<Rdohinweis>* hinweise) {
    constexpr std::size_t stueckgroesse = 1 << 20;
    // A buffer of its own size (not zero-filled on every piece): what is left of the last piece, then more text.
    std::unique_ptr<char[]> puffer(new char[stueckgroesse]);
    std::size_t platz = stueckgroesse, belegt = 0;
    Rdoleser::Stand stand;
    Satzblock block(ziel);
    bool ende = false;
    while (!ende) {
        if (platz - belegt < stueckgroesse / 2) {  // a question longer than half a piece makes the buffer grow
            std::unique_ptr<char[]> groesser(new char[platz * 2]);
            std::copy_n(puffer.get(), belegt, groesser.get());
            puffer = std::move(groesser);
            platz *= 2;
        }
        const std::size_t neu = lesen(puffer.get() + belegt, platz - belegt);
        belegt += neu;
        ende = neu == 0;
        Rdoleser leser(std::string_view(puffer.get(), belegt), stand, ende);
        if (!stueck_umsetzen(leser, block, hinweise)) {
            block.schreiben();
            throw Rdoformatfehler(*leser.fehler());
        }
        stand = leser.stand();
        belegt -= leser.gelesen();
        std::copy_n(puffer.get() + leser.gelesen(), belegt, puffer.get());
    }
    return block.schreiben();
}

}  // namespace lexim
