#include "lesepruefung.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <vector>

#include "antworten/auswahl.hpp"
#include "antworten/auswertung.hpp"
#include "antworten/bewertung.hpp"
#include "antworten/fragebild.hpp"
#include "antworten/fragendatei.hpp"
#include "katalog/austausch/ausgabefrage.hpp"
#include "katalog/austausch/einlesen.hpp"
#include "katalog/austausch/fremdformat.hpp"
#include "katalog/austausch/gift_leser.hpp"
#include "katalog/austausch/gift_schreiber.hpp"
#include "katalog/austausch/moodlexml_leser.hpp"
#include "katalog/austausch/moodlexml_schreiber.hpp"
#include "katalog/austausch/textstelle.hpp"
#include "katalog/austausch/uebernahme.hpp"
#include "katalog/bereitstellen.hpp"
#include "katalog/rdoleser.hpp"
#include "katalog/rdoschreiber.hpp"
#include "katalog/satzpruefung.hpp"
#include "kern/arbeitsdateien.hpp"
#include "dateien/satzdatei.hpp"
#include "text/text.hpp"
#include "pruefung/ergebnisliste.hpp"
#include "pruefung/listenausgabe.hpp"
#include "verlauf/verlaufsabfragen.hpp"
#include "verlauf/verlaufsdatenbank.hpp"
#include "werkzeug/datenwerkzeug.hpp"

