#pragma once
// Writes blocks of whole records into a record file on a thread of its own, one after the other, while the
// caller fills the next block: converting a large catalogue then takes as long as writing it, not as long as
// reading, converting and writing one after the other.

#include <condition_variable>
#include <exception>
#include <mutex>
#include <string>
#include <thread>

#include "dateien/satzdatei.hpp"

namespace lexim {

class Blockschreiber {
public:
    explicit Blockschreiber(Satzdatei& ziel);
    // Waits for a write under way; a failure nobody asked for any more goes with it.
    ~Blockschreiber();
    Blockschreiber(const Blockschreiber&) = delete;
    Blockschreiber& operator=(const Blockschreiber&) = delete;

    // Hands `block` (whole records) over to be written after the blocks before it and gives back an empty buffer
    // in its place (with room, so that no new memory is needed). Waits while the block before has not been taken
    // yet. A failure of an earlier write (Dateifehler) is thrown here.
    void schreiben(std::string& block);

    // Waits until every block is written and returns the number of records written; throws a write failure.
    std::size_t abschliessen();

private:
    void arbeiten();

    Satzdatei& ziel_;
    std::size_t satzlaenge_;
    std::mutex schloss_;
    std::condition_variable signal_;
    std::string wartend_;  // handed over, not yet taken; else the empty buffer to give back
    bool hat_block_ = false;
    bool ende_ = false;
    std::exception_ptr fehler_;
    std::size_t geschrieben_ = 0;
    std::thread faden_;
};

}  // namespace lexim
