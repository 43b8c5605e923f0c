#include "extras/fragenbearbeitung.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QUndoCommand>
#include <QUndoStack>
#include <QVBoxLayout>
#include <algorithm>

#include "extras/fensterteile.hpp"
#include "oberflaeche/oberflaeche.hpp"
#include "text/text.hpp"

namespace lexim {

namespace {

// The fields of the form, so that typing in one field is one step of the undo stack.
enum Feld { feld_text = 0, feld_antwort = 1, feld_richtig = 10, feld_hilfenr = 20, feld_ohne = 21 };

std::string nummer_text(int index) { return std::to_string(index + 1); }

// Ctrl+Z and Ctrl+Y belong to the editor's undo stack, not to the one text box that has the focus.
class Schrittfilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::ShortcutOverride) {
            auto* taste = static_cast<QKeyEvent*>(ereignis);
            if (taste->matches(QKeySequence::Undo) || taste->matches(QKeySequence::Redo) ||
                (taste->key() == Qt::Key_Y && taste->modifiers() == Qt::ControlModifier)) {
                return true;  // not taken by the text box: the window's shortcut acts
            }
        }
        return QObject::eventFilter(ziel, ereignis);
    }
};

}  // namespace

// ---- the steps of the undo stack ----

class Fragenbearbeitung::Aenderung : public QUndoCommand {
public:
    Aenderung(Fragenbearbeitung& f, int index, Fragenentwurf vorher, Fragenentwurf nachher, int feld)
        : f_(f), index_(index), vorher_(std::move(vorher)), nachher_(std::move(nachher)), feld_(feld) {
        setText(qtext("Änderung an Frage " + nummer_text(index)));
    }
    void redo() override { f_.setzen(index_, nachher_); }
    void undo() override { f_.setzen(index_, vorher_); }
    int id() const override { return 1; }
    // Typing on in the same field of the same question is one step.
    bool mergeWith(const QUndoCommand* anderer) override {
        const auto* a = static_cast<const Aenderung*>(anderer);
        if (a->index_ != index_ || a->feld_ != feld_) return false;
        nachher_ = a->nachher_;
        return true;
    }

private:
    Fragenbearbeitung& f_;
    int index_;
    Fragenentwurf vorher_, nachher_;
    int feld_;
};

class Fragenbearbeitung::Einfuegen : public QUndoCommand {
public:
    Einfuegen(Fragenbearbeitung& f, int index, Fragenentwurf entwurf, const std::string& text)
        : f_(f), index_(index), entwurf_(std::move(entwurf)) {
        setText(qtext(text));
    }
    void redo() override { f_.einfuegen(index_, entwurf_); }
    void undo() override { f_.entfernen(index_); }

private:
    Fragenbearbeitung& f_;
    int index_;
    Fragenentwurf entwurf_;
};

class Fragenbearbeitung::Entfernen : public QUndoCommand {
public:
    Entfernen(Fragenbearbeitung& f, int index) : f_(f), index_(index), entwurf_(f.fragen_[static_cast<std::size_t>(index)]) {
        setText(qtext("Frage " + nummer_text(index) + " gelöscht"));
    }
    void redo() override { f_.entfernen(index_); }
    void undo() override { f_.einfuegen(index_, entwurf_); }

private:
    Fragenbearbeitung& f_;
    int index_;
    Fragenentwurf entwurf_;
};

class Fragenbearbeitung::Tausch : public QUndoCommand {
public:
    Tausch(Fragenbearbeitung& f, int von, int nach) : f_(f), von_(von), nach_(nach) {
        setText(qtext("Frage " + nummer_text(von) + " verschoben"));
    }
    void redo() override { f_.tauschen(von_, nach_); }
    void undo() override { f_.tauschen(nach_, von_); }

private:
    Fragenbearbeitung& f_;
    int von_, nach_;
};

// ---- the window ----

