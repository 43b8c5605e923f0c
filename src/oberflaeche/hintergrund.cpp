#include "oberflaeche/hintergrund.hpp"

#include <QMetaObject>

namespace lexim {

Hintergrund::~Hintergrund() { anhalten(); }

void Hintergrund::starten(std::function<void(const std::atomic<bool>&)> arbeit, std::function<void()> fertig) {
    anhalten();
    aufhoeren_ = false;
    fertig_ = std::move(fertig);
    const std::uint64_t lauf = ++lauf_;
    faden_ = std::thread([this, lauf, arbeit = std::move(arbeit)] {
        arbeit(aufhoeren_);
        QMetaObject::invokeMethod(&empfaenger_, [this, lauf] { zustellen(lauf); }, Qt::QueuedConnection);
    });
}

void Hintergrund::zustellen(std::uint64_t lauf) {
    if (lauf != lauf_ || !fertig_) return;  // dropped, or delivered by abwarten already
    if (faden_.joinable()) faden_.join();
    std::function<void()> fertig = std::move(fertig_);
    fertig_ = {};
    fertig();
}

void Hintergrund::abwarten() {
    if (faden_.joinable()) faden_.join();
    zustellen(lauf_);
}

void Hintergrund::anhalten() {
    aufhoeren_ = true;
    if (faden_.joinable()) faden_.join();
    fertig_ = {};
    ++lauf_;
}

}  // namespace lexim
