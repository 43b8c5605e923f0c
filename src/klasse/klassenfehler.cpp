#include "klasse/klassenfehler.hpp"

namespace lexim {

bool Klassenfehler::erneut_versuchen() const {
    return art_ != Klassenfehlerart::anmeldung && art_ != Klassenfehlerart::kennwort_fehlt &&
           art_ != Klassenfehlerart::einstellung && art_ != Klassenfehlerart::abgebrochen;
}

}  // namespace lexim
