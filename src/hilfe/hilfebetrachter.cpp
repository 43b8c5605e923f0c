#include "hilfe/hilfebetrachter.hpp"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "hilfe/hilfequelle.hpp"
#include "hilfe/hilfeseite.hpp"
#include "oberflaeche/oberflaeche.hpp"
#include "oberflaeche/sofortknopf.hpp"
#include "text/text.hpp"

namespace lexim {

QVariant Hilfedokument::loadResource(int /*art*/, const QUrl& name) {
    const auto datei = hilfequelle(ordner_, utf8(name.toString(QUrl::FullyEncoded)));
    if (!datei) return {};
    const auto inhalt = regulaere_datei_lesen(*datei, groesste_hilfequelle);
    if (!inhalt) return {};
    return QByteArray(inhalt->data(), static_cast<qsizetype>(inhalt->size()));
}

Hilfebetrachter::Hilfebetrachter(const std::filesystem::path& ordner, QWidget* eltern)
    : Hilfebetrachter([ordner](const std::string& hilfedatei) { return ordner / hilfedatei; }, eltern) {}

Hilfebetrachter::Hilfebetrachter(Pfadsuche pfadsuche, QWidget* eltern)
    : QWidget(eltern, Qt::Window), pfadsuche_(std::move(pfadsuche)) {
    setObjectName("Hilfebetrachter");
    setWindowTitle("=LEXIM= Hilfe");
    setAttribute(Qt::WA_DeleteOnClose, false);

    zurueck_ = new Sofortknopf(QString::fromUtf8("< &Zurück"));
    zurueck_->setObjectName("hilfe_zurueck");
    vor_ = new Sofortknopf(QString::fromUtf8("&Vorwärts >"));
    vor_->setObjectName("hilfe_vor");
    suche_ = new QLineEdit;
    suche_->setObjectName("hilfe_suche");
    suche_->setPlaceholderText("Suchen ...");
    suche_->setAccessibleName("Suchbegriff");
    auto* suchknopf = new Sofortknopf("&Suchen");
    suchknopf->setObjectName("hilfe_suchen");

    auto* leiste = new QHBoxLayout;
    leiste->addWidget(zurueck_);
    leiste->addWidget(vor_);
    leiste->addSpacing(12);
    leiste->addWidget(suche_, 1);
    leiste->addWidget(suchknopf);

    liste_ = new QListWidget;
    liste_->setObjectName("hilfe_themen");
    liste_->setAccessibleName("Themen der Hilfedatei");
    anzeige_ = new QTextBrowser;
    dokument_ = new Hilfedokument(anzeige_);
    anzeige_->setDocument(dokument_);
    anzeige_->setObjectName("hilfe_anzeige");
    anzeige_->setOpenLinks(false);
    anzeige_->setAccessibleName("Hilfetext");
    hinweis_ = new QLabel;
    hinweis_->setObjectName("hilfe_meldung");
    hinweis_->setTextFormat(Qt::PlainText);
    hinweis_->setWordWrap(true);
    // A message never widens the window: it wraps, or is cut, within the width the window has.
    hinweis_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    farben_setzen(hinweis_, farbe::hellgelb, farbe::schwarz);
    hinweis_->hide();

    auto* teiler = new QSplitter;
    teiler->addWidget(liste_);
    teiler->addWidget(anzeige_);
    teiler->setStretchFactor(1, 3);
    teiler->setSizes({300, 460});

    auto* rahmen = new QVBoxLayout(this);
    rahmen->addLayout(leiste);
    rahmen->addWidget(hinweis_);
    rahmen->addWidget(teiler, 1);

    connect(zurueck_, &QPushButton::clicked, this, &Hilfebetrachter::zurueck);
    connect(vor_, &QPushButton::clicked, this, &Hilfebetrachter::vor);
    connect(suchknopf, &QPushButton::clicked, this, [this] { suchen(suche_->text()); });
    connect(suche_, &QLineEdit::returnPressed, this, [this] { suchen(suche_->text()); });
    connect(anzeige_, &QTextBrowser::anchorClicked, this, &Hilfebetrachter::verweis_folgen);
    connect(liste_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* eintrag) { thema_zeigen(eintrag->data(Qt::UserRole).toInt(), true); });
    connect(liste_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* eintrag) { thema_zeigen(eintrag->data(Qt::UserRole).toInt(), true); });

    // Keys of every viewer: Escape closes, Alt+Left and Alt+Right go back and forward, Ctrl+F to the search.
    const auto taste = [this](QKeySequence folge, auto tat) {
        auto* kurz = new QShortcut(folge, this);
        kurz->setContext(Qt::WindowShortcut);
        connect(kurz, &QShortcut::activated, this, tat);
    };
    taste(QKeySequence(Qt::Key_Escape), [this] { close(); });
    taste(QKeySequence(Qt::ALT | Qt::Key_Left), [this] { zurueck(); });
    taste(QKeySequence(Qt::ALT | Qt::Key_Right), [this] { vor(); });
    taste(QKeySequence::Find, [this] {
        suche_->setFocus(Qt::ShortcutFocusReason);
        suche_->selectAll();
    });

    // Beside the program: the right part of the screen.
    if (QScreen* bildschirm = QGuiApplication::primaryScreen()) {
        const QRect ganz = bildschirm->availableGeometry();
        const int breite = std::min(760, ganz.width() / 2);
        setGeometry(ganz.right() - breite - 20, ganz.top() + 60, breite, std::min(720, ganz.height() - 100));
    }
    knoepfe_setzen();
}

