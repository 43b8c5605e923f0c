#pragma once
// The standard streams of a command-line program that must say when a write fails, one file per system
// (standardstrom_posix.cpp, standardstrom_windows.cpp).

#include <streambuf>
#include <system_error>
#include <vector>

namespace lexim {

// A buffer over the process's standard output that keeps the system's error of the first write that failed
// (a full disk, `>/dev/full`, a closed pipe), so that the program can name it; the stream that writes into it
// fails from then on. What is left is written out by `pubsync` and at the end.
class Standardausgabe : public std::streambuf {
public:
    Standardausgabe();
    ~Standardausgabe() override;
    Standardausgabe(const Standardausgabe&) = delete;
    Standardausgabe& operator=(const Standardausgabe&) = delete;

    // The error of the first failed write; empty while every write succeeded.
    std::error_code fehler() const { return fehler_; }

protected:
    int_type overflow(int_type zeichen) override;
    std::streamsize xsputn(const char* daten, std::streamsize anzahl) override;
    int sync() override;

private:
    bool leeren();
    bool roh_schreiben(const char* daten, std::size_t anzahl);

    std::vector<char> puffer_;
    std::error_code fehler_;
};

// Standard input and output carry bytes as they are: on Windows they are switched out of text mode, which would
// turn CR LF into LF and stop at a byte 1A; elsewhere they already do.
void standardstroeme_binaer();

// A write beyond the size limit the system sets for the process (`ulimit -f`) then fails with an error (EFBIG)
// that the program reports, instead of ending the program by the signal SIGXFSZ with its work half done. Windows
// has no such signal.
void dateigroessensignal_abschalten();

}  // namespace lexim
