#pragma once
// Access keys on a keyboard without umlauts. An entry of the menu bar whose access key is Ä, Ö or Ü ("&Üben")
// cannot be reached with Alt on a US or UK layout; there Alt and the plain vowel opens it as well, as long as no
// other entry of the bar has that letter as its own access key.

class QMenuBar;

namespace lexim {

// Adds Alt+A, Alt+O or Alt+U for each such entry of `leiste`; the keys act while the bar's window is active.
void umlauttasten_ergaenzen(QMenuBar* leiste);

}  // namespace lexim
