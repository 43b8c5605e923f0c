#pragma once
// A push button that acts at once when its access key (Alt + letter) is pressed. Qt's own button answers an
// access key with a click animation and runs its action only after 100 ms; a keyboard user would wait that
// long on every answer, where a mouse click acts at once.

#include <QPushButton>

namespace lexim {

class Sofortknopf : public QPushButton {
    Q_OBJECT
public:
    explicit Sofortknopf(const QString& beschriftung, QWidget* eltern = nullptr);

protected:
    bool event(QEvent* ereignis) override;
};

}  // namespace lexim
