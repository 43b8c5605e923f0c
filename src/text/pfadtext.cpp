#include "text/pfadtext.hpp"

#include <type_traits>

#include "text/text.hpp"

namespace lexim {

namespace fs = std::filesystem;

namespace {

constexpr bool utf16_pfade = std::is_same_v<fs::path::value_type, wchar_t>;

std::u8string als_u8(std::string_view text) { return {text.begin(), text.end()}; }

// A path's characters as UTF-8: bytes as they are; UTF-16 units converted, an unpaired surrogate becoming U+FFFD
// instead of failing, as the library's conversion would.
template <typename Einheit>
std::string utf8_aus(std::basic_string_view<Einheit> einheiten) {
    if constexpr (sizeof(Einheit) == 1) {
        return std::string(einheiten);
    } else {
        std::string text;
        for (std::size_t i = 0; i < einheiten.size(); ++i) {
            char32_t zeichen = static_cast<char16_t>(einheiten[i]);
            if (zeichen >= 0xD800 && zeichen <= 0xDBFF && i + 1 < einheiten.size()) {
                const char32_t folge = static_cast<char16_t>(einheiten[i + 1]);
                if (folge >= 0xDC00 && folge <= 0xDFFF) {
                    zeichen = 0x10000 + ((zeichen - 0xD800) << 10) + (folge - 0xDC00);
                    ++i;
                }
            }
            text += utf8_zeichen(zeichen);  // a lone surrogate gives U+FFFD
        }
        return text;
    }
}

}  // namespace

fs::path pfad_aus_utf8(std::string_view text) {
    if constexpr (utf16_pfade) {
        return fs::path(als_u8(gueltiges_utf8(text) ? std::string(text) : utf8_bereinigt(text)));
    } else {
        return fs::path(std::string(text));
    }
}

std::string utf8_aus_pfad(const fs::path& pfad) {
    return utf8_aus(std::basic_string_view<fs::path::value_type>(pfad.native()));
}

}  // namespace lexim
