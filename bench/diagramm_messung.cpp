// `lexim-diagrammessung VERLAUF [BERICHT]`: the progress window opened on a large history as the menu entry opens
// it, on the `offscreen` platform, and measured from the choice of the entry: when the window shows, when its
// figures show, the longest time the GUI thread spent outside its event loop meanwhile, and the memory the window
// added. One line of figures on standard output (or into BERICHT): "fenster_ms daten_ms laengste_pause_ms
// speicher_mb".

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>
#include <fstream>
#include <string>

#include "dienste/plattform.hpp"
#include "extras/diagrammladen.hpp"
#include "extras/extras.hpp"
#include "extras/fortschrittsfenster.hpp"
#include "verlauf/verlaufsdatenbank.hpp"

namespace {

class Stumm : public lexim::Dialoge {
public:
    int meldung(const std::string& text, const std::string&, int) override {
        std::fprintf(stderr, "Meldung: %s\n", text.c_str());
        return lexim::antwort::ok;
    }
    std::optional<std::string> eingabe(const std::string&, const std::string&, const std::string&) override {
        return std::nullopt;
    }
};

class KeineHilfe : public lexim::Hilfe {
public:
    void oeffnen(const std::string&, int) override {}
};

// Resident memory of this process in MB.
double speicher_mb() {
    std::ifstream statm("/proc/self/statm");
    long seiten = 0, resident = 0;
    statm >> seiten >> resident;
    return static_cast<double>(resident) * 4096.0 / (1024.0 * 1024.0);
}

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2 && argc != 3) {
        std::fputs("Aufruf: lexim-diagrammessung VERLAUF [BERICHT]\n", stderr);
        return 2;
    }
    const std::filesystem::path datei = argv[1];
    Stumm dialoge;
    KeineHilfe hilfe;
    lexim::Dateidienste dateien(datei.parent_path(), datei.parent_path() / "keine-mounts");
    lexim::EchterZufall zufall;
    lexim::SystemKalender kalender;
    lexim::Verlaufsdatenbank verlauf(datei, kalender);
    lexim::Plattform plattform{dialoge, hilfe, dateien, zufall, kalender, verlauf};
    lexim::Programmzustand programm;
    lexim::Extras extras(programm, plattform);
    extras.diagrammorte = {std::filesystem::path(LEXIM_PROGRAMMORDNER) / lexim::diagrammbibliothek};

    const double speicher_vorher = speicher_mb();
    QElapsedTimer uhr;
    qint64 letzter_schlag = 0, laengste_pause = 0, fenster_ms = -1, daten_ms = -1;
    QTimer schlag;
    schlag.setInterval(1);
    QObject::connect(&schlag, &QTimer::timeout, [&] {
        const qint64 jetzt = uhr.elapsed();
        laengste_pause = std::max(laengste_pause, jetzt - letzter_schlag);
        letzter_schlag = jetzt;
        lexim::Fortschrittsfenster* f = extras.fenster();
        if (f && f->isVisible() && fenster_ms < 0) fenster_ms = jetzt;
        if (f && f->isVisible() && daten_ms < 0 && f->geladen()) daten_ms = jetzt;
        if (daten_ms >= 0) app.quit();
        if (jetzt > 120000) app.exit(1);
    });
    QTimer::singleShot(0, [&] {
        uhr.start();
        letzter_schlag = 0;
        schlag.start();
        extras.lernverlauf_zeigen();
    });
    const int ende = QApplication::exec();
    std::FILE* aus = argc == 3 ? std::fopen(argv[2], "w") : stdout;
    if (!aus) return 1;
    std::fprintf(aus, "%lld %lld %lld %.1f\n", static_cast<long long>(fenster_ms), static_cast<long long>(daten_ms),
                 static_cast<long long>(laengste_pause), speicher_mb() - speicher_vorher);
    if (aus != stdout) std::fclose(aus);
    return ende;
}