Fragenbearbeitung::Fragenbearbeitung(Plattform& plattform, std::string nl, const std::string& dateiname,
                                     QWidget* eltern)
    : QDialog(eltern), plattform_(plattform), kataloge_(plattform.dateien), nl_(std::move(nl)) {
    setObjectName("Fragenbearbeitung");
    setWindowTitle(QString::fromUtf8("=LEXIM= Fragen bearbeiten"));
    schritte = new QUndoStack(this);
    auto* filter = new Schrittfilter(this);

    katalogwahl = new QComboBox;
    katalogwahl->setObjectName("bearbeiten_katalog");
    liste = new QListWidget;
    liste->setObjectName("bearbeiten_liste");
    liste->setMinimumWidth(280);
    neu_knopf = knopf(this, "bearbeiten_neu", "&Neu");
    kopieren_knopf = knopf(this, "bearbeiten_kopieren", "Ko&pieren");
    loeschen_knopf = knopf(this, "bearbeiten_loeschen", "&Löschen");
    hoch_knopf = knopf(this, "bearbeiten_hoch", "Nach o&ben");
    runter_knopf = knopf(this, "bearbeiten_runter", "Nach &unten");

    fragetext = new QPlainTextEdit;
    fragetext->setObjectName("bearbeiten_fragetext");
    fragetext->setTabChangesFocus(true);
    fragetext->setUndoRedoEnabled(false);
    fragetext->installEventFilter(filter);
    auto* formular_gitter = new QGridLayout;
    formular_gitter->addWidget(beschriftung("Frage&text:", fragetext), 0, 0, 1, 3);
    formular_gitter->addWidget(fragetext, 1, 0, 1, 3);
    for (int i = 0; i < static_cast<int>(entwurf_antworten); ++i) {
        const std::string buchstabe(1, static_cast<char>('A' + i));
        auto* antwort = new QPlainTextEdit;
        antwort->setObjectName(QString::fromStdString("bearbeiten_antwort" + buchstabe));
        antwort->setTabChangesFocus(true);
        antwort->setUndoRedoEnabled(false);
        antwort->setMaximumHeight(antwort->fontMetrics().lineSpacing() * 3 + 12);
        antwort->installEventFilter(filter);
        auto* haken = new QCheckBox("richtig");
        haken->setObjectName(QString::fromStdString("bearbeiten_richtig" + buchstabe));
        haken->setAccessibleName(QString::fromStdString("Antwort " + buchstabe + " richtig"));
        const std::string text = "Antwort &" + buchstabe + ":";
        formular_gitter->addWidget(beschriftung(text.c_str(), antwort), 2 + i, 0);
        formular_gitter->addWidget(antwort, 2 + i, 1);
        formular_gitter->addWidget(haken, 2 + i, 2);
        antworten.push_back(antwort);
        richtig.push_back(haken);
        connect(antwort, &QPlainTextEdit::textChanged, this, [this, i] { formular_geaendert(feld_antwort + i); });
        connect(haken, &QCheckBox::toggled, this, [this, i] { formular_geaendert(feld_richtig + i); });
    }
    hilfenr = new QLineEdit;
    hilfenr->setObjectName("bearbeiten_hilfenr");
    hilfenr->setMaxLength(static_cast<int>(Aufgabensatz::lagen[Aufgabensatz::hilfenr].breite));
    hilfenr->setAccessibleDescription("Die Nummer der Hinweisseite in der Hilfedatei des Katalogs.");
    hilfenr->installEventFilter(filter);
    ohne_hinweis = new QCheckBox("&ohne Hinweis");
    ohne_hinweis->setObjectName("bearbeiten_ohne_hinweis");
    ohne_hinweis->setAccessibleName("ohne Hinweis");
    auto* hinweiszeile = new QHBoxLayout;
    hinweiszeile->addWidget(beschriftung("Hilfe&verweis:", hilfenr));
    hinweiszeile->addWidget(hilfenr);
    hinweiszeile->addWidget(ohne_hinweis);
    hinweiszeile->addStretch(1);
    formular_gitter->addLayout(hinweiszeile, 8, 0, 1, 3);
    formular_gitter->setColumnStretch(1, 1);

    befunde = new QListWidget;
    befunde->setObjectName("bearbeiten_befunde");
    befunde->setWordWrap(true);
    befunde->setMinimumWidth(260);

    rueckgaengig = knopf(this, "bearbeiten_rueckgaengig", "&Rückgängig");
    wiederholen = knopf(this, "bearbeiten_wiederholen", "&Wiederholen");
    speichern_knopf = knopf(this, "bearbeiten_speichern", "&Speichern");
    schliessen = knopf(this, "bearbeiten_schliessen", "S&chließen");

    connect(fragetext, &QPlainTextEdit::textChanged, this, [this] { formular_geaendert(feld_text); });
    connect(hilfenr, &QLineEdit::textChanged, this, [this] { formular_geaendert(feld_hilfenr); });
    connect(ohne_hinweis, &QCheckBox::toggled, this, [this] { formular_geaendert(feld_ohne); });
    connect(liste, &QListWidget::currentRowChanged, this, [this](int zeile) {
        if (!laden_) waehlen(zeile);
    });
    connect(neu_knopf, &QPushButton::clicked, this, &Fragenbearbeitung::neu);
    connect(kopieren_knopf, &QPushButton::clicked, this, &Fragenbearbeitung::kopieren);
    connect(loeschen_knopf, &QPushButton::clicked, this, &Fragenbearbeitung::loeschen);
    connect(hoch_knopf, &QPushButton::clicked, this, [this] { verschieben(-1); });
    connect(runter_knopf, &QPushButton::clicked, this, [this] { verschieben(+1); });
    connect(rueckgaengig, &QPushButton::clicked, schritte, &QUndoStack::undo);
    connect(wiederholen, &QPushButton::clicked, schritte, &QUndoStack::redo);
    connect(speichern_knopf, &QPushButton::clicked, this, &Fragenbearbeitung::speichern);
    connect(schliessen, &QPushButton::clicked, this, &Fragenbearbeitung::reject);
    connect(schritte, &QUndoStack::indexChanged, this, [this] { knoepfe_schalten(); });
    connect(schritte, &QUndoStack::cleanChanged, this, [this] { knoepfe_schalten(); });
    auto* zurueck = new QShortcut(this);
    zurueck->setKeys(QKeySequence::Undo);
    connect(zurueck, &QShortcut::activated, schritte, &QUndoStack::undo);
    // Ctrl+Y as well, wherever the system's binding of "redo" is another.
    QList<QKeySequence> vor = QKeySequence::keyBindings(QKeySequence::Redo);
    if (!vor.contains(QKeySequence(Qt::CTRL | Qt::Key_Y))) vor << QKeySequence(Qt::CTRL | Qt::Key_Y);
    auto* weiter = new QShortcut(this);
    weiter->setKeys(vor);
    connect(weiter, &QShortcut::activated, schritte, &QUndoStack::redo);
    connect(katalogwahl, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (laden_ || i < 0 || i >= static_cast<int>(eigene_.size())) return;
        if (katalog_ && eigene_[static_cast<std::size_t>(i)].dateiname == katalog_->dateiname) return;
        if (!aenderungen_klaeren()) {
            const QSignalBlocker ruhe(katalogwahl);
            for (std::size_t j = 0; j < eigene_.size(); ++j) {
                if (katalog_ && eigene_[j].dateiname == katalog_->dateiname) katalogwahl->setCurrentIndex(static_cast<int>(j));
            }
            return;
        }
        katalog_oeffnen(eigene_[static_cast<std::size_t>(i)].dateiname);
    });

    auto* links = new QVBoxLayout;
    links->addWidget(beschriftung("&Katalog:", katalogwahl));
    links->addWidget(katalogwahl);
    links->addWidget(beschriftung("Fra&gen:", liste));
    links->addWidget(liste, 1);
    auto* listenknoepfe = new QGridLayout;
    listenknoepfe->addWidget(neu_knopf, 0, 0);
    listenknoepfe->addWidget(kopieren_knopf, 0, 1);
    listenknoepfe->addWidget(loeschen_knopf, 0, 2);
    listenknoepfe->addWidget(hoch_knopf, 1, 0);
    listenknoepfe->addWidget(runter_knopf, 1, 1);
    links->addLayout(listenknoepfe);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(beschriftung("Prüfung und &Hinweise:", befunde));
    rechts->addWidget(befunde, 1);
    auto* oben = new QHBoxLayout;
    oben->addLayout(links, 2);
    oben->addLayout(formular_gitter, 4);
    oben->addLayout(rechts, 2);
    auto* unten = new QHBoxLayout;
    unten->addWidget(rueckgaengig);
    unten->addWidget(wiederholen);
    unten->addStretch(1);
    unten->addWidget(speichern_knopf);
    unten->addWidget(schliessen);
    auto* rahmen = new QVBoxLayout(this);
    rahmen->addLayout(oben, 1);
    rahmen->addLayout(unten);
    resize(1180, 720);

    try {
        eigene_ = kataloge_.liste();
    } catch (const Dateifehler& fehler) {
        plattform_.dialoge.meldung("Die eigenen Kataloge können nicht gelesen werden:" + nl_ +
                                       fehlertext(fehler.nummer()),
                                   titel, stil::ausruf);
    }
    {
        laden_ = true;
        for (const EigenerKatalog& k : eigene_) katalogwahl->addItem(qtext(k.name));
        laden_ = false;
    }
    std::string wahl = dateiname;
    if (std::none_of(eigene_.begin(), eigene_.end(), [&](const EigenerKatalog& k) { return k.dateiname == wahl; })) {
        wahl = eigene_.empty() ? "" : eigene_.front().dateiname;
    }
    if (!wahl.empty()) katalog_oeffnen(wahl);
    knoepfe_schalten();
}

