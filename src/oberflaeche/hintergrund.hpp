#pragma once
// Work on a thread of its own whose end is handed back to the GUI thread, so that the windows stay drawn and
// answer while the learning history is read or written. The work must not touch a window; what it hands back
// goes through what it captured, read by `fertig` on the GUI thread.

#include <QObject>
#include <atomic>
#include <cstdint>
#include <functional>
#include <thread>

namespace lexim {

class Hintergrund {
public:
    Hintergrund() = default;
    // Asks a running work to stop and waits for it; its end is dropped.
    ~Hintergrund();
    Hintergrund(const Hintergrund&) = delete;
    Hintergrund& operator=(const Hintergrund&) = delete;

    // Starts `arbeit` on a new thread; `fertig` runs afterwards on the GUI thread, from its event loop. A work still
    // running is asked to stop and waited for first, and its end dropped. `arbeit` sees `aufhoeren` turn true when
    // it is no longer wanted.
    void starten(std::function<void(const std::atomic<bool>& aufhoeren)> arbeit, std::function<void()> fertig);
    bool laeuft() const { return faden_.joinable(); }
    // Waits for the work and runs its end now (for whoever cannot go on without it, and for the tests).
    void abwarten();
    // Asks the work to stop, waits for it and drops its end.
    void anhalten();

private:
    void zustellen(std::uint64_t lauf);

    QObject empfaenger_;  // the end is delivered to it: gone with this object, nothing arrives afterwards
    std::thread faden_;
    std::atomic<bool> aufhoeren_{false};
    std::function<void()> fertig_;
    std::uint64_t lauf_ = 0;
};

}  // namespace lexim
