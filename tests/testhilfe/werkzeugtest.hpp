#pragma once
// What the tests of lexim-daten share: a temp folder as the current folder, calls of the tool that keep its two
// output streams, and runs of the built executable.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "testhilfe/fremdprozess.hpp"
#include "testhilfe/tempordner.hpp"
#include "werkzeug/datenwerkzeug.hpp"

namespace lexim::testhilfe {

class Werkzeugtest : public ::testing::Test {
protected:
    TempOrdner ordner;
    std::string aus;
    std::string fehler;

    int aufrufen(const std::vector<std::string>& argumente) {
        std::ostringstream a, f;
        const int ende = datenwerkzeug(argumente, a, f, ordner.pfad());
        aus = a.str();
        fehler = f.str();
        return ende;
    }

    // The exit code of the built tool, run in the folder with the arguments separated by blanks (its output is
    // dropped); -1 when it did not end normally.
    int ausfuehren(const std::string& argumente) const {
        std::vector<std::string> teile;
        std::istringstream woerter(argumente);
        for (std::string wort; woerter >> wort;) teile.push_back(wort);
        return programm_ausfuehren(gebautes_programm("lexim-daten"), teile, ordner.pfad()).rueckgabe;
    }
};

}  // namespace lexim::testhilfe
