#pragma once
// The network part of the class on libpq (see klassennetz.hpp): linked into the tool and the tests, and built
// into the trainer's library liblexim-klasse.so (klassenmodul.cpp), which exports it.

#include <memory>

#include "klasse/klassennetz.hpp"

namespace lexim {

std::unique_ptr<Klassennetz> klassennetz_anlegen();

// As a `Netzbau` for the programs that link it.
Netzladung klassennetz_direkt();

}  // namespace lexim
