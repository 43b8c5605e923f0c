#include "catalogue/rdoleser.hpp"

#include <algorithm>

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
        // The closing quote stands on the same line; an open quote would swallow the lines below it.
        const std::size_t anfang = pos_ + 1;
        const std::size_t ende = text_.find_first_of("\"\r\n", anfang);
        if (ende == std::string_view::npos || text_[ende] != '"') {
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
    hinweise_.clear();
    if (fehler_ || rest_leer()) return false;

    satz = Aufgabensatz();
    const bool mitten_in_zeile = trenner_ == Trenner::komma;
    for (int nummer = 1; nummer <= rdo_werte_je_frage; ++nummer) {
        const auto wert = wert_lesen();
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
            satz.setzen_roh(feld, *wert);
        }
    }
    return true;
}

std::size_t rdo_umsetzen(std::string_view text, Satzdatei& ziel, std::vector<Rdohinweis>* hinweise) {
    Rdoleser leser(text);
    Aufgabensatz satz;
    std::size_t n = 0;
    while (leser.naechste_frage(satz)) {
        ++n;
        ziel.schreiben(n, satz.bytes());
        if (hinweise) hinweise->insert(hinweise->end(), leser.hinweise().begin(), leser.hinweise().end());
    }
    if (leser.fehler()) throw Rdoformatfehler(*leser.fehler());
    return n;
}

}  // namespace lexim
