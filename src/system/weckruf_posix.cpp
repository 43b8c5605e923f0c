// The wake-up call on POSIX: a FIFO "LEXIM.WECK" in the data folder (see weckruf.hpp). The running trainer holds
// it open for reading and writing, so that its read never sees the end of the file when a sender closes, and a
// thread of its own waits in read(). A sender opens it for writing without waiting: with no reader there it is
// refused at once.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "system/weckruf.hpp"

namespace lexim {

namespace {

// Opens the FIFO of that name, never a link or a file planted in its place.
int fifo_oeffnen(const std::filesystem::path& pfad, int art) {
    const int fd = ::open(pfad.c_str(), art | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat angaben {};
    if (::fstat(fd, &angaben) != 0 || !S_ISFIFO(angaben.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

bool Weckempfang::lauschen(const std::filesystem::path& datenordner, std::function<void()> geweckt) {
    beenden();
    pfad_ = datenordner / weckdatei;
    // What a crashed trainer left (a FIFO) is taken anew; the caller holds the lock, so no trainer uses it.
    ::unlink(pfad_.c_str());
    if (::mkfifo(pfad_.c_str(), 0600) != 0) return false;
    const int fd = fifo_oeffnen(pfad_, O_RDWR);
    if (fd < 0) {
        ::unlink(pfad_.c_str());
        return false;
    }
    griff_ = fd;
    geweckt_ = std::move(geweckt);
    ende_ = false;
    faden_ = std::thread([this] { warten(); });
    return true;
}

void Weckempfang::warten() {
    char puffer[64];
    for (;;) {
        const ssize_t gelesen = ::read(static_cast<int>(griff_), puffer, sizeof puffer);
        if (ende_) return;
        if (gelesen > 0) {
            geweckt_();
        } else if (gelesen < 0 && errno != EINTR) {
            return;
        }
    }
}

void Weckempfang::beenden() noexcept {
    if (faden_.joinable()) {
        ende_ = true;
        const char byte = 0;
        [[maybe_unused]] const ssize_t egal = ::write(static_cast<int>(griff_), &byte, 1);  // wakes the read
        faden_.join();
    }
    if (griff_ >= 0) {
        ::close(static_cast<int>(griff_));
        ::unlink(pfad_.c_str());
    }
    griff_ = -1;
}

bool wecken(const std::filesystem::path& datenordner) {
    const int fd = fifo_oeffnen(datenordner / weckdatei, O_WRONLY | O_NONBLOCK);
    if (fd < 0) return false;  // no FIFO, or nobody reads it (ENXIO)
    const char byte = 1;
    const bool gesendet = ::write(fd, &byte, 1) == 1;
    ::close(fd);
    return gesendet;
}

}  // namespace lexim
