#pragma once
// The learning history in an SQLite database `verlauf.sqlite`: the store behind the `Lernverlauf` reports of
// the exercise and test windows.
//
// The file is opened when the history is first used in a run (`vorbereiten`, or the first report), so that starting
// the trainer never waits for it; WAL journal, synchronous=NORMAL, foreign keys on, every change one transaction.
// An older form of the history is migrated at the opening, once. While the file is open a mark lies beside it
// ("verlauf.sqlite-offen"); found at the opening, it says that the last run did not close the file, and the file
// is checked for damage first. Nothing here ever throws into a
// window or waits for a lock: the first failure (a file that cannot be opened or written, locked, a full
// disk, read only, damaged, of a newer schema version) switches the history off for the rest of the run and
// leaves one German message for `stoerung_abholen`. A file that SQLite reports as damaged is renamed aside
// with the date in its name, never deleted; found so at the opening, a new history is begun at once. A file
// of a newer schema version is neither written nor changed.

#include <filesystem>
#include <memory>
#include <string>

#include "dienste/fortschrittsmelder.hpp"
#include "dienste/kalender.hpp"
#include "dienste/lernverlauf.hpp"

namespace lexim {

class Verbindung;
class Anweisung;
class Sqlfehler;

// The name of the history in the data folder.
inline constexpr const char* verlaufsdatei = "verlauf.sqlite";

class Verlaufsdatenbank : public Lernverlauf {
public:
    // `vfs`: the name of a registered SQLite file layer (tests plan failures with one), nullptr for the
    // system's.
    Verlaufsdatenbank(std::filesystem::path datei, const Kalender& kalender, const char* vfs = nullptr);
    ~Verlaufsdatenbank() override;

    // Opens the file with its check and migration on a worker thread, with a progress box when that takes long.
    void vorbereiten(Dialoge& dialoge) override;
    void plan_einstellen(const Planeinstellung& einstellung, Dialoge& dialoge) override;
    std::optional<Tagesdatum> faellig_am(Sitzungsnummer sitzung, const std::string& schluessel) override;
    Sitzungsnummer sitzung_begonnen(const Sitzungsbeginn& beginn) override;
    void antwort_gespeichert(Sitzungsnummer sitzung, const Fragestand& frage) override;
    void ausgewertet(Sitzungsnummer sitzung, const Sitzungsergebnis& ergebnis) override;
    void name_gespeichert(Sitzungsnummer sitzung, const std::string& name) override;
    void sitzung_beendet(Sitzungsnummer sitzung, bool ausgewertet) override;
    std::string stoerung_abholen() override;
    std::filesystem::path ablage() const override { return datei_; }

    // Switched off after a failure, until the next start.
    bool abgeschaltet() const { return abgeschaltet_; }
    const std::filesystem::path& datei() const { return datei_; }

private:
    struct Anweisungen;

    // Runs `tat` in one transaction on the open file; false (history off, message kept) after a failure.
    template <typename Tat>
    bool schuetzen(Tat&& tat);
    bool oeffnen(const Fortschrittsmelder& melder = {});
    void verbinden(const Fortschrittsmelder& melder);
    // The plans made anew when they were made with other parameters than `plan_` (or never).
    void plaene_angleichen(const Fortschrittsmelder& melder);
    std::filesystem::path laufmarke() const;
    void schliessen();
    void ausfallen(const std::string& ursache);
    // Renames the damaged file (and its WAL files) aside; the new name, or empty when that failed.
    std::string beiseitelegen();

    std::filesystem::path datei_;
    const Kalender& kalender_;
    const char* vfs_;
    std::unique_ptr<Verbindung> verbindung_;
    std::unique_ptr<Anweisungen> anweisungen_;
    bool geoeffnet_ = false;
    bool markiert_ = false;  // this object laid the mark of the open file
    bool abgeschaltet_ = false;
    std::string stoerung_;
    Planeinstellung plan_;  // what the plans are made with
};

}  // namespace lexim
