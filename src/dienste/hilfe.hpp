#pragma once
// The help viewer: opens a help file of the program folder at a numbered topic and returns at once; the viewer
// runs beside the program. A missing file or topic is reported by the viewer itself.

#include <string>

namespace lexim {

class Hilfe {
public:
    virtual ~Hilfe() = default;
    virtual void oeffnen(const std::string& hilfedatei, int kontext) = 0;
};

}  // namespace lexim
