// Waiting for a socket on POSIX: poll (see netzwarten.hpp).

#include <poll.h>

#include <cerrno>

#include "system/netzwarten.hpp"

namespace lexim {

Netzbereit socket_warten(std::intptr_t socket, bool lesen, bool schreiben, int millisekunden) {
    pollfd eintrag{};
    eintrag.fd = static_cast<int>(socket);
    eintrag.events = static_cast<short>((lesen ? POLLIN : 0) | (schreiben ? POLLOUT : 0));
    const int ergebnis = ::poll(&eintrag, 1, millisekunden);
    if (ergebnis == 0) return Netzbereit::frist;
    if (ergebnis < 0) return errno == EINTR ? Netzbereit::frist : Netzbereit::fehler;
    // A hang-up or an error is told to the caller as readiness: the library's next read then reports it.
    return Netzbereit::bereit;
}

}  // namespace lexim
