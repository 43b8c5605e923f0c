#include "anwendung/menuebaum.hpp"

#include <QMenu>

#include "extras/extras.hpp"
#include "extras/lehrerpult.hpp"
#include "anwendung/menue.hpp"
#include "katalog/eigene.hpp"
#include "katalog/themen.hpp"
#include "oberflaeche/oberflaeche.hpp"
#include "anwendung/themenstart.hpp"

namespace lexim {

namespace {

// What a topic entry of a mode menu starts.
using Themenaufruf = void (*)(Menue& menue, Themenstart& start, const Thema& thema);

struct Modusteil {
    QMenu* menue;
    const char* teil;  // "lern", "ueb", "prue1", "prue2", "fehler", "plan"
    Themenaufruf starten;
};

void themeneintrag_verbinden(Menue& menue, QAction* eintrag, const Thema& thema, Themenaufruf starten,
                             Themenstart& start) {
    QObject::connect(eintrag, &QAction::triggered, eintrag,
                     [&menue, &thema, starten, &start] { starten(menue, start, thema); });
}

// The own catalogues of the data folder as topic entries, read anew each time the group opens: "&1 Name" for
// the first nine. A name's "&" is no access key.
void eigene_fuellen(Menue& menue, QMenu* gruppe, const QString& teil, Themenaufruf starten, Themenstart& start) {
    gruppe->clear();
    std::vector<EigenerKatalog> kataloge;
    try {
        kataloge = Eigenkataloge(menue.plattform().dateien).liste();
    } catch (const Dateifehler& fehler) {
        QAction* leer = gruppe->addAction(
            qtext("Die eigenen Kataloge können nicht gelesen werden: " + fehlertext(fehler.nummer())));
        leer->setEnabled(false);
        return;
    }
    if (kataloge.empty()) {
        QAction* leer = gruppe->addAction(QString::fromUtf8("(noch keine – Extras, Eigene Kataloge…)"));
        leer->setObjectName(QString("mnu%1eigenleer").arg(teil));
        leer->setEnabled(false);
        return;
    }
    for (std::size_t i = 0; i < kataloge.size(); ++i) {
        const EigenerKatalog& katalog = kataloge[i];
        QString text = qtext(katalog.name).replace('&', "&&");
        if (i < 9) text = QString("&%1 ").arg(i + 1) + text;
        QAction* eintrag = gruppe->addAction(text);
        eintrag->setObjectName(QString("mnu%1eigen%2").arg(teil, qtext(katalog.stamm())));
        QObject::connect(eintrag, &QAction::triggered, eintrag, [&menue, &start, starten, datei = katalog.dateiname] {
            Dateidienste& dateien = menue.plattform().dateien;
            const auto jetzt = Eigenkataloge(dateien).mit_dateiname(datei);
            if (!jetzt) return;  // removed since the menu opened (by hand)
            const Eigenthema eigen(*jetzt, dateien.vorhanden(jetzt->inhaltsdatei()));
            starten(menue, start, eigen.thema());
        });
    }
}

// The group "E&igene Kataloge" after the disc's topics (the letter i is no access key of a mode menu).
void eigene_gruppe_anlegen(Menue& menue, const Modusteil& modus, Themenstart& start) {
    modus.menue->addSeparator();
    QMenu* gruppe = modus.menue->addMenu("E&igene Kataloge");
    const QString name = QString("mnu%1eigen").arg(modus.teil);
    gruppe->setObjectName(name);
    gruppe->menuAction()->setObjectName(name);
    const QString teil = modus.teil;
    QObject::connect(gruppe, &QMenu::aboutToShow, &menue, [&menue, gruppe, teil, starten = modus.starten, &start] {
        eigene_fuellen(menue, gruppe, teil, starten, start);
    });
}

void modusmenue_fuellen(Menue& menue, const Modusteil& modus, Themenstart& start) {
    QMenu* untermenue = nullptr;
    Untermenue aktuelles = Untermenue::keins;
    for (const Thema& thema : themen) {
        QMenu* ziel = modus.menue;
        if (thema.untermenue != Untermenue::keins) {
            if (thema.untermenue != aktuelles) {
                const auto& eintrag = *std::find_if(untermenues.begin(), untermenues.end(),
                                                    [&](const auto& u) { return u.art == thema.untermenue; });
                untermenue = modus.menue->addMenu(QString::fromUtf8(eintrag.beschriftung));
                const QString name = QString("mnu%1%2").arg(modus.teil, eintrag.schluessel);
                untermenue->setObjectName(name);
                untermenue->menuAction()->setObjectName(name);
                const Untermenue art = thema.untermenue;
                QObject::connect(untermenue, &QMenu::aboutToShow, &menue,
                                 [&menue, art] { untermenue_geoeffnet(art, menue.programm()); });
            }
            ziel = untermenue;
        }
        aktuelles = thema.untermenue;
        QAction* eintrag = ziel->addAction(QString::fromUtf8(thema.beschriftung));
        eintrag->setObjectName(QString("mnu%1%2").arg(modus.teil, thema.schluessel));
        themeneintrag_verbinden(menue, eintrag, thema, modus.starten, start);
    }
    eigene_gruppe_anlegen(menue, modus, start);
    QObject::connect(modus.menue, &QMenu::aboutToShow, &menue, [&menue] { menue.modusmenue_geoeffnet(); });
}

void hilfeeintrag(Menue& menue, QMenu* ziel, const char* name, const char* text, std::string Programmzustand::*datei,
                  int kontext) {
    QAction* eintrag = ziel->addAction(QString::fromUtf8(text));
    eintrag->setObjectName(name);
    QObject::connect(eintrag, &QAction::triggered, &menue,
                     [&menue, datei, kontext] { menue.plattform().hilfe.oeffnen(menue.programm().*datei, kontext); });
}

}  // namespace

void menuebaum_aufbauen(Menue& menue, Themenstart& start) {
    const Modusteil modusteile[] = {
        {menue.menulern, "lern", [](Menue&, Themenstart& s, const Thema& t) { s.lernen(t); }},
        {menue.menuueb, "ueb", [](Menue&, Themenstart& s, const Thema& t) { s.ueben(t); }},
        {menue.menuprue1, "prue1", [](Menue&, Themenstart& s, const Thema& t) { s.pruefen(t, Modus::pruefen1); }},
        {menue.menuprue2, "prue2", [](Menue&, Themenstart& s, const Thema& t) { s.pruefen(t, Modus::pruefen2); }},
        // The drill: the same topics as the exercise, on the questions the history names.
        {menue.mnufehler, "fehler",
         [](Menue& m, Themenstart& s, const Thema& t) { s.fehlertraining(t, m.plattform().verlauf); }},
        // The plan: its topics, after "&Alle Themen".
        {menue.mnuplan, "plan",
         [](Menue& m, Themenstart& s, const Thema& t) {
             s.plan(t, m.plattform().verlauf, m.plattform().kalender.heute(), m.planeinstellung());
         }},
    };
    QAction* alle = menue.mnuplan->addAction("&Alle Themen");
    alle->setObjectName("mnuplanalle");
    QObject::connect(alle, &QAction::triggered, &menue, [&menue, &start] {
        start.plan_alle(menue.plattform().verlauf, menue.plattform().kalender.heute(), menue.planeinstellung());
    });
    menue.mnuplan->addSeparator();
    for (const Modusteil& modus : modusteile) modusmenue_fuellen(menue, modus, start);

    QMenu* info = menue.mnuinfo;
    hilfeeintrag(menue, info, "mnuinfohotline", "&Hotline", &Programmzustand::hilfedatei, 110);
    hilfeeintrag(menue, info, "mnuinfoprg", "&Programm =LEXIM=", &Programmzustand::hilfedatei, 2);
    hilfeeintrag(menue, info, "mnuinfoverlaut", " &Verlag und Autoren", &Programmzustand::hilfedatei, 3);
    QMenu* datenbank = info->addMenu("&Datenbank");
    datenbank->setObjectName("mnudatenbank");
    datenbank->menuAction()->setObjectName("mnudatenbank");
    hilfeeintrag(menue, datenbank, "mnuinfo_E_L_K", "&EStG, LStG, KStG", &Programmzustand::hilfe_ELK, 1);
    hilfeeintrag(menue, datenbank, "mnuinfo_U_G_V", "&UStG, GewStG, BewG/VStR", &Programmzustand::hilfe_UGV, 1);
    QObject::connect(info, &QMenu::aboutToShow, &menue, [&menue] { menue.statistik_verbergen(); });

    QObject::connect(menue.mnuextras, &QMenu::aboutToShow, &menue, [&menue] { menue.statistik_verbergen(); });
    QObject::connect(menue.mnuverlauf, &QAction::triggered, &menue, [&menue] { menue.extras().lernverlauf_zeigen(); });
    QObject::connect(menue.mnuexport, &QAction::triggered, &menue, [&menue] { menue.extras().verlauf_exportieren(); });
    QObject::connect(menue.mnutermin, &QAction::triggered, &menue,
                     [&menue] { menue.extras().pruefungstermin_einstellen(); });
    QObject::connect(menue.mnuueber, &QAction::triggered, &menue, [&menue] { menue.extras().ueber_zeigen(); });
    QObject::connect(menue.mnueigene, &QAction::triggered, &menue, [&menue] { menue.lehrerpult().eigene_kataloge(); });
    QObject::connect(menue.mnueinlesen, &QAction::triggered, &menue, [&menue] { menue.lehrerpult().fragen_einlesen(); });
    QObject::connect(menue.mnubearbeiten, &QAction::triggered, &menue,
                     [&menue] { menue.lehrerpult().fragen_bearbeiten(); });
    QObject::connect(menue.mnubogen, &QAction::triggered, &menue, [&menue] { menue.lehrerpult().bogen_drucken(); });
}

QAction* menueeintrag(QMenu* menue, const QString& name) {
    for (QAction* eintrag : menue->actions()) {
        if (eintrag->objectName() == name) return eintrag;
        if (eintrag->menu()) {
            if (QAction* tiefer = menueeintrag(eintrag->menu(), name)) return tiefer;
        }
    }
    return nullptr;
}

}  // namespace lexim
