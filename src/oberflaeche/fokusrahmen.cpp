#include "oberflaeche/fokusrahmen.hpp"

#include <QEvent>
#include <QPainter>

namespace lexim {

namespace {

class Fokusrahmen : public QWidget {
public:
    explicit Fokusrahmen(QWidget* feld) : QWidget(feld) {
        setObjectName("fokusrahmen");
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        hide();
        feld->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        auto* feld = static_cast<QWidget*>(objekt);
        switch (ereignis->type()) {
            case QEvent::FocusIn:
                setGeometry(feld->rect());
                raise();
                show();
                break;
            case QEvent::FocusOut: hide(); break;
            case QEvent::Resize: setGeometry(feld->rect()); break;
            default: break;
        }
        return false;
    }

    void paintEvent(QPaintEvent*) override {
        QPainter maler(this);
        maler.setPen(QPen(Qt::black, 2));
        maler.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
        maler.setPen(QPen(Qt::white, 1));
        maler.drawRect(QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5));
    }
};

}  // namespace

void fokusrahmen_geben(QWidget* feld) {
    if (!fokusrahmen(feld)) new Fokusrahmen(feld);
}

QWidget* fokusrahmen(const QWidget* feld) {
    return feld->findChild<QWidget*>("fokusrahmen", Qt::FindDirectChildrenOnly);
}

}  // namespace lexim
