#pragma once
// The print module: the printed test sheets laid out by Qt's printing, in a library of its own
// (liblexim-druck.so, built from druck/) that the trainer and `lexim-daten bogen` load when they first print. So
// neither the trainer's start nor the tool binds Qt's print support, and the tool stays without Qt. This header
// is the module's interface, without Qt; the module exports the two functions named below.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "lehrerpult/pruefungsbogen.hpp"

namespace lexim {

#ifdef _WIN32
inline constexpr const char* druckbibliothek = "lexim-druck.dll";
#else
inline constexpr const char* druckbibliothek = "liblexim-druck.so";
#endif

// The sheet as a PDF of A4 pages into `pdf`; false (and `fehler` in German) when it could not be made. A program
// without a Qt application of its own (the tool) gets one on Qt's offscreen platform for the call.
using Bogen_als_pdf = bool (*)(const Pruefungsbogen& bogen, std::string& pdf, std::string& fehler);
inline constexpr const char* bogen_als_pdf_name = "lexim_bogen_als_pdf";

// The print dialog of Qt over `eltern` (a QWidget of the calling program's), then the sheet on the printer chosen:
// 1 printed, 0 the user cancelled, -1 a failure (`fehler`).
using Bogen_drucken = int (*)(const Pruefungsbogen& bogen, void* eltern, std::string& fehler);
inline constexpr const char* bogen_drucken_name = "lexim_bogen_drucken";

class Bibliothek;

class Druckmodul {
public:
    // The module of the first of `orte` that holds it (system/bibliothek.hpp: modulorte).
    explicit Druckmodul(const std::vector<std::filesystem::path>& orte);
    ~Druckmodul();

    bool geladen() const { return als_pdf_ && drucken_; }
    // Why it is not: which file and why, in German.
    const std::string& fehler() const { return fehler_; }

    bool als_pdf(const Pruefungsbogen& bogen, std::string& pdf, std::string& fehler) const;
    int drucken(const Pruefungsbogen& bogen, void* eltern, std::string& fehler) const;

private:
    std::unique_ptr<Bibliothek> bibliothek_;
    Bogen_als_pdf als_pdf_ = nullptr;
    Bogen_drucken drucken_ = nullptr;
    std::string fehler_;
};

}  // namespace lexim
