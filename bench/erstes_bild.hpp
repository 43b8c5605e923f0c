#pragma once
// For the start-up measurement: ends the process as soon as the first window has been shown on the screen (its
// first expose) and painted. With LEXIM_SPEICHERBERICHT=DATEI set, it lets the program run on for a second and a
// half after that first frame (what it does in its first turns of the event loop, a picture decoded, settles),
// then writes its peak and its settled resident memory in KB ("VmHWM VmRSS") into DATEI and ends.

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWindow>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace lexim::bench {

class ErstesBild : public QObject {
public:
    explicit ErstesBild(QCoreApplication& app) {
        app.installEventFilter(this);
        // A window that never shows must not stall the measurement.
        QTimer::singleShot(20000, &app, [] { QCoreApplication::exit(3); });
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (!gesehen_ && ereignis->type() == QEvent::Expose) {
            auto* fenster = qobject_cast<QWindow*>(objekt);
            if (fenster && fenster->isExposed()) {
                gesehen_ = true;
                // The expose is answered by the first paint; the process ends right after it, so that what a
                // program does after its first frame (and its teardown) is not counted as its start. _exit, not
                // quit(): quit() asks every window to close first, and the trainer's main window refuses.
                const char* bericht = std::getenv("LEXIM_SPEICHERBERICHT");
                if (!bericht) {
                    QTimer::singleShot(0, qApp, [] { std::_Exit(0); });
                } else {
                    QTimer::singleShot(1500, qApp, [ziel = std::string(bericht)] {
                        speicher_schreiben(ziel);
                        std::_Exit(0);
                    });
                }
            }
        }
        return QObject::eventFilter(objekt, ereignis);
    }

private:
    static void speicher_schreiben(const std::string& ziel) {
        std::ifstream status("/proc/self/status");
        std::string zeile;
        long spitze = -1, jetzt = -1;
        while (std::getline(status, zeile)) {
            std::istringstream teile(zeile);
            std::string name;
            teile >> name;
            if (name == "VmHWM:") teile >> spitze;
            if (name == "VmRSS:") teile >> jetzt;
        }
        std::ofstream(ziel) << spitze << ' ' << jetzt << '\n';
    }

    bool gesehen_ = false;
};

}  // namespace lexim::bench
