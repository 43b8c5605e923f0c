// lexim-daten ausgeben [--format moodle|gift|aiken] QUELLE.DAT ZIEL: a catalogue as Moodle XML (.xml), GIFT
// (.gift) or Aiken (.txt), for the question bank of a learning platform.

#include <ostream>

#include "katalog/austausch/aiken_schreiber.hpp"
#include "katalog/austausch/ausgabefrage.hpp"
#include "katalog/austausch/fremdformat.hpp"
#include "katalog/austausch/gift_schreiber.hpp"
#include "katalog/austausch/moodlexml_schreiber.hpp"
#include "kern/aufgabensatz.hpp"
#include "dateien/satzdatei.hpp"
#include "werkzeug/austauschbericht.hpp"
#include "werkzeug/datenwerkzeug.hpp"
#include "werkzeug/werkzeugdateien.hpp"
#include "text/text.hpp"

namespace lexim {

namespace {

struct Ausgabeauftrag {
    std::string quelle;
    std::string ziel;
    Fremdformat format = Fremdformat::moodle;
};

std::optional<Fremdformat> format_der_endung(const std::string& name) {
    const std::string art = endung(name);
    if (art == ".xml") return Fremdformat::moodle;
    if (art == ".gift") return Fremdformat::gift;
    if (art == ".txt") return Fremdformat::aiken;
    return std::nullopt;
}

// The arguments; nullopt (and a message) when they are wrong.
std::optional<Ausgabeauftrag> angaben_lesen(const Werkzeugaufruf& aufruf) {
    std::optional<Fremdformat> format;
    std::vector<std::string> namen;
    const auto& argumente = aufruf.argumente;
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        std::optional<std::string> angabe;
        if (argumente[i] == "--format" && i + 1 < argumente.size()) {
            angabe = argumente[++i];
        } else if (argumente[i].rfind("--format=", 0) == 0) {
            angabe = argumente[i].substr(9);
        } else {
            namen.push_back(argumente[i]);
            continue;
        }
        format = format_aus_angabe(*angabe);
        if (!format) {
            aufruf.melden("Unbekanntes Format " + anf + *angabe + abf + "; es gibt moodle, gift und aiken.");
            return std::nullopt;
        }
    }
    if (namen.size() != 2) {
        aufruf.melden(
            "Falsche Angaben. Aufruf: lexim-daten ausgeben [--format moodle|gift|aiken] QUELLE.DAT "
            "ZIEL.xml|ZIEL.gift|ZIEL.txt");
        return std::nullopt;
    }
    Ausgabeauftrag auftrag{namen[0], namen[1]};
    if (!format) format = format_der_endung(auftrag.ziel);
    if (!format) {
        aufruf.melden("Das Ziel " + anf + auftrag.ziel + abf +
                      " muss auf .xml (Moodle XML), .gift (GIFT) oder .txt (Aiken) enden, oder --format nennt das "
                      "Format.");
        return std::nullopt;
    }
    auftrag.format = *format;
    return auftrag;
}

std::string schreiben(Fremdformat format, const std::vector<Fremdfrage>& fragen) {
    switch (format) {
        case Fremdformat::moodle: return moodlexml_schreiben(fragen);
        case Fremdformat::gift: return gift_schreiben(fragen);
        case Fremdformat::aiken: break;
    }
    return aiken_schreiben(fragen);
}

}  // namespace

int befehl_ausgeben(Werkzeugaufruf& aufruf) {
    const auto auftrag = angaben_lesen(aufruf);
    if (!auftrag) return werkzeugende::aufruf;
    const std::string quelle = quellenname(auftrag->quelle);
    const std::string ziel = zielname(auftrag->ziel);
    const std::string nicht_geschrieben = " " + ziel + " wurde nicht geschrieben.";
    const bool aiken = auftrag->format == Fremdformat::aiken;

    Austauschbericht bericht(aufruf, quelle);
    std::vector<Fremdfrage> fragen;
    try {
        const Eingabedatei eingabe(aufruf, auftrag->quelle);
        Satzdatei datei(aufruf.dateien, eingabe.name(), Aufgabensatz::laenge, Oeffnung::lesen);
        const std::size_t anzahl = datei.anzahl();
        const std::string stamm = ist_standardstrom(auftrag->quelle) ? "Katalog" : namensstamm(auftrag->quelle);
        for (std::size_t n = 1; n <= anzahl; ++n) {
            const std::string wer = "Datensatz " + std::to_string(n);
            Ausgabe ausgabe =
                ausgabefrage(Aufgabensatz::aus_bytes(datei.lesen(n)), n, stamm + " Frage " + std::to_string(n));
            if (ausgabe.frage && aiken) {
                // A question Aiken cannot hold is said so and left out, never changed to fit.
                if (const auto hindernis = aiken_hindernis(*ausgabe.frage)) {
                    ausgabe.grund = *hindernis;
                    ausgabe.frage.reset();
                } else {
                    for (auto& aenderung : aiken_aenderungen(*ausgabe.frage)) ausgabe.aenderungen.push_back(aenderung);
                }
            }
            if (!ausgabe.frage) {
                bericht.uebergangen(wer, ausgabe.grund);
                continue;
            }
            bericht.genommen(wer, ausgabe.aenderungen);
            fragen.push_back(std::move(*ausgabe.frage));
        }
    } catch (const Dateifehler& fehler) {
        aufruf.melden(dateimeldung(quelle, fehler) + nicht_geschrieben);
        return werkzeugende::befund;
    }
    if (fragen.empty()) {
        aufruf.melden(quelle + ": Keine Frage ausgegeben." + nicht_geschrieben);
        return werkzeugende::befund;
    }
    if (aiken) {
        aufruf.melden(quelle + ": Aiken kennt keine Kommentare; die Hinweisfelder der Fragen (hilfenr und die "
                               "anderen) werden nicht mitgeschrieben.");
    }

    bool standardausgabe = false;
    try {
        Werkzeugziel ausgabe(aufruf, auftrag->ziel);
        standardausgabe = ausgabe.standardausgabe();
        ausgabe.schreiben(schreiben(auftrag->format, fragen));
        ausgabe.abschliessen();
    } catch (const Dateifehler& fehler) {
        aufruf.ausgabe_gemeldet |= standardausgabe;
        aufruf.melden(dateimeldung(ziel, fehler, true));
        return werkzeugende::befund;
    }
    std::ostream& summe = standardausgabe ? aufruf.fehler : aufruf.aus;
    if (standardausgabe) summe << "lexim-daten: ";
    summe << quelle << " -> " << ziel << " (" << formatname(auftrag->format)
          << "): " << bericht.zusammenfassung("ausgegeben") << '\n';
    return werkzeugende::ok;
}

}  // namespace lexim
