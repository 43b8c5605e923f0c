#include "werkzeug/austauschbericht.hpp"

namespace lexim {

std::string endung(const std::string& name) {
    const auto punkt = name.find_last_of("./\\");
    if (punkt == std::string::npos || name[punkt] != '.') return {};
    std::string text = name.substr(punkt);
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

std::string namensstamm(const std::string& name) {
    const auto trenner = name.find_last_of("/\\:");
    std::string stamm = trenner == std::string::npos ? name : name.substr(trenner + 1);
    const auto punkt = stamm.rfind('.');
    if (punkt != std::string::npos && punkt > 0) stamm.erase(punkt);
    return stamm;
}

void Austauschbericht::uebergangen(const std::string& wer, const std::string& grund) {
    ++uebergangen_;
    aufruf_.melden(quelle_ + ", " + wer + " übergangen: " + grund + ".");
}

void Austauschbericht::genommen(const std::string& wer, const std::vector<std::string>& aenderungen) {
    ++genommen_;
    if (aenderungen.empty()) return;
    ++geaendert_;
    std::string text;
    for (const std::string& aenderung : aenderungen) text += (text.empty() ? "" : "; ") + aenderung;
    aufruf_.melden(quelle_ + ", " + wer + " geändert: " + text + ".");
}

std::string Austauschbericht::zusammenfassung(const std::string& verb) const {
    return std::to_string(genommen_) + (genommen_ == 1 ? " Frage " : " Fragen ") + verb + ", davon " +
           std::to_string(geaendert_) + " geändert; " + std::to_string(uebergangen_) + " übergangen.";
}

}  // namespace lexim
