// Every input the fuzzer ever found (fuzz/funde/), the seeds of its corpus (fuzz/korpus/) and a table of
// hand-made edge cases, run through the same checks as the fuzz targets: none may crash, hang or break a check.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fuzz/lesepruefung.hpp"
#include "testhilfe/tempordner.hpp"

namespace lexim {
namespace {

namespace fs = std::filesystem;

using Pruefung = std::function<fuzz::Befund(std::string_view, const fs::path&)>;

struct Ziel {
    const char* name;
    Pruefung pruefung;
};

const std::vector<Ziel>& ziele() {
    static const std::vector<Ziel> alle = {{"rdoleser", fuzz::rdo_text_pruefen},
                                           {"katalogdatei", fuzz::katalogdatei_pruefen},
                                           {"ergebnisliste", fuzz::ergebnisliste_pruefen},
                                           {"austausch", fuzz::austauschdatei_pruefen},
                                           {"moodlexml", fuzz::moodlexml_pruefen},
                                           {"gift", fuzz::gift_pruefen},
                                           {"aiken", fuzz::aiken_pruefen},
                                           {"verlauf", fuzz::verlaufsdatei_pruefen}};
    return alle;
}

// The files of fuzz/<art>/<ziel>/.
std::vector<fs::path> eingaben(const char* art, const char* ziel) {
    std::vector<fs::path> dateien;
    const fs::path ordner = testhilfe::quellordner() / "fuzz" / art / ziel;
    std::error_code egal;
    for (const auto& eintrag : fs::directory_iterator(ordner, egal)) {
        if (eintrag.is_regular_file()) dateien.push_back(eintrag.path());
    }
    return dateien;
}

TEST(Fuzzfunde, KorpusUndFundeHaltenJedePruefung) {
    testhilfe::TempOrdner ordner;
    for (const Ziel& ziel : ziele()) {
        const auto korpus = eingaben("korpus", ziel.name);
        EXPECT_FALSE(korpus.empty()) << "kein Korpus für " << ziel.name;
        auto alle = korpus;
        for (const auto& fund : eingaben("funde", ziel.name)) alle.push_back(fund);
        for (const fs::path& datei : alle) {
            const auto befund = ziel.pruefung(testhilfe::datei_lesen(datei), ordner.pfad());
            EXPECT_FALSE(befund.has_value()) << ziel.name << ", " << datei.filename().string() << ": " << *befund;
        }
    }
}

std::string satz(const std::string& richtig, const std::string& status, const std::string& hilfenr = "12",
                 char fuellung = ' ') {
    std::string bytes(3735, fuellung);
    bytes.replace(5, hilfenr.size(), hilfenr);
    bytes.replace(15, richtig.size(), richtig);
    bytes.replace(3730, status.size(), status);
    return bytes;
}

std::string ergebnis(std::uint16_t nummer, char fuellung) {
    std::string bytes(63, fuellung);
    bytes[0] = static_cast<char>(nummer & 0xFF);
    bytes[1] = static_cast<char>(nummer >> 8);
    return bytes;
}

std::string mal(const std::string& teil, int n) {
    std::string text;
    for (int i = 0; i < n; ++i) text += teil;
    return text;
}

struct Fall {
    const char* ziel;
    const char* name;
    std::string eingabe;
};

std::vector<Fall> randfaelle() {
    const std::string frage = "\"\",\"1\",\"\",\"A\",\"\",\"\",\"F\",\"a\",\"b\",\"c\",\"\",\"\",\"\",\"\"\r\n";
    return {
        {"rdoleser", "leer", ""},
        {"rdoleser", "nur Zeilenenden und Blanks", " \r\n\r\n  \n\r"},
        {"rdoleser", "ein Anführungszeichen", "\""},
        {"rdoleser", "offenes Anführungszeichen", "\"abc\r\ndef\""},
        {"rdoleser", "dreizehn Werte", "a,b,c,d,e,f,g,h,i,j,k,l,m"},
        {"rdoleser", "vierzehn Werte ohne Zeilenende", "a,b,c,d,e,f,g,h,i,j,k,l,m,n"},
        {"rdoleser", "Komma am Ende", frage + ","},
        {"rdoleser", "fünfzehn Werte", "a,b,c,d,e,f,g,h,i,j,k,l,m,n,o\r\n" + frage},
        {"rdoleser", "Frage über mehrere Zeilen", "a,b,c\r\nd,e,f,g\r\nh,i,j,k,l,m,n\r\n"},
        {"rdoleser", "überlange Werte",
         "\"" + std::string(800, 'x') + "\"," + mal("\"" + std::string(600, 'y') + "\",", 12) + "\r\n"},
        {"rdoleser", "Text nach dem Anführungszeichen", "\"a\"b,c,d,e,f,g,h,i,j,k,l,m,n\r\n"},
        {"rdoleser", "Steuerzeichen und Bytes über 127", std::string("\0\x81\xFF,\x1A", 5) + frage},
        {"rdoleser", "nur Kommas", std::string(100, ',')},
        {"katalogdatei", "leer", ""},
        {"katalogdatei", "ein Byte zu kurz", std::string(3734, ' ')},
        {"katalogdatei", "nur Blanks", std::string(3735, ' ')},
        {"katalogdatei", "nur Nullbytes", std::string(3735, '\0')},
        {"katalogdatei", "nur 0xFF", std::string(3735, '\xFF')},
        {"katalogdatei", "undefinierte Bytes der Codepage", std::string(3735, '\x81')},
        {"katalogdatei", "sechs richtige, fremder Stand", satz("ABCDEF", "ZZZZZ")},
        {"katalogdatei", "richtig mit Umlaut", satz("\xC4\xD6", "\xC4")},
        {"katalogdatei", "größte und kleinste Hilfenummer", satz("A", "A", "99999") + satz("B", "", "-9999")},
        {"katalogdatei", "Hilfenummer ohne Ziffern", satz("A", "#", "....-") + satz("B", "*", "+")},
        {"katalogdatei", "alle Stände",
         satz("A", "") + satz("A", "#") + satz("A", "*") + satz("A", "-") + satz("A", "Z") + satz("AC", "CA") + "rest"},
        {"ergebnisliste", "leer", ""},
        {"ergebnisliste", "ein Byte zu kurz", std::string(62, 'x')},
        {"ergebnisliste", "nur 0xFF", ergebnis(0xFFFF, '\xFF')},
        {"ergebnisliste", "undefinierte Bytes", ergebnis(0x8000, '\x9D')},
        {"ergebnisliste", "neunzehn", mal(ergebnis(1, 'a'), 19)},
        {"ergebnisliste", "zwanzig und ein Rest", mal(ergebnis(2, 'b'), 20) + "rest"},
        {"ergebnisliste", "fünfundzwanzig", mal(ergebnis(3, 'c'), 25)},
        {"austausch", "leer", ""},
        {"austausch", "nur BOM", "\xEF\xBB\xBF"},
        {"austausch", "kein Format", "Liebe Klasse,\nhier sind die Fragen."},
        {"austausch", "XML abgebrochen", "<?xml version=\"1.0\"?><quiz><question type=\"multichoice\"><text>"},
        {"austausch", "XML in UTF-16", std::string("\xFF\xFE<\0q\0u\0i\0z\0>\0<\0/\0q\0u\0i\0z\0>\0", 26)},
        {"austausch", "XML ohne quiz", "<html><body>{=a ~b ~c}</body></html>"},
        {"austausch", "GIFT Klammer offen", "::A::{=a ~b\n\n~c}"},
        {"austausch", "GIFT nur Zeichen", "{}{}}{{\\{\\}~=#::"},
        {"austausch", "GIFT Fluchtzeichen am Ende", "Frage{=a ~b ~c}\\"},
        {"austausch", "GIFT Gewicht ohne Ende", "F{~%50 a ~%b ~%%c =%-%d}"},
        {"austausch", "Aiken ohne ANSWER", "F\nA. a\nB. b\nC. c\nANSWER: A\n\nG\nA. a\n"},
        {"austausch", "Aiken Antwort ohne Frage", "ANSWER: A\nA. a"},
        {"austausch", "überlange Texte",
         "F" + std::string(900, 'x') + "{=" + std::string(600, 'a') + " ~b ~c ~d ~e ~f}"},
        {"austausch", "Zeilenumbruch an der Feldgrenze", std::string(699, 'x') + "\\nab{=a ~b ~c}"},
        {"austausch", "Steuerzeichen und Nullbytes", std::string("F\0\x01\x7F{=a\0 ~\x1B[31m ~c}", 19)},
        {"moodlexml", "Wurzel ohne Ende", "<quiz><question type=\"multichoice\"></question>"},
        {"moodlexml", "tief verschachtelt", "<quiz><question>" + mal("<a>", 300)},
        {"moodlexml", "DOCTYPE ohne Ende", "<!DOCTYPE quiz [ <!ENTITY a \"b\">"},
        {"moodlexml", "UTF-16 ohne Paar", std::string("\xFF\xFE<\0q\0\x00\xD8", 8)},
        {"gift", "nur Kategorie", "$CATEGORY: $course$/top/X"},
        {"gift", "Formatmarke ohne Ende", "[html::T::x{=[plain a ~b ~c}"},
        {"gift", "viele leere Antworten", "F{=a ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~b ~c}"},
        {"aiken", "nur ANSWER", "ANSWER:\nANSWER: A"},
        {"aiken", "Optionen ohne Blank", "F\nA)a\nB.b\nC)\nANSWER: A"},
        {"verlauf", "leer", ""},
        {"verlauf", "kein SQLite", "Dies ist kein Lernverlauf."},
        {"verlauf", "nur der Kopf", std::string("SQLite format 3\0", 16) + std::string(84, '\0')},
        {"austausch", "Vermerk mit Steuerzeichen",
         "// LEXIM zusatz1=%0D%0A hilfenr=%22 ohnehinweis= zusatz2=%00 zusatz3=\"\nF{=a ~b ~c}"},
    };
}

TEST(Fuzzfunde, RandfaelleHaltenJedePruefung) {
    testhilfe::TempOrdner ordner;
    for (const Fall& fall : randfaelle()) {
        for (const Ziel& ziel : ziele()) {
            if (std::string(ziel.name) != fall.ziel) continue;
            const auto befund = ziel.pruefung(fall.eingabe, ordner.pfad());
            EXPECT_FALSE(befund.has_value()) << fall.ziel << ", " << fall.name << ": " << *befund;
        }
    }
}

}  // namespace
}  // namespace lexim