Fragenbearbeitung::~Fragenbearbeitung() {
    // The steps point to this window; they go first.
    schritte->clear();
}

bool Fragenbearbeitung::katalog_oeffnen(const std::string& dateiname) {
    const auto gefunden = std::find_if(eigene_.begin(), eigene_.end(),
                                       [&](const EigenerKatalog& k) { return k.dateiname == dateiname; });
    if (gefunden == eigene_.end()) return false;
    std::vector<Fragenentwurf> gelesen;
    try {
        const std::size_t zahl = kataloge_.fragenzahl(*gefunden);
        if (zahl > hoechstens_fragen) {
            plattform_.dialoge.meldung("Der Katalog " + anf + gefunden->name + abf + " hat " + fragen_text(zahl) +
                                           "; bearbeiten lassen sich hier Kataloge bis " +
                                           std::to_string(hoechstens_fragen) + " Fragen.",
                                       titel, stil::ausruf);
            return false;
        }
        for (const Aufgabensatz& satz : kataloge_.fragen(*gefunden)) gelesen.push_back(entwurf_aus(satz));
    } catch (const Dateifehler& fehler) {
        plattform_.dialoge.meldung("Der Katalog " + anf + gefunden->name + abf + " kann nicht gelesen werden:" + nl_ +
                                       fehlertext(fehler.nummer()),
                                   titel, stil::ausruf);
        return false;
    }
    katalog_ = *gefunden;
    fragen_ = std::move(gelesen);
    massen_.clear();
    for (const Fragenentwurf& e : fragen_) massen_.push_back(entwurfsmass(e));
    schritte->clear();
    {
        laden_ = true;
        katalogwahl->setCurrentIndex(static_cast<int>(gefunden - eigene_.begin()));
        laden_ = false;
    }
    liste_fuellen();
    waehlen(fragen_.empty() ? -1 : 0);
    return true;
}