void Hilfebetrachter::oeffnen(const std::string& hilfedatei, int kontext) {
    datei_ = hilfedatei;
    verlauf_.clear();
    stelle_ = 0;
    kontext_ = 0;
    geladen_ = false;
    inhalt_ = Hilfedatei{};
    setWindowTitle(qtext("=LEXIM= Hilfe – " + hilfedatei));

    const std::filesystem::path pfad = hilfedatei.empty() ? std::filesystem::path() : pfadsuche_(hilfedatei);
    std::error_code fehler;
    const bool da = !hilfedatei.empty() && std::filesystem::exists(pfad, fehler);
    // Only a regular file is read: a device or a pipe of that name would never end or never answer. One too large
    // is not read at all, and the message says so.
    const std::uintmax_t groesse = da && std::filesystem::is_regular_file(pfad, fehler)
                                       ? std::filesystem::file_size(pfad, fehler)
                                       : 0;
    const bool zu_gross = !fehler && groesse > groesste_hilfedatei;
    const auto html = da && !zu_gross ? regulaere_datei_lesen(pfad, groesste_hilfedatei) : std::nullopt;
    if (!html) {
        liste_fuellen({});
        anzeige_->clear();
        const auto mb = [](std::uintmax_t bytes) { return std::to_string((bytes + 512 * 1024) / (1024 * 1024)); };
        problem_zeigen(qtext(zu_gross ? "Die Hilfedatei „" + hilfedatei + "“ ist mit " + mb(groesse) +
                                            " MB zu groß und wird nicht angezeigt; angezeigt werden Hilfedateien bis " +
                                            mb(groesste_hilfedatei) + " MB."
                             : da ? "Die Hilfedatei „" + hilfedatei + "“ kann nicht gelesen werden."
                                  : "Die Hilfedatei „" + hilfedatei + "“ wurde im Programmordner nicht gefunden."));
    } else {
        dokument_->ordner_setzen(pfad.parent_path());
        inhalt_ = Hilfedatei::aus_html(*html);
        geladen_ = true;
        std::vector<const Hilfethema*> alle;
        for (const auto& t : inhalt_.themen()) alle.push_back(&t);
        liste_fuellen(alle);
        // Context 0 asks for the contents: the first topic of the file.
        if (kontext == 0 && !inhalt_.themen().empty()) kontext = inhalt_.themen().front().kontext;
        thema_zeigen(kontext, true);
    }
    show();
    raise();
    activateWindow();
}

QString Hilfebetrachter::meldung() const { return hinweis_->isHidden() ? QString() : hinweis_->text(); }

