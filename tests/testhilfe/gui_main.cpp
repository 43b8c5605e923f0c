// main of the widget tests: a QApplication on the offscreen platform, then every test.

#include <gtest/gtest.h>
#include <QApplication>
#include <QStyleFactory>

#include "oberflaeche/oberflaeche.hpp"

namespace {

// The offscreen platform reports what it cannot do (raise a window, ...); that is no news for a test.
QtMessageHandler standard_ausgabe = nullptr;

void meldungen_filtern(QtMsgType typ, const QMessageLogContext& kontext, const QString& text) {
    if (text.startsWith("This plugin does not support")) return;
    if (standard_ausgabe) standard_ausgabe(typ, kontext, text);
}

}  // namespace

int main(int argc, char** argv) {
    standard_ausgabe = qInstallMessageHandler(meldungen_filtern);
    // Offscreen always; options of it (a screen of another size, tools/bildschirmfotos.sh) are kept.
    if (!qEnvironmentVariable("QT_QPA_PLATFORM").startsWith("offscreen")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    lexim::schriften_einrichten();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
