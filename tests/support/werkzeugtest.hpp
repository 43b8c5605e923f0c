#pragma once
// What the tests of lexim-daten share: a temp folder as the current folder, calls of the tool that keep its two
// output streams, and runs of the built executable.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "support/tempordner.hpp"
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

    // The exit code of the built tool, run in the folder (its output is dropped); -1 when it did not end normally.
    int ausfuehren(const std::string& argumente) const {
        const auto werkzeug = programmordner_des_builds() / "lexim-daten";
        const std::string befehl =
            "cd '" + ordner.pfad().string() + "' && '" + werkzeug.string() + "' " + argumente + " >/dev/null 2>&1";
        const int status = std::system(befehl.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

}  // namespace lexim::testhilfe