void Fragenbearbeitung::liste_fuellen() {
    laden_ = true;
    liste->clear();
    const std::vector<bool> marken = befundmarken(fragen_);
    for (std::size_t i = 0; i < fragen_.size(); ++i) {
        liste->addItem(qtext(listenzeile(fragen_[i], i + 1) + (marken[i] ? "  [Befund]" : "")));
    }
    liste->setCurrentRow(aktuelle_);
    laden_ = false;
}

void Fragenbearbeitung::waehlen(int index) {
    aktuelle_ = index >= 0 && index < static_cast<int>(fragen_.size()) ? index : -1;
    laden_ = true;
    liste->setCurrentRow(aktuelle_);
    laden_ = false;
    formular_zeigen();
    pruefung_zeigen();
    knoepfe_schalten();
}

void Fragenbearbeitung::formular_zeigen() {
    laden_ = true;
    const bool da = aktuelle_ >= 0;
    const Fragenentwurf leer;
    const Fragenentwurf& e = da ? fragen_[static_cast<std::size_t>(aktuelle_)] : leer;
    if (utf8(fragetext->toPlainText()) != e.text) fragetext->setPlainText(qtext(e.text));
    for (std::size_t i = 0; i < entwurf_antworten; ++i) {
        if (utf8(antworten[i]->toPlainText()) != e.antworten[i]) antworten[i]->setPlainText(qtext(e.antworten[i]));
        richtig[i]->setChecked(e.richtig[i]);
    }
    if (utf8(hilfenr->text()) != e.hilfenr) hilfenr->setText(qtext(e.hilfenr));
    ohne_hinweis->setChecked(e.ohne_hinweis);
    for (QWidget* w : std::initializer_list<QWidget*>{fragetext, hilfenr, ohne_hinweis}) w->setEnabled(da);
    for (std::size_t i = 0; i < entwurf_antworten; ++i) {
        antworten[i]->setEnabled(da);
        richtig[i]->setEnabled(da);
    }
    laden_ = false;
}

