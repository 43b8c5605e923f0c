#include "testhilfe/pgserver.hpp"

#include <arpa/inet.h>
#include <grp.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <libpq-fe.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include "testhilfe/fremdprozess.hpp"

namespace lexim::testhilfe {

namespace fs = std::filesystem;

namespace {

constexpr uid_t niemand = 65534;

// The folder of initdb and postgres: LEXIM_PG_BIN, else the newest of Debian's /usr/lib/postgresql/N/bin.
fs::path pg_programme() {
    if (const char* bin = std::getenv("LEXIM_PG_BIN")) return bin;
    std::vector<fs::path> kandidaten;
    std::error_code egal;
    for (fs::directory_iterator it("/usr/lib/postgresql", egal), ende; !egal && it != ende; it.increment(egal)) {
        if (fs::exists(it->path() / "bin" / "initdb", egal)) kandidaten.push_back(it->path() / "bin");
    }
    std::sort(kandidaten.begin(), kandidaten.end(), [](const fs::path& a, const fs::path& b) {
        return std::atoi(a.parent_path().filename().c_str()) < std::atoi(b.parent_path().filename().c_str());
    });
    return kandidaten.empty() ? fs::path() : kandidaten.back();
}

// Starts a program as "nobody" (as the test's user when not root); its output goes to `protokoll`. A server
// started so ends with the test program, even when that crashes (the parent-death signal).
pid_t starten_als_niemand(const std::vector<std::string>& befehl, const fs::path& protokoll, bool server) {
    const pid_t kind = ::fork();
    if (kind != 0) return kind;
    {
        if (server) ::prctl(PR_SET_PDEATHSIG, SIGQUIT);
        if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(niemand) != 0 || ::setuid(niemand) != 0)) {
            std::_Exit(120);
        }
        const int aus = ::open(protokoll.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        const int leer = ::open("/dev/null", O_RDONLY);
        if (aus < 0 || leer < 0 || ::dup2(leer, 0) < 0 || ::dup2(aus, 1) < 0 || ::dup2(aus, 2) < 0) std::_Exit(121);
        // The server must not inherit a descriptor of the test (a lock, a pipe): it outlives the command.
        for (int fd = 3; fd < 1024; ++fd) ::close(fd);
        std::vector<char*> argv;
        for (const std::string& teil : befehl) argv.push_back(const_cast<char*>(teil.c_str()));
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        std::_Exit(127);
    }
}

// Runs a program as "nobody" and waits for its end.
int ausfuehren(const std::vector<std::string>& befehl, const fs::path& protokoll) {
    const pid_t kind = starten_als_niemand(befehl, protokoll, false);
    if (kind < 0) return -1;
    int status = 0;
    ::waitpid(kind, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int freier_port() {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in adresse{};
    adresse.sin_family = AF_INET;
    adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    adresse.sin_port = 0;
    socklen_t laenge = sizeof adresse;
    int port = 0;
    if (::bind(s, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse) == 0 &&
        ::getsockname(s, reinterpret_cast<sockaddr*>(&adresse), &laenge) == 0) {
        port = ntohs(adresse.sin_port);
    }
    ::close(s);
    return port;
}

void dem_server_geben(const fs::path& pfad) {
    if (::geteuid() == 0 && ::chown(pfad.c_str(), niemand, niemand) != 0) {
        throw std::runtime_error("chown " + pfad.string());
    }
}

}  // namespace

Pgserver::Pgserver(std::vector<std::string> einstellungen) : einstellungen_(std::move(einstellungen)) {
    bin_ = pg_programme();
    if (bin_.empty()) {
        grund_ = "PostgreSQL ist nicht installiert (Debian-Paket postgresql: initdb und postgres fehlen).";
        return;
    }
    fuer_alle_oeffnen(ordner_.pfad(), true);
    daten_ = ordner_ / "daten";
    socketordner_ = ordner_ / "socket";
    fs::create_directories(socketordner_);
    dem_server_geben(socketordner_);
    const fs::path protokoll = ordner_ / "initdb.log";
    const int ende = ausfuehren({(bin_ / "initdb").string(), "-D", daten_.string(), "-U", "lexim_admin", "-E", "UTF8",
                                 "--locale=C.UTF-8", "--auth-local=trust", "--auth-host=scram-sha-256", "--no-sync"},
                                protokoll);
    if (ende != 0) {
        grund_ = "initdb ist misslungen (" + std::to_string(ende) + "): " + datei_lesen(protokoll);
        return;
    }
    for (int versuch = 0; versuch < 5 && !laeuft_; ++versuch) {
        port_ = freier_port();
        laeuft_ = starten();
    }
    if (!laeuft_) grund_ = "Der Server startet nicht: " + datei_lesen(ordner_ / "server.log");
}

Pgserver::~Pgserver() { beenden(SIGQUIT); }

void Pgserver::beenden(int signal) {
    if (prozess_ <= 0) return;
    ::kill(prozess_, signal);
    ::waitpid(prozess_, nullptr, 0);
    prozess_ = -1;
    laeuft_ = false;
}

bool Pgserver::starten() {
    if (prozess_ > 0) return laeuft_;
    // A server for tests: what makes it fast (no fsync) costs nothing but durability after a power loss.
    std::vector<std::string> befehl = {(bin_ / "postgres").string(), "-D", daten_.string(), "-p", std::to_string(port_),
                                       "-k", socketordner_.string(), "-c", "listen_addresses=127.0.0.1", "-c",
                                       "fsync=off", "-c", "full_page_writes=off", "-c", "max_connections=120"};
    for (const std::string& einstellung : einstellungen_) befehl.insert(befehl.end(), {"-c", einstellung});
    prozess_ = starten_als_niemand(befehl, ordner_ / "server.log", true);
    if (prozess_ < 0) return false;
    // Ready when it answers: asked until then (the server's own start, not a step of a test).
    const std::string port = std::to_string(port_);
    const char* schluessel[] = {"host", "port", "dbname", "user", nullptr};
    const char* werte[] = {socketordner_.c_str(), port.c_str(), "postgres", "lexim_admin", nullptr};
    const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < ende) {
        if (PQpingParams(schluessel, werte, 0) == PQPING_OK) {
            laeuft_ = true;
            return true;
        }
        if (::waitpid(prozess_, nullptr, WNOHANG) == prozess_) {
            prozess_ = -1;
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    beenden(SIGQUIT);
    return false;
}

void Pgserver::toeten() { beenden(SIGQUIT); }

void Pgserver::anhalten() { beenden(SIGINT); }

bool Pgserver::tls_einschalten() {
    const fs::path schluessel = daten_ / "server.key";
    const fs::path zertifikat = daten_ / "server.crt";
    const int ende = ausfuehren({"/usr/bin/openssl", "req", "-new", "-x509", "-days", "2", "-nodes", "-subj",
                                 "/CN=lexim-test.invalid", "-newkey", "rsa:2048", "-keyout", schluessel.string(), "-out",
                                 zertifikat.string()},
                                ordner_ / "openssl.log");
    if (ende != 0) return false;
    auto v = admin();
    v->ausfuehren("ALTER SYSTEM SET ssl = on");
    v->ausfuehren("SELECT pg_reload_conf()");
    return true;
}

Klassenangaben Pgserver::admin_angaben() const {
    Klassenangaben angaben;
    angaben.server = socketordner_.string();
    angaben.port = std::to_string(port_);
    angaben.datenbank = "postgres";
    angaben.benutzer = "lexim_admin";
    return angaben;
}

std::unique_ptr<Pqverbindung> Pgserver::admin() const {
    return Pqverbindung::oeffnen({{"host", socketordner_.string()},
                                  {"port", std::to_string(port_)},
                                  {"dbname", "postgres"},
                                  {"user", "lexim_admin"},
                                  {"client_encoding", "UTF8"}},
                                 {nullptr, 30});
}

Klassenangaben Pgserver::angaben(const std::string& benutzer, const std::string& klasse) const {
    Klassenangaben angaben;
    angaben.server = "127.0.0.1";
    angaben.port = std::to_string(port_);
    angaben.datenbank = "postgres";
    angaben.benutzer = benutzer;
    angaben.klasse = klasse;
    return angaben;
}

void Pgserver::kennwort_setzen(const std::string& rolle, const std::string& kennwort) const {
    auto v = admin();
    v->ausfuehren("ALTER ROLE " + v->name(rolle) + " PASSWORD " + v->literal(kennwort));
}

Pgserver& pgserver() {
    static Pgserver server;
    return server;
}

}  // namespace lexim::testhilfe
