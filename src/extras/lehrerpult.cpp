#include "extras/lehrerpult.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include "extras/bogenfenster.hpp"
#include "extras/einlesefenster.hpp"
#include "extras/fragenbearbeitung.hpp"
#include "extras/katalogverwaltung.hpp"
#include "lehrerpult/druckmodul.hpp"
#include "oberflaeche/oberflaeche.hpp"
#include "system/bibliothek.hpp"
#include "text/pfadtext.hpp"
#include "text/text.hpp"

namespace lexim {

Lehrerpult::Lehrerpult(Programmzustand& programm, Plattform& plattform, QWidget* eltern)
    : druckorte(modulorte(pfad_aus_utf8(utf8(QCoreApplication::applicationDirPath())), druckbibliothek)),
      programm_(programm),
      plattform_(plattform),
      eltern_(eltern) {}

void Lehrerpult::bogen_drucken() {
    Bogenfenster fenster(programm_, plattform_, druckorte, laufwerk_bestimmen, eltern_);
    fenster.exec();
}

namespace {

// Where the open dialog starts: the user's documents folder, else the home folder.
std::string dokumentordner() {
    QString ordner = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (ordner.isEmpty() || !QDir(ordner).exists()) ordner = QDir::homePath();
    return utf8(ordner);
}

}  // namespace

const char* const Lehrerpult::einlesearten =
    "Fragendateien (*.xml *.gift *.txt *.rdo *.RDO)\n"
    "Moodle XML (*.xml)\n"
    "GIFT (*.gift *.txt)\n"
    "Aiken (*.txt)\n"
    "Textdatei der Diskettenausgabe (*.rdo *.RDO)\n"
    "Alle Dateien (*)";

void Lehrerpult::fragen_einlesen(std::optional<std::string> datei) {
    const std::string& nl = programm_.nl;
    if (!datei) datei = plattform_.dialoge.oeffnen(Einlesefenster::titel, dokumentordner(), einlesearten);
    if (!datei) return;
    const auto melden = [&](const std::string& text) {
        plattform_.dialoge.meldung("Die Datei " + anf + *datei + abf + " kann nicht eingelesen werden:" + nl + text,
                                   Einlesefenster::titel, stil::ausruf);
    };
    Einlesevorschau vorschau;
    try {
        vorschau = vorschau_aus_datei(plattform_.dateien, *datei);
    } catch (const Dateifehler& fehler) {
        melden(fehlertext(fehler.nummer()));
        return;
    } catch (const Einlesefehler& fehler) {
        std::string stelle;
        if (fehler.zeile() > 0) stelle = "Zeile " + std::to_string(fehler.zeile());
        if (fehler.spalte() > 0) stelle += ", Spalte " + std::to_string(fehler.spalte());
        melden((stelle.empty() ? "" : stelle + ": ") + fehler.what());
        return;
    }
    Einlesefenster fenster(plattform_, nl, *datei, std::move(vorschau), eltern_);
    fenster.exec();
}

void Lehrerpult::eigene_kataloge() {
    Katalogverwaltung fenster(plattform_, programm_.nl, eltern_);
    fenster.bearbeiten_erlauben([this](const EigenerKatalog& katalog) { fragen_bearbeiten(katalog.dateiname); });
    fenster.exec();
}

void Lehrerpult::fragen_bearbeiten(const std::string& dateiname) {
    const std::string& nl = programm_.nl;
    bool keiner = false;
    try {
        keiner = Eigenkataloge(plattform_.dateien).liste().empty();
    } catch (const Dateifehler&) {
        // The editor says what it cannot read.
    }
    if (keiner) {
        plattform_.dialoge.meldung("Es gibt noch keinen eigenen Katalog." + nl + nl +
                                       "Legen Sie unter „Extras → Eigene Kataloge …“ einen an, oder lesen Sie unter " +
                                       "„Extras → Fragen einlesen …“ Fragen in einen neuen ein.",
                                   Fragenbearbeitung::titel, stil::information);
        return;
    }
    Fragenbearbeitung fenster(plattform_, nl, dateiname, eltern_);
    if (fenster.bereit()) fenster.exec();
}

}  // namespace lexim
