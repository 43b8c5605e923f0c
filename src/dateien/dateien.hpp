#pragma once
// File services of the trainer. Names without a drive refer to the trainer's two folders: reading looks in the
// data folder first, then in the program folder; writing always goes to the data folder. Names with a drive
// letter ("D:\kvt\UST1.DAT") are resolved through the drive map, each path part matched without regard to case.
// Failures are reported as Dateifehler with the classic error numbers (system/dateifehler.hpp), so that messages
// can name them.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "system/dateifehler.hpp"
#include "system/laufwerke.hpp"
#include "system/trainerordner.hpp"

namespace lexim {

// Failures a test can plan, so that every failure path is tried on real files.
struct Fehlerplan {
    int schreibfehler_nach = -1;  // after this many further write operations the next one fails (-1: never)
    int schreibfehler_nummer = fehlernummer::datentraeger_voll;
    bool schreibfehler_einmal = false;  // the planned write failure happens once; the writes after it work again
    int lesefehler_nach = -1;  // the same for read operations
    int lesefehler_nummer = fehlernummer::ein_ausgabe;
    std::optional<std::filesystem::path> schreibgeschuetzt;  // every change inside this folder fails with 70
};

enum class Zugriff { lesen, schreiben };

// True for a name with a drive letter: "D:" followed by the path on the drive.
bool laufwerksname(std::string_view name);

class Dateidienste {
public:
    // One folder that is both program folder and data folder.
    explicit Dateidienste(std::filesystem::path programmordner,
                          std::filesystem::path mounttabelle = "/proc/self/mounts");
    explicit Dateidienste(Trainerordner ordner, std::filesystem::path mounttabelle = "/proc/self/mounts");

    const std::filesystem::path& programmordner() const { return programmordner_; }
    // Where everything the trainer writes lives; the current folder of the running trainer.
    const std::filesystem::path& datenordner() const { return datenordner_; }
    // laufwerke/ of the data folder comes before laufwerke/ of the program folder.
    const Laufwerkskarte& laufwerke() const { return laufwerke_; }

    // The real path of a name; throws 71 for a drive without medium and 76 for a missing folder on a drive.
    // A name without a drive is read from the data folder when it is there, else from the program folder when it
    // is there, else it names the file in the data folder; written, it is always the data folder's.
    std::filesystem::path aufloesen(std::string_view name, Zugriff zugriff = Zugriff::lesen) const;

    // A file exists when it can be opened for reading; false on any error.
    bool vorhanden(std::string_view name) const noexcept;

    std::uintmax_t groesse(std::string_view name) const;
    void kopieren(std::string_view quelle, std::string_view ziel);  // replaces the target
    void loeschen(std::string_view name);
    // Deletes the data folder's file when it can be opened for reading; the program folder is never touched.
    void loeschen_falls_vorhanden(std::string_view name);
    void umbenennen(std::string_view alt, std::string_view neu);  // replaces the target
    std::string lesen(std::string_view name) const;               // the whole file, as bytes
    // The file opened for reading in pieces, after the same checks as `lesen` (a regular file that can be opened).
    std::ifstream lesestrom(std::string_view name) const;

    // The names of the regular files in the data folder's subfolder `ordner` ("eigene"), sorted; none when the
    // folder is missing. Only the data folder is looked at: what a user made lives there.
    std::vector<std::string> ordnerinhalt(std::string_view ordner) const;
    // Creates the data folder's subfolder `ordner` when it is missing.
    void ordner_anlegen(std::string_view ordner);

    // Writes a whole file so that the old content survives any failure: a scratch file beside it is written,
    // flushed and renamed over the target, and the folder is synced, so that the new file also survives a power
    // loss. The file keeps its mode. A file that is not writable (the user made it read-only) is not replaced:
    // error 70, although the rename would only need the folder's write access.
    void ersetzen(std::string_view name, std::string_view bytes);

    // The same for content written in pieces: see `Dateiersatz`.

    // Bookkeeping of the planned failures; every operation that reads or changes a file calls one of these.
    void schreibvorgang(const std::filesystem::path& pfad, std::string_view name);
    void lesevorgang(std::string_view name) const;

    Fehlerplan& fehlerplan() { return fehlerplan_; }

private:
    std::filesystem::path programmordner_;
    std::filesystem::path datenordner_;
    Laufwerkskarte laufwerke_;
    mutable Fehlerplan fehlerplan_;
};

// A file replaced as `Dateidienste::ersetzen` replaces it, its new content written in pieces, so that a large
// file is never held in memory: `schreiben` as often as needed, then `abschliessen`. A replacement that is not
// finished (a failure, an exception on the way) removes its scratch file and leaves the old file as it was.
// Failures are Dateifehler.
class Dateiersatz {
public:
    Dateiersatz(Dateidienste& dateien, std::string_view name);
    ~Dateiersatz();
    Dateiersatz(const Dateiersatz&) = delete;
    Dateiersatz& operator=(const Dateiersatz&) = delete;

    void schreiben(std::string_view bytes);
    void abschliessen();

private:
    void verwerfen() noexcept;

    Dateidienste& dateien_;
    std::string name_;
    std::filesystem::path ziel_;
    std::filesystem::path neu_;
    struct Offen;
    std::unique_ptr<Offen> offen_;  // the scratch file while it is written
};

}  // namespace lexim
