#pragma once
// The files the help viewer reads: the help file itself and the pictures a help page names. A help page may
// only name files next to its help file; everything else (an absolute path, a "file:" URL, a way out through
// ".." or a link, a device, a pipe) is refused without being opened.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace lexim {

// The largest help file the viewer reads; ours are a few hundred kilobytes.
inline constexpr std::uintmax_t groesste_hilfedatei = 32u * 1024 * 1024;
// The largest picture a help page may show.
inline constexpr std::uintmax_t groesste_hilfequelle = 8u * 1024 * 1024;

// The file a help page names with `name` (a URL as written in the page, relative, percent-encoded or not), when
// it may be read: a relative name without scheme that leads, after every link is followed, to a regular file
// inside `ordner` of at most `groesste_hilfequelle` bytes. std::nullopt for anything else.
std::optional<std::filesystem::path> hilfequelle(const std::filesystem::path& ordner, std::string_view name);

// The bytes of a regular file of at most `hoechstens` bytes. std::nullopt, without opening it, when it is no
// regular file (a pipe or a device would hang or never end); std::nullopt too when it is larger or cannot be
// read.
std::optional<std::string> regulaere_datei_lesen(const std::filesystem::path& pfad, std::uintmax_t hoechstens);

}  // namespace lexim
