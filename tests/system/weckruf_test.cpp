// The wake-up call of a second start: it reaches the trainer that listens on the same data folder, and only that
// one; without a listener it is refused at once; a file planted under the FIFO's name is never written to.

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "system/weckruf.hpp"
#include "testhilfe/nur_posix.hpp"
#include "testhilfe/tempordner.hpp"

namespace lexim {
namespace {

namespace fs = std::filesystem;
using testhilfe::datei_lesen;
using testhilfe::datei_schreiben;
using testhilfe::TempOrdner;

// Counts the calls that reached the listener; a wait ends with the call, the bound only guards a failing test.
class Zaehler {
public:
    std::function<void()> rufe() {
        return [this] {
            std::lock_guard<std::mutex> sperre(mutex_);
            ++anzahl_;
            signal_.notify_all();
        };
    }
    bool warten_auf(int anzahl) {
        std::unique_lock<std::mutex> sperre(mutex_);
        return signal_.wait_for(sperre, std::chrono::seconds(20), [&] { return anzahl_ >= anzahl; });
    }
    int anzahl() {
        std::lock_guard<std::mutex> sperre(mutex_);
        return anzahl_;
    }

private:
    std::mutex mutex_;
    std::condition_variable signal_;
    int anzahl_ = 0;
};

TEST(Weckruf, OhneLaufendenTrainerAbgewiesen) {
    TempOrdner ordner;
    EXPECT_FALSE(wecken(ordner.pfad()));
}

TEST(Weckruf, ErreichtDenLaufendenTrainerJedesMal) {
    TempOrdner ordner;
    Zaehler zaehler;
    Weckempfang empfang;
    ASSERT_TRUE(empfang.lauschen(ordner.pfad(), zaehler.rufe()));
    EXPECT_TRUE(empfang.lauscht());
    ASSERT_TRUE(wecken(ordner.pfad()));
    ASSERT_TRUE(zaehler.warten_auf(1));
    ASSERT_TRUE(wecken(ordner.pfad()));
    EXPECT_TRUE(zaehler.warten_auf(2)) << "auch ein dritter Start weckt ihn";

    empfang.beenden();
    EXPECT_FALSE(empfang.lauscht());
    EXPECT_FALSE(wecken(ordner.pfad())) << "nach dem Ende lauscht niemand mehr";
    EXPECT_EQ(zaehler.anzahl(), 2);
}

TEST(Weckruf, NurDerTrainerDesselbenDatenordners) {
    TempOrdner a, b;
    Zaehler zaehler;
    Weckempfang empfang;
    ASSERT_TRUE(empfang.lauschen(a.pfad(), zaehler.rufe()));
    EXPECT_FALSE(wecken(b.pfad()));
    EXPECT_TRUE(wecken(a.pfad()));
    EXPECT_TRUE(zaehler.warten_auf(1));
}

// A trainer killed while it listened leaves its FIFO; the next one takes the name anew. (Windows' event goes
// with its process.)
TEST(Weckruf, EinLiegengebliebenerKanalHindertNicht) {
    LEXIM_NUR_POSIX("ein Kanal, der seinen Prozess überdauert (FIFO)");
    TempOrdner ordner;
    Zaehler erster, zweiter;
    {
        Weckempfang alt;
        ASSERT_TRUE(alt.lauschen(ordner.pfad(), erster.rufe()));
        Weckempfang neu;  // as after a crash of the one above: its channel is still there
        ASSERT_TRUE(neu.lauschen(ordner.pfad(), zweiter.rufe()));
        ASSERT_TRUE(wecken(ordner.pfad()));
        EXPECT_TRUE(zweiter.warten_auf(1));
        neu.beenden();
    }
}

TEST(Weckruf, EineUntergeschobeneDateiWirdNieBeschrieben) {
    LEXIM_NUR_POSIX("FIFOs");
    TempOrdner ordner;
    datei_schreiben(ordner / weckdatei, "fremd");
    EXPECT_FALSE(wecken(ordner.pfad()));
    EXPECT_EQ(datei_lesen(ordner / weckdatei), "fremd");
    fs::remove(ordner / weckdatei);
    fs::create_symlink(ordner / "ziel", ordner / weckdatei);
    datei_schreiben(ordner / "ziel", "fremd");
    EXPECT_FALSE(wecken(ordner.pfad())) << "einem Verweis wird nicht gefolgt";
    EXPECT_EQ(datei_lesen(ordner / "ziel"), "fremd");
}

}  // namespace
}  // namespace lexim