void Hilfebetrachter::thema_zeigen(int kontext, bool merken) {
    if (!geladen_) return;
    const Hilfethema* thema = inhalt_.thema(kontext);
    if (!thema) {
        problem_zeigen(qtext("Das Thema Nr. " + std::to_string(kontext) + " ist in der Hilfedatei „" + datei_ +
                             "“ nicht vorhanden."));
        return;
    }
    hinweis_->hide();
    hinweis_->clear();
    kontext_ = kontext;
    // Measured and checked before the browser sees it: a page too large or too deep would freeze the program
    // while it is laid out, and a picture from elsewhere is not read.
    const Hilfeseite seite = hilfeseite_aufbereiten(
        thema->html, [this](std::string_view quelle) { return hilfequelle(dokument_->ordner(), quelle).has_value(); });
    if (seite.zu_aufwendig) {
        anzeige_->clear();
        problem_zeigen(
            QString::fromUtf8("Diese Hilfeseite ist zu groß oder zu tief verschachtelt und wird nicht angezeigt."));
    } else {
        anzeige_->setHtml(qtext(seite.html));
    }
    for (int i = 0; i < liste_->count(); ++i) {
        if (liste_->item(i)->data(Qt::UserRole).toInt() == kontext) liste_->setCurrentRow(i);
    }
    if (merken) {
        if (!verlauf_.empty()) verlauf_.resize(stelle_ + 1);
        verlauf_.push_back(kontext);
        stelle_ = verlauf_.size() - 1;
    }
    knoepfe_setzen();
}

void Hilfebetrachter::liste_fuellen(const std::vector<const Hilfethema*>& themen) {
    liste_->clear();
    for (const Hilfethema* t : themen) {
        auto* eintrag = new QListWidgetItem(qtext(t->titel), liste_);
        eintrag->setData(Qt::UserRole, t->kontext);
    }
}

void Hilfebetrachter::problem_zeigen(const QString& text) {
    hinweis_->setText(text);
    hinweis_->show();
    knoepfe_setzen();
}

void Hilfebetrachter::knoepfe_setzen() {
    zurueck_->setEnabled(!verlauf_.empty() && stelle_ > 0);
    vor_->setEnabled(!verlauf_.empty() && stelle_ + 1 < verlauf_.size());
}

void Hilfebetrachter::zurueck() {
    if (verlauf_.empty() || stelle_ == 0) return;
    --stelle_;
    thema_zeigen(verlauf_[stelle_], false);
}

void Hilfebetrachter::vor() {
    if (stelle_ + 1 >= verlauf_.size()) return;
    ++stelle_;
    thema_zeigen(verlauf_[stelle_], false);
}

void Hilfebetrachter::verweis_folgen(const QUrl& ziel) {
    bool zahl = false;
    const int kontext = ziel.fragment().toInt(&zahl);
    if (ziel.isRelative() && ziel.path().isEmpty() && zahl) {
        thema_zeigen(kontext, true);
    } else {
        problem_zeigen(QString::fromUtf8("Der Verweis „%1“ führt aus dieser Hilfedatei hinaus.")
                           .arg(qtext(zitat_kuerzen(utf8(ziel.toString())))));
    }
}

void Hilfebetrachter::suchen(const QString& wort) {
    if (!geladen_) return;
    if (wort.trimmed().isEmpty()) {
        std::vector<const Hilfethema*> alle;
        for (const auto& t : inhalt_.themen()) alle.push_back(&t);
        liste_fuellen(alle);
        hinweis_->hide();
        return;
    }
    const auto treffer = inhalt_.suchen(utf8(wort));
    liste_fuellen(treffer);
    if (treffer.empty()) {
        problem_zeigen(QString::fromUtf8("Kein Thema enthält „%1“.").arg(qtext(zitat_kuerzen(utf8(wort)))));
        return;
    }
    thema_zeigen(treffer.front()->kontext, true);
    anzeige_->find(wort);
}

Hilfeanzeige::Hilfeanzeige(const Dateidienste& dateien) : dateien_(dateien) {}

Hilfeanzeige::~Hilfeanzeige() { delete betrachter_; }

void Hilfeanzeige::oeffnen(const std::string& hilfedatei, int kontext) {
    if (!betrachter_) {
        betrachter_ = new Hilfebetrachter([this](const std::string& name) { return dateien_.aufloesen(name); });
    }
    betrachter_->oeffnen(hilfedatei, kontext);
}

}  // namespace lexim
