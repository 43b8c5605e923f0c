#pragma once
// A PostgreSQL server of a test's own: initdb and postgres from Debian's package (postgresql) in a temp folder, on a
// free port of 127.0.0.1 and a socket in its folder, run as the user "nobody" when the tests run as root (the
// server refuses root), and ended with the test program. Its superuser "lexim_admin" logs in over the socket without a password; every login over
// TCP needs its password (SCRAM). Only POSIX.
//
// Without PostgreSQL installed the server does not start and `grund()` says why: the tests then skip with that
// message (PG_ODER_UEBERSPRINGEN).

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "dienste/klassenanschluss.hpp"
#include "klasse/pq.hpp"
#include "testhilfe/tempordner.hpp"

namespace lexim::testhilfe {

class Pgserver {
public:
    // `einstellungen`: settings of the server besides the test's ("shared_buffers=512MB").
    explicit Pgserver(std::vector<std::string> einstellungen = {});
    ~Pgserver();
    Pgserver(const Pgserver&) = delete;
    Pgserver& operator=(const Pgserver&) = delete;

    bool laeuft() const { return laeuft_; }
    const std::string& grund() const { return grund_; }
    int port() const { return port_; }
    const std::filesystem::path& socketordner() const { return socketordner_; }
    const std::filesystem::path& ordner() const { return ordner_.pfad(); }

    // The superuser over the socket.
    std::unique_ptr<Pqverbindung> admin() const;
    Klassenangaben admin_angaben() const;
    // A login over TCP to 127.0.0.1 on the server's port, for class `klasse`.
    Klassenangaben angaben(const std::string& benutzer, const std::string& klasse) const;

    // Sets a login's password (as the administrator would with \password).
    void kennwort_setzen(const std::string& rolle, const std::string& kennwort) const;

    // Ends the server at once, as a crash does (immediate: no checkpoint, every connection cut; the next start
    // recovers), or cleanly; and starts it again on the same port.
    void toeten();
    void anhalten();
    bool starten();
    // TLS with a certificate made for the test (self-signed), switched on by a reload.
    bool tls_einschalten();

private:
    // Sends the signal to the server and waits for its end: SIGQUIT ends it at once, SIGINT cleanly.
    void beenden(int signal);

    TempOrdner ordner_;
    std::filesystem::path bin_;
    std::filesystem::path daten_;
    std::filesystem::path socketordner_;
    std::vector<std::string> einstellungen_;
    int port_ = 0;
    int prozess_ = -1;
    bool laeuft_ = false;
    std::string grund_;
};

// The one server of a test program, started at its first use.
Pgserver& pgserver();

}  // namespace lexim::testhilfe

// Skips the test with the server's reason when it does not run.
#define PG_ODER_UEBERSPRINGEN()                                                                       \
    do {                                                                                              \
        if (!::lexim::testhilfe::pgserver().laeuft())                                                 \
            GTEST_SKIP() << "Kein PostgreSQL für den Test: " << ::lexim::testhilfe::pgserver().grund(); \
    } while (false)
