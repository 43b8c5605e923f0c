// lexim-daten einlesen [--format moodle|gift|aiken] QUELLE ZIEL: the questions of a learning platform's export
// (Moodle XML, GIFT, Aiken) as a catalogue (.DAT) or as a text file of the diskette edition (.RDO). The file is
// read once into memory and its questions turned into records one by one, each written at once into a scratch
// file beside the target, which takes the target's place only when the file was read to its end.

#include <ostream>

#include "katalog/austausch/einlesen.hpp"
#include "katalog/rdoschreiber.hpp"
#include "werkzeug/austauschbericht.hpp"
#include "werkzeug/datenwerkzeug.hpp"
#include "werkzeug/werkzeugdateien.hpp"
#include "text/text.hpp"

namespace lexim {

namespace {

struct Einleseauftrag {
    std::optional<Fremdformat> format;
    std::string quelle;
    std::string ziel;
    bool diskette = false;  // the target is a ".RDO" text
};

// The arguments; nullopt (and a message) when they are wrong.
std::optional<Einleseauftrag> angaben_lesen(const Werkzeugaufruf& aufruf) {
    Einleseauftrag angaben;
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
    if (!ist_standardstrom(angaben.ziel) && art != ".dat" && art != ".rdo") {
        aufruf.melden("Das Ziel " + anf + angaben.ziel + abf +
                      " muss auf .DAT (Katalog) oder .RDO (Textdatei der Diskettenausgabe) enden.");
        return std::nullopt;
    }
    angaben.diskette = art == ".rdo";
    return angaben;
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
    const std::string quelle = quellenname(angaben->quelle);
    const std::string ziel = zielname(angaben->ziel);
    const std::string nicht_geschrieben = " " + ziel + " wurde nicht geschrieben.";

    std::string bytes;
    try {
        bytes = quelle_lesen(aufruf, angaben->quelle, einlesegrenze_bytes);
    } catch (const Dateifehler& fehler) {
        aufruf.melden(dateimeldung(quelle, fehler) + nicht_geschrieben);
        return werkzeugende::befund;
    } catch (const Zugross& zugross) {
        aufruf.melden(quelle + ": " + *groesse_pruefen(zugross.groesse) + nicht_geschrieben);
        return werkzeugende::befund;
    }

    // The target is opened only for a file that has something to read, so that a wrong source leaves it alone.
    std::unique_ptr<Werkzeugziel> ausgabe;
    std::optional<Dateifehler> schreibfehler;
    std::string zeile;
    const Einlesebericht bericht = fragen_einlesen(bytes, {angaben->format}, [&](Einlesefrage& frage) {
        if (!frage.satz || schreibfehler) return;
        if (angaben->diskette) {
            for (auto& aenderung : rdo_anpassen(*frage.satz)) frage.aenderungen.push_back(aenderung);
        }
        try {
            if (!ausgabe) ausgabe = std::make_unique<Werkzeugziel>(aufruf, angaben->ziel);
            if (angaben->diskette) {
                zeile.clear();
                rdo_zeile_anhaengen(zeile, *frage.satz);
                ausgabe->schreiben(zeile);
            } else {
                ausgabe->schreiben(frage.satz->bytes());
            }
        } catch (const Dateifehler& fehler) {
            schreibfehler = fehler;
        }
    });
    if (bericht.fehler) {
        aufruf.melden(quelle + stelle(*bericht.fehler) + ": " + bericht.fehler->what() + nicht_geschrieben);
        return werkzeugende::befund;
    }
    for (const std::string& hinweis : bericht.hinweise) aufruf.melden(quelle + ": " + hinweis);
    for (const Einlesevermerk& vermerk : bericht.vermerke) aufruf.melden(quelle + ", " + vermerk.zeile_text());
    if (bericht.uebernommen == 0) {
        aufruf.melden(quelle + ": Keine Frage übernommen." + nicht_geschrieben);
        return werkzeugende::befund;
    }
    try {
        if (schreibfehler) throw *schreibfehler;
        ausgabe->abschliessen();
    } catch (const Dateifehler& fehler) {
        if (ausgabe && ausgabe->standardausgabe()) aufruf.ausgabe_gemeldet = true;
        aufruf.melden(dateimeldung(ziel, fehler, true));
        return werkzeugende::befund;
    }
    // Records on standard output: the summary goes with the messages.
    std::ostream& summe = ausgabe->standardausgabe() ? aufruf.fehler : aufruf.aus;
    if (ausgabe->standardausgabe()) summe << "lexim-daten: ";
    summe << quelle << " (" << formatname(*bericht.format) << ") -> " << ziel << ": " << bericht.zusammenfassung()
          << '\n';
    return werkzeugende::ok;
}

}  // namespace lexim
