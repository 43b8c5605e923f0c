#include "platform/hilfebetrachter.hpp"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <fstream>

#include "platform/oberflaeche.hpp"

namespace lexim {

Hilfebetrachter::Hilfebetrachter(const std::filesystem::path& ordner, QWidget* eltern)
    : Hilfebetrachter([ordner](const std::string& hilfedatei) { return ordner / hilfedatei; }, eltern) {}

Hilfebetrachter::Hilfebetrachter(Pfadsuche pfadsuche, QWidget* eltern)
    : QWidget(eltern, Qt::Window), pfadsuche_(std::move(pfadsuche)) {
    setObjectName("Hilfebetrachter");
    setWindowTitle("=LEXIM= Hilfe");
    setAttribute(Qt::WA_DeleteOnClose, false);

    zurueck_ = new QPushButton(QString::fromUtf8("< &Zurück"));
    zurueck_->setObjectName("hilfe_zurueck");
    vor_ = new QPushButton(QString::fromUtf8("&Vorwärts >"));
    vor_->setObjectName("hilfe_vor");
    suche_ = new QLineEdit;
    suche_->setObjectName("hilfe_suche");
    suche_->setPlaceholderText("Suchen ...");
    suche_->setAccessibleName("Suchbegriff");
    auto* suchknopf = new QPushButton("&Suchen");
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
    anzeige_->setObjectName("hilfe_anzeige");
    anzeige_->setOpenLinks(false);
    anzeige_->setAccessibleName("Hilfetext");
    hinweis_ = new QLabel;
    hinweis_->setObjectName("hilfe_meldung");
    hinweis_->setTextFormat(Qt::PlainText);
    hinweis_->setWordWrap(true);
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

    std::ifstream datei(pfadsuche_(hilfedatei), std::ios::binary);
    if (hilfedatei.empty() || !datei) {
        liste_fuellen({});
        anzeige_->clear();
        problem_zeigen(qtext("Die Hilfedatei „" + hilfedatei + "“ wurde im Programmordner nicht gefunden."));
    } else {
        const std::string html((std::istreambuf_iterator<char>(datei)), std::istreambuf_iterator<char>());
        inhalt_ = Hilfedatei::aus_html(html);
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
    anzeige_->setHtml(qtext(thema->html));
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
        problem_zeigen(QString::fromUtf8("Der Verweis „%1“ führt aus dieser Hilfedatei hinaus.").arg(ziel.toString()));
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
        problem_zeigen(QString::fromUtf8("Kein Thema enthält „%1“.").arg(wort));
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
