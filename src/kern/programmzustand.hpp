#pragma once
// The shared program state: the values the main window fills and the mode windows read and change.
// The application owns one instance and hands it to every window by reference.

#include <string>

#include "kern/aufgabensatz.hpp"

namespace lexim {

struct Programmzustand {
    std::string datei;           // file name of the current catalogue, e.g. "UST1.DAT"; empty after a failed start
    std::string thema;           // short topic name of a test, e.g. "Umsatzsteuer I"
    std::string hinweisdatei;    // hint help file of the current topic
    int mithinweis = 0;          // 1 = the current topic has a hint help file
    std::string hilfedatei;      // main help file
    std::string nl = "\r\n";     // line break of every message
    std::string laufwerk = "?";  // data drive: "A" floppy edition, "D" to "Z" CD drive, "?" not yet known
    std::string titel;           // caption of the mode window about to open
    std::string thementext;      // the topic part of `titel`, e.g. "Umsatzsteuer, § 1 UStG" (for the history)
    bool abbruch = false;        // cancel flag of a topic start
    int aktuell = 1;             // number of the question shown, from 1
    int anzahl = 0;              // records in the current catalogue
    int anzfragen = 0;           // questions of the current series
    int sekunden = 0;            // seconds per question
    int maxpunkte = 0;           // attainable points of the current series
    int anzrichtig = 0;          // correct answers of the question shown
    int hilfekontext = 0;        // help context in use
    Aufgabensatz satz;           // the shared record buffer

    std::string hilfe_ELK;  // law texts of income tax, wage tax, corporation tax
    std::string hilfe_UGV;  // law texts of value-added tax, trade tax, valuation law

    // The help file the help key opens in every window; empty = none.
    std::string anwendungshilfe;
};

}  // namespace lexim
