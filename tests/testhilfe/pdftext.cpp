#include "testhilfe/pdftext.hpp"

#include <gtest/gtest.h>

#include <regex>
#include <vector>

#include "testhilfe/fremdprozess.hpp"

namespace lexim::testhilfe {

namespace {

namespace fs = std::filesystem;

fs::path werkzeug(const std::string& name) {
    for (const char* ordner : {"/usr/bin", "/bin", "/usr/local/bin"}) {
        if (fs::exists(fs::path(ordner) / name)) return fs::path(ordner) / name;
    }
    ADD_FAILURE() << name << " fehlt (Debian-Paket poppler-utils)";
    return name;
}

}  // namespace

std::string pdf_text(const fs::path& pdf, int von, int bis) {
    std::vector<std::string> argumente = {"-enc", "UTF-8", "-f", std::to_string(von)};
    if (bis > 0) argumente.insert(argumente.end(), {"-l", std::to_string(bis)});
    argumente.insert(argumente.end(), {pdf.string(), "-"});
    return programm_ausfuehren(werkzeug("pdftotext"), argumente, pdf.parent_path()).aus;
}

std::string pdf_info(const fs::path& pdf) {
    return programm_ausfuehren(werkzeug("pdfinfo"), {pdf.string()}, pdf.parent_path()).aus;
}

int pdf_seiten(const fs::path& pdf) {
    std::smatch treffer;
    const std::string info = pdf_info(pdf);
    return std::regex_search(info, treffer, std::regex("Pages:\\s+(\\d+)")) ? std::stoi(treffer[1]) : 0;
}

}  // namespace lexim::testhilfe