Fragenentwurf Fragenbearbeitung::formular() const {
    Fragenentwurf e = fragen_[static_cast<std::size_t>(aktuelle_)];  // the fields the form does not show
    e.text = utf8(fragetext->toPlainText());
    for (std::size_t i = 0; i < entwurf_antworten; ++i) {
        e.antworten[i] = utf8(antworten[i]->toPlainText());
        e.richtig[i] = richtig[i]->isChecked();
    }
    e.hilfenr = utf8(hilfenr->text());
    e.ohne_hinweis = ohne_hinweis->isChecked();
    return e;
}

void Fragenbearbeitung::formular_geaendert(int feld) {
    if (laden_ || aktuelle_ < 0) return;
    Fragenentwurf neu = formular();
    if (neu == fragen_[static_cast<std::size_t>(aktuelle_)]) return;
    schritte->push(new Aenderung(*this, aktuelle_, fragen_[static_cast<std::size_t>(aktuelle_)], std::move(neu), feld));
}

void Fragenbearbeitung::pruefung_zeigen() {
    befunde->clear();
    if (aktuelle_ >= 0) {
        const auto eigene = entwurf_befunde(fragen_, static_cast<std::size_t>(aktuelle_));
        const auto hinweise = entwurf_hinweise(fragen_, static_cast<std::size_t>(aktuelle_));
        if (eigene.empty() && hinweise.empty()) {
            befunde->addItem(qtext("Frage " + nummer_text(aktuelle_) + ": keine Befunde, keine Hinweise."));
        }
        for (const auto& b : eigene) befunde->addItem(qtext("Befund zu Frage " + nummer_text(aktuelle_) + ": " + b));
        for (const auto& h : hinweise) befunde->addItem(qtext("Hinweis zu Frage " + nummer_text(aktuelle_) + ": " + h));
    }
    for (const auto& h : katalog_hinweistexte(massen_)) befunde->addItem(qtext("Hinweis zum Katalog: " + h));
    // The mark of the question in the list follows what is found now.
    if (aktuelle_ >= 0 && aktuelle_ < liste->count()) {
        const bool befund = !entwurf_befunde(fragen_, static_cast<std::size_t>(aktuelle_)).empty();
        liste->item(aktuelle_)->setText(qtext(listenzeile(fragen_[static_cast<std::size_t>(aktuelle_)],
                                                          static_cast<std::size_t>(aktuelle_) + 1) +
                                              (befund ? "  [Befund]" : "")));
    }
}

void Fragenbearbeitung::knoepfe_schalten() {
    const bool katalog = katalog_.has_value();
    const bool frage = aktuelle_ >= 0;
    neu_knopf->setEnabled(katalog);
    kopieren_knopf->setEnabled(frage);
    loeschen_knopf->setEnabled(frage);
    hoch_knopf->setEnabled(frage && aktuelle_ > 0);
    runter_knopf->setEnabled(frage && aktuelle_ + 1 < static_cast<int>(fragen_.size()));
    rueckgaengig->setEnabled(schritte->canUndo());
    wiederholen->setEnabled(schritte->canRedo());
    speichern_knopf->setEnabled(katalog && geaendert());
    rueckgaengig->setToolTip(schritte->canUndo() ? schritte->undoText() : QString());
    wiederholen->setToolTip(schritte->canRedo() ? schritte->redoText() : QString());
}

void Fragenbearbeitung::setzen(int index, const Fragenentwurf& entwurf) {
    fragen_[static_cast<std::size_t>(index)] = entwurf;
    massen_[static_cast<std::size_t>(index)] = entwurfsmass(entwurf);
    if (index != aktuelle_) {
        waehlen(index);
        return;
    }
    if (formular() != entwurf) formular_zeigen();
    pruefung_zeigen();
    knoepfe_schalten();
}

void Fragenbearbeitung::einfuegen(int index, const Fragenentwurf& entwurf) {
    fragen_.insert(fragen_.begin() + index, entwurf);
    massen_.insert(massen_.begin() + index, entwurfsmass(entwurf));
    aktuelle_ = index;
    liste_fuellen();
    waehlen(index);
}

