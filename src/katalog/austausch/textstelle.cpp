#include "katalog/austausch/textstelle.hpp"

#include <algorithm>

namespace lexim {

Zeilenzaehler::Zeilenzaehler(std::string_view text) : text_(text), anfaenge_{0} {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        if (text[i] == '\n' || text[i] == '\r') anfaenge_.push_back(i + 1);
    }
}

Textstelle Zeilenzaehler::stelle(std::size_t offset) const {
    offset = std::min(offset, text_.size());
    const auto nach = std::upper_bound(anfaenge_.begin(), anfaenge_.end(), offset);
    const std::size_t zeile = static_cast<std::size_t>(nach - anfaenge_.begin());
    std::size_t spalte = 1;
    for (std::size_t i = anfaenge_[zeile - 1]; i < offset; ++i) {
        if ((static_cast<unsigned char>(text_[i]) & 0xC0) != 0x80) ++spalte;
    }
    return {zeile, spalte};
}

}  // namespace lexim
