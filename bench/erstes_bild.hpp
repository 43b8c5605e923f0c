#pragma once
// For the start-up measurement: ends the process as soon as the first window has been shown on the screen (its
// first expose) and painted.

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWindow>
#include <cstdlib>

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
                QTimer::singleShot(0, qApp, [] { std::_Exit(0); });
            }
        }
        return QObject::eventFilter(objekt, ereignis);
    }

private:
    bool gesehen_ = false;
};

}  // namespace lexim::bench
