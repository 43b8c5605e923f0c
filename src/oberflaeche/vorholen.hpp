#pragma once
// Brings the program to the front, as a desktop program does when it is started a second time: the window the
// user works in – a modal window when one is open, else the main window – shown (not minimised), raised and
// active. Whether the window system lets a program in the background take the focus is its decision; where it
// refuses, it marks the window as wanting attention.

class QWidget;

namespace lexim {

void nach_vorn_holen(QWidget* hauptfenster);

}  // namespace lexim
