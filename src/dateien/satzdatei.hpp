#pragma once
// Record files: fixed-length records numbered from 1, record n at (n - 1) x length. Catalogues,
// "ZUFALL.TMP" and "LISTE.DBF" are all read and written through this class; no window opens a file by hand.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>

#include "dateien/dateien.hpp"

namespace lexim {

enum class Oeffnung {
    lesen,       // the file must exist
    bearbeiten,  // read and write; a missing file is created empty
    neu,         // created anew: an earlier file of that name is emptied
};

class Satzdatei {
public:
    Satzdatei(Dateidienste& dateien, std::string name, std::size_t satzlaenge, Oeffnung oeffnung = Oeffnung::lesen);
    ~Satzdatei();
    Satzdatei(const Satzdatei&) = delete;
    Satzdatei& operator=(const Satzdatei&) = delete;

    // Number of whole records: the file length divided by the record length, remainder dropped.
    std::size_t anzahl();

    // Record n (from 1); a record beyond the end of the file is error 62.
    std::string lesen(std::size_t n);

    // Writes record n (from 1); shorter data is filled with blanks, longer data cut to the record length.
    void schreiben(std::size_t n, std::string_view bytes);

    // Records n, n + 1, ... (up to `anzahl` of them, fewer at the end of the file) in one read, one after the
    // other; for reading a whole file at the speed of the disk.
    std::string lesen_mehrere(std::size_t n, std::size_t anzahl);
    // The same into `ziel`, whose memory is used again from block to block.
    void lesen_mehrere(std::size_t n, std::size_t anzahl, std::string& ziel);

    // Every whole record in turn with its number (from 1), read in blocks of about 1 MB that stay in the cache.
    void jeder_satz(const std::function<void(std::size_t nummer, std::string_view satz)>& tun);

    // Whole records from n on in one write; `bytes` holds a whole number of records.
    void schreiben_mehrere(std::size_t n, std::string_view bytes);

    // Writes everything out; a failure is reported here rather than lost in the destructor.
    void schliessen();

    const std::string& name() const { return name_; }
    std::size_t satzlaenge() const { return satzlaenge_; }

private:
    void pruefen(const char* vorgang);

    Dateidienste& dateien_;
    std::string name_;
    std::filesystem::path pfad_;
    std::size_t satzlaenge_;
    std::fstream datei_;
    bool schreibbar_;
};

// Record count of a file without keeping it open (length / record length).
std::size_t satzanzahl(Dateidienste& dateien, std::string_view name, std::size_t satzlaenge);

}  // namespace lexim
