#include "dienste/zufall.hpp"

namespace lexim {

void EchterZufall::saeen(std::uint32_t startwert) { erzeuger_.seed(startwert); }

double EchterZufall::naechste() {
    const double r = verteilung_(erzeuger_);
    return r < 1.0 ? r : 0.0;  // the distribution may round up to 1 on some libraries
}

}  // namespace lexim
