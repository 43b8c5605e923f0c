// lexim-daten zeigen DATEI.DAT [NUMMER]: the questions of a catalogue, readable.

#include <algorithm>
#include <exception>
#include <memory>
#include <optional>
#include <ostream>
#include <thread>
#include <vector>

#include "kern/aufgabensatz.hpp"
#include "kern/hinweis.hpp"
#include "dateien/satzdatei.hpp"
#include "text/text.hpp"
#include "werkzeug/datenwerkzeug.hpp"
#include "werkzeug/werkzeugdateien.hpp"

namespace lexim {

namespace {

// One question as text, appended to `text`. Each field is trimmed on its bytes and converted once, straight into
// printable UTF-8 at the end of the text; the text of many questions is written in one piece.
void frage_zeigen(std::string& text, std::string_view satz, std::size_t nummer, std::size_t anzahl) {
    using F = Aufgabensatz::Feld;
    const auto roh = [&](F f) { return Aufgabensatz::roh_feld(satz, f); };
    const auto feld = [&](F f, const char* leer = "") {
        std::string_view inhalt = roh(f);
        if (inhalt.empty()) {
            text += leer;
            return;
        }
        // The question and its answers may have lines (CR LF): each goes on a line of its own, under the first.
        if (f >= F::fragetext && f <= F::antwortf) {
            for (auto umbruch = inhalt.find("\r\n"); umbruch != std::string_view::npos; umbruch = inhalt.find("\r\n")) {
                cp1252_ohne_steuerzeichen_anhaengen(text, inhalt.substr(0, umbruch));
                text += "\n            ";
                inhalt.remove_prefix(umbruch + 2);
            }
        }
        cp1252_ohne_steuerzeichen_anhaengen(text, inhalt);
    };
    text += "Frage ";
    text += std::to_string(nummer);
    text += " von ";
    text += std::to_string(anzahl);
    text += "\n  Richtig:  ";
    feld(F::richtig);
    if (roh(F::ohnehinweis).empty()) {
        text += "\n  Hinweis:  Nr. ";
        feld(F::hilfenr, "(leer)");
        text += ", Hilfekontext ";
        text += std::to_string(hinweiskontext(roh(F::hilfenr)));
    } else {
        text += "\n  Hinweis:  keiner (ohnehinweis ";
        feld(F::ohnehinweis);
        text += ")";
    }
    text += "\n  Frage:    ";
    feld(F::fragetext);
    text += "\n";
    int letzte = -1;
    for (int i = 0; i < 6; ++i) {
        if (!roh(static_cast<F>(F::antworta + i)).empty()) letzte = i;
    }
    for (int i = 0; i <= letzte; ++i) {
        text += "  ";
        text += static_cast<char>('A' + i);
        text += ":        ";
        feld(static_cast<F>(F::antworta + i), "(leer)");
        text += "\n";
    }
    if (!roh(F::status).empty()) {
        text += "  Status:   ";
        feld(F::status);
        text += "\n";
    }
}

// The records of `block`, questions `erster`, `erster` + 1, ..., as text; a blank line before each but question
// `von`.
void block_zeigen(std::string& text, std::string_view block, std::size_t erster, std::size_t von, std::size_t anzahl) {
    for (std::size_t i = 0; i * Aufgabensatz::laenge < block.size(); ++i) {
        if (erster + i > von) text += '\n';
        frage_zeigen(text, block.substr(i * Aufgabensatz::laenge, Aufgabensatz::laenge), erster + i, anzahl);
    }
}

// A question number: digits only, at least 1.
std::optional<std::size_t> nummer_lesen(const std::string& text) {
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos) {
        return std::nullopt;
    }
    const std::size_t n = std::stoul(text);
    if (n == 0) return std::nullopt;
    return n;
}

}  // namespace

int befehl_zeigen(Werkzeugaufruf& aufruf) {
    const std::string name = quellenname(aufruf.argumente[0]);
    std::optional<std::size_t> nummer;
    if (aufruf.argumente.size() > 1) {
        nummer = nummer_lesen(aufruf.argumente[1]);
        if (!nummer) {
            aufruf.melden("\xE2\x80\x9E" + aufruf.argumente[1] + "\xE2\x80\x9C ist keine Fragennummer (1, 2, 3 ...).");
            return werkzeugende::aufruf;
        }
    }
    try {
        const Eingabedatei eingabe(aufruf, aufruf.argumente[0]);
        Satzdatei datei(aufruf.dateien, eingabe.name(), Aufgabensatz::laenge, Oeffnung::lesen);
        const std::size_t anzahl = datei.anzahl();
        if (nummer && *nummer > anzahl) {
            aufruf.melden(name + " enthält " + std::to_string(anzahl) + " Fragen; die Frage " +
                          std::to_string(*nummer) + " gibt es nicht.");
            return werkzeugende::befund;
        }
        if (anzahl == 0) {
            aufruf.aus << name << " enthält keine Fragen.\n";
            return werkzeugende::ok;
        }
        const std::size_t von = nummer ? *nummer : 1;
        const std::size_t bis = nummer ? *nummer : anzahl;
        // Blocks of about 3.7 MB are read and put into text on several threads at once, each thread with a
        // handle of its own on the file, then written in their order.
        constexpr std::size_t saetze_je_block = 1024;
        const std::size_t faeden = std::clamp<std::size_t>(
            std::min<std::size_t>(std::thread::hardware_concurrency(), (bis - von) / saetze_je_block + 1), 1, 4);
        std::vector<Satzdatei*> leser{&datei};
        std::vector<std::unique_ptr<Satzdatei>> weitere;
        while (leser.size() < faeden) {
            weitere.push_back(std::make_unique<Satzdatei>(aufruf.dateien, eingabe.name(), Aufgabensatz::laenge));
            leser.push_back(weitere.back().get());
        }
        std::vector<std::string> bloecke(faeden), texte(faeden);
        std::vector<std::exception_ptr> fehler(faeden);
        for (std::size_t runde = von; runde <= bis; runde += faeden * saetze_je_block) {
            std::vector<std::thread> arbeit;  // one thread per block of this round; the last round may have fewer
            for (std::size_t k = 0; k < faeden; ++k) {
                const std::size_t erster = runde + k * saetze_je_block;
                if (erster > bis) break;
                texte[k].clear();
                const std::size_t menge = std::min(saetze_je_block, bis - erster + 1);
                arbeit.emplace_back([&, k, erster, menge] {
                    try {
                        leser[k]->lesen_mehrere(erster, menge, bloecke[k]);
                        block_zeigen(texte[k], bloecke[k], erster, von, anzahl);
                    } catch (...) {
                        fehler[k] = std::current_exception();
                    }
                });
            }
            for (std::thread& faden : arbeit) faden.join();
            for (std::size_t k = 0; k < arbeit.size(); ++k) {
                if (fehler[k]) std::rethrow_exception(fehler[k]);
                aufruf.aus.write(texte[k].data(), static_cast<std::streamsize>(texte[k].size()));
                if (!aufruf.aus) return werkzeugende::befund;  // named once, at the end of the command
            }
        }
    } catch (const Dateifehler& fehler) {
        aufruf.melden(dateimeldung(name, fehler));
        return werkzeugende::befund;
    }
    return werkzeugende::ok;
}

}  // namespace lexim
