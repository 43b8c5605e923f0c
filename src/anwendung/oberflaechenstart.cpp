#include "anwendung/oberflaechenstart.hpp"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "kern/version.hpp"

namespace lexim {

namespace {

std::string umgebungswert(const char* name) {
    const char* wert = std::getenv(name);
    return wert ? wert : "";
}

[[noreturn]] void ohne_anzeige_enden(const std::string& grund) {
    std::fprintf(stderr, "lexim: %s; =LEXIM= braucht einen Bildschirm.\n", grund.c_str());
    std::fflush(stderr);
    std::_Exit(1);
}

// Qt's messages while the QApplication is built: held back, so that a failing display gives one line only, and
// passed on once the application stands.
struct Zurueckgehalten {
    QtMsgType typ;
    std::string kategorie;
    QString text;
};
std::vector<Zurueckgehalten>* zurueckgehalten = nullptr;

void beim_aufbau_melden(QtMsgType typ, const QMessageLogContext& kontext, const QString& text) {
    if (typ == QtFatalMsg) {
        const std::string anzeige =
            !umgebungswert("WAYLAND_DISPLAY").empty() ? umgebungswert("WAYLAND_DISPLAY") : umgebungswert("DISPLAY");
        ohne_anzeige_enden(anzeige.empty() ? "Die grafische Anzeige lässt sich nicht öffnen"
                                           : "Die grafische Anzeige „" + anzeige + "“ ist nicht erreichbar");
    }
    zurueckgehalten->push_back({typ, kontext.category ? kontext.category : "", text});
}

}  // namespace

std::unique_ptr<QApplication> oberflaeche_starten(int& argc, char** argv) {
#ifndef _WIN32  // Windows always has its desktop; X11 and Wayland are named by the environment
    // Without a platform named and without a display, Qt would try, print its own lines and abort.
    if (umgebungswert("QT_QPA_PLATFORM").empty() && umgebungswert("DISPLAY").empty() &&
        umgebungswert("WAYLAND_DISPLAY").empty()) {
        ohne_anzeige_enden("Keine grafische Anzeige – weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt");
    }
#endif
    std::vector<Zurueckgehalten> meldungen;
    zurueckgehalten = &meldungen;
    const QtMessageHandler vorher = qInstallMessageHandler(beim_aufbau_melden);
    auto anwendung = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(vorher);
    zurueckgehalten = nullptr;
    for (const auto& m : meldungen) {
        const QMessageLogContext kontext(nullptr, 0, nullptr, m.kategorie.c_str());
        qt_message_output(m.typ, kontext, m.text);
    }
    QCoreApplication::setApplicationName("lexim");
    QCoreApplication::setApplicationVersion(lexim_version);
    QGuiApplication::setDesktopFileName(anwendungs_id);
    return anwendung;
}

}  // namespace lexim
