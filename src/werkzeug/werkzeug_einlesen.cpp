// lexim-daten einlesen [--format moodle|gift|aiken] QUELLE ZIEL: the questions of a learning platform's export
// (Moodle XML, GIFT, Aiken) as a catalogue (.DAT) or as a text file of the diskette edition (.RDO).

#include <ostream>

#include "katalog/austausch/fremdformat.hpp"
#include "katalog/austausch/uebernahme.hpp"
#include "katalog/rdoschreiber.hpp"
#include "werkzeug/austauschbericht.hpp"
#include "werkzeug/datenwerkzeug.hpp"

namespace lexim {

namespace {

const std::string anf = "\xE2\x80\x9E";  // „
const std::string abf = "\xE2\x80\x9C";  // “

struct Einleseangaben {
    std::optional<Fremdformat> format;
    std::string quelle;
    std::string ziel;
    bool diskette = false;  // the target is a ".RDO" text
};

// The arguments; nullopt (and a message) when they are wrong.
std::optional<Einleseangaben> angaben_lesen(const Werkzeugaufruf& aufruf) {
    Einleseangaben angaben;
    std::vector<std::string> namen;
    const auto& argumente = aufruf.argumente;
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        std::optional<std::string> format;
        if (argumente[i] == "--format" && i + 1 < argumente.size()) {
            format = argumente[++i];
        } else if (argumente[i].rfind("--format=", 0) == 0) {
            format = argumente[i].substr(9);
        } else {
            namen.push_back(argumente[i]);
            continue;
        }
        angaben.format = format_aus_angabe(*format);
        if (!angaben.format) {
            aufruf.melden("Unbekanntes Format " + anf + *format + abf + "; es gibt moodle, gift und aiken.");
            return std::nullopt;
        }
    }
    if (namen.size() != 2) {
        aufruf.melden(
            "Falsche Angaben. Aufruf: lexim-daten einlesen [--format moodle|gift|aiken] QUELLE "
            "ZIEL.DAT|ZIEL.RDO");
        return std::nullopt;
    }
    angaben.quelle = namen[0];
    angaben.ziel = namen[1];
    const std::string art = endung(angaben.ziel);
    if (art != ".dat" && art != ".rdo") {
        aufruf.melden("Das Ziel " + anf + angaben.ziel + abf +
                      " muss auf .DAT (Katalog) oder .RDO (Textdatei der Diskettenausgabe) enden.");
        return std::nullopt;
    }
    angaben.diskette = art == ".rdo";
    return angaben;
}

std::string fragenname(const Fremdfrage& frage) {
    std::string name = "Frage " + std::to_string(frage.nummer);
    if (!frage.titel.empty()) name += " " + anf + frage.titel + abf;
    if (frage.zeile > 0) name += " (Zeile " + std::to_string(frage.zeile) + ")";
    return name;
}

std::string stelle(const Einlesefehler& fehler) {
    std::string text;
    if (fehler.zeile() > 0) text += ", Zeile " + std::to_string(fehler.zeile());
    if (fehler.spalte() > 0) text += ", Spalte " + std::to_string(fehler.spalte());
    return text;
}

}  // namespace

int befehl_einlesen(Werkzeugaufruf& aufruf) {
    const auto angaben = angaben_lesen(aufruf);
    if (!angaben) return werkzeugende::aufruf;
    const std::string& quelle = angaben->quelle;
    const std::string& ziel = angaben->ziel;
    const std::string nicht_geschrieben = " " + ziel + " wurde nicht geschrieben.";

    std::string bytes;
    try {
        bytes = aufruf.dateien.lesen(quelle);
    } catch (const Dateifehler& fehler) {
        aufruf.melden(dateimeldung(quelle, fehler) + nicht_geschrieben);
        return werkzeugende::befund;
    }
    if (ohne_inhalt(bytes)) {
        aufruf.melden(quelle + ": Die Datei ist leer." + nicht_geschrieben);
        return werkzeugende::befund;
    }
    const auto format = angaben->format ? angaben->format : format_erkennen(bytes);
    if (!format) {
        aufruf.melden(quelle + ": Das Format ist nicht zu erkennen, die Datei ist weder Moodle XML noch GIFT noch " +
                      "Aiken (--format moodle|gift|aiken gibt es vor)." + nicht_geschrieben);
        return werkzeugende::befund;
    }

    Fremddatei datei;
    try {
        datei = fremddatei_lesen(*format, bytes);
    } catch (const Einlesefehler& fehler) {
        aufruf.melden(quelle + stelle(fehler) + ": " + fehler.what() + nicht_geschrieben);
        return werkzeugende::befund;
    }
    for (const std::string& hinweis : datei.hinweise) aufruf.melden(quelle + ": " + hinweis);

    Austauschbericht bericht(aufruf, quelle);
    std::vector<Aufgabensatz> saetze;
    for (const Fremdfrage& frage : datei.fragen) {
        Uebernahme uebernahme = uebernehmen(frage);
        if (!uebernahme.satz) {
            bericht.uebergangen(fragenname(frage), uebernahme.grund);
            continue;
        }
        if (angaben->diskette) {
            for (auto& aenderung : rdo_anpassen(*uebernahme.satz)) uebernahme.aenderungen.push_back(aenderung);
        }
        bericht.genommen(fragenname(frage), uebernahme.aenderungen);
        saetze.push_back(*uebernahme.satz);
    }
    if (saetze.empty()) {
        aufruf.melden(quelle + ": Keine Frage übernommen." + nicht_geschrieben);
        return werkzeugende::befund;
    }

    std::string inhalt;
    if (angaben->diskette) {
        inhalt = rdo_text(saetze);
    } else {
        for (const Aufgabensatz& satz : saetze) inhalt += satz.bytes();
    }
    try {
        aufruf.dateien.ersetzen(ziel, inhalt);
    } catch (const Dateifehler& fehler) {
        aufruf.melden(dateimeldung(ziel, fehler, true));
        return werkzeugende::befund;
    }
    aufruf.aus << quelle << " (" << formatname(*format) << ") -> " << ziel << ": "
               << bericht.zusammenfassung("übernommen") << '\n';
    return werkzeugende::ok;
}

}  // namespace lexim
