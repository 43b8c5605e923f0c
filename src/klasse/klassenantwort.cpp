#include "klasse/klassenantwort.hpp"

#include <cstdio>
#include <mutex>
#include <random>

namespace lexim {

std::string neue_id() {
    // Seeded once from the system's source of randomness; shared by the threads, so under a lock.
    static std::mutex sperre;
    static std::mt19937_64 zufall{[] {
        std::random_device quelle;
        std::seed_seq saat{quelle(), quelle(), quelle(), quelle(), quelle(), quelle(), quelle(), quelle()};
        return std::mt19937_64(saat);
    }()};
    std::uint64_t hoch = 0;
    std::uint64_t tief = 0;
    {
        std::lock_guard<std::mutex> halten(sperre);
        hoch = zufall();
        tief = zufall();
    }
    hoch = (hoch & 0xFFFFFFFFFFFF0FFFull) | 0x0000000000004000ull;  // version 4
    tief = (tief & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull;  // variant of RFC 4122
    char text[40];
    std::snprintf(text, sizeof text, "%08llx-%04llx-%04llx-%04llx-%012llx", static_cast<unsigned long long>(hoch >> 32),
                  static_cast<unsigned long long>((hoch >> 16) & 0xFFFF), static_cast<unsigned long long>(hoch & 0xFFFF),
                  static_cast<unsigned long long>(tief >> 48), static_cast<unsigned long long>(tief & 0xFFFFFFFFFFFFull));
    return text;
}

bool klassenantwort_status(const std::string& status) { return !status.empty() && status != "-" && status != "Z"; }

}  // namespace lexim
