#include "kern/hinweis.hpp"

#include "text/text.hpp"

namespace lexim {

bool hat_hinweis(const Aufgabensatz& satz, int mithinweis) {
    return satz.feld(Aufgabensatz::ohnehinweis).empty() && mithinweis == 1;
}

int hinweiskontext(const Aufgabensatz& satz) { return hinweiskontext(satz.feld(Aufgabensatz::hilfenr)); }

int hinweiskontext(std::string_view hilfenr) { return als_int16(zahlenwert(hilfenr) + 10); }

}  // namespace lexim
