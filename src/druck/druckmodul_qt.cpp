// The print module liblexim-druck.so: the two functions of lehrerpult/druckmodul.hpp, with Qt's PDF writer and
// Qt's printing. Loaded by the trainer when a sheet is first printed and by `lexim-daten bogen`.

#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>
#include <optional>

#include "druck/bogensatz.hpp"
#include "lehrerpult/druckmodul.hpp"

// The module's exported functions.
#ifdef _WIN32
#define LEXIM_DRUCK_AUSGABE __declspec(dllexport)
#else
#define LEXIM_DRUCK_AUSGABE __attribute__((visibility("default")))
#endif

namespace {

std::string utf8(const QString& text) { return text.toStdString(); }

QString titel_von(const lexim::Pruefungsbogen& bogen) {
    return QString::fromUtf8("Prüfungsbogen ") + QString::fromStdString(bogen.titel);
}

}  // namespace

extern "C" LEXIM_DRUCK_AUSGABE bool lexim_bogen_als_pdf(const lexim::Pruefungsbogen& bogen,
                                                                          std::string& pdf, std::string& fehler) {
    // The tool has no Qt application: one on the offscreen platform, for this call, measures and draws the fonts.
    // Qt's own notes (in English, about a runtime folder of a desktop session) would only puzzle a user of the tool;
    // they are silenced while the application of this call lives, and the handler before is back after it.
    struct Ruhe {
        bool an = false;
        QtMessageHandler vorher = nullptr;
        ~Ruhe() {
            if (an) qInstallMessageHandler(vorher);
        }
    } ruhe;
    std::optional<QGuiApplication> eigene;
    static int argc = 3;
    static char name[] = "lexim-daten", schalter[] = "-platform", plattform[] = "offscreen";
    static char* argv[] = {name, schalter, plattform, nullptr};
    if (!QCoreApplication::instance()) {
        ruhe.vorher = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        ruhe.an = true;
        eigene.emplace(argc, argv);
    }

    QByteArray bytes;
    QBuffer puffer(&bytes);
    puffer.open(QIODevice::WriteOnly);
    QString grund;
    {
        QPdfWriter schreiber(&puffer);
        schreiber.setResolution(600);
        schreiber.setTitle(titel_von(bogen));
        schreiber.setCreator("LEXIM");
        if (!lexim::bogen_setzen(bogen, schreiber, grund)) {
            fehler = utf8(grund);
            return false;
        }
    }
    pdf.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return true;
}

extern "C" LEXIM_DRUCK_AUSGABE int lexim_bogen_drucken(const lexim::Pruefungsbogen& bogen,
                                                                         void* eltern, std::string& fehler) {
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setDocName(titel_von(bogen));
    drucker.setPageSize(QPageSize(QPageSize::A4));
    QPrintDialog dialog(&drucker, static_cast<QWidget*>(eltern));
    dialog.setObjectName("Druckdialog");
    dialog.setWindowTitle(QString::fromUtf8("Prüfungsbogen drucken"));
    if (dialog.exec() != QDialog::Accepted) return 0;
    QString grund;
    if (!lexim::bogen_setzen(bogen, drucker, grund)) {
        fehler = utf8(grund);
        return -1;
    }
    return 1;
}
