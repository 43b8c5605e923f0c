#pragma once
// What the tests of the learning history share: a store on a temp data folder with a fixed clock, a look into
// the file through SQLite itself, and records of sessions and questions.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "dienste/lernverlauf.hpp"
#include "testhilfe/tempordner.hpp"
#include "testhilfe/testdialoge.hpp"
#include "verlauf/sqlite.hpp"
#include "verlauf/verlaufsabfragen.hpp"
#include "verlauf/verlaufsdatenbank.hpp"

namespace lexim::testhilfe {

inline Sitzungsbeginn uebungsbeginn(const std::string& datei = "UST1.DAT", int fragen = 20, int moeglich = 30) {
    Sitzungsbeginn b;
    b.art = Sitzungsart::uebung;
    b.thema = "Umsatzsteuer, § 1 UStG";
    b.datei = datei;
    b.fragen = fragen;
    b.sekunden = 60;
    b.moeglich = moeglich;
    return b;
}

inline Fragestand fragestand_von(int position, const std::string& schluessel, const std::string& richtig,
                                 const std::string& status, int punkte) {
    Fragestand f;
    f.position = position;
    f.schluessel = schluessel;
    f.richtig = richtig;
    f.status = status;
    f.punkte = punkte;
    return f;
}

class Verlaufstest : public ::testing::Test {
protected:
    std::filesystem::path pfad() const { return ordner / verlaufsdatei; }
    Verlaufsdatenbank& db() {
        if (!db_) db_ = std::make_unique<Verlaufsdatenbank>(pfad(), kalender, vfs_);
        return *db_;
    }
    // The program ends (the connection closes) and, on the next call of db(), starts again.
    void neu_starten() { db_.reset(); }

    // A fixed statement on a connection of the test's own, first column of the first row.
    std::int64_t zahl(const char* sql) {
        Verbindung v(pfad(), false);
        return v.zahl(sql);
    }
    std::vector<Sitzungszeile> sitzungen() { return Verlaufsleser(pfad()).sitzungen(); }
    std::vector<Fragezeile> fragen() { return Verlaufsleser(pfad()).fragen(); }

    TempOrdner ordner;
    TestKalender kalender;
    const char* vfs_ = nullptr;
    std::unique_ptr<Verlaufsdatenbank> db_;
};

}  // namespace lexim::testhilfe
