#pragma once
// Own catalogues: the topics a teacher makes, imports or edits, kept in the data folder beside everything else the
// trainer writes. Each lives in the folder "eigene/" as a catalogue file in the record format of the disc
// ("eigene/K001.DAT") with a contents text like the disc's ("eigene/I_K001.TXT", code page 1252, shown before
// learning when it is there). Their names and hint files are kept in "eigene/kataloge.ini" (UTF-8 lines
// "K001.name=…"); a catalogue file put into the folder by hand is an own catalogue too, named after its file.
// A file's stem never changes, so that the learning history of a renamed catalogue stays with it.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dateien/dateien.hpp"
#include "katalog/themen.hpp"
#include "kern/aufgabensatz.hpp"

namespace lexim {

inline constexpr const char* eigener_ordner = "eigene";
inline constexpr const char* eigene_kartei = "eigene/kataloge.ini";
inline constexpr std::size_t eigener_name_hoechstens = 60;  // characters: a menu entry, a window caption

struct EigenerKatalog {
    std::string dateiname;  // "K001.DAT", in eigene/
    std::string name;       // as the user named it
    Hinweisquelle hinweis = Hinweisquelle::unveraendert;  // the help file of the hint button; unveraendert: none

    // The file name without its extension: "K001".
    std::string stamm() const { return dateiname.substr(0, dateiname.size() - 4); }
    std::string datei() const { return std::string(eigener_ordner) + "/" + dateiname; }
    std::string inhaltsdatei() const { return std::string(eigener_ordner) + "/I_" + stamm() + ".TXT"; }
    // The working copy in the data folder while a mode window is open; the learning history knows the topic by it.
    std::string arbeitsdatei() const { return "E_" + stamm() + ".DAT"; }
};

// The store of own catalogues on the file services. Every change is written through `Dateidienste::ersetzen`
// (a scratch file renamed over the old one), so a failure leaves the files as they were; failures are thrown as
// Dateifehler, whose number and name say what could not be read or written.
class Eigenkataloge {
public:
    explicit Eigenkataloge(Dateidienste& dateien) : dateien_(dateien) {}

    // Every own catalogue, ordered by name (without regard to case). The folder is read each time.
    std::vector<EigenerKatalog> liste() const;
    std::optional<EigenerKatalog> finden(std::string_view name) const;  // by name, without regard to case
    std::optional<EigenerKatalog> mit_dateiname(std::string_view dateiname) const;

    // Why `name` cannot name an own catalogue (empty, too long, a control character, taken by another than
    // `ausser`), in German; nullopt when it can.
    std::optional<std::string> namensfehler(std::string_view name, const EigenerKatalog* ausser = nullptr) const;

    // A new catalogue without questions, under a stem never used before in this data folder. The name must pass
    // `namensfehler` (std::invalid_argument otherwise).
    EigenerKatalog anlegen(const std::string& name);
    // Only the name changes: the files and the history stay.
    void umbenennen(EigenerKatalog& katalog, const std::string& neu);
    void hinweis_setzen(EigenerKatalog& katalog, Hinweisquelle hinweis);
    // The catalogue file, its contents text and its entry go.
    void loeschen(const EigenerKatalog& katalog);

    std::vector<Aufgabensatz> fragen(const EigenerKatalog& katalog) const;
    std::size_t fragenzahl(const EigenerKatalog& katalog) const;  // 0 when the file cannot be read
    void speichern(const EigenerKatalog& katalog, const std::vector<Aufgabensatz>& fragen);

    // The contents text as UTF-8 with "\n" line breaks; empty when there is none.
    std::string inhalt(const EigenerKatalog& katalog) const;
    // An empty text removes the file, so that learning starts without the contents box.
    void inhalt_setzen(const EigenerKatalog& katalog, const std::string& text);

private:
    struct Kartei;
    Kartei kartei_lesen() const;
    void kartei_schreiben(const Kartei& kartei);

    Dateidienste& dateien_;
};

// Two names of own catalogues name the same one: without regard to case and to blanks at either end.
bool gleicher_name(std::string_view a, std::string_view b);

// "1 Frage", "12 Fragen".
std::string fragen_text(std::size_t anzahl);

// An own catalogue as a row of the topic table, so that it starts as the disc's topics do: the row's texts live in
// this object, which must outlive the start. Learning shows the contents text when there is one.
class Eigenthema {
public:
    Eigenthema(const EigenerKatalog& katalog, bool mit_inhalt);
    Eigenthema(const Eigenthema&) = delete;
    Eigenthema& operator=(const Eigenthema&) = delete;
    const Thema& thema() const { return thema_; }

private:
    std::string schluessel_, name_, datei_, inhalt_, quelle_;
    Thema thema_;
};

}  // namespace lexim
