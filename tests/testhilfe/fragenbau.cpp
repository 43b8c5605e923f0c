#include "testhilfe/fragenbau.hpp"

#include <stdexcept>

namespace lexim::testhilfe {

Aufgabensatz als_satz(const Testfrage& frage) {
    Aufgabensatz satz;
    satz.setzen(Aufgabensatz::richtig, frage.richtig);
    satz.setzen(Aufgabensatz::hilfenr, frage.hilfenr);
    satz.setzen(Aufgabensatz::ohnehinweis, frage.ohnehinweis);
    satz.setzen(Aufgabensatz::fragetext, frage.text);
    satz.setzen(Aufgabensatz::status, frage.status);
    for (std::size_t i = 0; i < frage.antworten.size() && i < 6; ++i) {
        satz.setzen(static_cast<Aufgabensatz::Feld>(Aufgabensatz::antworta + static_cast<int>(i)), frage.antworten[i]);
    }
    return satz;
}

Aufgabensatz frage(const std::string& text, const std::string& richtig, const std::vector<std::string>& antworten) {
    Testfrage f;
    f.richtig = richtig;
    f.antworten = antworten;
    f.hilfenr.clear();
    f.text = text;
    return als_satz(f);
}

std::vector<Aufgabensatz> nummerierte_fragen(int n) {
    std::vector<Aufgabensatz> saetze;
    for (int i = 1; i <= n; ++i) saetze.push_back(frage("Frage " + std::to_string(i)));
    return saetze;
}

std::string katalogbytes(const std::vector<Aufgabensatz>& saetze) {
    std::string bytes;
    for (const auto& satz : saetze) bytes += satz.bytes();
    return bytes;
}

void katalog_schreiben(const std::filesystem::path& pfad, const std::vector<Aufgabensatz>& saetze,
                       const std::string& anhang) {
    datei_schreiben(pfad, katalogbytes(saetze) + anhang);
}

void saetze_schreiben(const std::filesystem::path& pfad, const std::vector<Testfrage>& fragen) {
    std::vector<Aufgabensatz> saetze;
    for (const Testfrage& frage : fragen) saetze.push_back(als_satz(frage));
    katalog_schreiben(pfad, saetze);
}

std::vector<Aufgabensatz> saetze_lesen(const std::filesystem::path& pfad) {
    const std::string bytes = datei_lesen(pfad);
    std::vector<Aufgabensatz> saetze;
    for (std::size_t pos = 0; pos + Aufgabensatz::laenge <= bytes.size(); pos += Aufgabensatz::laenge) {
        saetze.push_back(Aufgabensatz::aus_bytes(std::string_view(bytes).substr(pos, Aufgabensatz::laenge)));
    }
    return saetze;
}

Aufgabensatz satz_lesen(const std::filesystem::path& pfad, int n) {
    const auto saetze = saetze_lesen(pfad);
    if (n < 1 || static_cast<std::size_t>(n) > saetze.size()) {
        throw std::out_of_range(pfad.string() + " hat keinen Satz " + std::to_string(n));
    }
    return saetze[static_cast<std::size_t>(n - 1)];
}

std::string status_von(const std::filesystem::path& pfad, int n) {
    return satz_lesen(pfad, n).feld(Aufgabensatz::status);
}

void gesichter_bereitstellen(const TempOrdner& ordner) {
    for (const char* name : {"face01.ico", "face03.ico"}) {
        datei_schreiben(ordner / name, datei_lesen(quellordner() / "resources" / name));
    }
}

std::string rdo_zeile(const std::string& frage, const std::string& richtig, const std::string& hilfenr) {
    return "\"\",\"" + hilfenr + "\",\"\",\"" + richtig + "\",\"\",\"\",\"" + frage +
           "\",\"a\",\"b\",\"c\",\"\",\"\",\"\",\"\"\r\n";
}

}  // namespace lexim::testhilfe
