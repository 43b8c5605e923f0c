#include "oberflaeche/dialoge_qt.hpp"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QTranslator>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "oberflaeche/oberflaeche.hpp"
#include "oberflaeche/sofortknopf.hpp"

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

// The buttons of a style, in the order of the box: the first is the default (the second with
// `stil::zweiter_knopf`), the last answers Escape.
std::vector<Knopf> knoepfe_von(int stilnummer) {
    switch (stilnummer & 0x07) {
        case stil::ok_abbrechen: return {{"OK", antwort::ok}, {"Abbrechen", antwort::abbrechen}};
        case stil::ja_nein_abbrechen:
            return {{"&Ja", antwort::ja}, {"&Nein", antwort::nein}, {"Abbrechen", antwort::abbrechen}};
        case stil::ja_nein: return {{"&Ja", antwort::ja}, {"&Nein", antwort::nein}};
        default: return {{"OK", antwort::ok}};
    }
}

// The place of the default button among `anzahl` buttons.
std::size_t vorgabeknopf(int stilnummer, std::size_t anzahl) {
    return (stilnummer & stil::zweiter_knopf) && anzahl > 1 ? 1 : 0;
}

QRect bildschirm() {
    const QScreen* schirm =
        QApplication::activeWindow() ? QApplication::activeWindow()->screen() : QGuiApplication::primaryScreen();
    return schirm ? schirm->availableGeometry() : QRect(0, 0, 800, 600);
}

// A message box grows with its text and has no scroll bar: a text that needs more than half the screen's
// height (a contents file of thousands of lines) would push the box and its buttons off the screen.
bool passt_in_meldungsbox(const QString& text, const QRect& schirm) {
    const QFontMetrics masse(QApplication::font("QMessageBox"));
    const QRect platz(0, 0, schirm.width() * 2 / 3, 0);
    return masse.boundingRect(platz, Qt::TextWordWrap | Qt::TextExpandTabs, text).height() <= schirm.height() / 2;
}

// The same message in a box that fits the screen: the text scrolls inside, icon, title and buttons as in the
// message box.
int lange_meldung(const QString& text, const QString& titel, int stilnummer, const std::vector<Knopf>& knoepfe) {
    const QRect schirm = bildschirm();
    QDialog box(QApplication::activeWindow());
    box.setWindowTitle(titel);
    auto* bild = new QLabel;
    const QMessageBox::Icon art = symbol(stilnummer);
    if (art != QMessageBox::NoIcon) {
        const QStyle::StandardPixmap zeichen = art == QMessageBox::Critical   ? QStyle::SP_MessageBoxCritical
                                               : art == QMessageBox::Question ? QStyle::SP_MessageBoxQuestion
                                               : art == QMessageBox::Warning  ? QStyle::SP_MessageBoxWarning
                                                                              : QStyle::SP_MessageBoxInformation;
        const int groesse = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
        bild->setPixmap(box.style()->standardIcon(zeichen, nullptr, &box).pixmap(groesse, groesse));
    }
    bild->setAlignment(Qt::AlignTop);
    auto* feld = new QPlainTextEdit;
    feld->setObjectName("meldungstext");
    feld->setAccessibleName("Meldungstext");
    feld->setReadOnly(true);
    feld->setPlainText(QString(text).replace("\r\n", "\n"));

    auto* leiste = new QHBoxLayout;
    leiste->addStretch(1);
    std::vector<QPushButton*> knopfliste;
    for (const auto& k : knoepfe) {
        auto* knopf = new Sofortknopf(QString::fromUtf8(k.text));
        leiste->addWidget(knopf);
        QObject::connect(knopf, &QPushButton::clicked, &box, [&box, e = k.ergebnis] { box.done(e); });
        knopfliste.push_back(knopf);
    }
    QPushButton* erster = knopfliste[vorgabeknopf(stilnummer, knopfliste.size())];
    erster->setDefault(true);

    auto* oben = new QHBoxLayout;
    oben->addWidget(bild);
    oben->addWidget(feld, 1);
    auto* rahmen = new QVBoxLayout(&box);
    rahmen->addLayout(oben, 1);
    rahmen->addLayout(leiste);
    box.resize(std::min(640, schirm.width() * 2 / 3), schirm.height() * 2 / 3);
    erster->setFocus();
    const int ergebnis = box.exec();
    // Escape and the window's close button reject the box: the answer of the last button, as in a message box.
    return ergebnis == QDialog::Rejected ? knoepfe.back().ergebnis : ergebnis;
}

}  // namespace

int QtDialoge::meldung(const std::string& text, const std::string& titel, int stilnummer) {
    const QString inhalt = qtext(text);
    const std::vector<Knopf> knoepfe = knoepfe_von(stilnummer);
    if (!passt_in_meldungsbox(inhalt, bildschirm()))
        return lange_meldung(inhalt, titeltext(titel), stilnummer, knoepfe);

    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(titeltext(titel));
    box.setTextFormat(Qt::PlainText);
    box.setText(inhalt);
    box.setIcon(symbol(stilnummer));

    std::vector<std::pair<QPushButton*, int>> zuordnung;
    for (const auto& k : knoepfe) {
        // The button order of the box is the order above, so that the first button stands first and is default.
        auto* knopf = new Sofortknopf(QString::fromUtf8(k.text));  // "&Ja"/"&Nein" answer at once
        box.addButton(knopf, QMessageBox::ActionRole);
        zuordnung.emplace_back(knopf, k.ergebnis);
    }
    box.setDefaultButton(zuordnung[vorgabeknopf(stilnummer, zuordnung.size())].first);
    box.setEscapeButton(zuordnung.back().first);  // Cancel, No, or the only OK
    box.exec();
    for (const auto& [knopf, ergebnis] : zuordnung) {
        if (box.clickedButton() == knopf) return ergebnis;
    }
    return zuordnung.back().second;
}

