#include "dateien/satzdatei.hpp"

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace lexim {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void melden(const fs::path& pfad, const std::string& name, int ersatz) {
    const std::error_code fehler(errno, std::generic_category());
    throw Dateifehler(errno != 0 ? fehlernummer_aus(fehler, pfad) : ersatz, name);
}

}  // namespace

Satzdatei::Satzdatei(Dateidienste& dateien, std::string name, std::size_t satzlaenge, Oeffnung oeffnung)
    : dateien_(dateien),
      name_(std::move(name)),
      pfad_(dateien.aufloesen(name_, oeffnung == Oeffnung::lesen ? Zugriff::lesen : Zugriff::schreiben)),
      satzlaenge_(satzlaenge),
      schreibbar_(oeffnung != Oeffnung::lesen) {
    std::error_code fehler;
    const bool da = fs::is_regular_file(pfad_, fehler);
    if (oeffnung == Oeffnung::lesen) {
        dateien_.lesevorgang(name_);
        if (!da)
            throw Dateifehler(fehlernummer_aus(std::make_error_code(std::errc::no_such_file_or_directory), pfad_),
                              name_);
        errno = 0;
        datei_.open(pfad_, std::ios::in | std::ios::binary);
    } else {
        // A link of that name is never written through: it goes, and the file is made anew in the folder.
        const bool verweis = fs::is_symlink(fs::symlink_status(pfad_, fehler));
        if (oeffnung == Oeffnung::neu || !da || verweis) {
            dateien_.schreibvorgang(pfad_, name_);
            schreibziel_anlegen(pfad_, name_, true);
        }
        errno = 0;
        datei_.open(pfad_, std::ios::in | std::ios::out | std::ios::binary);
    }
    if (!datei_.is_open()) melden(pfad_, name_, fehlernummer::zugriffsfehler);
}

Satzdatei::~Satzdatei() {
    try {
        if (datei_.is_open()) datei_.close();
    } catch (...) {
    }
}

std::size_t Satzdatei::anzahl() {
    datei_.clear();
    datei_.seekg(0, std::ios::end);
    const auto laenge = datei_.tellg();
    pruefen("lesen");
    return laenge < 0 ? 0 : static_cast<std::size_t>(laenge) / satzlaenge_;
}

std::string Satzdatei::lesen(std::size_t n) {
    dateien_.lesevorgang(name_);
    if (n == 0 || n > anzahl()) throw Dateifehler(fehlernummer::hinter_dateiende, name_);
    std::string satz(satzlaenge_, ' ');
    datei_.seekg(static_cast<std::streamoff>((n - 1) * satzlaenge_));
    errno = 0;
    datei_.read(satz.data(), static_cast<std::streamsize>(satzlaenge_));
    if (datei_.gcount() != static_cast<std::streamsize>(satzlaenge_)) {
        datei_.clear();
        throw Dateifehler(fehlernummer::hinter_dateiende, name_);
    }
    pruefen("lesen");
    return satz;
}

void Satzdatei::schreiben(std::size_t n, std::string_view bytes) {
    if (!schreibbar_) throw Dateifehler(fehlernummer::keine_berechtigung, name_);
    dateien_.schreibvorgang(pfad_, name_);
    std::string satz(bytes.substr(0, satzlaenge_));
    satz.resize(satzlaenge_, ' ');
    datei_.clear();
    datei_.seekp(static_cast<std::streamoff>((n - 1) * satzlaenge_));
    errno = 0;
    datei_.write(satz.data(), static_cast<std::streamsize>(satzlaenge_));
    datei_.flush();
    pruefen("schreiben");
}

std::string Satzdatei::lesen_mehrere(std::size_t n, std::size_t anzahl) {
    std::string bytes;
    lesen_mehrere(n, anzahl, bytes);
    return bytes;
}

void Satzdatei::lesen_mehrere(std::size_t n, std::size_t anzahl, std::string& bytes) {
    dateien_.lesevorgang(name_);
    const std::size_t vorhanden = this->anzahl();
    if (n == 0 || n > vorhanden) throw Dateifehler(fehlernummer::hinter_dateiende, name_);
    const std::size_t saetze = std::min(anzahl, vorhanden - n + 1);
    bytes.resize(saetze * satzlaenge_);  // the bytes are read over; a buffer of that size is not filled again
    datei_.seekg(static_cast<std::streamoff>((n - 1) * satzlaenge_));
    errno = 0;
    datei_.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (datei_.gcount() != static_cast<std::streamsize>(bytes.size())) {
        datei_.clear();
        throw Dateifehler(fehlernummer::hinter_dateiende, name_);
    }
    pruefen("lesen");
}

void Satzdatei::jeder_satz(const std::function<void(std::size_t, std::string_view)>& tun) {
    const std::size_t saetze_je_block = std::max<std::size_t>(1, (1u << 20) / satzlaenge_);
    const std::size_t gesamt = anzahl();
    std::string block;
    for (std::size_t erster = 1; erster <= gesamt; erster += saetze_je_block) {
        lesen_mehrere(erster, saetze_je_block, block);
        for (std::size_t i = 0; (i + 1) * satzlaenge_ <= block.size(); ++i) {
            tun(erster + i, std::string_view(block).substr(i * satzlaenge_, satzlaenge_));
        }
    }
}

void Satzdatei::schreiben_mehrere(std::size_t n, std::string_view bytes) {
    if (!schreibbar_) throw Dateifehler(fehlernummer::keine_berechtigung, name_);
    if (bytes.size() % satzlaenge_ != 0) throw Dateifehler(fehlernummer::ein_ausgabe, name_);
    dateien_.schreibvorgang(pfad_, name_);
    datei_.clear();
    datei_.seekp(static_cast<std::streamoff>((n - 1) * satzlaenge_));
    errno = 0;
    datei_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    datei_.flush();
    pruefen("schreiben");
}

void Satzdatei::schliessen() {
    if (!datei_.is_open()) return;
    errno = 0;
    datei_.flush();
    const bool gut = !datei_.fail();
    datei_.close();
    if (!gut) melden(pfad_, name_, fehlernummer::ein_ausgabe);
}

void Satzdatei::pruefen(const char* vorgang) {
    if (!datei_.fail()) return;
    datei_.clear();
    melden(pfad_, name_,
           std::string_view(vorgang) == "schreiben" ? fehlernummer::datentraeger_voll : fehlernummer::ein_ausgabe);
}

std::size_t satzanzahl(Dateidienste& dateien, std::string_view name, std::size_t satzlaenge) {
    return static_cast<std::size_t>(dateien.groesse(name) / satzlaenge);
}

}  // namespace lexim