namespace lexim::fuzz {

namespace fs = std::filesystem;

namespace {

// ---- helpers ----

void leeren(const fs::path& ordner) {
    std::error_code egal;
    for (const auto& eintrag : fs::directory_iterator(ordner, egal)) fs::remove_all(eintrag.path(), egal);
}

void schreiben(const fs::path& pfad, std::string_view bytes) {
    fs::create_directories(pfad.parent_path());
    std::ofstream datei(pfad, std::ios::binary | std::ios::trunc);
    datei.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string lesen(const fs::path& pfad) {
    std::ifstream datei(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
}

bool getrimmt(std::string_view text) { return text.empty() || (text.front() != ' ' && text.back() != ' '); }

std::string zahl(std::size_t n) { return std::to_string(n); }

// The bytes that code page 1252 leaves undefined; they read as U+FFFD and are written back as "?".
bool undefiniert_1252(unsigned char b) { return b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D; }

std::string_view feldbytes(const Aufgabensatz& satz, Aufgabensatz::Feld f) {
    const auto lage = Aufgabensatz::lagen[f];
    return std::string_view(satz.bytes()).substr(lage.anfang, lage.breite);
}

// Answers every box with Cancel and keeps what it was shown.
class AbbrechendeDialoge : public Dialoge {
public:
    int meldung(const std::string& text, const std::string& titel, int) override {
        titel_.push_back(titel);
        texte_.push_back(text);
        return antwort::abbrechen;
    }
    std::optional<std::string> eingabe(const std::string& prompt, const std::string& titel,
                                       const std::string&) override {
        titel_.push_back(titel);
        texte_.push_back(prompt);
        return std::nullopt;
    }
    std::vector<std::string> titel_;
    std::vector<std::string> texte_;
};

// ---- ".RDO" text ----

struct Gelesen {
    std::vector<Aufgabensatz> saetze;
    std::optional<Rdofehler> fehler;
    std::size_t hinweise = 0;
};

Gelesen rdo_lesen(std::string_view text) {
    Gelesen ergebnis;
    Rdoleser leser(text);
    Aufgabensatz satz;
    while (leser.naechste_frage(satz)) {
        ergebnis.saetze.push_back(satz);
        ergebnis.hinweise += leser.hinweise().size();
    }
    ergebnis.fehler = leser.fehler();
    return ergebnis;
}

Befund rdo_befund(std::string_view text, const fs::path& ordner) {
    const std::size_t zeilen = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n') +
                                                        std::count(text.begin(), text.end(), '\r')) +
                               1;
    const Gelesen gelesen = rdo_lesen(text);
    for (std::size_t i = 0; i < gelesen.saetze.size(); ++i) {
        const Aufgabensatz& satz = gelesen.saetze[i];
        if (satz.bytes().size() != Aufgabensatz::laenge)
            return "Frage " + zahl(i + 1) + " ist kein Satz von 3735 Bytes";
        if (feldbytes(satz, Aufgabensatz::status) != "     ") return "Frage " + zahl(i + 1) + ": status nicht leer";
    }
    if (gelesen.fehler && (gelesen.fehler->zeile == 0 || gelesen.fehler->zeile > zeilen)) {
        return "Zeilennummer " + zahl(gelesen.fehler->zeile) + " des Fehlers liegt außerhalb des Textes";
    }

    // The conversion writes exactly these questions, over a longer file of the same name.
    Dateidienste dateien(ordner, ordner / "keine-mounts");
    schreiben(ordner / "UST1.DAT", std::string(5 * Aufgabensatz::laenge, 'X'));
    std::size_t umgesetzt = 0;
    bool formatfehler = false;
    try {
        Satzdatei ziel(dateien, "UST1.DAT", Aufgabensatz::laenge, Oeffnung::neu);
        umgesetzt = rdo_umsetzen(text, ziel);
        ziel.schliessen();
    } catch (const Rdoformatfehler&) {
        formatfehler = true;
    }
    if (formatfehler != gelesen.fehler.has_value()) return "Umsetzen und Leser sind sich über den Fehler uneinig";
    if (!formatfehler && umgesetzt != gelesen.saetze.size()) return "Umsetzen zählt andere Fragen als der Leser";
    std::string erwartet;
    for (const Aufgabensatz& satz : gelesen.saetze) erwartet += satz.bytes();
    if (lesen(ordner / "UST1.DAT") != erwartet) return "Die umgesetzte Datei hält nicht genau die gelesenen Fragen";

    // Written back as text, the records read in again unchanged and without remarks.
    if (std::all_of(gelesen.saetze.begin(), gelesen.saetze.end(), rdo_darstellbar)) {
        const Gelesen wieder = rdo_lesen(rdo_text(gelesen.saetze));
        if (wieder.fehler) return "Zurückgeschriebener Text bricht ab: " + wieder.fehler->text;
        if (wieder.hinweise != 0) return "Zurückgeschriebener Text gibt Hinweise";
        if (wieder.saetze.size() != gelesen.saetze.size()) return "Zurückgeschriebener Text hat andere Fragenzahl";
        for (std::size_t i = 0; i < wieder.saetze.size(); ++i) {
            if (wieder.saetze[i].bytes() != gelesen.saetze[i].bytes()) {
                return "Frage " + zahl(i + 1) + " liest sich zurückgeschrieben anders";
            }
        }
    }

    // Staging from the diskette: the working copy, or one error box (62: the text breaks off).
    leeren(ordner);
    schreiben(ordner / "laufwerke/A/kvt/UST1.RDO", text);
    schreiben(ordner / "UST1.DAT", std::string(7 * Aufgabensatz::laenge + 3, 'X'));
    Programmzustand zustand;
    zustand.datei = "UST1.DAT";
    zustand.laufwerk = "A";
    AbbrechendeDialoge dialoge;
    katalog_bereitstellen(zustand, dialoge, dateien);
    if (gelesen.fehler) {
        if (dialoge.titel_ != std::vector<std::string>{"FEHLER 62"} || !zustand.abbruch) {
            return "Abbrechende Datei ohne genau eine Meldung FEHLER 62";
        }
    } else {
        if (!dialoge.titel_.empty() || zustand.abbruch) return "Bereitstellung einer fehlerfreien Datei misslingt";
        if (lesen(ordner / "UST1.DAT") != erwartet) return "Bereitstellung gibt eine andere Arbeitskopie";
        if (fs::exists(ordner / "UST1.RDO")) return "Die Kopie UST1.RDO bleibt liegen";
    }
    return std::nullopt;
}

// ---- records ----

Befund satz_befund(const Aufgabensatz& satz, std::size_t nummer) {
    const std::string wo = "Satz " + zahl(nummer) + ": ";
    for (int f = 0; f < Aufgabensatz::feldzahl; ++f) {
        const auto feld = static_cast<Aufgabensatz::Feld>(f);
        const std::string wert = satz.feld(feld);
        if (!gueltiges_utf8(wert)) return wo + feldname(feld) + " ist kein gültiges UTF-8";
        if (!getrimmt(wert)) return wo + feldname(feld) + " ist nicht getrimmt";
        if (zeichenzahl(wert) > Aufgabensatz::lagen[feld].breite) return wo + feldname(feld) + " ist zu lang";
        // Stored again, a field is what it was in the file (undefined 1252 bytes become "?").
        std::string roh = trimmen(feldbytes(satz, feld));
        for (char& c : roh) {
            if (undefiniert_1252(static_cast<unsigned char>(c))) c = '?';
        }
        if (utf8_nach_cp1252(wert) != roh) return wo + feldname(feld) + " kommt nicht als dieselben Bytes zurück";
    }

    const int zeilen = zeilenzahl(satz);
    if (zeilen < 3 || zeilen > 6) return wo + "Zeilenzahl " + std::to_string(zeilen);
    for (int zeile = 0; zeile < 6; ++zeile) {
        const Zeilenlage lage = zeilenlage(zeilen, zeile, 30);
        if (lage.sichtbar != (zeile < zeilen)) return wo + "Zeile " + std::to_string(zeile) + " falsch sichtbar";
        if (lage.sichtbar && (lage.hoehe <= 0 || lage.oben < 0 || lage.oben + lage.hoehe > 6417)) {
            return wo + "Zeile " + std::to_string(zeile) + " liegt außerhalb des Fensters";
        }
    }

    const std::string richtig = satz.feld(Aufgabensatz::richtig);
    const std::string status = satz.feld(Aufgabensatz::status);
    const int anzrichtig = static_cast<int>(zeichenzahl(richtig));
    const int punkte = punkte_zaehlen(richtig, status);
    if (punkte < 0 || punkte > anzrichtig) return wo + "Punkte außerhalb 0 bis Zahl der richtigen Antworten";
    const Note note = note_bestimmen(punkte, anzrichtig);
    if (note.note < 1 || note.note > 6) return wo + "Note außerhalb 1 bis 6";
    const bool mit_zeile = auswertungszeile(richtig, punkte).has_value();
    if (mit_zeile != (anzrichtig >= 1 && anzrichtig <= 3))
        return wo + "Auswertungszeile bei " + std::to_string(anzrichtig);
    for (const std::string& c : buchstaben(status)) {
        const int zeile = zeile_von(c);
        if (zeile < -1 || zeile > 5) return wo + "Zeile eines Buchstabens außerhalb A bis F";
    }

    // Choosing: the answer is finished after as many different letters as the question needs, never later.
    Auswahl auswahl;
    const int noetig = noetige_buchstaben(anzrichtig);
    if (noetig < 1 || noetig > 3) return wo + "Nötige Buchstaben " + std::to_string(noetig);
    for (int klick = 1; klick <= 6; ++klick) {
        const auto fertig = auswahl.waehlen(zeilenbuchstabe(klick - 1), anzrichtig);
        if (fertig.has_value() != (klick == noetig)) return wo + "Wahl endet nach dem falschen Klick";
        if (fertig) {
            if (fertig->size() != static_cast<std::size_t>(noetig) || !auswahl.leer()) return wo + "Wahl unvollständig";
            break;
        }
    }

    // The hint context of any `hilfenr` is a whole number in range.
    const double wert = zahlenwert(satz.feld(Aufgabensatz::hilfenr));
    if (!std::isfinite(wert)) return wo + "hilfenr hat keinen endlichen Zahlenwert";
    const int kontext = static_cast<int>(als_int16(wert)) + 10;
    if (kontext < -32758 || kontext > 32777) return wo + "Hilfekontext außerhalb";

    // Storing an answer stores every other field as it was.
    Aufgabensatz gespeichert = satz;
    gespeichert.neu_auffuellen();
    for (int f = 0; f < Aufgabensatz::feldzahl; ++f) {
        const auto feld = static_cast<Aufgabensatz::Feld>(f);
        if (gespeichert.feld(feld) != satz.feld(feld)) return wo + feldname(feld) + " ändert sich beim Speichern";
    }
    const std::string einmal = gespeichert.bytes();
    gespeichert.neu_auffuellen();
    if (gespeichert.bytes() != einmal) return wo + "Zweites Speichern ändert den Satz noch einmal";

    for (const std::string& befund : satz_befunde(satz)) {
        if (!gueltiges_utf8(befund)) return wo + "Befund von lexim-daten pruefen ist kein UTF-8";
    }
    return std::nullopt;
}

Befund katalog_befund(std::string_view bytes, const fs::path& ordner) {
    Dateidienste dateien(ordner, ordner / "keine-mounts");
    schreiben(ordner / "UST1.DAT", bytes);
    const std::size_t n = bytes.size() / Aufgabensatz::laenge;
    if (satzanzahl(dateien, "UST1.DAT", Aufgabensatz::laenge) != n) return "Satzanzahl ist nicht Länge div 3735";

    std::vector<Aufgabensatz> saetze;
    {
        Satzdatei katalog(dateien, "UST1.DAT", Aufgabensatz::laenge);
        if (katalog.anzahl() != n) return "Satzdatei zählt anders als die Länge";
        for (std::size_t i = 1; i <= n; ++i) {
            const std::string satz = katalog.lesen(i);
            if (satz != bytes.substr((i - 1) * Aufgabensatz::laenge, Aufgabensatz::laenge)) {
                return "Satz " + zahl(i) + " liest andere Bytes";
            }
            saetze.push_back(Aufgabensatz::aus_bytes(satz));
        }
        for (std::size_t falsch : {std::size_t{0}, n + 1}) {
            try {
                katalog.lesen(falsch);
                return "Satz " + zahl(falsch) + " wurde gelesen";
            } catch (const Dateifehler& fehler) {
                if (fehler.nummer() != fehlernummer::hinter_dateiende)
                    return "Satz " + zahl(falsch) + ": kein Fehler 62";
            }
        }
        katalog.schliessen();
    }
    for (std::size_t i = 0; i < saetze.size(); ++i) {
        if (saetze[i].bytes() != bytes.substr(i * Aufgabensatz::laenge, Aufgabensatz::laenge)) {
            return "Satz " + zahl(i + 1) + " ändert sich beim Einlesen";
        }
        if (auto befund = satz_befund(saetze[i], i + 1)) return befund;
    }

    // The same bytes as the question set "ZUFALL.TMP": each pass counts every record once.
    schreiben(ordner / zufallsdatei, bytes);
    for (const Pruefungsform form : {Pruefungsform::uebung, Pruefungsform::eins, Pruefungsform::zwei}) {
        const Auswertung a = auswertungslauf(dateien, form);
        const int summe = a.zeitueber + a.abgewaehlt + a.offen + a.unbeantwortet + a.zurueckgestellt + a.bearbeitet;
        if (summe != static_cast<int>(n)) return "Auswertungslauf zählt " + std::to_string(summe) + " von " + zahl(n);
        if (a.erste_offene < 0 || a.erste_offene > static_cast<int>(n)) return "erste_offene außerhalb";
        if (a.punkte < 0) return "Negative Punkte";
    }

    // Storing an answer into the last question, then ending with an evaluation: the file keeps its length.
    if (n > 0) {
        Aufgabensatz satz = frage_lesen(dateien, static_cast<int>(n));
        satz.neu_auffuellen();
        satz.setzen(Aufgabensatz::status, "AC");
        frage_schreiben(dateien, static_cast<int>(n), satz);
        stati_ersetzen(dateien, {""}, "-");
        const std::string danach = lesen(ordner / zufallsdatei);
        if (danach.size() != bytes.size()) return "Speichern ändert die Länge von ZUFALL.TMP";
        // Question n answered "AC"; every other one keeps its state, a blank one becomes "-".
        for (std::size_t i = 1; i <= n; ++i) {
            const auto s = Aufgabensatz::aus_bytes(
                std::string_view(danach).substr((i - 1) * Aufgabensatz::laenge, Aufgabensatz::laenge));
            const std::string vorher = saetze[i - 1].feld(Aufgabensatz::status);
            const std::string erwartet = i == n ? "AC" : vorher.empty() ? "-" : vorher;
            if (s.feld(Aufgabensatz::status) != erwartet)
                return "Frage " + zahl(i) + " hat danach einen falschen Stand";
        }
        if (danach.substr(n * Aufgabensatz::laenge) != bytes.substr(n * Aufgabensatz::laenge)) {
            return "Der Rest hinter dem letzten Satz ändert sich";
        }
    }

    // The catalogue tool ends with a result on any catalogue; what it writes for a learning platform reads in
    // again, every question of it.
    for (const char* ziel : {"UST1.xml", "UST1.gift"}) {
        std::ostringstream aus;
        std::ostringstream fehler;
        const int ende = datenwerkzeug({"ausgeben", "UST1.DAT", ziel}, aus, fehler, ordner);
        if (ende != werkzeugende::ok && ende != werkzeugende::befund)
            return "lexim-daten ausgeben endet mit " + std::to_string(ende);
        if (!gueltiges_utf8(aus.str()) || !gueltiges_utf8(fehler.str()))
            return "lexim-daten ausgeben gibt kein UTF-8 aus";
        if ((ende == werkzeugende::ok) != fs::exists(ordner / ziel))
            return std::string(ziel) + " entgegen dem Rückgabewert";
        if (ende != werkzeugende::ok) continue;
        const std::string text = lesen(ordner / ziel);
        if (!gueltiges_utf8(text)) return std::string(ziel) + " ist kein UTF-8";
        const auto gelesen =
            fremddatei_lesen(std::string(ziel).ends_with(".xml") ? Fremdformat::moodle : Fremdformat::gift, text);
        for (const Fremdfrage& frage : gelesen.fragen) {
            const Uebernahme u = uebernehmen(frage);
            if (!u.satz)
                return std::string(ziel) + ", Frage " + zahl(frage.nummer) +
                       " wird nicht wieder übernommen: " + u.grund;
        }
        const std::string summe = aus.str();
        if (summe.find(": " + zahl(gelesen.fragen.size()) + (gelesen.fragen.size() == 1 ? " Frage " : " Fragen ") +
                       "ausgegeben") == std::string::npos) {
            return std::string(ziel) + " hält nicht die ausgegebenen Fragen";
        }
    }
    for (const std::vector<std::string>& aufruf :
         {std::vector<std::string>{"pruefen", "UST1.DAT"}, std::vector<std::string>{"zeigen", "UST1.DAT"}}) {
        std::ostringstream aus;
        std::ostringstream fehler;
        const int ende = datenwerkzeug(aufruf, aus, fehler, ordner);
        if (ende != werkzeugende::ok && ende != werkzeugende::befund)
            return "lexim-daten " + aufruf[0] + " endet mit " + std::to_string(ende);
        if (!gueltiges_utf8(aus.str()) || !gueltiges_utf8(fehler.str()))
            return "lexim-daten " + aufruf[0] + " gibt kein UTF-8 aus";
    }
    return std::nullopt;
}

// ---- results list ----

Befund liste_befund(std::string_view bytes, const fs::path& ordner) {
    Dateidienste dateien(ordner, ordner / "keine-mounts");
    schreiben(ordner / ergebnisdatei, bytes);
    const std::size_t n = bytes.size() / Ergebnissatz::laenge;
    const std::vector<Ergebnissatz> liste = ergebnisliste_lesen(dateien);
    if (liste.size() != n) return "Die Liste hat " + zahl(liste.size()) + " statt " + zahl(n) + " Sätze";
    for (std::size_t i = 0; i < n; ++i) {
        std::string roh(bytes.substr(i * Ergebnissatz::laenge, Ergebnissatz::laenge));
        for (std::size_t k = 2; k < roh.size(); ++k) {
            if (undefiniert_1252(static_cast<unsigned char>(roh[k]))) roh[k] = '?';
        }
        if (liste[i].bytes() != roh) return "Ergebnis " + zahl(i + 1) + " liest sich anders zurück";
        for (const std::string& wert : liste[i].werte()) {
            if (!gueltiges_utf8(wert) || !getrimmt(wert))
                return "Ergebnis " + zahl(i + 1) + ": Wert kein getrimmtes UTF-8";
        }
    }
    // The statistics view reads only the last 20; they are the last 20 of the whole list.
    const std::vector<Ergebnissatz> letzte = letzte_ergebnisse(dateien, listenlaenge);
    const std::size_t gezeigt = std::min(n, listenlaenge);
    if (letzte.size() != gezeigt)
        return "Die letzten Ergebnisse sind " + zahl(letzte.size()) + " statt " + zahl(gezeigt);
    for (std::size_t i = 0; i < gezeigt; ++i) {
        if (letzte[i].bytes() != liste[n - gezeigt + i].bytes())
            return "Das " + zahl(i + 1) + ". der letzten Ergebnisse ist ein anderes";
    }

    std::ostringstream aus;
    std::ostringstream fehler;
    if (ergebnisliste_ausgeben(dateien, ergebnisdatei, aus, fehler) != 0)
        return "lexim-daten liste meldet einen Fehler";
    const std::string text = aus.str();
    if (static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) != n)
        return "liste gibt nicht eine Zeile je Satz";
    if (static_cast<std::size_t>(std::count(text.begin(), text.end(), '\t')) != 6 * n)
        return "liste gibt nicht 7 Spalten je Zeile";

    const Ergebnissatz neu = ergebnissatz_bilden(Pruefungsform::eins, "Kandidat", "05.03.97",
                                                 Ergebniswerte{20, 31, 25, 2, "Umsatzsteuer I"});
    ergebnis_anfuegen(dateien, neu);
    const std::string danach = lesen(ordner / ergebnisdatei);
    const std::size_t bleiben = std::min(n, listenlaenge - 1);
    if (danach.size() != (bleiben + 1) * Ergebnissatz::laenge)
        return "Nach dem Anfügen " + zahl(danach.size()) + " Bytes";
    const std::string alt_rest(bytes.substr((n - bleiben) * Ergebnissatz::laenge, bleiben * Ergebnissatz::laenge));
    if (danach.substr(0, bleiben * Ergebnissatz::laenge) != alt_rest) return "Die bleibenden Ergebnisse ändern sich";
    Ergebnissatz erwartet = neu;
    erwartet.nummer = static_cast<std::int16_t>(std::min<std::size_t>(n, 32767));
    if (danach.substr(bleiben * Ergebnissatz::laenge) != erwartet.bytes())
        return "Das neue Ergebnis steht nicht am Ende";
    for (const char* rest : {ergebnis_hilfsdatei, "LISTE.DBF.neu~"}) {
        if (fs::exists(ordner / rest)) return std::string(rest) + " bleibt liegen";
    }
    return std::nullopt;
}

// ---- exchange files of learning platforms ----

Befund fremdsatz_befund(const Fremdfrage& frage, const Aufgabensatz& satz) {
    const std::string wo = "Frage " + zahl(frage.nummer) + ": ";
    int antworten = 0;
    for (int i = 0; i < 6; ++i) {
        if (satz.antwort(i).empty()) break;
        ++antworten;
    }
    for (int i = antworten; i < 6; ++i) {
        if (!satz.antwort(i).empty()) return wo + "Lücke in den Antworten";
    }
    if (antworten < 3 || antworten > 6) return wo + std::to_string(antworten) + " Antworten im Satz";
    // An empty answer of the file is left out; the record holds the others in their order.
    std::vector<const Fremdantwort*> genommen;
    for (const Fremdantwort& antwort : frage.antworten) {
        if (!antwort.text.empty()) genommen.push_back(&antwort);
    }
    if (static_cast<std::size_t>(antworten) != genommen.size()) return wo + "andere Antwortzahl als die Frage";
    const std::string richtig = satz.feld(Aufgabensatz::richtig);
    if (richtig.empty() || richtig.size() > 3) return wo + "richtig " + richtig;
    for (std::size_t i = 0; i < richtig.size(); ++i) {
        const int buchstabe = richtig[i] - 'A';
        if (buchstabe < 0 || buchstabe >= antworten || (i > 0 && richtig[i] <= richtig[i - 1]))
            return wo + "richtig " + richtig;
        if (!genommen[static_cast<std::size_t>(buchstabe)]->richtig) return wo + "richtig nennt eine falsche Antwort";
    }
    if (feldbytes(satz, Aufgabensatz::status) != "     ") return wo + "status nicht leer";
    if (!frage.vermerk) {
        if (satz.feld(Aufgabensatz::ohnehinweis) != "X" || !satz.feld(Aufgabensatz::hilfenr).empty())
            return wo + "Hinweisfelder ohne Vermerk";
        const auto befunde = satz_befunde(satz);
        if (!befunde.empty()) return wo + "lexim-daten pruefen meldet: " + befunde[0];
    }
    return satz_befund(satz, frage.nummer);
}

// The records, written for a learning platform and read in again, come back unchanged.
Befund rueckweg_befund(const std::vector<Aufgabensatz>& saetze) {
    std::vector<Fremdfrage> fragen;
    for (std::size_t i = 0; i < saetze.size(); ++i) {
        Ausgabe ausgabe = ausgabefrage(saetze[i], i + 1, "T");
        if (!ausgabe.frage) return "Satz " + zahl(i + 1) + " wird nicht ausgegeben: " + ausgabe.grund;
        if (!ausgabe.aenderungen.empty()) return "Satz " + zahl(i + 1) + " wird geändert ausgegeben";
        fragen.push_back(*ausgabe.frage);
    }
    const std::pair<const char*, std::vector<Fremdfrage> (*)(std::string_view)> wege[] = {
        {"GIFT", [](std::string_view t) { return gift_lesen(t); }},
        {"Moodle XML", [](std::string_view t) { return moodlexml_lesen(t); }}};
    for (const auto& [name, lesen_als] : wege) {
        const std::string text = std::string(name) == "GIFT" ? gift_schreiben(fragen) : moodlexml_schreiben(fragen);
        const std::vector<Fremdfrage> wieder = lesen_als(text);
        if (wieder.size() != saetze.size()) return std::string(name) + ": andere Fragenzahl zurück";
        for (std::size_t i = 0; i < wieder.size(); ++i) {
            const Uebernahme u = uebernehmen(wieder[i]);
            if (!u.satz) return std::string(name) + ", Satz " + zahl(i + 1) + " kommt nicht zurück: " + u.grund;
            if (u.satz->bytes() != saetze[i].bytes())
                return std::string(name) + ", Satz " + zahl(i + 1) + " kommt anders zurück";
        }
    }
    // Made to fit a diskette text file, `umsetzen` reads them back as they are.
    std::vector<Aufgabensatz> angepasst = saetze;
    for (Aufgabensatz& satz : angepasst) {
        rdo_anpassen(satz);
        if (!rdo_darstellbar(satz)) return "Ein angepasster Satz passt nicht in eine RDO-Datei";
    }
    const Gelesen rdo = rdo_lesen(rdo_text(angepasst));
    if (rdo.fehler || rdo.hinweise != 0 || rdo.saetze.size() != angepasst.size())
        return "Die RDO-Datei liest sich nicht glatt zurück";
    for (std::size_t i = 0; i < angepasst.size(); ++i) {
        if (rdo.saetze[i].bytes() != angepasst[i].bytes()) return "RDO, Satz " + zahl(i + 1) + " kommt anders zurück";
    }
    return std::nullopt;
}

// The file read as one format: a reader ends with its questions or an Einlesefehler on a line of the text; every
// question taken is a sound record that comes back unchanged from both writers and a ".RDO" text; the import
// with its report (`fragen_einlesen`) takes the same records and names every question it does not take, with a
// German reason and a line of the text. The records taken are left in `saetze` (nullopt: the file is refused).
Befund format_befund(Fremdformat art, std::string_view bytes, const Zeilenzaehler& zaehler,
                     std::optional<std::vector<Aufgabensatz>>& genommen) {
    const std::string wie = formatname(art) + ": ";
    genommen.reset();
    Fremddatei datei;
    try {
        datei = fremddatei_lesen(art, bytes);
    } catch (const Einlesefehler& fehler) {
        if (fehler.zeile() < 1 || fehler.zeile() > zaehler.zeilen())
            return wie + "Fehlerzeile " + zahl(fehler.zeile()) + " außerhalb";
        if (!gueltiges_utf8(fehler.what())) return wie + "Fehlermeldung ist kein UTF-8";
        // The import refuses it too: for the same reason, or because it is empty or too large before any reading.
        const Einlesebericht bericht = fragen_einlesen(bytes, {art}, {});
        const bool vorher_abgelehnt = ohne_inhalt(bytes) || bytes.size() > einlesegrenze_bytes;
        if (!bericht.fehler || (!vorher_abgelehnt && std::string(bericht.fehler->what()) != fehler.what()))
            return wie + "Das Einlesen mit Bericht lehnt die Datei nicht ebenso ab";
        return std::nullopt;
    }
    std::vector<Aufgabensatz> saetze;
    std::size_t uebergangen = 0;
    for (std::size_t i = 0; i < datei.fragen.size(); ++i) {
        const Fremdfrage& frage = datei.fragen[i];
        if (frage.nummer != i + 1) return wie + "Frage " + zahl(i + 1) + " trägt die Nummer " + zahl(frage.nummer);
        if (frage.zeile < 1 || frage.zeile > zaehler.zeilen())
            return wie + "Frage " + zahl(i + 1) + " in Zeile " + zahl(frage.zeile);
        if (!gueltiges_utf8(frage.kategorie)) return wie + "Kategorie ist kein UTF-8";
        const Uebernahme u = uebernehmen(frage);
        if (u.satz.has_value() != u.grund.empty())
            return wie + "Frage " + zahl(i + 1) + ": Satz und Grund passen nicht";
        for (const std::string& text : u.aenderungen) {
            if (!gueltiges_utf8(text)) return wie + "Änderung ist kein UTF-8";
        }
        for (const std::string& text : frage.hinweise) {
            if (!gueltiges_utf8(text)) return wie + "Hinweis ist kein UTF-8";
        }
        if (!u.satz) {
            if (!gueltiges_utf8(u.grund)) return wie + "Grund ist kein UTF-8";
            ++uebergangen;
            continue;
        }
        if (auto befund = fremdsatz_befund(frage, *u.satz)) return wie + *befund;
        saetze.push_back(*u.satz);
    }
    if (auto befund = rueckweg_befund(saetze)) return wie + *befund;

    // The import with its report takes the same records, and says why of every other question.
    std::vector<Aufgabensatz> berichtet;
    const Einlesebericht bericht =
        fragen_einlesen(bytes, {art}, [&](Einlesefrage& frage) {
            if (frage.satz) berichtet.push_back(*frage.satz);
        });
    const bool zu_gross = datei.fragen.size() > einlesegrenze_fragen || bytes.size() > einlesegrenze_bytes;
    if (bericht.fehler) {
        if (!zu_gross && !ohne_inhalt(bytes)) return wie + "Der Bericht lehnt ab: " + bericht.fehler->what();
        return std::nullopt;
    }
    if (bericht.uebernommen != saetze.size() || bericht.uebergangen != uebergangen ||
        bericht.fragen != datei.fragen.size())
        return wie + "Der Bericht zählt anders als der Leser";
    for (std::size_t i = 0; i < saetze.size(); ++i) {
        if (berichtet[i].bytes() != saetze[i].bytes()) return wie + "Der Bericht nimmt einen anderen Satz";
    }
    std::size_t vermerkt = 0;
    for (const Einlesevermerk& vermerk : bericht.vermerke) {
        if (vermerk.zeile < 1 || vermerk.zeile > zaehler.zeilen()) return wie + "Ein Vermerk ohne Zeile im Text";
        if (vermerk.text.empty() || !gueltiges_utf8(vermerk.zeile_text())) return wie + "Ein Vermerk ohne Grund";
        vermerkt += vermerk.art == Vermerkart::uebergangen ? 1 : 0;
    }
    if (vermerkt != uebergangen) return wie + "Nicht jede übergangene Frage steht im Bericht";
    genommen = std::move(saetze);
    return std::nullopt;
}

// The tool writes its target exactly when it says so, the records `erkannt` of the recognised format, and no
// scratch file.
Befund einlesen_befund(std::string_view bytes, const fs::path& ordner,
                       const std::optional<std::vector<Aufgabensatz>>& erkannt) {
    schreiben(ordner / "q", bytes);
    std::ostringstream aus;
    std::ostringstream fehler;
    const int ende = datenwerkzeug({"einlesen", "q", "Z.DAT"}, aus, fehler, ordner);
    if (ende != werkzeugende::ok && ende != werkzeugende::befund)
        return "lexim-daten einlesen endet mit " + std::to_string(ende);
    if (!gueltiges_utf8(aus.str()) || !gueltiges_utf8(fehler.str())) return "lexim-daten einlesen gibt kein UTF-8 aus";
    if (fehler.str().find('\x1B') != std::string::npos) return "lexim-daten einlesen gibt ein Steuerzeichen aus";
    if ((ende == werkzeugende::ok) != fs::exists(ordner / "Z.DAT")) return "Z.DAT entgegen dem Rückgabewert";
    if (fs::exists(ordner / "Z.DAT.neu~")) return "Die Hilfsdatei bleibt liegen";
    if (ende == werkzeugende::ok) {
        if (!erkannt) return "Eingelesen, obwohl kein Format erkannt oder die Datei fehlerhaft ist";
        std::string erwartet;
        for (const Aufgabensatz& satz : *erkannt) erwartet += satz.bytes();
        if (lesen(ordner / "Z.DAT") != erwartet) return "Z.DAT hält andere Sätze als gelesen";
    }
    return std::nullopt;
}

Befund fremd_befund(std::string_view bytes, const fs::path& ordner) {
    const Zeilenzaehler zaehler(bytes);
    std::optional<std::vector<Aufgabensatz>> erkannt;
    const auto format = format_erkennen(bytes);
    for (const Fremdformat art : {Fremdformat::moodle, Fremdformat::gift, Fremdformat::aiken}) {
        std::optional<std::vector<Aufgabensatz>> saetze;
        if (auto befund = format_befund(art, bytes, zaehler, saetze)) return befund;
        if (format == art) erkannt = std::move(saetze);
    }
    return einlesen_befund(bytes, ordner, erkannt);
}

Befund ein_format_befund(Fremdformat art, std::string_view bytes, const fs::path& ordner) {
    const Zeilenzaehler zaehler(bytes);
    std::optional<std::vector<Aufgabensatz>> saetze;
    if (auto befund = format_befund(art, bytes, zaehler, saetze)) return befund;
    // What the tool takes of the file when it is told the format.
    schreiben(ordner / "q", bytes);
    std::ostringstream aus;
    std::ostringstream fehler;
    const std::string angabe = art == Fremdformat::moodle ? "moodle" : art == Fremdformat::gift ? "gift" : "aiken";
    const int ende = datenwerkzeug({"einlesen", "--format", angabe, "q", "Z.DAT"}, aus, fehler, ordner);
    if (ende != werkzeugende::ok && ende != werkzeugende::befund)
        return "lexim-daten einlesen endet mit " + std::to_string(ende);
    if (fs::exists(ordner / "Z.DAT.neu~")) return "Die Hilfsdatei bleibt liegen";
    if (ende == werkzeugende::ok) {
        if (!saetze || saetze->empty()) return "Eingelesen, obwohl die Datei keine Frage gibt";
        std::string erwartet;
        for (const Aufgabensatz& satz : *saetze) erwartet += satz.bytes();
        if (lesen(ordner / "Z.DAT") != erwartet) return "Z.DAT hält andere Sätze als gelesen";
    }
    return std::nullopt;
}

// ---- the learning history ----

class Fuzzkalender : public Kalender {
public:
    Tagesdatum heute() const override { return {1997, 3, 5}; }
    int sekunden_seit_mitternacht() const override { return 12 * 3600; }
};

// A message for the user in German: none of SQLite's English words.
Befund deutsch_befund(const std::string& text) {
    if (!gueltiges_utf8(text)) return "Eine Meldung ist kein UTF-8";
    for (const char* englisch : {"database", "table", "column", "syntax", "constraint", "malformed", "disk I/O",
                                 "no such", "error", "file is", "unable"}) {
        if (text.find(englisch) != std::string::npos) return "Englisch in der Meldung: " + text;
    }
    return std::nullopt;
}

Befund verlauf_befund(std::string_view bytes, const fs::path& ordner) {
    const fs::path datei = ordner / verlaufsdatei;
    schreiben(datei, bytes);

    // Reading never throws, never changes the file and says in German why it cannot read it.
    std::size_t vorher = 0;
    const Verlaufslesung lesung = verlauf_lesen(datei, [&](Verlaufsleser& leser) {
        vorher = leser.sitzungen().size();
        leser.fragen();
    });
    if (lesen(datei) != bytes) return "Das Lesen hat die Datei verändert";
    if (auto befund = deutsch_befund(lesung.fehler)) return befund;

    // The store takes a session: it works (an older form migrated), it sets a damaged file aside and begins anew,
    // or it stands aside with one German message.
    std::string meldung;
    bool abgeschaltet = false;
    {
        Fuzzkalender kalender;
        Verlaufsdatenbank db(datei, kalender);
        Sitzungsbeginn beginn;
        beginn.datei = "UST1.DAT";
        beginn.thema = "Umsatzsteuer";
        beginn.fragen = 1;
        beginn.sekunden = 60;
        beginn.moeglich = 1;
        const Sitzungsnummer sitzung = db.sitzung_begonnen(beginn);
        Fragestand frage;
        frage.position = 1;
        frage.schluessel = "k";
        frage.richtig = "A";
        frage.status = "A";
        frage.punkte = 1;
        db.antwort_gespeichert(sitzung, frage);
        db.ausgewertet(sitzung, {1, 1, {frage}});
        db.sitzung_beendet(sitzung, true);
        meldung = db.stoerung_abholen();
        abgeschaltet = db.abgeschaltet();
    }
    if (auto befund = deutsch_befund(meldung)) return befund;
    if (fs::exists(fs::path(datei) += "-offen")) return "Die Laufmarke bleibt liegen";
    bool beiseite = false;
    for (const auto& eintrag : fs::directory_iterator(ordner)) {
        const std::string name = eintrag.path().filename().string();
        if (name.rfind("verlauf-beschaedigt-", 0) != 0 || name.find("-wal") != std::string::npos ||
            name.find("-shm") != std::string::npos) {
            continue;
        }
        // Set aside, never deleted: the file as it was, or as far as the steps of its migration that ran before the
        // damage showed had added to it (they only add).
        beiseite = true;
        if (lesen(eintrag.path()).size() < bytes.size()) return "Der beiseitegelegte Verlauf ist kürzer als die Datei";
    }
    if (abgeschaltet) {
        if (meldung.empty()) return "Abgeschaltet ohne Meldung";
        return std::nullopt;
    }
    std::size_t nachher = 0;
    const Verlaufslesung danach =
        verlauf_lesen(datei, [&](Verlaufsleser& leser) { nachher = leser.sitzungen().size(); });
    // Damage that no write touched shows only where it is read (the store looks for it after an unclean end):
    // then the reader says so, in German.
    if (!danach.fehler.empty()) return deutsch_befund(danach.fehler);
    if (nachher != (beiseite ? 1 : vorher + 1)) {
        return "Der Verlauf hält " + zahl(nachher) + " Sitzungen statt " + zahl(beiseite ? 1 : vorher + 1);
    }
    return std::nullopt;
}

// Any exception that escapes a reader is a finding too: the trainer would end without a message.
template <class Pruefung>
Befund abgesichert(const fs::path& ordner, Pruefung&& pruefung) {
    leeren(ordner);
    Befund befund;
    try {
        befund = pruefung();
    } catch (const std::exception& ausnahme) {
        befund = std::string("Unerwartete Ausnahme: ") + ausnahme.what();
    }
    leeren(ordner);
    return befund;
}

}  // namespace

Befund rdo_text_pruefen(std::string_view text, const fs::path& ordner) {
    return abgesichert(ordner, [&] { return rdo_befund(text, ordner); });
}

Befund katalogdatei_pruefen(std::string_view bytes, const fs::path& ordner) {
    return abgesichert(ordner, [&] { return katalog_befund(bytes, ordner); });
}

Befund ergebnisliste_pruefen(std::string_view bytes, const fs::path& ordner) {
    return abgesichert(ordner, [&] { return liste_befund(bytes, ordner); });
}

Befund austauschdatei_pruefen(std::string_view bytes, const fs::path& ordner) {
    return abgesichert(ordner, [&] { return fremd_befund(bytes, ordner); });
}

Befund moodlexml_pruefen(std::string_view bytes, const fs::path& ordner) {
    return abgesichert(ordner, [&] { return ein_format_befund(Fremdformat::moodle, bytes, ordner); });
}

Befund gift_pruefen(std::string_view bytes, const fs::path& ordner) {
    return abgesichert(ordner, [&] { return ein_format_befund(Fremdformat::gift, bytes, ordner); });
}

Befund aiken_pruefen(std::string_view bytes, const fs::path& ordner) {
    return abgesichert(ordner, [&] { return ein_format_befund(Fremdformat::aiken, bytes, ordner); });
}

Befund verlaufsdatei_pruefen(std::string_view bytes, const fs::path& ordner) {
    return abgesichert(ordner, [&] { return verlauf_befund(bytes, ordner); });
}

namespace {

// Removed again when the process ends normally.
class Eigenordner {
public:
    Eigenordner() {
        std::error_code egal;
        const fs::path basis = fs::is_directory("/dev/shm", egal) ? fs::path("/dev/shm") : fs::temp_directory_path();
        // A name no one else has taken: create_directory makes the folder only when it is not there yet.
        std::mt19937_64 zufall{std::random_device{}()};
        for (int versuch = 0; versuch < 100; ++versuch) {
            pfad = basis / ("lexim-fuzz-" + std::to_string(zufall() % 1000000000000ull));
            if (fs::create_directory(pfad, egal)) {
                fs::permissions(pfad, fs::perms::owner_all, egal);
                return;
            }
        }
        std::abort();
    }
    ~Eigenordner() {
        std::error_code egal;
        fs::remove_all(pfad, egal);
    }
    fs::path pfad;
};

}  // namespace

const fs::path& fuzzordner() {
    static const Eigenordner ordner;
    return ordner.pfad;
}

}  // namespace lexim::fuzz
