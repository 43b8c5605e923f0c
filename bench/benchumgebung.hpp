#pragma once
// What the benchmarks share: a temp program folder, quiet platform services, and catalogues, question sets and
// results lists of a given size, built here rather than checked in.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "kern/programmzustand.hpp"
#include "dienste/plattform.hpp"
#include "testhilfe/tempordner.hpp"

namespace lexim::bench {

// A program folder of its own under the system's temp folder, removed again afterwards (the tests' one).
using Benchordner = testhilfe::TempOrdner;
using testhilfe::datei_schreiben;

// Every box answers OK and is counted: a box during a measurement means the operation failed.
class StilleDialoge : public Dialoge {
public:
    int meldung(const std::string& text, const std::string&, int) override {
        ++boxen;
        letzter_text = text;
        return antwort::ok;
    }
    std::optional<std::string> eingabe(const std::string& prompt, const std::string&, const std::string&) override {
        ++boxen;
        letzter_text = prompt;
        return std::nullopt;
    }
    int boxen = 0;
    std::string letzter_text;
};

class KeineHilfe : public Hilfe {
public:
    void oeffnen(const std::string&, int) override {}
};

// No learning history: what the trainer does without one.
class KeinVerlauf : public Lernverlauf {
public:
    Sitzungsnummer sitzung_begonnen(const Sitzungsbeginn&) override { return 0; }
    void antwort_gespeichert(Sitzungsnummer, const Fragestand&) override {}
    void ausgewertet(Sitzungsnummer, const Sitzungsergebnis&) override {}
    void name_gespeichert(Sitzungsnummer, const std::string&) override {}
    void sitzung_beendet(Sitzungsnummer, bool) override {}
    std::string stoerung_abholen() override { return {}; }
};

// The real file, random and date services on a temp program folder, with quiet boxes.
struct Benchplattform {
    Benchordner ordner;
    StilleDialoge dialoge;
    KeineHilfe hilfe;
    Dateidienste dateien{ordner.pfad(), ordner.pfad() / "keine-mounts"};
    EchterZufall zufall;
    SystemKalender kalender;
    KeinVerlauf verlauf;
    Plattform plattform{dialoge, hilfe, dateien, zufall, kalender, verlauf};
};

// A catalogue as the floppy edition holds it: `fragen` questions of realistic length in ".RDO" text, code page
// 1252, CR LF, every value quoted. The same seed gives the same text.
std::string rdo_text(int fragen, unsigned seed = 1);

// The same kind of catalogue as records (the CD edition), `fragen` x 3735 bytes.
std::string katalogbytes(int fragen, unsigned seed = 1);

// A question set of `fragen` records as a running test leaves it: every status class occurs.
std::string fragensatz_mit_status(int fragen);

// Runs a program as a process of its own to its end, its output thrown away; false when it could not be started
// or did not end with exit code 0.
bool laufen_lassen(const std::vector<std::string>& aufruf);

// A results list of `saetze` records of 63 bytes.
std::string ergebnisliste_bytes(int saetze);

}  // namespace lexim::bench
