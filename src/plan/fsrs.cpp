#include "plan/fsrs.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace lexim {

namespace {

// The bounds of each weight, as the scheduler holds them (same-day rule on, no relearning steps).
constexpr std::array<std::pair<double, double>, gewichtzahl> gewichtsgrenzen = {{
    {kleinste_stabilitaet, 100.0},  // w0..w3: first stability for nochmal, schwer, gut, leicht
    {kleinste_stabilitaet, 100.0},
    {kleinste_stabilitaet, 100.0},
    {kleinste_stabilitaet, 100.0},
    {1.0, 10.0},    // w4: first difficulty
    {0.001, 4.0},   // w5: first difficulty, factor of the note
    {0.001, 4.0},   // w6: change of difficulty per note
    {0.001, 0.75},  // w7: mean reversion of difficulty
    {0.0, 4.5},     // w8..w10: growth of stability on recall
    {0.0, 0.8},
    {0.001, 3.5},
    {0.001, 5.0},   // w11..w14: stability after forgetting
    {0.001, 0.25},
    {0.001, 0.9},
    {0.0, 4.0},
    {0.0, 1.0},     // w15: factor for schwer
    {1.0, 6.0},     // w16: factor for leicht
    {0.0, 2.0},     // w17..w19: the same-day rule
    {0.0, 2.0},
    {0.01, 0.8},
    {0.1, 0.8},     // w20: decay of the forgetting curve
}};

double begrenzen(double wert, double unten, double oben) { return std::min(std::max(wert, unten), oben); }

int notenwert(Note note) { return static_cast<int>(note); }

}  // namespace

double js_runden(double wert) {
    const double unten = std::floor(wert);
    return wert - unten >= 0.5 ? unten + 1.0 : unten;
}

double auf_acht_stellen(double wert) { return js_runden(wert * 1e8) / 1e8; }

Fsrs::Fsrs(double behalten, const Gewichte& gewichte) : behalten_(behalten) {
    if (!(behalten > 0.0 && behalten <= 1.0)) {
        throw std::invalid_argument("Das gewünschte Behalten muss über 0 und höchstens 1 liegen.");
    }
    for (int i = 0; i < gewichtzahl; ++i) {
        const auto [unten, oben] = gewichtsgrenzen[static_cast<std::size_t>(i)];
        const double gegeben = gewichte[static_cast<std::size_t>(i)];
        const double wert = std::isnan(gegeben) ? 0.0 : gegeben;  // a missing weight counts 0, as in the scheduler
        w_[static_cast<std::size_t>(i)] = begrenzen(wert, unten, oben);
    }
    zerfall_ = -w_[20];
    faktor_ = auf_acht_stellen(std::exp(std::pow(zerfall_, -1) * std::log(0.9)) - 1.0);
    intervallfaktor_ = auf_acht_stellen((std::pow(behalten_, 1 / zerfall_) - 1) / faktor_);
}

double Fsrs::abruf(double tage, double stabilitaet) const {
    return auf_acht_stellen(std::pow(1 + (faktor_ * tage) / stabilitaet, zerfall_));
}

int Fsrs::intervall(double stabilitaet) const {
    const double tage = std::min(std::max(1.0, js_runden(stabilitaet * intervallfaktor_)),
                                 static_cast<double>(groesstes_intervall));
    return static_cast<int>(tage);
}

double Fsrs::anfangsschwierigkeit(Note note) const {
    return auf_acht_stellen(w_[4] - std::exp((notenwert(note) - 1) * w_[5]) + 1);
}

Gedaechtnis Fsrs::anfang(Note note) const {
    return {std::max(w_[static_cast<std::size_t>(notenwert(note) - 1)], 0.1),
            begrenzen(anfangsschwierigkeit(note), 1, 10)};
}

// The change is damped near 10, and the result drawn a little towards the first difficulty of "leicht".
double Fsrs::schwierigkeit_nach(double d, Note note) const {
    const double aenderung = -w_[6] * (notenwert(note) - 3);
    const double gedaempft = auf_acht_stellen((aenderung * (10 - d)) / 9);
    const double neu = d + gedaempft;
    const double zurueck = auf_acht_stellen(w_[7] * anfangsschwierigkeit(Note::leicht) + (1 - w_[7]) * neu);
    return begrenzen(zurueck, 1, 10);
}

double Fsrs::stabilitaet_nach_erinnern(double d, double s, double r, Note note) const {
    const double schwer = note == Note::schwer ? w_[15] : 1;
    const double leicht = note == Note::leicht ? w_[16] : 1;
    return auf_acht_stellen(begrenzen(
        s * (1 + std::exp(w_[8]) * (11 - d) * std::pow(s, -w_[9]) * (std::exp((1 - r) * w_[10]) - 1) * schwer *
                     leicht),
        kleinste_stabilitaet, groesste_stabilitaet));
}

double Fsrs::stabilitaet_nach_vergessen(double d, double s, double r) const {
    return auf_acht_stellen(begrenzen(
        w_[11] * std::pow(d, -w_[12]) * (std::pow(s + 1, w_[13]) - 1) * std::exp((1 - r) * w_[14]),
        kleinste_stabilitaet, groesste_stabilitaet));
}

// A review on the day of the last one: the stability grows by a factor that shrinks as it grows, and never falls
// for a question that was recalled.
double Fsrs::stabilitaet_am_selben_tag(double s, Note note) const {
    const double zuwachs = std::pow(s, -w_[19]) * std::exp(w_[17] * (notenwert(note) - 3 + w_[18]));
    const double begrenzt = note >= Note::schwer ? std::max(zuwachs, 1.0) : zuwachs;
    return auf_acht_stellen(begrenzen(s * begrenzt, kleinste_stabilitaet, groesste_stabilitaet));
}

Gedaechtnis Fsrs::nach(const Gedaechtnis& gedaechtnis, int tage, Note note) const {
    return nach(gedaechtnis, tage, note, abruf(tage, gedaechtnis.stabilitaet));
}

Gedaechtnis Fsrs::nach(const Gedaechtnis& gedaechtnis, int tage, Note note, double r) const {
    if (tage < 0) throw std::invalid_argument("Eine Wiederholung liegt vor der vorigen.");
    const double d = gedaechtnis.schwierigkeit;
    const double s = gedaechtnis.stabilitaet;
    double neu = 0;
    if (tage == 0) {
        neu = stabilitaet_am_selben_tag(s, note);
    } else if (note == Note::nochmal) {
        // After forgetting, the stability of the forgetting formula, but never more than S / e^(w17 w18).
        const double vergessen = stabilitaet_nach_vergessen(d, s, r);
        const double obergrenze = auf_acht_stellen(s / std::exp(w_[17] * w_[18]));
        neu = std::min(std::max(obergrenze, kleinste_stabilitaet), vergessen);
    } else {
        neu = stabilitaet_nach_erinnern(d, s, r, note);
    }
    return {neu, schwierigkeit_nach(d, note)};
}

}  // namespace lexim
