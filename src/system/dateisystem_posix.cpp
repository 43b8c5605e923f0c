// The file calls of the file services on Linux and other POSIX systems (see dateisystem.hpp).

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "system/dateifehler.hpp"
#include "system/dateisystem.hpp"

namespace lexim {

namespace fs = std::filesystem;

namespace {

std::error_code errno_fehler() { return {errno, std::generic_category()}; }

// The descriptor of `pfad` opened for writing as `schreibziel_anlegen` describes it; -1 with errno on failure.
int ohne_verweis_oeffnen(const fs::path& pfad, bool leeren) {
    struct stat stand {};
    if (::lstat(pfad.c_str(), &stand) == 0) {
        if (S_ISLNK(stand.st_mode)) {
            if (::unlink(pfad.c_str()) != 0) return -1;
        } else if (!S_ISREG(stand.st_mode)) {
            errno = S_ISDIR(stand.st_mode) ? EISDIR : EBUSY;  // both: error 75
            return -1;
        }
    }
    // O_NOFOLLOW: a link made since the check is refused, not followed.
    return ::open(pfad.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | (leeren ? O_TRUNC : 0), 0666);
}

std::error_code alles_schreiben(int datei, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t geschrieben = ::write(datei, bytes.data(), bytes.size());
        if (geschrieben < 0) {
            if (errno == EINTR) continue;
            return errno_fehler();
        }
        bytes.remove_prefix(static_cast<std::size_t>(geschrieben));
    }
    return {};
}

// After a rename the new name lives in the folder; only syncing the folder makes it survive a power loss. A
// failure here changes nothing that could still be undone (the file is in place), so it is not reported.
void ordner_sichern(const fs::path& ordner) {
    const int datei = ::open(ordner.empty() ? "." : ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (datei < 0) return;
    ::fsync(datei);
    ::close(datei);
}

}  // namespace

int fehlernummer_aus(const std::error_code& fehler, const fs::path& pfad) {
    return dateisystem::fehlernummer_aus_errno(fehler.value(), pfad);  // the system's codes are errno values
}

void schreibziel_anlegen(const fs::path& pfad, std::string_view name, bool leeren) {
    const int datei = ohne_verweis_oeffnen(pfad, leeren);
    if (datei < 0) throw Dateifehler(fehlernummer_aus(errno_fehler(), pfad), std::string(name));
    ::close(datei);
}

namespace dateisystem {

// Read and written in large pieces by hand: the library's copy reports a short write as an input/output error
// and so loses why it was short (a full disk, the size limit of `ulimit -f`), which the message must name.
std::error_code kopieren(const fs::path& von, const fs::path& nach) {
    const int quelle = ::open(von.c_str(), O_RDONLY | O_CLOEXEC);
    if (quelle < 0) return errno_fehler();
    const int ziel = ohne_verweis_oeffnen(nach, true);
    if (ziel < 0) {
        const std::error_code fehler = errno_fehler();
        ::close(quelle);
        return fehler;
    }
    std::error_code fehler;
    std::vector<char> stueck(1 << 20);
    for (;;) {
        const ssize_t gelesen = ::read(quelle, stueck.data(), stueck.size());
        if (gelesen < 0) {
            if (errno == EINTR) continue;
            fehler = errno_fehler();
            break;
        }
        if (gelesen == 0) break;
        fehler = alles_schreiben(ziel, std::string_view(stueck.data(), static_cast<std::size_t>(gelesen)));
        if (fehler) break;
    }
    ::close(quelle);
    if (::close(ziel) != 0 && !fehler) fehler = errno_fehler();
    return fehler;
}

Ziel ziel_pruefen(const fs::path& pfad) {
    struct stat stand {};
    if (::lstat(pfad.c_str(), &stand) != 0 || !S_ISREG(stand.st_mode)) return {};
    // Read-only: no write permission for us, or none for anybody (which also holds for an administrator, whom the
    // system would let write anyway).
    const bool schreibgeschuetzt =
        (stand.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(pfad.c_str(), W_OK) != 0;
    return {true, schreibgeschuetzt, static_cast<unsigned>(stand.st_mode & 07777)};
}

Neudatei::~Neudatei() {
    if (griff_ >= 0) ::close(static_cast<int>(griff_));
}

std::error_code Neudatei::oeffnen(const fs::path& neu, const Ziel& ziel) {
    pfad_ = neu;
    ziel_ = ziel;
    const int datei = ohne_verweis_oeffnen(neu, true);
    if (datei < 0) return errno_fehler();
    griff_ = datei;
    if (ziel.datei && ::fchmod(datei, static_cast<mode_t>(ziel.modus)) != 0) return errno_fehler();
    return {};
}

std::error_code Neudatei::schreiben(std::string_view bytes) {
    return alles_schreiben(static_cast<int>(griff_), bytes);
}

std::error_code Neudatei::beenden() {
    const int datei = static_cast<int>(griff_);
    griff_ = -1;
    std::error_code fehler;
    if (::fsync(datei) != 0 && errno != EINVAL) fehler = errno_fehler();
    if (::close(datei) != 0 && !fehler) fehler = errno_fehler();
    return fehler;
}

std::error_code an_die_stelle_setzen(const fs::path& neu, const fs::path& ziel, const Ziel&) {
    std::error_code fehler;
    fs::rename(neu, ziel, fehler);
    if (!fehler) ordner_sichern(ziel.parent_path());
    return fehler;
}

}  // namespace dateisystem

}  // namespace lexim
