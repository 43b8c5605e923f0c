#pragma once
// "Eigene &Kataloge…": the list of the own catalogues with their number of questions; new, rename and delete
// (after asking), the hint help file and the contents text that learning shows first. The store is
// `Eigenkataloge` (katalog/eigene.hpp); this window only shows and asks. Escape and "&Schließen" close it, after
// asking about changes not yet taken over.

#include <QDialog>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "dienste/plattform.hpp"
#include "katalog/eigene.hpp"

class QComboBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace lexim {

class Katalogverwaltung : public QDialog {
    Q_OBJECT
public:
    Katalogverwaltung(Plattform& plattform, std::string nl, QWidget* eltern = nullptr);

    // "&Fragen bearbeiten…" opens the question editor on the chosen catalogue through this; without it the button
    // is not shown.
    void bearbeiten_erlauben(std::function<void(const EigenerKatalog&)> bearbeiter);

    // The list read anew; the catalogue of that file chosen when it is there, else the first.
    void auffrischen(const std::string& waehlen = "");
    // The chosen catalogue, when there is one.
    std::optional<EigenerKatalog> gewaehlt() const;

    void neu_anlegen();
    void umbenennen_fragen();
    void loeschen_fragen();
    // Stores the hint help file and the contents text; false after a message when that failed.
    bool uebernehmen();

    QListWidget* liste;
    QLabel* fragenzahl;
    QComboBox* hinweise;
    QPlainTextEdit* inhalt;
    QPushButton* neu;
    QPushButton* umbenennen;
    QPushButton* loeschen;
    QPushButton* bearbeiten;
    QPushButton* uebernehmen_knopf;
    QPushButton* schliessen;

    static constexpr const char* titel = "Eigene Kataloge";

public slots:
    void reject() override;

private:
    void auswahl_gewechselt();
    void zeigen(const std::optional<EigenerKatalog>& katalog);
    // Before the chosen catalogue changes or the window closes: changes not taken over are offered. False when
    // the user chose to stay.
    bool aenderungen_klaeren();
    bool geaendert() const;
    // A name the user types, checked; nullopt for Cancel.
    std::optional<std::string> name_erfragen(const std::string& frage, const std::string& boxtitel,
                                             const std::string& vorgabe, const EigenerKatalog* ausser);
    void dateifehler_melden(const std::string& was, const Dateifehler& fehler);

    Plattform& plattform_;
    Eigenkataloge kataloge_;
    std::function<void(const EigenerKatalog&)> bearbeiter_;
    std::string nl_;
    std::vector<EigenerKatalog> liste_;
    int gezeigt_ = -1;  // the row whose hint and contents the form shows
    Hinweisquelle gezeigter_hinweis_ = Hinweisquelle::unveraendert;
    std::string gezeigter_inhalt_;
    bool still_ = false;  // the list is being filled: no question about changes
};

}  // namespace lexim
