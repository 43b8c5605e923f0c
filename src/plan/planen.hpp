#pragma once
// An answer booked into the trainer's plan: the review as the model books it (`wiederholen`), its interval
// moved by the question's fuzz (`streuen`) and held within the rule of the exam date and the greatest interval
// (`intervall_begrenzen`). The history calls this once per answer and keeps the state it returns; rebuilding
// the states from the history (after a change of the weights or the retention) calls it again for every answer
// in order and gets the same states, since nothing here depends on the clock or on chance. An answer dated before
// the last review (the computer's clock was set back) counts on the day of the last review.
//
//   Fsrs modell(0.9);
//   Planregel regel{tag_aus_iso("2026-06-15"), 365};
//   std::optional<Kartenstand> stand;                      // the question's state, nullopt before its first answer
//   if (auto note = antwortnote({status, richtig, sekunden})) {
//       stand = planen(modell, stand, heute, *note, schluessel, regel);   // due again on stand->faellig
//   }

#include <optional>
#include <string_view>

#include "plan/fsrs.hpp"
#include "plan/pruefungstermin.hpp"
#include "plan/tag.hpp"
#include "plan/wiederholung.hpp"

namespace lexim {

Kartenstand planen(const Fsrs& modell, const std::optional<Kartenstand>& bisher, Tag tag, Note note,
                   std::string_view schluessel, const Planregel& regel);

}  // namespace lexim
