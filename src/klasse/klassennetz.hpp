#pragma once
// What talks to the class's server, behind an interface: the sender's thread, the check of the settings and the
// teacher's report. The real one needs libpq (klassennetz_pq.cpp); the trainer loads it from a library of its own
// (liblexim-klasse.so) the first time it needs the server, so that its start never binds libpq with OpenSSL,
// Kerberos and LDAP (5 ms of a start of 16 ms). The tool and the tests link it directly.

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "dienste/klassenanschluss.hpp"
#include "klasse/klassenantwort.hpp"
#include "klasse/klassenfehler.hpp"

namespace lexim {

struct Sendeergebnis {
    std::vector<std::string> angekommen;                          // ids the server holds now
    std::vector<std::pair<std::string, std::string>> abgewiesen;  // id, the server's reason
    std::optional<Klassenfehler> fehler;                          // the batch as a whole did not arrive
    std::string benutzer;                                         // after a log-in: the login
    bool teilnimmt = false;                                       // ... a trainee of the class: may send
    Klassenrolle rolle = Klassenrolle::unbekannt;
};

class Klassennetz {
public:
    virtual ~Klassennetz() = default;

    // The sender: one batch at a time on a thread of its own (Klassensender).
    virtual bool senden(const Klassenangaben& angaben, const std::string& kennwort, Sendestapel stapel) = 0;
    virtual bool beschaeftigt() const = 0;
    virtual std::optional<Sendeergebnis> abholen() = 0;
    virtual bool abwarten(std::chrono::milliseconds frist) = 0;
    // `tat` runs on the sender's thread each time a result is there.
    virtual void bei_ergebnis(std::function<void()> tat) = 0;

    // These wait for the server: the caller runs them on a thread of its own; they end early once `abbruch` is set.
    virtual Verbindungspruefung pruefen(const Klassenangaben& angaben, const std::string& kennwort,
                                        const std::atomic<bool>& abbruch) = 0;
    virtual Berichtsergebnis bericht(const Klassenangaben& angaben, const std::string& kennwort,
                                     const std::string& von, const std::string& erstellt,
                                     const std::atomic<bool>& abbruch) = 0;

    // What cannot be used in the settings (a password in the connection string), in German; empty when nothing.
    virtual std::string angaben_mangel(const Klassenangaben& angaben) = 0;
};

struct Netzladung {
    std::unique_ptr<Klassennetz> netz;
    std::string fehler;  // German, when `netz` is empty: which file and why
};

// How a class service comes by its network part, when it first needs it.
using Netzbau = std::function<Netzladung()>;

#ifdef _WIN32
inline constexpr const char* klassennetzbibliothek = "lexim-klasse.dll";
#else
inline constexpr const char* klassennetzbibliothek = "liblexim-klasse.so";
#endif
// The one function the library exports: a new network part, owned by the caller.
using Klassennetzanlage = Klassennetz* (*)();
inline constexpr const char* klassennetz_anlegen_name = "lexim_klassennetz_anlegen";

// The library of the first of `orte` that holds it (system/bibliothek.hpp: modulorte); it stays loaded.
Netzladung klassennetz_laden(const std::vector<std::filesystem::path>& orte);

}  // namespace lexim
