#include "system/sperre.hpp"

#include <utility>

namespace lexim {

Sperre::~Sperre() { freigeben(); }

Sperre::Sperre(Sperre&& andere) noexcept
    : griff_(std::exchange(andere.griff_, kein_griff)), fehlernummer_(std::exchange(andere.fehlernummer_, 0)) {}

Sperre& Sperre::operator=(Sperre&& andere) noexcept {
    if (this != &andere) {
        freigeben();
        griff_ = std::exchange(andere.griff_, kein_griff);
        fehlernummer_ = std::exchange(andere.fehlernummer_, 0);
    }
    return *this;
}

}  // namespace lexim