void Fragenbearbeitung::entfernen(int index) {
    fragen_.erase(fragen_.begin() + index);
    massen_.erase(massen_.begin() + index);
    aktuelle_ = std::min(index, static_cast<int>(fragen_.size()) - 1);
    liste_fuellen();
    waehlen(aktuelle_);
}

void Fragenbearbeitung::tauschen(int a, int b) {
    std::swap(fragen_[static_cast<std::size_t>(a)], fragen_[static_cast<std::size_t>(b)]);
    std::swap(massen_[static_cast<std::size_t>(a)], massen_[static_cast<std::size_t>(b)]);
    aktuelle_ = b;
    liste_fuellen();
    waehlen(b);
}

void Fragenbearbeitung::neu() {
    if (!katalog_) return;
    const int index = aktuelle_ < 0 ? static_cast<int>(fragen_.size()) : aktuelle_ + 1;
    schritte->push(new Einfuegen(*this, index, Fragenentwurf{}, "Neue Frage " + nummer_text(index)));
    fragetext->setFocus();
}

void Fragenbearbeitung::kopieren() {
    if (aktuelle_ < 0) return;
    schritte->push(new Einfuegen(*this, aktuelle_ + 1, fragen_[static_cast<std::size_t>(aktuelle_)],
                                 "Kopie von Frage " + nummer_text(aktuelle_)));
}

void Fragenbearbeitung::loeschen() {
    if (aktuelle_ < 0) return;
    schritte->push(new Entfernen(*this, aktuelle_));  // undone with "Rückgängig", so no question first
}

void Fragenbearbeitung::verschieben(int richtung) {
    const int ziel = aktuelle_ + richtung;
    if (aktuelle_ < 0 || ziel < 0 || ziel >= static_cast<int>(fragen_.size())) return;
    schritte->push(new Tausch(*this, aktuelle_, ziel));
}

bool Fragenbearbeitung::geaendert() const { return !schritte->isClean(); }

bool Fragenbearbeitung::speichern() {
    if (!katalog_) return false;
    std::string mit_befund;
    std::size_t anzahl = 0;
    const std::vector<bool> marken = befundmarken(fragen_);
    for (std::size_t i = 0; i < fragen_.size(); ++i) {
        if (!marken[i]) continue;
        if (++anzahl <= 10) mit_befund += (mit_befund.empty() ? "" : ", ") + std::to_string(i + 1);
    }
    if (anzahl > 10) mit_befund += ", …";
    if (anzahl > 0 &&
        plattform_.dialoge.meldung(std::string(anzahl == 1 ? "Eine Frage hat" : std::to_string(anzahl) + " Fragen haben") +
                                       " Befunde (Frage " + mit_befund + "); so gespeichert zeigen die Fenster " +
                                       "sie, wie sie sind." + nl_ + nl_ + "Trotzdem speichern?",
                                   titel, stil::ja_nein + stil::frage) != antwort::ja) {
        return false;
    }
    std::vector<Aufgabensatz> saetze;
    saetze.reserve(fragen_.size());
    for (const Fragenentwurf& e : fragen_) saetze.push_back(satz_aus(e));
    try {
        kataloge_.speichern(*katalog_, saetze);
    } catch (const Dateifehler& fehler) {
        plattform_.dialoge.meldung("Der Katalog " + anf + katalog_->name + abf + " kann nicht gespeichert werden:" +
                                       nl_ + anf + fehler.name() + abf + ": " + fehlertext(fehler.nummer()) + nl_ +
                                       nl_ + "Die Datei ist unverändert; die Änderungen sind noch hier.",
                                   titel, stil::ausruf);
        return false;
    }
    schritte->setClean();
    knoepfe_schalten();
    return true;
}

bool Fragenbearbeitung::aenderungen_klaeren() {
    if (!katalog_ || !geaendert()) return true;
    const int wahl = plattform_.dialoge.meldung("Die Änderungen an " + anf + katalog_->name + abf + " speichern?",
                                                titel, stil::ja_nein_abbrechen + stil::frage);
    if (wahl == antwort::abbrechen) return false;
    if (wahl == antwort::nein) return true;
    return speichern();
}

void Fragenbearbeitung::reject() {
    if (!aenderungen_klaeren()) return;
    QDialog::reject();
}

}  // namespace lexim
