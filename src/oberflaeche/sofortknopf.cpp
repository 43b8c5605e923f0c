#include "oberflaeche/sofortknopf.hpp"

#include <QShortcutEvent>

namespace lexim {

Sofortknopf::Sofortknopf(const QString& beschriftung, QWidget* eltern) : QPushButton(beschriftung, eltern) {}

bool Sofortknopf::event(QEvent* ereignis) {
    if (ereignis->type() == QEvent::Shortcut) {
        const auto* taste = static_cast<QShortcutEvent*>(ereignis);
        // An access key shared by two controls only moves the focus between them, as with every button.
        if (taste->isAmbiguous() || !isEnabled()) return QPushButton::event(ereignis);
        if (!(focusPolicy() & Qt::TabFocus)) setFocus(Qt::ShortcutFocusReason);
        click();
        return true;
    }
    return QPushButton::event(ereignis);
}

}  // namespace lexim
