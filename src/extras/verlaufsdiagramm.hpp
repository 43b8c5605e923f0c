#pragma once
// The chart of the progress window, as the window sees it. Its code lives in a library of its own that is loaded
// when the window first opens (extras/diagrammladen.hpp): Qt Charts brings the OpenGL libraries along, and binding
// them at every start made the main window late for a window most starts never open.

#include <set>
#include <string>
#include <vector>

#include "extras/fortschritt.hpp"
#include "extras/planansicht.hpp"

class QObject;
class QWidget;

namespace lexim {

class Verlaufsdiagramm {
public:
    virtual ~Verlaufsdiagramm() = default;

    // The chart view; the window places it and owns it from then on.
    virtual QWidget* ansicht() = 0;
    // Draws the topics of these figures afresh, in the colours of the current contrast, the hidden ones hidden:
    // the axes at once, the series of the topics one topic at a time by `weiter`, so that no turn of the event
    // loop waits for all of them.
    virtual void zeichnen(const Fortschritt& fortschritt, const std::set<std::string>& verborgen,
                          bool hoher_kontrast) = 0;
    // Draws the series of the next topic; false once every topic is drawn.
    virtual bool weiter() = 0;
    // Shows or hides the series of one topic.
    virtual void thema_zeigen(const std::string& datei, bool sichtbar) = 0;
    // The series of a topic (Qt Charts series): its line, the marks of its exercises and those of its tests.
    virtual std::vector<QObject*> reihen_von(const std::string& datei) const = 0;

    // The forecast of the plan: a bar chart of the questions due per day; the window places it and owns it.
    virtual QWidget* vorschau() = 0;
    virtual void vorschau_zeichnen(const std::vector<Vorschautag>& tage, bool hoher_kontrast) = 0;
    // The bar set of the forecast (a Qt Charts QBarSet), for the tests.
    virtual QObject* vorschaubalken() const = 0;
};

// The one function the library exports, looked up by this name: a new chart, or nullptr.
inline constexpr const char* diagramm_anlegen_name = "lexim_verlaufsdiagramm_anlegen";
using Diagrammanlage = Verlaufsdiagramm* (*)();

}  // namespace lexim
