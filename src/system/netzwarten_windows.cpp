// Waiting for a socket on Windows: WSAPoll (see netzwarten.hpp).

#include <winsock2.h>

#include "system/netzwarten.hpp"

namespace lexim {

Netzbereit socket_warten(std::intptr_t socket, bool lesen, bool schreiben, int millisekunden) {
    WSAPOLLFD eintrag{};
    eintrag.fd = static_cast<SOCKET>(socket);
    eintrag.events = static_cast<short>((lesen ? POLLRDNORM : 0) | (schreiben ? POLLWRNORM : 0));
    const int ergebnis = ::WSAPoll(&eintrag, 1, millisekunden);
    if (ergebnis == 0) return Netzbereit::frist;
    if (ergebnis == SOCKET_ERROR) return Netzbereit::fehler;
    return Netzbereit::bereit;
}

}  // namespace lexim
