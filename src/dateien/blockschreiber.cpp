#include "dateien/blockschreiber.hpp"

#include <utility>

namespace lexim {

Blockschreiber::Blockschreiber(Satzdatei& ziel)
    : ziel_(ziel), satzlaenge_(ziel.satzlaenge()), faden_([this] { arbeiten(); }) {}

Blockschreiber::~Blockschreiber() {
    {
        std::lock_guard<std::mutex> sperre(schloss_);
        ende_ = true;
    }
    signal_.notify_all();
    if (faden_.joinable()) faden_.join();
}

void Blockschreiber::schreiben(std::string& block) {
    std::unique_lock<std::mutex> sperre(schloss_);
    signal_.wait(sperre, [this] { return !hat_block_ || fehler_; });
    if (fehler_) std::rethrow_exception(fehler_);
    std::swap(wartend_, block);
    block.clear();
    hat_block_ = true;
    sperre.unlock();
    signal_.notify_all();
}

std::size_t Blockschreiber::abschliessen() {
    {
        std::lock_guard<std::mutex> sperre(schloss_);
        ende_ = true;
    }
    signal_.notify_all();
    if (faden_.joinable()) faden_.join();
    if (fehler_) std::rethrow_exception(fehler_);
    return geschrieben_;
}

void Blockschreiber::arbeiten() {
    std::string in_arbeit;
    for (;;) {
        std::unique_lock<std::mutex> sperre(schloss_);
        signal_.wait(sperre, [this] { return hat_block_ || ende_; });
        if (!hat_block_) return;  // the end, and nothing left to write
        std::swap(in_arbeit, wartend_);
        hat_block_ = false;
        const std::size_t erster = geschrieben_ + 1;
        sperre.unlock();
        signal_.notify_all();

        std::exception_ptr fehler;
        try {
            if (!in_arbeit.empty()) ziel_.schreiben_mehrere(erster, in_arbeit);
        } catch (...) {
            fehler = std::current_exception();
        }
        sperre.lock();
        if (fehler) {
            fehler_ = fehler;
            sperre.unlock();
            signal_.notify_all();
            return;  // what comes after a failed block is not written
        }
        geschrieben_ += in_arbeit.size() / satzlaenge_;
        in_arbeit.clear();
    }
}

}  // namespace lexim
