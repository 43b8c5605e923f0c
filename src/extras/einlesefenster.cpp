#include "extras/einlesefenster.hpp"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "extras/fensterteile.hpp"
#include "oberflaeche/oberflaeche.hpp"
#include "text/text.hpp"

namespace lexim {

namespace {

// A text on one line of the list: line breaks as blanks.
QString einzeilig(const std::string& text) { return qtext(text).replace('\n', ' ').simplified(); }

QRadioButton* wahlknopf(const char* name, const char* text) {
    auto* knopf = new QRadioButton(QString::fromUtf8(text));
    knopf->setObjectName(name);
    knopf->setAccessibleName(QString::fromUtf8(text).remove('&'));
    return knopf;
}

std::string zusammenfassung(const std::string& datei, const Einlesevorschau& vorschau) {
    const std::size_t alle = vorschau.fragen.size();
    const std::size_t genommen = vorschau.genommen();
    return "Datei: " + datei + " (" + vorschau.format + "): " + fragen_text(alle) + " gelesen, " +
           std::to_string(genommen) + " davon übernehmbar, " + std::to_string(alle - genommen) + " nicht.";
}

}  // namespace

Einlesefenster::Einlesefenster(Plattform& plattform, std::string nl, std::string datei, Einlesevorschau vorschau,
                               QWidget* eltern)
    : QDialog(eltern),
      plattform_(plattform),
      kataloge_(plattform.dateien),
      nl_(std::move(nl)),
      datei_(std::move(datei)),
      vorschau_(std::move(vorschau)) {
    setObjectName("Einlesefenster");
    setWindowTitle(QString::fromUtf8("=LEXIM= Fragen einlesen"));

    kopf = new QLabel(qtext(zusammenfassung(datei_, vorschau_)));
    kopf->setObjectName("einlesen_kopf");
    kopf->setWordWrap(true);
    std::string hinweistext;
    for (const std::string& hinweis : vorschau_.hinweise) hinweistext += (hinweistext.empty() ? "" : "\n") + hinweis;
    dateihinweise = new QLabel(qtext(hinweistext));
    dateihinweise->setObjectName("einlesen_dateihinweise");
    dateihinweise->setWordWrap(true);
    dateihinweise->setVisible(!hinweistext.empty());

    fragen = new QTreeWidget;
    fragen->setObjectName("einlesen_fragen");
    fragen->setAccessibleName("Fragen der Datei");
    fragen->setColumnCount(3);
    fragen->setHeaderLabels({"Frage", "Stand", "Text"});
    fragen->setAlternatingRowColors(true);
    fragen->header()->setStretchLastSection(true);
    fragen_fuellen();

    uebergangen = new QListWidget;
    uebergangen->setObjectName("einlesen_uebergangen");
    uebergangen->setAccessibleName("Nicht übernommen");
    uebergangen->setWordWrap(true);
    for (const Vorschaufrage& frage : vorschau_.fragen) {
        if (!frage.satz) uebergangen->addItem(qtext(frage.bezeichnung() + ": " + frage.grund + "."));
    }
    if (uebergangen->count() == 0) uebergangen->addItem(QString::fromUtf8("Jede Frage wird übernommen."));

    kategorien = new QListWidget;
    kategorien->setObjectName("einlesen_kategorien");
    kategorien->setAccessibleName("Kategorien der Datei");
    kategorien->setWordWrap(true);
    for (const std::string& kategorie : vorschau_.kategorien) {
        std::size_t zahl = 0;
        for (const Vorschaufrage& frage : vorschau_.fragen) zahl += frage.satz && frage.kategorie == kategorie ? 1 : 0;
        kategorien->addItem(qtext(kategorie + " (" + fragen_text(zahl) + ", Katalog " + anf +
                                  katalogname_aus_kategorie(kategorie) + abf + ")"));
    }
    if (kategorien->count() == 0) kategorien->addItem("Die Datei hat keine Kategorien.");

    ziel_neu = wahlknopf("einlesen_ziel_neu", "In einen &neuen Katalog:");
    neuer_name = new QLineEdit(qtext(katalogname_aus_datei(datei_)));
    neuer_name->setObjectName("einlesen_name");
    neuer_name->setAccessibleName("Name des neuen Katalogs");
    ziel_vorhanden = wahlknopf("einlesen_ziel_vorhanden", "An einen &vorhandenen Katalog anhängen:");
    vorhandene = new QComboBox;
    vorhandene->setObjectName("einlesen_vorhandene");
    vorhandene->setAccessibleName("Vorhandener Katalog");
    try {
        eigene_ = kataloge_.liste();
    } catch (const Dateifehler&) {
        eigene_.clear();  // then only a new catalogue can be chosen
    }
    for (const EigenerKatalog& k : eigene_) {
        vorhandene->addItem(qtext(k.name + " (" + fragen_text(kataloge_.fragenzahl(k)) + ")"));
    }
    ziel_kategorien = wahlknopf("einlesen_ziel_kategorien", "&Jede Kategorie in einen eigenen Katalog, nach ihr benannt");
    auto* gruppe = new QButtonGroup(this);
    for (QRadioButton* k : {ziel_neu, ziel_vorhanden, ziel_kategorien}) gruppe->addButton(k);
    ziel_neu->setChecked(true);
    ziel_vorhanden->setEnabled(!eigene_.empty());
    ziel_kategorien->setEnabled(!vorschau_.kategorien.empty());

    planzeilen = new QLabel;
    planzeilen->setObjectName("einlesen_plan");
    planzeilen->setWordWrap(true);

    uebernehmen = knopf(this, "einlesen_uebernehmen", "Ü&bernehmen");
    abbrechen = knopf(this, "einlesen_abbrechen", "Abbrechen");
    uebernehmen->setDefault(true);
    connect(uebernehmen, &QPushButton::clicked, this, &Einlesefenster::uebernehmen_ausfuehren);
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    for (QRadioButton* k : {ziel_neu, ziel_vorhanden, ziel_kategorien}) {
        connect(k, &QRadioButton::toggled, this, [this] { plan_zeigen(); });
    }
    connect(neuer_name, &QLineEdit::textChanged, this, [this] { plan_zeigen(); });
    connect(vorhandene, &QComboBox::currentIndexChanged, this, [this] { plan_zeigen(); });

    auto* links = new QVBoxLayout;
    links->addWidget(beschriftung("&Fragen der Datei:", fragen));
    links->addWidget(fragen, 1);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(beschriftung("N&icht übernommen:", uebergangen));
    rechts->addWidget(uebergangen, 2);
    rechts->addWidget(beschriftung("&Kategorien der Datei:", kategorien));
    rechts->addWidget(kategorien, 1);
    auto* mitte = new QHBoxLayout;
    mitte->addLayout(links, 3);
    mitte->addLayout(rechts, 2);

    auto* wohin = new QGroupBox("Wohin die Fragen kommen");
    wohin->setObjectName("einlesen_wohin");
    auto* ziele = new QGridLayout(wohin);
    ziele->addWidget(ziel_neu, 0, 0);
    ziele->addWidget(neuer_name, 0, 1);
    ziele->addWidget(ziel_vorhanden, 1, 0);
    ziele->addWidget(vorhandene, 1, 1);
    ziele->addWidget(ziel_kategorien, 2, 0, 1, 2);
    ziele->addWidget(planzeilen, 3, 0, 1, 2);
    ziele->setColumnStretch(1, 1);

    auto* unten = new QHBoxLayout;
    unten->addStretch(1);
    unten->addWidget(uebernehmen);
    unten->addWidget(abbrechen);
    auto* rahmen = new QVBoxLayout(this);
    rahmen->addWidget(kopf);
    rahmen->addWidget(dateihinweise);
    rahmen->addLayout(mitte, 1);
    rahmen->addWidget(wohin);
    rahmen->addLayout(unten);
    resize(980, 680);

    plan_zeigen();
    fragen->setFocus();
}

void Einlesefenster::fragen_fuellen() {
    for (const Vorschaufrage& frage : vorschau_.fragen) {
        std::string stand = "nicht übernommen";
        if (frage.satz) {
            std::string schluessel;
            for (char c : frage.satz->feld(Aufgabensatz::richtig)) {
                schluessel += (schluessel.empty() ? "" : ", ") + std::string(1, c);
            }
            stand = std::string(frage.aenderungen.empty() ? "übernommen" : "geändert übernommen") + ", richtig: " +
                    schluessel;
        }
        std::string name = std::to_string(frage.nummer);
        if (frage.zeile > 0) name += " (Zeile " + std::to_string(frage.zeile) + ")";
        auto* eintrag = new QTreeWidgetItem(fragen, {qtext(name), qtext(stand), einzeilig(frage.text)});
        eintrag->setToolTip(2, qtext(frage.text));
        if (!frage.titel.empty()) new QTreeWidgetItem(eintrag, {"", "Titel", einzeilig(frage.titel)});
        if (!frage.kategorie.empty()) new QTreeWidgetItem(eintrag, {"", "Kategorie", einzeilig(frage.kategorie)});
        // The answers as the record holds them when it is taken, else as the file has them.
        if (frage.satz) {
            const std::string richtig = frage.satz->feld(Aufgabensatz::richtig);
            for (int i = 0; i < 6; ++i) {
                const std::string antwort = frage.satz->antwort(i);
                if (antwort.empty()) continue;
                const char buchstabe = static_cast<char>('A' + i);
                new QTreeWidgetItem(eintrag, {QString(QChar(buchstabe)),
                                              richtig.find(buchstabe) != std::string::npos ? "richtig" : "falsch",
                                              einzeilig(antwort)});
            }
        } else {
            for (std::size_t i = 0; i < frage.antworten.size(); ++i) {
                const Fremdantwort& antwort = frage.antworten[i];
                new QTreeWidgetItem(eintrag, {QString::number(i + 1), antwort.richtig ? "richtig" : "falsch",
                                              einzeilig(antwort.text)});
            }
        }
        for (const std::string& aenderung : frage.aenderungen) {
            new QTreeWidgetItem(eintrag, {"", QString::fromUtf8("Änderung"), qtext(aenderung)});
        }
        for (const std::string& hinweis : frage.hinweise) new QTreeWidgetItem(eintrag, {"", "Hinweis", qtext(hinweis)});
        if (!frage.satz) new QTreeWidgetItem(eintrag, {"", "Grund", qtext(frage.grund)});
    }
    fragen->expandAll();
    fragen->resizeColumnToContents(0);
    fragen->resizeColumnToContents(1);
    if (fragen->topLevelItemCount() > 0) fragen->setCurrentItem(fragen->topLevelItem(0));
}

Einleseziel Einlesefenster::ziel() const {
    Einleseziel ziel;
    ziel.name = utf8(neuer_name->text());
    if (ziel_vorhanden->isChecked()) {
        ziel.art = Einleseziel::Art::vorhanden;
        const int i = vorhandene->currentIndex();
        if (i >= 0 && i < static_cast<int>(eigene_.size())) ziel.dateiname = eigene_[static_cast<std::size_t>(i)].dateiname;
    } else if (ziel_kategorien->isChecked()) {
        ziel.art = Einleseziel::Art::je_kategorie;
    }
    return ziel;
}

Einleseplan Einlesefenster::plan() const {
    try {
        return einlesen_planen(vorschau_, kataloge_, ziel());
    } catch (const Dateifehler& fehler) {
        Einleseplan plan;
        plan.fehler = "Der Katalog " + anf + fehler.name() + abf + " kann nicht gelesen werden: " +
                      fehlertext(fehler.nummer());
        return plan;
    }
}

void Einlesefenster::plan_zeigen() {
    neuer_name->setEnabled(ziel_neu->isChecked() || ziel_kategorien->isChecked());
    vorhandene->setEnabled(ziel_vorhanden->isChecked());
    const Einleseplan geplant = plan();
    std::string text;
    if (geplant.fehler) {
        text = *geplant.fehler;
    } else if (geplant.fragenzahl() == 0) {
        text = "Keine Frage der Datei kann übernommen werden.";
        for (const auto& zeile : geplant.beschreibung()) text += "\n" + zeile;
    } else {
        for (const auto& zeile : geplant.beschreibung()) text += (text.empty() ? "" : "\n") + zeile;
    }
    planzeilen->setText(qtext(text));
    uebernehmen->setEnabled(!geplant.fehler && geplant.fragenzahl() > 0);
}

bool Einlesefenster::uebernehmen_ausfuehren() {
    const Einleseplan geplant = plan();
    if (geplant.fehler || geplant.fragenzahl() == 0) return false;
    // A catalogue that is there already changes only when the user says so once more.
    std::string angehaengt;
    for (const auto& z : geplant.ziele) {
        if (!z.vorhanden || z.fragen.empty()) continue;
        angehaengt += nl_ + anf + z.name + abf + ": " + fragen_text(kataloge_.fragenzahl(*z.vorhanden)) + ", dazu " +
                      std::to_string(z.fragen.size()) + " neue";
    }
    if (!angehaengt.empty() &&
        plattform_.dialoge.meldung("Diese Kataloge gibt es schon; die Fragen werden an ihr Ende angehängt:" +
                                       angehaengt + nl_ + nl_ + "Fortfahren?",
                                   titel, stil::ja_nein + stil::frage) != antwort::ja) {
        return false;
    }
    try {
        geschrieben_ = einlesen_ausfuehren(vorschau_, geplant, kataloge_);
    } catch (const Dateifehler& fehler) {
        plattform_.dialoge.meldung("Die Fragen können nicht übernommen werden:" + nl_ + anf + fehler.name() + abf +
                                       ": " + fehlertext(fehler.nummer()) + nl_ + nl_ +
                                       "Ein Katalog, der nicht geschrieben werden konnte, ist unverändert.",
                                   titel, stil::ausruf);
        return false;
    }
    std::string bericht;
    for (const auto& zeile : geplant.beschreibung()) bericht += nl_ + zeile;
    plattform_.dialoge.meldung("Übernommen:" + bericht, titel, stil::information);
    accept();
    return true;
}

}  // namespace lexim
