#include "oberflaeche/umlauttasten.hpp"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

namespace lexim {

namespace {

// The letter after the single "&" of a caption, upper case; a null character when there is none.
QChar zugriffsbuchstabe(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] != '&') return text[i + 1].toUpper();
        ++i;  // "&&" is a plain ampersand
    }
    return QChar();
}

Qt::Key vokaltaste(QChar umlaut) {
    if (umlaut == QChar(0x00C4)) return Qt::Key_A;
    if (umlaut == QChar(0x00D6)) return Qt::Key_O;
    if (umlaut == QChar(0x00DC)) return Qt::Key_U;
    return Qt::Key_unknown;
}

}  // namespace

void umlauttasten_ergaenzen(QMenuBar* leiste) {
    const QList<QAction*> eintraege = leiste->actions();
    for (QAction* eintrag : eintraege) {
        const Qt::Key taste = vokaltaste(zugriffsbuchstabe(eintrag->text()));
        if (taste == Qt::Key_unknown) continue;
        const QChar vokal{static_cast<char16_t>(taste)};  // Qt::Key_A .. Key_Z are the letters' codes
        bool belegt = false;
        for (QAction* anderer : eintraege) belegt = belegt || zugriffsbuchstabe(anderer->text()) == vokal;
        if (belegt) continue;
        auto* kuerzel = new QShortcut(QKeySequence(Qt::ALT | taste), leiste->window());
        QObject::connect(kuerzel, &QShortcut::activated, leiste, [leiste, eintrag] {
            // As Alt with the umlaut does: the menu opens with its first entry chosen.
            leiste->setActiveAction(eintrag);
            if (QMenu* menue = eintrag->menu(); menue && !menue->actions().isEmpty()) {
                menue->setActiveAction(menue->actions().front());
            }
        });
    }
}

}  // namespace lexim
