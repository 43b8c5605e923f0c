#include "lehrerpult/druckmodul.hpp"

#include "system/bibliothek.hpp"

namespace lexim {

Druckmodul::Druckmodul(const std::vector<std::filesystem::path>& orte)
    : bibliothek_(std::make_unique<Bibliothek>(orte)) {
    if (!bibliothek_->geladen()) {
        fehler_ = bibliothek_->fehler();
        return;
    }
    als_pdf_ = reinterpret_cast<Bogen_als_pdf>(bibliothek_->funktion(bogen_als_pdf_name));
    drucken_ = reinterpret_cast<Bogen_drucken>(bibliothek_->funktion(bogen_drucken_name));
    if (!geladen()) fehler_ = std::string("Die Datei ") + druckbibliothek + " ist nicht die Druckbibliothek von LEXIM.";
}

Druckmodul::~Druckmodul() = default;

bool Druckmodul::als_pdf(const Pruefungsbogen& bogen, std::string& pdf, std::string& fehler) const {
    if (!als_pdf_) {
        fehler = fehler_;
        return false;
    }
    return als_pdf_(bogen, pdf, fehler);
}

int Druckmodul::drucken(const Pruefungsbogen& bogen, void* eltern, std::string& fehler) const {
    if (!drucken_) {
        fehler = fehler_;
        return -1;
    }
    return drucken_(bogen, eltern, fehler);
}

}  // namespace lexim
