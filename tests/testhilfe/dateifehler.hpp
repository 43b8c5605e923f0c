#pragma once
// The error number a file operation fails with; 0 when it does not fail.

#include <functional>

#include "dateien/dateien.hpp"

namespace lexim::testhilfe {

inline int fehler_von(const std::function<void()>& tat) {
    try {
        tat();
    } catch (const Dateifehler& fehler) {
        return fehler.nummer();
    }
    return 0;
}

}  // namespace lexim::testhilfe
