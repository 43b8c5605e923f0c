#include "platform/dialoge_qt.hpp"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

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

}  // namespace lexim
