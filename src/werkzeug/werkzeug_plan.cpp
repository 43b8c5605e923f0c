// `lexim-daten plan [--behalten R] [DATEI|-]`: review logs as CSV (karte,tag,note) through the scheduler of the
// plan in its reference mode (no fuzz, no limits of the trainer), one output line per review with the memory
// state after it and the next interval. The check of the model against the published scheduler runs this.

#include <charconv>
#include <fstream>
#include <iostream>
#include <istream>
#include <optional>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "plan/wiederholung.hpp"
#include "text/text.hpp"
#include "werkzeug/datenwerkzeug.hpp"

namespace lexim {

namespace {

constexpr std::string_view aufrufzeile = "Aufruf: lexim-daten plan [--behalten R] [DATEI|-]";
constexpr std::string_view eingabekopf = "karte,tag,note";
constexpr std::string_view ausgabekopf = "karte,schritt,stabilitaet,schwierigkeit,intervall";

struct Planangaben {
    double behalten = standardbehalten;
    std::optional<std::string> datei;  // nullopt: standard input
};

// "0.85" or "0,85", above 0 and at most 1.
std::optional<double> behalten_lesen(std::string text) {
    for (char& c : text) {
        if (c == ',') c = '.';
    }
    double wert = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert, std::chars_format::fixed);
    if (text.empty() || fehler != std::errc() || ende != text.data() + text.size()) return std::nullopt;
    if (!(wert > 0.0 && wert <= 1.0)) return std::nullopt;
    return wert;
}

std::optional<Planangaben> angaben_lesen(const Werkzeugaufruf& aufruf) {
    Planangaben angaben;
    bool datei_genannt = false;
    const auto& argumente = aufruf.argumente;
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        const std::string& angabe = argumente[i];
        std::optional<std::string> wert;
        if (angabe == "--behalten" && i + 1 < argumente.size()) {
            wert = argumente[++i];
        } else if (angabe.rfind("--behalten=", 0) == 0) {
            wert = angabe.substr(11);
        } else if ((angabe == "-" || angabe.rfind("-", 0) != 0) && !datei_genannt) {
            datei_genannt = true;
            if (angabe != "-") angaben.datei = angabe;
            continue;
        } else {
            aufruf.melden("Falsche Angabe " + anf + ohne_steuerzeichen(angabe) + abf + ". " + std::string(aufrufzeile));
            return std::nullopt;
        }
        const auto behalten = behalten_lesen(*wert);
        if (!behalten) {
            aufruf.melden("--behalten erwartet eine Zahl über 0 und höchstens 1, etwa 0.9; " + anf +
                          ohne_steuerzeichen(*wert) + abf + " ist keine.");
            return std::nullopt;
        }
        angaben.behalten = *behalten;
    }
    return angaben;
}

// The fields of one CSV line: separated by commas, a field in double quotes may hold commas and doubled quotes.
// Unquoted fields lose the blanks around them. nullopt when a quote is not closed on its line.
std::optional<std::vector<std::string>> felder_lesen(std::string_view zeile) {
    std::vector<std::string> felder;
    std::size_t i = 0;
    while (true) {
        std::string feld;
        const std::size_t anfang = i;
        while (i < zeile.size() && (zeile[i] == ' ' || zeile[i] == '\t')) ++i;
        if (i < zeile.size() && zeile[i] == '"') {
            ++i;
            bool geschlossen = false;
            while (i < zeile.size()) {
                if (zeile[i] == '"' && i + 1 < zeile.size() && zeile[i + 1] == '"') {
                    feld += '"';
                    i += 2;
                } else if (zeile[i] == '"') {
                    ++i;
                    geschlossen = true;
                    break;
                } else {
                    feld += zeile[i++];
                }
            }
            if (!geschlossen) return std::nullopt;
            while (i < zeile.size() && (zeile[i] == ' ' || zeile[i] == '\t')) ++i;
            if (i < zeile.size() && zeile[i] != ',') return std::nullopt;
        } else {
            i = anfang;
            const std::size_t komma = zeile.find(',', i);
            const std::size_t ende = komma == std::string_view::npos ? zeile.size() : komma;
            feld = std::string(ohne_leerraum(zeile.substr(i, ende - i)));
            i = ende;
        }
        felder.push_back(std::move(feld));
        if (i >= zeile.size()) return felder;
        ++i;  // the comma
    }
}

bool hat_steuerzeichen(std::string_view text) {
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F) return true;
    }
    return ohne_steuerzeichen(text) != text;
}

std::string csv_feld(const std::string& wert) {
    if (wert.find_first_of(",\"") == std::string::npos && ohne_leerraum(wert) == wert) return wert;
    std::string zitiert = "\"";
    for (const char c : wert) {
        if (c == '"') zitiert += '"';
        zitiert += c;
    }
    return zitiert + "\"";
}

// Eight decimals with a decimal point, whatever the locale.
std::string dezimal(double wert) {
    char text[64];
    const auto ergebnis = std::to_chars(text, text + sizeof text, wert, std::chars_format::fixed, 8);
    return std::string(text, ergebnis.ptr);
}

struct Kartenlauf {
    std::optional<Kartenstand> stand;
    int schritte = 0;
};

class Planlauf {
public:
    Planlauf(const Werkzeugaufruf& aufruf, const std::string& name, double behalten)
        : aufruf_(aufruf), name_(name), modell_(behalten) {}

