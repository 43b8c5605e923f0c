#pragma once
// A run of a window as a list of steps, and the run again with the disk full from the k-th write on, for every
// k: the steps before the failing one run as usual, the failing one shows the boxes it shows before it writes
// and then its error message, and the run must end cleanly (`sauber_beendet`). While the message is open the
// disk gets space again (the user deletes something), so that what follows works as it would.
//
// `Lauf` holds `t` (a Testplattform), the window, and `void sauber_beendet()`.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace lexim::testhilfe {

template <class Lauf>
struct Schritt {
    using Tat = std::function<void(Lauf&)>;
    using Fehler = std::function<void(Lauf&, std::function<void()> platz)>;

    Schritt(const char* name, Tat vorher, Tat tun, Tat nachher, Fehler fehler, Tat danach = nullptr)
        : name(name),
          vorher(std::move(vorher)),
          tun(std::move(tun)),
          nachher(std::move(nachher)),
          fehler(std::move(fehler)),
          danach(std::move(danach)) {}

    const char* name;
    Tat vorher;  // boxes the step shows before it writes
    Tat tun;
    Tat nachher;  // boxes it shows after its writes
    // The boxes of a write that fails in this step; `platz` frees the disk and is run while the message is open.
    Fehler fehler;
    // What the user does after the message when the window stays open; nothing when it has closed.
    Tat danach;
};

template <class Lauf>
void normal_laufen(Lauf& lauf, const Schritt<Lauf>& schritt) {
    schritt.vorher(lauf);
    schritt.nachher(lauf);
    schritt.tun(lauf);
}

// Cumulative number of writes after each step of a run without faults.
template <class Lauf>
std::vector<int> schreibvorgaenge(const std::vector<Schritt<Lauf>>& schritte) {
    constexpr int viele = 1000000;
    std::vector<int> bis;
    Lauf lauf;
    lauf.t.dateien.fehlerplan().schreibfehler_nach = viele;
    for (const auto& schritt : schritte) {
        normal_laufen(lauf, schritt);
        bis.push_back(viele - lauf.t.dateien.fehlerplan().schreibfehler_nach);
    }
    lauf.sauber_beendet();
    return bis;
}

// Every write of the run fails once. The last `aufraeumen` writes are the deletes of the clean-up when the
// window closes; one that fails is silent (the file goes at the next start), so the run ends as usual.
template <class Lauf>
void jeder_schreibvorgang_scheitert(const std::vector<Schritt<Lauf>>& schritte, int aufraeumen) {
    const std::vector<int> bis = schreibvorgaenge(schritte);
    const int gesamt = bis.back();
    for (int k = 0; k < gesamt; ++k) {
        std::size_t s = 0;
        while (bis[s] <= k) ++s;
        const bool beim_aufraeumen = k >= gesamt - aufraeumen;
        SCOPED_TRACE("Schreibvorgang " + std::to_string(k + 1) + " von " + std::to_string(gesamt) + " in " +
                     (beim_aufraeumen ? std::string("der Aufräumung") : std::string(schritte[s].name)));
        Lauf lauf;
        lauf.t.dateien.fehlerplan().schreibfehler_nach = k;
        if (beim_aufraeumen) {
            for (const auto& schritt : schritte) normal_laufen(lauf, schritt);
        } else {
            for (std::size_t i = 0; i < s; ++i) normal_laufen(lauf, schritte[i]);
            schritte[s].vorher(lauf);
            schritte[s].fehler(lauf, [&lauf] { lauf.t.dateien.fehlerplan() = Fehlerplan{}; });
            schritte[s].tun(lauf);
            if (schritte[s].danach) schritte[s].danach(lauf);
        }
        lauf.sauber_beendet();
    }
}

}  // namespace lexim::testhilfe
