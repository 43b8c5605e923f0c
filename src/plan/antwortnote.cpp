#include "plan/antwortnote.hpp"

#include <algorithm>
#include <string>

#include "kern/fragestatus.hpp"

namespace lexim {

bool richtig_beantwortet(std::string_view status, std::string_view richtig) {
    if (status.empty() || status.size() != richtig.size()) return false;
    std::string gewaehlt(status);
    std::string loesung(richtig);
    std::sort(gewaehlt.begin(), gewaehlt.end());
    std::sort(loesung.begin(), loesung.end());
    return gewaehlt == loesung;
}

std::optional<Note> antwortnote(const Antwort& antwort) {
    const std::string_view status = antwort.status;
    if (status == fragestatus::offen || status == fragestatus::ausgelassen || status == fragestatus::zurueckgestellt) {
        return std::nullopt;
    }
    if (status == fragestatus::abgewaehlt || status == fragestatus::zeitablauf) return Note::nochmal;
    if (!richtig_beantwortet(status, antwort.richtig)) return Note::nochmal;
    if (antwort.zurueckgestellt) return Note::schwer;
    const int erlaubt = antwort.sekunden.value_or(0);
    if (erlaubt <= 0 || !antwort.gebraucht) return Note::gut;
    if (*antwort.gebraucht >= erlaubt) return Note::schwer;
    if (*antwort.gebraucht * 2 <= erlaubt) return Note::leicht;
    return Note::gut;
}

}  // namespace lexim
