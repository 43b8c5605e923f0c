#pragma once
// The menu tree of the main window: the four mode menus with their sub-menus and topic entries, built from the
// topic table, the "&Information" menu, and "E&xtras" with the drill's topics from the same table.

#include <QString>

class QAction;
class QMenu;

namespace lexim {

class Menue;
class Themenstart;

// Fills the mode menus, the information menu and "E&xtras" of the main window and connects their entries.
void menuebaum_aufbauen(Menue& menue, Themenstart& start);

// The entry of that name below a menu (sub-menus included); nullptr when there is none.
QAction* menueeintrag(QMenu* menue, const QString& name);

}  // namespace lexim
