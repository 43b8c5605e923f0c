#pragma once
// A table of files that a reader of the exchange formats must refuse, each with the place and the message.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "katalog/austausch/fremdfrage.hpp"

namespace lexim::testhilfe {

struct Einlesefehlerfall {
    const char* name;
    std::string text;
    std::size_t zeile;
    std::size_t spalte;
    std::string meldung;
};

// Each text makes `lesen` throw Einlesefehler at its line and column, with its message.
template <class Leser>
void einlesefehler_pruefen(const std::vector<Einlesefehlerfall>& faelle, Leser&& lesen) {
    for (const Einlesefehlerfall& fall : faelle) {
        try {
            lesen(std::string_view(fall.text));
            ADD_FAILURE() << fall.name << ": kein Fehler";
        } catch (const Einlesefehler& fehler) {
            EXPECT_EQ(fehler.zeile(), fall.zeile) << fall.name;
            EXPECT_EQ(fehler.spalte(), fall.spalte) << fall.name;
            EXPECT_EQ(std::string(fehler.what()), fall.meldung) << fall.name;
        }
    }
}

}  // namespace lexim::testhilfe
