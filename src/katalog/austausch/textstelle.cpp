#include "katalog/austausch/textstelle.hpp"

#include <algorithm>

namespace lexim {

void Zeilenzaehler::vorruecken(std::size_t offset) const {
    offset = std::min(offset, text_.size());
    if (offset < bis_) {
        bis_ = 0;
        zeile_ = 1;
        zeilenanfang_ = 0;
    }
    while (bis_ < offset) {
        const std::size_t ende = text_.find_first_of("\r\n", bis_);
        if (ende == std::string_view::npos || ende >= offset) {
            bis_ = offset;
            return;
        }
        // A CR LF pair ends one line; an offset on its LF still belongs to the line the CR ends.
        const bool paar = text_[ende] == '\r' && ende + 1 < text_.size() && text_[ende + 1] == '\n';
        const std::size_t naechste = ende + (paar ? 2 : 1);
        if (naechste > offset) {
            bis_ = offset;
            return;
        }
        ++zeile_;
        zeilenanfang_ = bis_ = naechste;
    }
}

std::size_t Zeilenzaehler::zeile(std::size_t offset) const {
    vorruecken(offset);
    return zeile_;
}

Textstelle Zeilenzaehler::stelle(std::size_t offset) const {
    vorruecken(offset);
    offset = std::min(offset, text_.size());
    std::size_t spalte = 1;
    for (std::size_t i = zeilenanfang_; i < offset; ++i) {
        if ((static_cast<unsigned char>(text_[i]) & 0xC0) != 0x80) ++spalte;
    }
    return {zeile_, spalte};
}

std::size_t Zeilenzaehler::zeilen() const {
    if (!zeilen_) {
        std::size_t n = 1;
        for (std::size_t i = 0; i < text_.size(); ++i) {
            if (text_[i] == '\r' && i + 1 < text_.size() && text_[i + 1] == '\n') ++i;
            if (text_[i] == '\n' || text_[i] == '\r') ++n;
        }
        zeilen_ = n;
    }
    return *zeilen_;
}

}  // namespace lexim
