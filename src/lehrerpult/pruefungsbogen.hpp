#pragma once
// A printed test sheet: the questions of a test drawn as test I draws them – the same generator, seeded with the
// start value where test I takes the seconds since midnight, and the same draw (katalog/mischen.hpp) – so that the
// start value makes a sheet again, with the key for the teacher. How it is laid out on paper is the print module's
// (druck/).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "dateien/dateien.hpp"
#include "dienste/dialoge.hpp"
#include "katalog/themen.hpp"
#include "kern/aufgabensatz.hpp"
#include "kern/programmzustand.hpp"

namespace lexim {

inline constexpr std::size_t bogen_vorgabe_fragen = 20;  // as the test set-up offers

struct Bogenfrage {
    std::size_t satznummer = 0;          // the record of the catalogue, from 1
    std::string text;                    // UTF-8, "\n" between lines
    std::vector<std::string> antworten;  // A, B, ... as the record holds them (an empty one stays empty)
    std::string richtig;                 // the letters of the right answers, "AC"
};

struct Pruefungsbogen {
    std::string titel;               // the topic: "Umsatzsteuer I", an own catalogue's name
    std::uint32_t startwert = 0;
    std::size_t katalogfragen = 0;   // the questions of the catalogue it was drawn from
    std::vector<Bogenfrage> fragen;  // in the order of the draw
    std::size_t maxpunkte = 0;       // the right answers together, as a test counts its points
};

// Draws `fragen` questions (lowered to the catalogue's number) of `katalog` with `startwert`. An empty catalogue
// gives a sheet without questions.
Pruefungsbogen bogen_ziehen(const std::vector<Aufgabensatz>& katalog, std::size_t fragen, std::uint32_t startwert,
                            std::string titel);
// The same for a catalogue of `anzahl` records of which only the drawn ones are read, by `satz` (from 1).
Pruefungsbogen bogen_ziehen(std::size_t anzahl, const std::function<Aufgabensatz(std::size_t nummer)>& satz,
                            std::size_t fragen, std::uint32_t startwert, std::string titel);

// The letters of a key as the key page writes them: "A", "A, C".
std::string schluessel_text(const std::string& richtig);

// The questions of a topic for a sheet: staged as a topic start stages it (from the data medium, or an own
// catalogue from the data folder), with the retry-or-cancel box on every failure, read, and the working copy
// removed again; `zustand.datei` is empty afterwards. nullopt when the user cancelled or the copy could not be
// read (then a box has said why).
std::optional<std::vector<Aufgabensatz>> katalog_fuer_bogen(Programmzustand& zustand, Dialoge& dialoge,
                                                            Dateidienste& dateien, const Thema& thema);

}  // namespace lexim
