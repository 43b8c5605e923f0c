// QtDialoge::mit_fortschritt: the work on a worker thread, the GUI thread in an event loop of its own meanwhile,
// a progress box once the work takes longer than a moment.

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QProgressDialog>
#include <algorithm>
#include <atomic>

#include "oberflaeche/dialoge_qt.hpp"
#include "oberflaeche/hintergrund.hpp"
#include "oberflaeche/oberflaeche.hpp"

namespace lexim {

namespace {

// While the work runs, the keyboard and the mouse reach the progress box only: the windows stay drawn, but no
// menu entry starts anything in between.
class Eingabesperre : public QObject {
public:
    explicit Eingabesperre(QWidget* box) : box_(box) { qApp->installEventFilter(this); }
    ~Eingabesperre() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override {
        switch (ereignis->type()) {
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::ShortcutOverride:
            case QEvent::Shortcut:
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::Wheel: break;
            default: return false;
        }
        auto* widget = qobject_cast<QWidget*>(ziel);
        return !(widget && (widget == box_ || box_->isAncestorOf(widget)));
    }

private:
    QWidget* box_;
};

}  // namespace

bool QtDialoge::mit_fortschritt(const std::string& titel, const std::string& text, bool abbrechbar,
                                const std::function<void(const Fortschrittsmelder&)>& arbeit) {
    QProgressDialog box(qtext(text), QString(), 0, 1000, QApplication::activeWindow());
    box.setWindowTitle(qtext(titel.empty() ? std::string(programmtitel) : titel));
    box.setWindowModality(Qt::ApplicationModal);
    box.setAutoClose(false);
    box.setAutoReset(false);
    box.setMinimumDuration(fortschritt_nach_ms);
    std::atomic<bool> abgebrochen{false};
    if (abbrechbar) {
        box.setCancelButtonText("Abbrechen");
        QObject::connect(&box, &QProgressDialog::canceled, [&abgebrochen] { abgebrochen = true; });
    }
    box.setValue(0);

    QEventLoop schleife;
    Eingabesperre sperre(&box);
    QApplication::setOverrideCursor(Qt::BusyCursor);
    std::atomic<int> gezeigt{0};
    {
        QObject bote;  // the shares on their way to the box; gone before the box, with what it has not delivered
        Hintergrund lauf;
        lauf.starten(
            [&](const std::atomic<bool>&) {
                arbeit([&](double anteil) {
                    const int promille = std::clamp(static_cast<int>(anteil * 1000), 0, 1000);
                    if (gezeigt.exchange(promille) != promille) {
                        QMetaObject::invokeMethod(&bote, [&box, promille] { box.setValue(promille); },
                                                  Qt::QueuedConnection);
                    }
                    return !abgebrochen.load();
                });
            },
            [&schleife] { schleife.quit(); });
        schleife.exec();
    }
    QApplication::restoreOverrideCursor();
    return !abgebrochen.load();
}

}  // namespace lexim
