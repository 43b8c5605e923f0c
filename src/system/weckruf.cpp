#include "system/weckruf.hpp"

namespace lexim {

Weckempfang::~Weckempfang() { beenden(); }

}  // namespace lexim
