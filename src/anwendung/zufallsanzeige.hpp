#pragma once
// The progress panel of the draw: the main window's picture box `bldzufall` with two lines of text and a red
// bar that grows with every question drawn.

#include "katalog/mischen.hpp"
#include "oberflaeche/bildfeld.hpp"

namespace lexim {

class Zufallsanzeige : public Mischanzeige {
public:
    explicit Zufallsanzeige(Bildfeld& bldzufall) : bldzufall_(bldzufall) {}

    void beginnen() override;
    void fortschritt(int gezogen, int anzfragen) override;
    void beenden() override;

    // Right edge of the bar after question `gezogen` of `anzfragen`, in pixels (both edges belong to the bar).
    int balkenende(int gezogen, int anzfragen) const;

private:
    Bildfeld& bldzufall_;
};

}  // namespace lexim