    void zeile(std::size_t nummer, std::string_view zeile) {
        const auto felder = felder_lesen(zeile);
        if (!felder) return fehler(nummer, "Ein Anführungszeichen wird in seiner Zeile nicht geschlossen.");
        if (felder->size() != 3) {
            return fehler(nummer, "Erwartet werden drei Felder karte,tag,note, die Zeile hat " +
                                      std::to_string(felder->size()) + ".");
        }
        const std::string& karte = (*felder)[0];
        const std::string& datum = (*felder)[1];
        const std::string& notentext = (*felder)[2];
        if (karte.empty()) return fehler(nummer, "Die Karte fehlt.");
        if (hat_steuerzeichen(karte)) return fehler(nummer, "Die Karte enthält ein Steuerzeichen oder kein UTF-8.");
        const std::optional<Tag> tag = tag_aus_iso(datum);
        if (!tag) return fehler(nummer, anf + ohne_steuerzeichen(datum) + abf + " ist kein Datum der Form JJJJ-MM-TT.");
        if (notentext.size() != 1 || notentext[0] < '1' || notentext[0] > '4') {
            return fehler(nummer, "Unbekannte Note " + anf + ohne_steuerzeichen(notentext) + abf +
                                      "; es gibt 1 (nochmal), 2 (schwer), 3 (gut) und 4 (leicht).");
        }
        const auto note = static_cast<Note>(notentext[0] - '0');

        Kartenlauf& lauf = karten_[karte];
        if (lauf.stand && *tag < lauf.stand->letzte) {
            return fehler(nummer, "Das Datum " + datum + " liegt vor der letzten Wiederholung der Karte " + anf +
                                      karte + abf + " am " + iso_text(lauf.stand->letzte) + ".");
        }
        lauf.stand = wiederholen(modell_, lauf.stand, *tag, note);
        ++lauf.schritte;
        ausgabe_ << csv_feld(karte) << ',' << lauf.schritte << ',' << dezimal(lauf.stand->gedaechtnis.stabilitaet)
                 << ',' << dezimal(lauf.stand->gedaechtnis.schwierigkeit) << ',' << lauf.stand->intervall() << '\n';
    }

    void fehler(std::size_t nummer, const std::string& text) {
        aufruf_.melden(name_ + ", Zeile " + std::to_string(nummer) + ": " + text);
        ++fehler_;
    }

    int fehlerzahl() const { return fehler_; }
    std::string ausgabe() const { return ausgabe_.str(); }

private:
    const Werkzeugaufruf& aufruf_;
    std::string name_;
    Fsrs modell_;
    std::unordered_map<std::string, Kartenlauf> karten_;
    std::ostringstream ausgabe_;
    int fehler_ = 0;
};

// Reads the whole log; every bad line is told, and nothing is printed unless all lines are good.
int plan_lesen(Werkzeugaufruf& aufruf, std::istream& ein, const std::string& name, double behalten) {
    Planlauf lauf(aufruf, name, behalten);
    std::string zeile;
    std::size_t nummer = 0;
    bool kopf_gelesen = false;
    while (std::getline(ein, zeile)) {
        ++nummer;
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        if (nummer == 1 && zeile.rfind("\xEF\xBB\xBF", 0) == 0) zeile.erase(0, 3);
        if (ohne_leerraum(zeile).empty()) continue;
        if (!kopf_gelesen) {
            kopf_gelesen = true;
            if (ohne_leerraum(zeile) != eingabekopf) {
                aufruf.melden(name + ", Zeile " + std::to_string(nummer) + ": Die Kopfzeile muss " + anf +
                              std::string(eingabekopf) + abf + " lauten.");
                return werkzeugende::befund;
            }
            continue;
        }
        lauf.zeile(nummer, zeile);
    }
    if (ein.bad()) {
        aufruf.melden(name + " kann nicht zu Ende gelesen werden.");
        return werkzeugende::befund;
    }
    if (!kopf_gelesen) {
        aufruf.melden(name + ": Die Eingabe ist leer; ihre erste Zeile muss " + anf + std::string(eingabekopf) + abf +
                      " lauten.");
        return werkzeugende::befund;
    }
    if (lauf.fehlerzahl() > 0) {
        aufruf.melden(name + ": " + std::to_string(lauf.fehlerzahl()) +
                      (lauf.fehlerzahl() == 1 ? " fehlerhafte Zeile" : " fehlerhafte Zeilen") +
                      ", keine Ausgabe.");
        return werkzeugende::befund;
    }
    aufruf.aus << ausgabekopf << '\n' << lauf.ausgabe();
    return werkzeugende::ok;
}

}  // namespace

int befehl_plan(Werkzeugaufruf& aufruf) {
    const auto angaben = angaben_lesen(aufruf);
    if (!angaben) return werkzeugende::aufruf;
    if (!angaben->datei) return plan_lesen(aufruf, aufruf.ein ? *aufruf.ein : std::cin, "Standardeingabe", angaben->behalten);
    const std::string name = ohne_steuerzeichen(*angaben->datei);
    try {
        std::ifstream datei = aufruf.dateien.lesestrom(*angaben->datei);
        return plan_lesen(aufruf, datei, name, angaben->behalten);
    } catch (const Dateifehler& fehler) {
        aufruf.melden(dateimeldung(name, fehler));
        return werkzeugende::befund;
    }
}

}  // namespace lexim
