// `lexim-daten klasse` in a build without libpq: it says that the class connection is not part of it.

#include "klasse/klasse.hpp"
#include "werkzeug/datenwerkzeug.hpp"

namespace lexim {

int befehl_klasse(Werkzeugaufruf& aufruf) {
    aufruf.melden(klasse_nicht_enthalten);
    return werkzeugende::befund;
}

}  // namespace lexim
