// `lexim-verlauf-erzeugen ANTWORTEN DATEI`: a learning history of that many answers for trying the trainer and
// the tool on a large history by hand (the benchmarks make theirs themselves).

#include <cstdio>
#include <string>

#include "text/pfadtext.hpp"
#include "verlaufserzeugung.hpp"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("Aufruf: lexim-verlauf-erzeugen ANTWORTEN DATEI\n", stderr);
        return 2;
    }
    long long antworten = 0;
    try {
        antworten = std::stoll(argv[1]);
    } catch (const std::exception&) {
        antworten = 0;
    }
    if (antworten <= 0) {
        std::fputs("Die Zahl der Antworten muss größer als null sein.\n", stderr);
        return 2;
    }
    const auto umfang = lexim::bench::verlauf_erzeugen(lexim::pfad_aus_utf8(argv[2]), antworten);
    std::printf("%lld Sitzungen, %lld Antworten\n", static_cast<long long>(umfang.sitzungen),
                static_cast<long long>(umfang.antworten));
    return 0;
}
