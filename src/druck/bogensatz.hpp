#pragma once
// The layout of a printed test sheet on A4 pages of any paged device (a PDF writer, a printer): on the first page a
// head with the topic and lines for name, date and class; the questions numbered, each answer with a box to tick,
// a question never split across pages; every page numbered ("Seite 2 von 4"); and the key on pages of its own at the
// end. Text stays text, so the PDF can be searched and read aloud.

#include <QString>

class QPagedPaintDevice;

namespace lexim {

struct Pruefungsbogen;

// Sets A4 and the margins on `geraet` and draws the sheet; false (and `fehler`) when the device cannot be painted.
bool bogen_setzen(const Pruefungsbogen& bogen, QPagedPaintDevice& geraet, QString& fehler);

}  // namespace lexim
