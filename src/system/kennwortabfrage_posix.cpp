// A password asked for on the terminal on POSIX (see kennwortabfrage.hpp).

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include "system/kennwortabfrage.hpp"

namespace lexim {

std::optional<std::string> kennwort_abfragen(const std::string& aufforderung) {
    const int terminal = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (terminal < 0) return std::nullopt;
    termios vorher{};
    const bool eingestellt = ::tcgetattr(terminal, &vorher) == 0;
    if (eingestellt) {
        termios ohne_echo = vorher;
        ohne_echo.c_lflag &= static_cast<tcflag_t>(~ECHO);
        ohne_echo.c_lflag |= ECHONL;
        ::tcsetattr(terminal, TCSAFLUSH, &ohne_echo);
    }
    [[maybe_unused]] const ssize_t geschrieben = ::write(terminal, aufforderung.data(), aufforderung.size());
    std::string kennwort;
    bool zeile = false;
    char zeichen = 0;
    while (::read(terminal, &zeichen, 1) == 1) {
        if (zeichen == '\n' || zeichen == '\r') {
            zeile = true;
            break;
        }
        kennwort += zeichen;
    }
    if (eingestellt) ::tcsetattr(terminal, TCSAFLUSH, &vorher);
    ::close(terminal);
    if (!zeile && kennwort.empty()) return std::nullopt;
    return kennwort;
}

}  // namespace lexim
