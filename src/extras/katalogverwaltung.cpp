#include "extras/katalogverwaltung.hpp"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "extras/fensterteile.hpp"
#include "oberflaeche/oberflaeche.hpp"
#include "text/text.hpp"

namespace lexim {

namespace {

struct Hinweiswahl {
    Hinweisquelle quelle;
    const char* text;
};
constexpr Hinweiswahl hinweiswahlen[] = {
    {Hinweisquelle::unveraendert, "keine"},
    {Hinweisquelle::elk, "EStG, LStG, KStG (E_L_KST.HLP)"},
    {Hinweisquelle::ugv, "UStG, GewStG, BewG/VStR (U_G_VST.HLP)"},
};

}  // namespace

Katalogverwaltung::Katalogverwaltung(Plattform& plattform, std::string nl, QWidget* eltern)
    : QDialog(eltern), plattform_(plattform), kataloge_(plattform.dateien), nl_(std::move(nl)) {
    setObjectName("Katalogverwaltung");
    setWindowTitle(QString::fromUtf8("=LEXIM= Eigene Kataloge"));

    liste = new QListWidget;
    liste->setObjectName("eigene_liste");
    liste->setAccessibleName("Eigene Kataloge");
    liste->setMinimumWidth(260);
    connect(liste, &QListWidget::currentRowChanged, this, [this] { auswahl_gewechselt(); });

    fragenzahl = new QLabel;
    fragenzahl->setObjectName("eigene_fragenzahl");

    hinweise = new QComboBox;
    hinweise->setObjectName("eigene_hinweise");
    hinweise->setAccessibleName("Hinweise aus");
    for (const Hinweiswahl& wahl : hinweiswahlen) hinweise->addItem(QString::fromUtf8(wahl.text));

    inhalt = new QPlainTextEdit;
    inhalt->setObjectName("eigene_inhalt");
    inhalt->setAccessibleName("Inhaltstext");
    inhalt->setAccessibleDescription(QString::fromUtf8("Wird vor dem Lernen gezeigt; leer: kein Inhaltsfenster."));
    inhalt->setTabChangesFocus(true);

    neu = knopf(this, "eigene_neu", "&Neu…");
    umbenennen = knopf(this, "eigene_umbenennen", "&Umbenennen…");
    loeschen = knopf(this, "eigene_loeschen", "&Löschen…");
    bearbeiten = knopf(this, "eigene_bearbeiten", "&Fragen bearbeiten…");
    uebernehmen_knopf = knopf(this, "eigene_uebernehmen", "Ü&bernehmen");
    schliessen = knopf(this, "eigene_schliessen", "&Schließen");
    connect(neu, &QPushButton::clicked, this, &Katalogverwaltung::neu_anlegen);
    connect(umbenennen, &QPushButton::clicked, this, &Katalogverwaltung::umbenennen_fragen);
    connect(loeschen, &QPushButton::clicked, this, &Katalogverwaltung::loeschen_fragen);
    connect(uebernehmen_knopf, &QPushButton::clicked, this, &Katalogverwaltung::uebernehmen);
    connect(schliessen, &QPushButton::clicked, this, &Katalogverwaltung::reject);
    connect(bearbeiten, &QPushButton::clicked, this, [this] {
        const auto katalog = gewaehlt();
        if (!katalog || !bearbeiter_ || !aenderungen_klaeren()) return;
        bearbeiter_(*katalog);
        auffrischen(katalog->dateiname);  // the number of questions may have changed
    });

    auto* links = new QVBoxLayout;
    links->addWidget(beschriftung("&Kataloge:", liste));
    links->addWidget(liste, 1);
    auto* befehle = new QHBoxLayout;
    for (QPushButton* k : {neu, umbenennen, loeschen}) befehle->addWidget(k);
    links->addLayout(befehle);

    auto* rechts = new QGridLayout;
    rechts->addWidget(new QLabel("Fragen:"), 0, 0);
    rechts->addWidget(fragenzahl, 0, 1);
    rechts->addWidget(beschriftung("&Hinweise aus:", hinweise), 1, 0);
    rechts->addWidget(hinweise, 1, 1);
    rechts->addWidget(beschriftung("&Inhaltstext (wird vor dem Lernen gezeigt):", inhalt), 2, 0, 1, 2);
    rechts->addWidget(inhalt, 3, 0, 1, 2);
    rechts->setRowStretch(3, 1);
    auto* rechte_knoepfe = new QHBoxLayout;
    rechte_knoepfe->addWidget(bearbeiten);
    rechte_knoepfe->addStretch(1);
    rechte_knoepfe->addWidget(uebernehmen_knopf);
    rechts->addLayout(rechte_knoepfe, 4, 0, 1, 2);

    auto* oben = new QHBoxLayout;
    oben->addLayout(links, 1);
    oben->addLayout(rechts, 1);
    auto* unten = new QHBoxLayout;
    unten->addStretch(1);
    unten->addWidget(schliessen);
    auto* rahmen = new QVBoxLayout(this);
    rahmen->addLayout(oben, 1);
    rahmen->addLayout(unten);
    resize(760, 460);
    bearbeiten->hide();

    auffrischen();
}

void Katalogverwaltung::bearbeiten_erlauben(std::function<void(const EigenerKatalog&)> bearbeiter) {
    bearbeiter_ = std::move(bearbeiter);
    bearbeiten->setVisible(static_cast<bool>(bearbeiter_));
}

std::optional<EigenerKatalog> Katalogverwaltung::gewaehlt() const {
    const int zeile = liste->currentRow();
    if (zeile < 0 || zeile >= static_cast<int>(liste_.size())) return std::nullopt;
    return liste_[static_cast<std::size_t>(zeile)];
}

void Katalogverwaltung::auffrischen(const std::string& waehlen) {
    still_ = true;
    liste->clear();
    try {
        liste_ = kataloge_.liste();
    } catch (const Dateifehler& fehler) {
        liste_.clear();
        dateifehler_melden("Die eigenen Kataloge können nicht gelesen werden", fehler);
    }
    int wahl = liste_.empty() ? -1 : 0;
    for (std::size_t i = 0; i < liste_.size(); ++i) {
        const std::size_t zahl = kataloge_.fragenzahl(liste_[i]);
        liste->addItem(qtext(liste_[i].name + " (" + fragen_text(zahl) + ")"));
        if (liste_[i].dateiname == waehlen) wahl = static_cast<int>(i);
    }
    liste->setCurrentRow(wahl);
    still_ = false;
    zeigen(gewaehlt());
}

void Katalogverwaltung::auswahl_gewechselt() {
    if (still_) return;
    if (!aenderungen_klaeren()) {
        // Stay on the catalogue whose changes the user keeps.
        const QSignalBlocker ruhe(liste);
        liste->setCurrentRow(gezeigt_);
        return;
    }
    zeigen(gewaehlt());
}

void Katalogverwaltung::zeigen(const std::optional<EigenerKatalog>& katalog) {
    gezeigt_ = liste->currentRow();
    const bool da = katalog.has_value();
    for (QWidget* w : std::initializer_list<QWidget*>{umbenennen, loeschen, bearbeiten, uebernehmen_knopf, hinweise,
                                                      inhalt}) {
        w->setEnabled(da);
    }
    gezeigter_hinweis_ = da ? katalog->hinweis : Hinweisquelle::unveraendert;
    gezeigter_inhalt_.clear();
    if (da) {
        try {
            gezeigter_inhalt_ = kataloge_.inhalt(*katalog);
        } catch (const Dateifehler& fehler) {
            dateifehler_melden("Der Inhaltstext kann nicht gelesen werden", fehler);
        }
    }
    fragenzahl->setText(da ? qtext(fragen_text(kataloge_.fragenzahl(*katalog))) : QString());
    for (std::size_t i = 0; i < std::size(hinweiswahlen); ++i) {
        if (hinweiswahlen[i].quelle == gezeigter_hinweis_) hinweise->setCurrentIndex(static_cast<int>(i));
    }
    inhalt->setPlainText(qtext(gezeigter_inhalt_));
}

bool Katalogverwaltung::geaendert() const {
    if (gezeigt_ < 0 || gezeigt_ >= static_cast<int>(liste_.size())) return false;
    const Hinweisquelle hinweis = hinweiswahlen[static_cast<std::size_t>(std::max(0, hinweise->currentIndex()))].quelle;
    return hinweis != gezeigter_hinweis_ || utf8(inhalt->toPlainText()) != gezeigter_inhalt_;
}

bool Katalogverwaltung::aenderungen_klaeren() {
    if (!geaendert()) return true;
    const EigenerKatalog& katalog = liste_[static_cast<std::size_t>(gezeigt_)];
    const int wahl = plattform_.dialoge.meldung("Die Änderungen an " + anf + katalog.name + abf +
                                                    " (Hinweise, Inhaltstext) übernehmen?",
                                                titel, stil::ja_nein_abbrechen + stil::frage);
    if (wahl == antwort::abbrechen) return false;
    if (wahl == antwort::nein) return true;
    // Taken over into the catalogue the form shows, whatever the list has chosen meanwhile.
    const int jetzt = liste->currentRow();
    {
        const QSignalBlocker ruhe(liste);
        liste->setCurrentRow(gezeigt_);
    }
    const bool gut = uebernehmen();
    const QSignalBlocker ruhe(liste);
    liste->setCurrentRow(jetzt);
    return gut;
}

bool Katalogverwaltung::uebernehmen() {
    if (gezeigt_ < 0 || gezeigt_ >= static_cast<int>(liste_.size())) return false;
    EigenerKatalog& katalog = liste_[static_cast<std::size_t>(gezeigt_)];
    const Hinweisquelle hinweis = hinweiswahlen[static_cast<std::size_t>(std::max(0, hinweise->currentIndex()))].quelle;
    const std::string text = utf8(inhalt->toPlainText());
    try {
        if (hinweis != katalog.hinweis) kataloge_.hinweis_setzen(katalog, hinweis);
        if (text != gezeigter_inhalt_) kataloge_.inhalt_setzen(katalog, text);
    } catch (const Dateifehler& fehler) {
        dateifehler_melden("Die Änderungen an " + anf + katalog.name + abf + " können nicht gespeichert werden",
                           fehler);
        return false;
    }
    gezeigter_hinweis_ = hinweis;
    gezeigter_inhalt_ = text;
    return true;
}

std::optional<std::string> Katalogverwaltung::name_erfragen(const std::string& frage, const std::string& boxtitel,
                                                            const std::string& vorgabe, const EigenerKatalog* ausser) {
    std::string prompt = frage;
    for (;;) {
        const auto name = plattform_.dialoge.eingabe(prompt, boxtitel, vorgabe);
        if (!name) return std::nullopt;
        const auto fehler = kataloge_.namensfehler(*name, ausser);
        if (!fehler) return name;
        prompt = *fehler + nl_ + nl_ + frage;
    }
}

void Katalogverwaltung::neu_anlegen() {
    if (!aenderungen_klaeren()) return;
    const auto name = name_erfragen("Name des neuen Katalogs:", "Neuer Katalog", "", nullptr);
    if (!name) return;
    try {
        auffrischen(kataloge_.anlegen(*name).dateiname);
    } catch (const Dateifehler& fehler) {
        dateifehler_melden("Der Katalog " + anf + trimmen(*name) + abf + " kann nicht angelegt werden", fehler);
    }
}

void Katalogverwaltung::umbenennen_fragen() {
    auto katalog = gewaehlt();
    if (!katalog || !aenderungen_klaeren()) return;
    const auto name =
        name_erfragen("Neuer Name für " + anf + katalog->name + abf + ":", "Katalog umbenennen", katalog->name,
                      &*katalog);
    if (!name) return;
    try {
        kataloge_.umbenennen(*katalog, *name);
    } catch (const Dateifehler& fehler) {
        dateifehler_melden("Der Katalog " + anf + katalog->name + abf + " kann nicht umbenannt werden", fehler);
    }
    auffrischen(katalog->dateiname);
}

void Katalogverwaltung::loeschen_fragen() {
    const auto katalog = gewaehlt();
    if (!katalog) return;
    const std::size_t zahl = kataloge_.fragenzahl(*katalog);
    const int wahl = plattform_.dialoge.meldung(
        "Den Katalog " + anf + katalog->name + abf + " mit " + fragen_text(zahl) + " löschen?" + nl_ + nl_ +
            "Die Fragen und der Inhaltstext gehen dabei verloren; das lässt sich nicht rückgängig machen.",
        "Katalog löschen", stil::ja_nein + stil::ausruf + stil::zweiter_knopf);
    if (wahl != antwort::ja) return;
    try {
        kataloge_.loeschen(*katalog);
    } catch (const Dateifehler& fehler) {
        dateifehler_melden("Der Katalog " + anf + katalog->name + abf + " kann nicht gelöscht werden", fehler);
    }
    gezeigt_ = -1;  // what the form showed is gone with it
    auffrischen();
}

void Katalogverwaltung::reject() {
    if (!aenderungen_klaeren()) return;
    QDialog::reject();
}

void Katalogverwaltung::dateifehler_melden(const std::string& was, const Dateifehler& fehler) {
    plattform_.dialoge.meldung(was + ":" + nl_ + anf + fehler.name() + abf + ": " + fehlertext(fehler.nummer()), titel,
                               stil::ausruf);
}

}  // namespace lexim
