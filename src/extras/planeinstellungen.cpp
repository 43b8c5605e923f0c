#include "extras/planeinstellungen.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

namespace lexim {

namespace {

constexpr const char* schluessel_termin = "pruefungstermin";
constexpr const char* schluessel_behalten = "behalten";

// "2027-06-15" as a date of the calendar (month 1 to 12, a day the month has).
std::optional<Tagesdatum> iso_lesen(const std::string& text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    int jahr = 0, monat = 0, tag = 0;
    const auto zahl = [&](std::size_t von, std::size_t laenge, int& ziel) {
        const char* anfang = text.data() + von;
        return std::from_chars(anfang, anfang + laenge, ziel).ptr == anfang + laenge;
    };
    if (!zahl(0, 4, jahr) || !zahl(5, 2, monat) || !zahl(8, 2, tag) || jahr < 1) return std::nullopt;
    static constexpr int tage[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool schaltjahr = (jahr % 4 == 0 && jahr % 100 != 0) || jahr % 400 == 0;
    if (monat < 1 || monat > 12 || tag < 1 || tag > tage[monat - 1] || (monat == 2 && tag == 29 && !schaltjahr)) {
        return std::nullopt;
    }
    return Tagesdatum{tag, monat, jahr};
}

}  // namespace

Planeinstellung planeinstellung_lesen(const Einstellungen& einstellungen) {
    Planeinstellung plan;
    plan.pruefung = iso_lesen(einstellungen.wert(schluessel_termin));
    const std::string behalten = einstellungen.wert(schluessel_behalten);
    int prozent = 0;
    const auto [ende, fehler] = std::from_chars(behalten.data(), behalten.data() + behalten.size(), prozent);
    if (fehler == std::errc() && ende == behalten.data() + behalten.size() && prozent >= behalten_kleinstes &&
        prozent <= behalten_groesstes) {
        plan.behalten = prozent / 100.0;
    }
    return plan;
}

void planeinstellung_speichern(Einstellungen& einstellungen, const Planeinstellung& plan) {
    const int prozent = static_cast<int>(std::lround(plan.behalten * 100));
    einstellungen.setzen({{schluessel_termin, plan.pruefung ? iso_datum(*plan.pruefung) : std::string("keiner")},
                          {schluessel_behalten, std::to_string(prozent)}});
}

}  // namespace lexim
