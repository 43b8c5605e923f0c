#pragma once
// Waiting for a network socket, one file per system (netzwarten_posix.cpp: poll; netzwarten_windows.cpp: WSAPoll):
// the class connection waits on the database server's socket in short slices, so that a sender can be told to
// stop while the server does not answer.

#include <cstdint>

namespace lexim {

enum class Netzbereit {
    bereit,   // the socket can be read or written as asked
    frist,    // the time ran out first
    fehler,   // the socket is broken or the wait failed
};

// Waits at most `millisekunden` until the socket `socket` (the system's descriptor or handle) can be read
// (`lesen`) or written (`schreiben`).
Netzbereit socket_warten(std::intptr_t socket, bool lesen, bool schreiben, int millisekunden);

}  // namespace lexim
