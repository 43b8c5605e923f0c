#include "katalog/austausch/einlesen.hpp"

#include <algorithm>
#include <cstdio>

#include "katalog/austausch/uebernahme.hpp"
#include "text/text.hpp"

namespace lexim {

namespace {

std::string verbunden(const std::vector<std::string>& teile) {
    std::string text;
    for (const std::string& teil : teile) text += (text.empty() ? "" : "; ") + teil;
    return text;
}

// "87,0 MB": a size in mebibytes with one decimal and a decimal comma.
std::string megabyte(std::uintmax_t bytes) {
    const std::uintmax_t zehntel = (bytes * 10 + 512 * 1024) / (1024 * 1024);
    return std::to_string(zehntel / 10) + "," + std::to_string(zehntel % 10) + " MB";
}

// Stops the reader when the file holds more questions than the limit.
struct Zuviele {
    std::size_t zeile;
};

}  // namespace

std::optional<std::string> groesse_pruefen(std::uintmax_t groesse) {
    if (groesse <= einlesegrenze_bytes) return std::nullopt;
    return "Die Datei ist mit " + megabyte(groesse) + " größer als die " +
           std::to_string(einlesegrenze_bytes / (1024 * 1024)) + " MB, die eingelesen werden.";
}

std::string Einlesevermerk::frage_text() const {
    std::string name = "Frage " + std::to_string(nummer);
    if (!titel.empty()) name += " " + anf + titel + abf;
    if (zeile > 0) name += " (Zeile " + std::to_string(zeile) + ")";
    return name;
}

std::string Einlesevermerk::zeile_text() const {
    const char* was = art == Vermerkart::uebergangen ? " übergangen: " : art == Vermerkart::geaendert ? " geändert: "
                                                                                                       : " Hinweis: ";
    return frage_text() + was + text + ".";
}

std::string Einlesebericht::zusammenfassung() const {
    return std::to_string(uebernommen) + (uebernommen == 1 ? " Frage " : " Fragen ") + "übernommen, davon " +
           std::to_string(geaendert) + " geändert; " + std::to_string(uebergangen) + " übergangen.";
}

Einlesebericht fragen_einlesen(std::string_view bytes, const Einleseangaben& angaben,
                               const std::function<void(Einlesefrage&)>& je_frage) {
    Einlesebericht bericht;
    if (const auto zu_gross = groesse_pruefen(bytes.size())) {
        bericht.fehler = Einlesefehler(0, 0, *zu_gross);
        return bericht;
    }
    if (ohne_inhalt(bytes)) {
        bericht.fehler = Einlesefehler(0, 0, "Die Datei ist leer.");
        return bericht;
    }
    bericht.format = angaben.format ? angaben.format : format_erkennen(bytes);
    if (!bericht.format) {
        bericht.fehler = Einlesefehler(0, 0,
                                       "Das Format ist nicht zu erkennen, die Datei ist weder Moodle XML noch GIFT "
                                       "noch Aiken (--format moodle|gift|aiken gibt es vor).");
        return bericht;
    }

    const auto vermerken = [&](Vermerkart art, const Fremdfrage& frage, std::string text) {
        bericht.vermerke.push_back({art, frage.nummer, frage.zeile, frage.titel, frage.kategorie, std::move(text)});
    };
    const auto empfang = [&](Fremdfrage&& frage) {
        if (bericht.fragen == einlesegrenze_fragen) throw Zuviele{frage.zeile};
        ++bericht.fragen;
        if (!frage.kategorie.empty() &&
            std::find(bericht.kategorien.begin(), bericht.kategorien.end(), frage.kategorie) ==
                bericht.kategorien.end()) {
            bericht.kategorien.push_back(frage.kategorie);
        }
        Einlesefrage eingelesen;
        Uebernahme uebernahme = uebernehmen(frage);
        eingelesen.satz = std::move(uebernahme.satz);
        eingelesen.aenderungen = std::move(uebernahme.aenderungen);
        eingelesen.grund = std::move(uebernahme.grund);
        if (eingelesen.satz) eingelesen.hinweise = frage.hinweise;
        eingelesen.frage = std::move(frage);
        if (je_frage) je_frage(eingelesen);

        const Fremdfrage& f = eingelesen.frage;
        if (!eingelesen.satz) {
            ++bericht.uebergangen;
            vermerken(Vermerkart::uebergangen, f, eingelesen.grund.empty() ? "nicht übernommen" : eingelesen.grund);
            return;
        }
        ++bericht.uebernommen;
        if (!eingelesen.aenderungen.empty()) {
            ++bericht.geaendert;
            vermerken(Vermerkart::geaendert, f, verbunden(eingelesen.aenderungen));
        }
        if (!eingelesen.hinweise.empty()) vermerken(Vermerkart::hinweis, f, verbunden(eingelesen.hinweise));
    };
    try {
        bericht.hinweise = fremddatei_lesen(*bericht.format, bytes, empfang);
    } catch (const Einlesefehler& fehler) {
        bericht.fehler = fehler;
    } catch (const Zuviele& zuviele) {
        bericht.fehler = Einlesefehler(zuviele.zeile, 0,
                                       "Die Datei hält mehr als " + tausender(einlesegrenze_fragen) +
                                           " Fragen, so viele werden nicht eingelesen.");
    }
    return bericht;
}

}  // namespace lexim
