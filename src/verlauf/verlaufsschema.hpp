#pragma once
// The tables of the learning history and their migrations. The schema version is SQLite's `user_version`;
// each version from 1 on has one migration step from the version before it.

#include <cstdint>

#include "verlauf/sqlite.hpp"

namespace lexim {

// The schema version this program writes.
inline constexpr std::int64_t verlaufsversion = 2;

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

// Brings the file to `verlaufsversion`, one step per version, each in a transaction of its own with its new
// version number. A newer file throws NeuereVerlaufsversion and is left as it is.
void schema_einrichten(Verbindung& verbindung);

}  // namespace lexim
