#include "testhilfe/gui_hilfen.hpp"

#include <QTest>

namespace lexim::testhilfe {

int offene_fenster() {
    int anzahl = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible()) ++anzahl;
    }
    return anzahl;
}

void klicken(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

void nach_dem_ereignis(QObject* fenster) { QCoreApplication::sendPostedEvents(fenster, QEvent::MetaCall); }

void Fenstertest::TearDown() {
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "Ein modales Fenster ist offen geblieben.";
    EXPECT_EQ(offene_fenster(), 0) << "Ein Fenster ist offen geblieben.";
}

}  // namespace lexim::testhilfe

#include <QTimer>

namespace lexim::testhilfe {

bool ereignisse_bis(const std::function<bool()>& erfuellt) {
    bool abgelaufen = false;
    QTimer grenze;
    grenze.setSingleShot(true);
    QObject::connect(&grenze, &QTimer::timeout, [&abgelaufen] { abgelaufen = true; });
    grenze.start(20000);
    while (!erfuellt() && !abgelaufen) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return erfuellt();
}

void bei_modalem_fenster(std::function<void(QWidget*)> tat) {
    QTimer::singleShot(0, [tat = std::move(tat)]() mutable {
        if (QWidget* fenster = QApplication::activeModalWidget()) {
            tat(fenster);
        } else {
            bei_modalem_fenster(std::move(tat));
        }
    });
}

}  // namespace lexim::testhilfe
