#include "platform/sperre.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <system_error>
#include <utility>

#include "platform/dateien.hpp"

namespace lexim {

Sperre::~Sperre() { freigeben(); }

Sperre::Sperre(Sperre&& andere) noexcept
    : fd_(std::exchange(andere.fd_, -1)), fehlernummer_(std::exchange(andere.fehlernummer_, 0)) {}

Sperre& Sperre::operator=(Sperre&& andere) noexcept {
    if (this != &andere) {
        freigeben();
        fd_ = std::exchange(andere.fd_, -1);
        fehlernummer_ = std::exchange(andere.fehlernummer_, 0);
    }
    return *this;
}

void Sperre::freigeben() noexcept {
    if (fd_ >= 0) ::close(fd_);  // closing the last descriptor releases the flock
    fd_ = -1;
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
    fd_ = fd;
    struct stat angaben {};
    if (::fstat(fd_, &angaben) != 0) return misslungen(errno);
    if (!S_ISREG(angaben.st_mode)) return misslungen(EISDIR);
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) {
            freigeben();
            return Ergebnis::belegt;
        }
        return misslungen(errno);
    }
    return Ergebnis::genommen;
}

}  // namespace lexim
