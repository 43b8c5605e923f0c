#pragma once
// The help viewer: one window beside the program that shows a topic of a help file, with the file's topic list,
// back and forward, and a search over the file's topics. Problems (a missing file or topic) are shown in the
// viewer itself; the program is never told.

#include <QTextDocument>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <vector>

#include "dateien/dateien.hpp"
#include "dienste/hilfe.hpp"
#include "hilfe/hilfedatei.hpp"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextBrowser;

namespace lexim {

// The document of the viewer's text area. Whatever a page names (a picture, a background, a style sheet) is read
// only from the folder of the help file, and only when it is a regular file; everything else is refused without
// being opened. It replaces the document's own loader as a whole, which would otherwise read any local file.
class Hilfedokument : public QTextDocument {
public:
    using QTextDocument::QTextDocument;
    void ordner_setzen(std::filesystem::path ordner) { ordner_ = std::move(ordner); }
    const std::filesystem::path& ordner() const { return ordner_; }

protected:
    QVariant loadResource(int art, const QUrl& name) override;

private:
    std::filesystem::path ordner_;
};

class Hilfebetrachter : public QWidget {
    Q_OBJECT
public:
    // The path of a help file's name.
    using Pfadsuche = std::function<std::filesystem::path(const std::string& hilfedatei)>;

    // Help files in one folder.
    explicit Hilfebetrachter(const std::filesystem::path& ordner, QWidget* eltern = nullptr);
    explicit Hilfebetrachter(Pfadsuche pfadsuche, QWidget* eltern = nullptr);

    // Loads the file (anew each time, so that a changed file is seen) and shows the topic.
    void oeffnen(const std::string& hilfedatei, int kontext);

    // What is shown: the file, the topic (0 when none), and the text of a problem.
    const std::string& datei() const { return datei_; }
    int kontext() const { return kontext_; }
    QString meldung() const;
    QTextBrowser* anzeige() const { return anzeige_; }
    QListWidget* themenliste() const { return liste_; }
    QLineEdit* suchfeld() const { return suche_; }
    QPushButton* zurueckknopf() const { return zurueck_; }
    QPushButton* vorknopf() const { return vor_; }

    void zurueck();
    void vor();
    void suchen(const QString& wort);
    void verweis_folgen(const QUrl& ziel);

private:
    void thema_zeigen(int kontext, bool merken);
    void liste_fuellen(const std::vector<const Hilfethema*>& themen);
    void problem_zeigen(const QString& text);
    void knoepfe_setzen();

    Pfadsuche pfadsuche_;
    std::string datei_;
    Hilfedatei inhalt_;
    bool geladen_ = false;
    int kontext_ = 0;
    std::vector<int> verlauf_;
    std::size_t stelle_ = 0;

    QLabel* hinweis_;
    QTextBrowser* anzeige_;
    Hilfedokument* dokument_;
    QListWidget* liste_;
    QLineEdit* suche_;
    QPushButton* zurueck_;
    QPushButton* vor_;
};

// The help service of the running program: one viewer window, created when it is first needed. Help files are
// found as the file services find every name (the data folder first, then the program folder).
class Hilfeanzeige : public Hilfe {
public:
    explicit Hilfeanzeige(const Dateidienste& dateien);
    ~Hilfeanzeige() override;
    void oeffnen(const std::string& hilfedatei, int kontext) override;
    Hilfebetrachter* betrachter() const { return betrachter_; }

private:
    const Dateidienste& dateien_;
    Hilfebetrachter* betrachter_ = nullptr;
};

}  // namespace lexim
