#include "platform/dialoge_qt.hpp"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>

#include "platform/oberflaeche.hpp"
#include "platform/sofortknopf.hpp"

namespace lexim {

namespace {

QString titeltext(const std::string& titel) { return titel.empty() ? QString(programmtitel) : qtext(titel); }

QMessageBox::Icon symbol(int stilnummer) {
    switch (stilnummer & 0x70) {
        case stil::stopp: return QMessageBox::Critical;
        case stil::frage: return QMessageBox::Question;
        case stil::ausruf: return QMessageBox::Warning;
        case stil::information: return QMessageBox::Information;
        default: return QMessageBox::NoIcon;
    }
}

struct Knopf {
    const char* text;
    int ergebnis;
};

}  // namespace

int QtDialoge::meldung(const std::string& text, const std::string& titel, int stilnummer) {
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(titeltext(titel));
    box.setTextFormat(Qt::PlainText);
    box.setText(qtext(text));
    box.setIcon(symbol(stilnummer));

    std::vector<Knopf> knoepfe;
    switch (stilnummer & 0x07) {
        case stil::ok_abbrechen: knoepfe = {{"OK", antwort::ok}, {"Abbrechen", antwort::abbrechen}}; break;
        case stil::ja_nein: knoepfe = {{"&Ja", antwort::ja}, {"&Nein", antwort::nein}}; break;
        default: knoepfe = {{"OK", antwort::ok}}; break;
    }
    std::vector<std::pair<QPushButton*, int>> zuordnung;
    for (const auto& k : knoepfe) {
        // The button order of the box is the order above, so that the first button stands first and is default.
        auto* knopf = new Sofortknopf(QString::fromUtf8(k.text));  // "&Ja"/"&Nein" answer at once
        box.addButton(knopf, QMessageBox::ActionRole);
        zuordnung.emplace_back(knopf, k.ergebnis);
    }
    box.setDefaultButton(zuordnung.front().first);
    box.setEscapeButton(zuordnung.back().first);  // Cancel, No, or the only OK
    box.exec();
    for (const auto& [knopf, ergebnis] : zuordnung) {
        if (box.clickedButton() == knopf) return ergebnis;
    }
    return zuordnung.back().second;
}

std::optional<std::string> QtDialoge::eingabe(const std::string& prompt, const std::string& titel,
                                              const std::string& vorgabe) {
    QInputDialog box(QApplication::activeWindow());
    box.setWindowTitle(titeltext(titel));
    box.setInputMode(QInputDialog::TextInput);
    box.setLabelText(qtext(prompt));
    box.setTextValue(qtext(vorgabe));
    box.setOkButtonText("OK");
    box.setCancelButtonText("Abbrechen");
    if (auto* beschriftung = box.findChild<QLabel*>()) beschriftung->setTextFormat(Qt::PlainText);
    // The default answer opens selected, so that typing replaces it.
    QTimer::singleShot(0, &box, [&box] {
        if (auto* feld = box.findChild<QLineEdit*>()) feld->selectAll();
    });
    if (box.exec() != QDialog::Accepted) return std::nullopt;
    const std::string antworttext = utf8(box.textValue());
    if (antworttext.empty()) return std::nullopt;
    return antworttext;
}

std::optional<std::string> QtDialoge::speichern_unter(const std::string& titel, const std::string& vorschlag,
                                                      const std::string& dateiarten) {
    // Qt's own texts of the dialog (tool tips, columns, its menus) in German while it is open, when the
    // translations are installed; the captions below are German in any case.
    QTranslator deutsch;
    const bool uebersetzt =
        deutsch.load(QLocale(QLocale::German), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(&deutsch);

    std::optional<std::string> gewaehlt;
    {
        QFileDialog box(QApplication::activeWindow(), titeltext(titel));
        box.setOption(QFileDialog::DontUseNativeDialog);
        box.setOption(QFileDialog::DontConfirmOverwrite);
        box.setAcceptMode(QFileDialog::AcceptSave);
        box.setFileMode(QFileDialog::AnyFile);
        box.setNameFilter(qtext(dateiarten));
        const QFileInfo vorgabe(qtext(vorschlag));
        box.setDefaultSuffix(vorgabe.suffix());
        box.setDirectory(vorgabe.absolutePath());
        box.selectFile(vorgabe.fileName());
        box.setLabelText(QFileDialog::LookIn, "Suchen in:");
        box.setLabelText(QFileDialog::FileName, "Dateiname:");
        box.setLabelText(QFileDialog::FileType, "Dateityp:");
        box.setLabelText(QFileDialog::Accept, "&Speichern");
        box.setLabelText(QFileDialog::Reject, "Abbrechen");
        if (box.exec() == QDialog::Accepted && !box.selectedFiles().isEmpty()) {
            gewaehlt = utf8(box.selectedFiles().front());
        }
    }
    if (uebersetzt) QCoreApplication::removeTranslator(&deutsch);
    return gewaehlt;
}

}  // namespace lexim