std::optional<std::string> QtDialoge::eingabe(const std::string& prompt, const std::string& titel,
                                              const std::string& vorgabe) {
    return eingabe_begrenzt(prompt, titel, vorgabe, 0);
}

// `hoechstlaenge` 0: no limit.
std::optional<std::string> QtDialoge::eingabe_begrenzt(const std::string& prompt, const std::string& titel,
                                                       const std::string& vorgabe, std::size_t hoechstlaenge) {
    QInputDialog box(QApplication::activeWindow());
    box.setWindowTitle(titeltext(titel));
    box.setInputMode(QInputDialog::TextInput);
    box.setLabelText(qtext(prompt));
    box.setTextValue(qtext(vorgabe));
    box.setOkButtonText("OK");
    box.setCancelButtonText("Abbrechen");
    if (auto* beschriftung = box.findChild<QLabel*>()) beschriftung->setTextFormat(Qt::PlainText);
    if (auto* feld = box.findChild<QLineEdit*>(); feld && hoechstlaenge > 0) {
        feld->setMaxLength(static_cast<int>(std::min<std::size_t>(hoechstlaenge, 32767)));
    }
    // The default answer opens selected, so that typing replaces it.
    QTimer::singleShot(0, &box, [&box] {
        if (auto* feld = box.findChild<QLineEdit*>()) feld->selectAll();
    });
    if (box.exec() != QDialog::Accepted) return std::nullopt;
    const std::string antworttext = utf8(box.textValue());
    if (antworttext.empty()) return std::nullopt;
    return antworttext;
}

std::optional<std::string> QtDialoge::kennwort(const std::string& prompt, const std::string& titel) {
    QInputDialog box(QApplication::activeWindow());
    box.setWindowTitle(titeltext(titel));
    box.setInputMode(QInputDialog::TextInput);
    box.setTextEchoMode(QLineEdit::Password);
    box.setLabelText(qtext(prompt));
    box.setOkButtonText("OK");
    box.setCancelButtonText("Abbrechen");
    if (auto* beschriftung = box.findChild<QLabel*>()) beschriftung->setTextFormat(Qt::PlainText);
    if (box.exec() != QDialog::Accepted) return std::nullopt;
    const std::string antworttext = utf8(box.textValue());
    if (antworttext.empty()) return std::nullopt;
    return antworttext;
}

namespace {

// Qt's own texts of a file dialog (tool tips, columns, its menus) in German while it is open, when the
// translations are installed; the captions the dialog is given are German in any case.
class DeutscheDateiwahl {
public:
    DeutscheDateiwahl()
        : uebersetzt_(deutsch_.load(QLocale(QLocale::German), "qtbase", "_",
                                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
                      QCoreApplication::installTranslator(&deutsch_)) {}
    ~DeutscheDateiwahl() {
        if (uebersetzt_) QCoreApplication::removeTranslator(&deutsch_);
    }
    DeutscheDateiwahl(const DeutscheDateiwahl&) = delete;
    DeutscheDateiwahl& operator=(const DeutscheDateiwahl&) = delete;

private:
    QTranslator deutsch_;
    bool uebersetzt_;
};

void dateidialog_beschriften(QFileDialog& box, const char* annehmen) {
    box.setOption(QFileDialog::DontUseNativeDialog);
    box.setLabelText(QFileDialog::LookIn, "Suchen in:");
    box.setLabelText(QFileDialog::FileName, "Dateiname:");
    box.setLabelText(QFileDialog::FileType, "Dateityp:");
    box.setLabelText(QFileDialog::Accept, QString::fromUtf8(annehmen));
    box.setLabelText(QFileDialog::Reject, "Abbrechen");
}

// The chosen file as the system writes paths (C:\... on Windows, where Qt's own form has "/").
std::string gewaehlte_datei(const QFileDialog& box) {
    return utf8(QDir::toNativeSeparators(box.selectedFiles().front()));
}

}  // namespace

std::optional<std::string> QtDialoge::oeffnen(const std::string& titel, const std::string& ordner,
                                              const std::string& dateiarten) {
    const DeutscheDateiwahl deutsch;
    QFileDialog box(QApplication::activeWindow(), titeltext(titel));
    dateidialog_beschriften(box, "Ö&ffnen");
    box.setAcceptMode(QFileDialog::AcceptOpen);
    box.setFileMode(QFileDialog::ExistingFile);
    box.setNameFilters(qtext(dateiarten).split('\n', Qt::SkipEmptyParts));
    box.setDirectory(qtext(ordner));
    if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty()) return std::nullopt;
    return gewaehlte_datei(box);
}

std::optional<std::string> QtDialoge::speichern_unter(const std::string& titel, const std::string& vorschlag,
                                                      const std::string& dateiarten) {
    const DeutscheDateiwahl deutsch;
    QFileDialog box(QApplication::activeWindow(), titeltext(titel));
    dateidialog_beschriften(box, "&Speichern");
    box.setOption(QFileDialog::DontConfirmOverwrite);
    box.setAcceptMode(QFileDialog::AcceptSave);
    box.setFileMode(QFileDialog::AnyFile);
    box.setNameFilter(qtext(dateiarten));
    const QFileInfo vorgabe(qtext(vorschlag));
    box.setDefaultSuffix(vorgabe.suffix());
    box.setDirectory(vorgabe.absolutePath());
    box.selectFile(vorgabe.fileName());
    if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty()) return std::nullopt;
    return gewaehlte_datei(box);
}

}  // namespace lexim
