#pragma once
// A second start brings the running trainer to the front: the running trainer of a data folder listens for a
// wake-up call, and a start that finds the data folder's lock taken sends one. The call carries nothing but
// itself. On POSIX it is a byte through the FIFO "LEXIM.WECK" in the data folder (weckruf_posix.cpp); on Windows
// an event named after the data folder in the session's own namespace, and the sender first allows the running
// trainer to take the foreground, which Windows otherwise refuses to a program in the background
// (weckruf_windows.cpp).

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <thread>

namespace lexim {

inline constexpr const char* weckdatei = "LEXIM.WECK";

class Weckempfang {
public:
    Weckempfang() = default;
    ~Weckempfang();
    Weckempfang(const Weckempfang&) = delete;
    Weckempfang& operator=(const Weckempfang&) = delete;

    // Listens on the data folder, whose lock the caller holds, and runs `geweckt` on a thread of its own for each
    // call that arrives (calls close together may come as one). False when the system offers no channel there
    // (a file system without FIFOs, say): the trainer then runs without being woken.
    bool lauschen(const std::filesystem::path& datenordner, std::function<void()> geweckt);
    bool lauscht() const { return faden_.joinable(); }

    // Stops listening; the thread has ended when it returns. The destructor does it too.
    void beenden() noexcept;

private:
    void warten();

    std::function<void()> geweckt_;
    std::atomic<bool> ende_{false};
    std::thread faden_;
    // POSIX: the FIFO's descriptor and its path; Windows: the named event and the event that ends the wait.
    std::intptr_t griff_ = -1;
    std::intptr_t endegriff_ = -1;
    std::filesystem::path pfad_;
};

// Sends the wake-up call to the trainer that runs on the data folder. False when none listens there.
bool wecken(const std::filesystem::path& datenordner);

}  // namespace lexim
