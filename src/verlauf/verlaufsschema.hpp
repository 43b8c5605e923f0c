#pragma once
// The tables of the learning history and their migrations. The schema version is SQLite's `user_version`;
// each version from 1 on has one migration step from the version before it.

#include <cstdint>

#include "dienste/fortschrittsmelder.hpp"
#include "verlauf/sqlite.hpp"

namespace lexim {

// The schema version this program writes.
inline constexpr std::int64_t verlaufsversion = 4;

// The file holds a history of a newer program: it is neither written nor changed.
class NeuereVerlaufsversion : public std::runtime_error {
public:
    explicit NeuereVerlaufsversion(std::int64_t version);
    std::int64_t version() const { return version_; }

private:
    std::int64_t version_;
};

// The version of the file (0: empty or not yet a history).
std::int64_t verlaufsversion_von(Verbindung& verbindung);

// Brings the file to `verlaufsversion` (or to the older version `bis`, for the tests and benchmarks that need a
// history of an older form), one step per version, each in a transaction of its own with its new version number:
// a step that fails leaves the file as it was before it. A step that builds tables from every answer reports to
// `melder` how far it has come. A newer file throws NeuereVerlaufsversion and is left as it is.
void schema_einrichten(Verbindung& verbindung, std::int64_t bis = verlaufsversion,
                       const Fortschrittsmelder& melder = {});

}  // namespace lexim
