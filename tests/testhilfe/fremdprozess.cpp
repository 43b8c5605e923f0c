#include "testhilfe/fremdprozess.hpp"

#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <cstdlib>
#include <stdexcept>

#include "system/sperre.hpp"
#include "testhilfe/tempordner.hpp"

namespace lexim::testhilfe {

namespace fs = std::filesystem;

namespace {

constexpr uid_t niemand = 65534;

void alles_schreiben(int fd, const std::string& text) {
    std::size_t geschrieben = 0;
    while (geschrieben < text.size()) {
        const ssize_t n = ::write(fd, text.data() + geschrieben, text.size() - geschrieben);
        if (n <= 0) return;
        geschrieben += static_cast<std::size_t>(n);
    }
}

std::string alles_lesen(int fd) {
    std::string text;
    char puffer[4096];
    for (ssize_t n; (n = ::read(fd, puffer, sizeof puffer)) > 0;) text.append(puffer, static_cast<std::size_t>(n));
    return text;
}

}  // namespace

namespace {

// Runs `tat` in a child process after `vorbereiten` (false: the child ends at once with 120), and collects what it
// returned and reported.
Kindergebnis im_kind(const std::function<int(std::string& bericht)>& tat, const std::function<bool()>& vorbereiten) {
    int rohr[2];
    if (::pipe(rohr) != 0) throw std::runtime_error("Keine Pipe für den Kindprozess");
    const pid_t kind = ::fork();
    if (kind < 0) throw std::runtime_error("Kein Kindprozess");
    if (kind == 0) {
        ::close(rohr[0]);
        if (!vorbereiten()) std::_Exit(120);
        std::string bericht;
        int rueckgabe = 121;
        try {
            rueckgabe = tat(bericht);
        } catch (const std::exception& fehler) {
            bericht += std::string("Ausnahme: ") + fehler.what();
        }
        alles_schreiben(rohr[1], bericht);
        std::_Exit(rueckgabe & 0xff);
    }
    ::close(rohr[1]);
    Kindergebnis ergebnis;
    ergebnis.bericht = alles_lesen(rohr[0]);
    ::close(rohr[0]);
    int status = 0;
    ::waitpid(kind, &status, 0);
    if (WIFEXITED(status)) ergebnis.rueckgabe = WEXITSTATUS(status);
    return ergebnis;
}

}  // namespace

Kindergebnis im_kindprozess(const std::function<int(std::string& bericht)>& tat, std::uintmax_t dateigrenze) {
    return im_kind(tat, [dateigrenze] {
        if (dateigrenze == 0) return true;
        const rlimit grenze{static_cast<rlim_t>(dateigrenze), static_cast<rlim_t>(dateigrenze)};
        return ::setrlimit(RLIMIT_FSIZE, &grenze) == 0;
    });
}

Kindergebnis als_gewoehnlicher_nutzer(const std::function<int(std::string& bericht)>& tat) {
    return im_kind(tat, [] {
        return ::geteuid() != 0 || (::setgroups(0, nullptr) == 0 && ::setgid(niemand) == 0 && ::setuid(niemand) == 0);
    });
}

Programmlauf programm_ausfuehren(const fs::path& programm, const std::vector<std::string>& argumente,
                                 const fs::path& ordner, const Laufangaben& angaben) {
    TempOrdner ablage;
    const fs::path aus = angaben.ausgabe.empty() ? ablage / "aus" : angaben.ausgabe;
    const fs::path fehler = ablage / "fehler";
    const pid_t kind = ::fork();
    if (kind < 0) throw std::runtime_error("Kein Kindprozess");
    if (kind == 0) {
        std::vector<char*> argv{const_cast<char*>(programm.c_str())};
        for (const std::string& argument : argumente) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        const int leer = ::open(angaben.eingabe.empty() ? "/dev/null" : angaben.eingabe.c_str(), O_RDONLY);
        const int a = ::open(aus.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int f = ::open(fehler.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (leer < 0 || a < 0 || f < 0 || ::dup2(leer, 0) < 0 || ::dup2(a, 1) < 0 || ::dup2(f, 2) < 0 ||
            ::chdir(ordner.c_str()) != 0) {
            std::_Exit(127);
        }
        if (angaben.dateigrenze > 0) {
            const rlimit grenze{static_cast<rlim_t>(angaben.dateigrenze), static_cast<rlim_t>(angaben.dateigrenze)};
            if (::setrlimit(RLIMIT_FSIZE, &grenze) != 0) std::_Exit(126);
        }
        ::execv(programm.c_str(), argv.data());
        std::_Exit(127);
    }
    int status = 0;
    ::waitpid(kind, &status, 0);
    Programmlauf lauf;
    if (WIFEXITED(status)) lauf.rueckgabe = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) lauf.signal = WTERMSIG(status);
    if (angaben.ausgabe.empty()) lauf.aus = datei_lesen(aus);
    lauf.fehler = datei_lesen(fehler);
    return lauf;
}

void fuer_alle_oeffnen(const fs::path& ordner, bool beschreibbar) {
    constexpr fs::perms lesen = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;
    fs::permissions(ordner, beschreibbar ? fs::perms::all : lesen);
    const fs::path temp = fs::temp_directory_path();
    for (fs::path oben = ordner.parent_path(); oben.has_relative_path() && oben != temp; oben = oben.parent_path()) {
        fs::permissions(oben, fs::perms::group_exec | fs::perms::others_exec, fs::perm_options::add);
    }
}

Sperrprozess::Sperrprozess(const fs::path& datenordner) {
    int bereit[2];
    int warten[2];
    if (::pipe(bereit) != 0 || ::pipe(warten) != 0) throw std::runtime_error("Keine Pipe für den Sperrprozess");
    const pid_t kind = ::fork();
    if (kind < 0) throw std::runtime_error("Kein Sperrprozess");
    if (kind == 0) {
        // Only the two pipe ends stay open: a descriptor inherited from the test (the write end of another
        // Sperrprozess, a lock of the test) must not outlive the test's own use of it.
        for (int fd = 3; fd < 1024; ++fd) {
            if (fd != bereit[1] && fd != warten[0]) ::close(fd);
        }
        Sperre sperre;
        const char antwort = sperre.nehmen(datenordner) == Sperre::Ergebnis::genommen ? 'j' : 'n';
        alles_schreiben(bereit[1], std::string(1, antwort));
        ::close(bereit[1]);
        char egal;
        while (::read(warten[0], &egal, 1) > 0) {
        }
        std::_Exit(0);
    }
    prozess_ = kind;
    ::close(bereit[1]);
    ::close(warten[0]);
    schluss_ = warten[1];
    haelt_ = alles_lesen(bereit[0]) == "j";
    ::close(bereit[0]);
}

Sperrprozess::~Sperrprozess() {
    if (schluss_ >= 0) ::close(static_cast<int>(schluss_));  // the child ends when its pipe closes
    if (prozess_ > 0) ::waitpid(static_cast<pid_t>(prozess_), nullptr, 0);
}

void Sperrprozess::toeten() {
    if (prozess_ <= 0) return;
    ::kill(static_cast<pid_t>(prozess_), SIGKILL);
    ::waitpid(static_cast<pid_t>(prozess_), nullptr, 0);
    prozess_ = -1;
    haelt_ = false;
}

}  // namespace lexim::testhilfe
