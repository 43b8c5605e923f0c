#pragma once
// Paths and the program's UTF-8 texts. Inside the program every text is UTF-8; a path holds the system's own
// characters: bytes on Linux (taken as they are), UTF-16 on Windows. Every name that becomes a path (a file
// named on the command line, a folder from the environment) and every path that becomes text (a message, a
// name SQLite opens) goes through these two, so that umlauts in folder names work on both.

#include <filesystem>
#include <string>
#include <string_view>

namespace lexim {

// The path of a UTF-8 name. Where paths are UTF-16, a broken UTF-8 sequence becomes U+FFFD; where they are
// bytes, the bytes stay as they are.
std::filesystem::path pfad_aus_utf8(std::string_view text);

// The UTF-8 text of a path; a UTF-16 unit without its pair becomes U+FFFD.
std::string utf8_aus_pfad(const std::filesystem::path& pfad);

}  // namespace lexim
