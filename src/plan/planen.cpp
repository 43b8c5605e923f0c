#include "plan/planen.hpp"

#include "plan/streuung.hpp"

namespace lexim {

Kartenstand planen(const Fsrs& modell, const std::optional<Kartenstand>& bisher, Tag tag, Note note,
                   std::string_view schluessel, const Planregel& regel) {
    // A clock set back (by hand, or a trip across time zones) must not undo a day: such an answer counts on the
    // day of the last review.
    if (bisher && tag < bisher->letzte) tag = bisher->letzte;
    Kartenstand stand = wiederholen(modell, bisher, tag, note);
    const int vergangen = bisher ? tag - bisher->letzte : 0;
    const int gestreut = streuen(stand.intervall(), vergangen, regel.hoechstintervall, schluessel, tag);
    stand.faellig = tag + intervall_begrenzen(gestreut, tag, regel);
    return stand;
}

}  // namespace lexim
