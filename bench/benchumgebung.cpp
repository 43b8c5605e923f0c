#include "benchumgebung.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <random>
#include <stdexcept>
#include <vector>

#include "kern/aufgabensatz.hpp"
#include "pruefung/ergebnissatz.hpp"

extern char** environ;

namespace lexim::bench {

namespace fs = std::filesystem;

namespace {

// Words of a tax question in code page 1252 (umlauts, sharp s and the section sign as single bytes).
// clang-format off
const std::array<std::string, 24> woerter = {
    "Umsatz",       "Unternehmer", "Leistung",  "Entgelt",     "Inland",    "steuerbar", "steuerfrei",
    "\xA7 1 UStG",  "Rechnung",    "Vorsteuer", "gem\xE4\xDF", "Lieferung", "Empf\xE4nger",
    "Gegenleistung", "ausgef\xFChrt", "Steuersatz", "erm\xE4\xDFigt", "Abs. 1",   "Nr. 2",  "Bemessungsgrundlage",
    "\xFC" "ber",   "Beh\xF6rde",  "und",       "nicht"};
// clang-format on

std::string satzteil(std::mt19937& zufall, int mindestens, int hoechstens) {
    std::uniform_int_distribution<int> laenge(mindestens, hoechstens);
    std::uniform_int_distribution<std::size_t> wort(0, woerter.size() - 1);
    const int ziel = laenge(zufall);
    std::string text;
    while (static_cast<int>(text.size()) < ziel) {
        if (!text.empty()) text += ' ';
        text += woerter[wort(zufall)];
    }
    return text.substr(0, static_cast<std::size_t>(hoechstens));
}

// The 13 values of one question: zusatz1, hilfenr, ohnehinweis, richtig, zusatz2, zusatz3, question, A to F.
std::vector<std::array<std::string, 13>> fragen_bilden(int anzahl, unsigned seed) {
    std::mt19937 zufall(seed);
    std::uniform_int_distribution<int> antworten(3, 6);
    std::uniform_int_distribution<int> richtige(1, 3);
    std::vector<std::array<std::string, 13>> fragen;
    fragen.reserve(static_cast<std::size_t>(anzahl));
    for (int i = 0; i < anzahl; ++i) {
        std::array<std::string, 13> werte;
        werte[1] = std::to_string(100 + i % 200);
        if (i % 7 == 0) werte[2] = std::string("X");  // no hint
        const int n = antworten(zufall);
        const int r = std::min(richtige(zufall), n);
        for (int k = 0; k < r; ++k) werte[3] += static_cast<char>('A' + (i + k) % n);
        werte[6] = satzteil(zufall, 120, 650) + "?";
        for (int k = 0; k < n; ++k) werte[static_cast<std::size_t>(7 + k)] = satzteil(zufall, 30, 300) + ".";
        fragen.push_back(std::move(werte));
    }
    return fragen;
}

}  // namespace

std::string rdo_text(int fragen, unsigned seed) {
    std::string text;
    for (const auto& werte : fragen_bilden(fragen, seed)) {
        for (const std::string& wert : werte) text += "\"" + wert + "\",";
        text += "\"\"\r\n";  // value 14, read and discarded
    }
    return text;
}

std::string katalogbytes(int fragen, unsigned seed) {
    std::string bytes;
    for (const auto& werte : fragen_bilden(fragen, seed)) {
        Aufgabensatz satz;
        for (int f = 0; f < 13; ++f)
            satz.setzen_roh(static_cast<Aufgabensatz::Feld>(f), werte[static_cast<std::size_t>(f)]);
        bytes += satz.bytes();
    }
    return bytes;
}

std::string fragensatz_mit_status(int fragen) {
    const std::array<const char*, 8> zustaende = {"AC", "*", "#", "", "-", "Z", "B", "CAB"};
    std::string bytes;
    std::size_t i = 0;
    for (const auto& werte : fragen_bilden(fragen, 7)) {
        Aufgabensatz satz;
        for (int f = 0; f < 13; ++f)
            satz.setzen_roh(static_cast<Aufgabensatz::Feld>(f), werte[static_cast<std::size_t>(f)]);
        satz.setzen(Aufgabensatz::status, zustaende[i++ % zustaende.size()]);
        bytes += satz.bytes();
    }
    return bytes;
}

std::string ergebnisliste_bytes(int saetze) {
    std::string bytes;
    for (int i = 0; i < saetze; ++i) {
        Ergebniswerte werte{40, 61, 30 + i, 4, "Umsatzsteuer I"};
        Ergebnissatz satz =
            ergebnissatz_bilden(Pruefungsform::eins, "Kandidat " + std::to_string(i), "05.03.97", werte);
        satz.nummer = static_cast<std::int16_t>(i);
        bytes += satz.bytes();
    }
    return bytes;
}

bool laufen_lassen(const std::vector<std::string>& aufruf) {
    std::vector<char*> argv;
    for (const std::string& teil : aufruf) argv.push_back(const_cast<char*>(teil.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t umleitung;
    posix_spawn_file_actions_init(&umleitung);
    posix_spawn_file_actions_addopen(&umleitung, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&umleitung, 2, "/dev/null", O_WRONLY, 0);
    pid_t kind = 0;
    const int fehler = posix_spawn(&kind, argv[0], &umleitung, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&umleitung);
    if (fehler != 0) return false;
    int status = 0;
    if (waitpid(kind, &status, 0) != kind) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace lexim::bench
