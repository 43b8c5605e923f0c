#pragma once
// A PDF read back as the tests of the printed sheets read it: its text by pdftotext and its facts by pdfinfo
// (Debian poppler-utils). A missing program fails the test.

#include <filesystem>
#include <string>

namespace lexim::testhilfe {

// The text of pages `von` to `bis` (0: to the end), UTF-8.
std::string pdf_text(const std::filesystem::path& pdf, int von = 1, int bis = 0);
// What pdfinfo says ("Pages:", "Page size:").
std::string pdf_info(const std::filesystem::path& pdf);
int pdf_seiten(const std::filesystem::path& pdf);

}  // namespace lexim::testhilfe
