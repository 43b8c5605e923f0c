// The lock of a data folder on POSIX: flock on "LEXIM.LCK" (see sperre.hpp).

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "system/dateifehler.hpp"
#include "system/sperre.hpp"

namespace lexim {

void Sperre::freigeben() noexcept {
    if (griff_ != kein_griff) ::close(static_cast<int>(griff_));  // closing the last descriptor releases the flock
    griff_ = kein_griff;
}

Sperre::Ergebnis Sperre::nehmen(const std::filesystem::path& datenordner) {
    freigeben();
    fehlernummer_ = 0;
    const std::filesystem::path pfad = datenordner / sperrdatei;
    const auto misslungen = [&](int nummer) {
        const std::error_code fehler(nummer, std::generic_category());
        fehlernummer_ = fehlernummer_aus(fehler, pfad);
        freigeben();
        return Ergebnis::fehler;
    };
    // Read access is enough for flock; O_NONBLOCK keeps a FIFO of that name from blocking the start.
    const int fd = ::open(pfad.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644);
    if (fd < 0) return misslungen(errno);
    griff_ = fd;
    struct stat angaben {};
    if (::fstat(fd, &angaben) != 0) return misslungen(errno);
    if (!S_ISREG(angaben.st_mode)) return misslungen(EISDIR);
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) {
            freigeben();
            return Ergebnis::belegt;
        }
        return misslungen(errno);
    }
    return Ergebnis::genommen;
}

}  // namespace lexim
