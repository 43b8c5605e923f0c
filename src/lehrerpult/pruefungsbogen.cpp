#include "lehrerpult/pruefungsbogen.hpp"

#include <algorithm>
#include <climits>

#include "dateien/satzdatei.hpp"
#include "dienste/zufall.hpp"
#include "katalog/bereitstellen.hpp"
#include "katalog/mischen.hpp"
#include "text/text.hpp"

namespace lexim {

namespace {

std::string ohne_cr(const std::string& text) {
    std::string ergebnis;
    for (char c : text) {
        if (c != '\r') ergebnis += c;
    }
    return ergebnis;
}

}  // namespace

Pruefungsbogen bogen_ziehen(const std::vector<Aufgabensatz>& katalog, std::size_t fragen, std::uint32_t startwert,
                            std::string titel) {
    return bogen_ziehen(
        katalog.size(), [&](std::size_t nummer) { return katalog[nummer - 1]; }, fragen, startwert, std::move(titel));
}

Pruefungsbogen bogen_ziehen(std::size_t anzahl, const std::function<Aufgabensatz(std::size_t nummer)>& satz_von,
                            std::size_t fragen, std::uint32_t startwert, std::string titel) {
    Pruefungsbogen bogen;
    bogen.titel = std::move(titel);
    bogen.startwert = startwert;
    bogen.katalogfragen = anzahl;
    const std::size_t begrenzt = std::min<std::size_t>(anzahl, INT_MAX);
    const std::size_t gezogen = std::min(fragen, begrenzt);
    if (gezogen == 0) return bogen;
    EchterZufall zufall;  // the generator of test I
    zufall.saeen(startwert);
    for (int nummer : ziehung(zufall, static_cast<int>(begrenzt), static_cast<int>(gezogen))) {
        const Aufgabensatz satz = satz_von(static_cast<std::size_t>(nummer));
        Bogenfrage frage;
        frage.satznummer = static_cast<std::size_t>(nummer);
        frage.text = ohne_cr(satz.feld(Aufgabensatz::fragetext));
        int letzte = -1;
        for (int i = 0; i < 6; ++i) {
            if (!satz.antwort(i).empty()) letzte = i;
        }
        for (int i = 0; i <= letzte; ++i) frage.antworten.push_back(ohne_cr(satz.antwort(i)));
        frage.richtig = satz.feld(Aufgabensatz::richtig);
        bogen.maxpunkte += zeichenzahl(frage.richtig);
        bogen.fragen.push_back(std::move(frage));
    }
    return bogen;
}

std::string schluessel_text(const std::string& richtig) {
    std::string text;
    for (char c : richtig) text += (text.empty() ? "" : ", ") + std::string(1, c);
    return text;
}

std::optional<std::vector<Aufgabensatz>> katalog_fuer_bogen(Programmzustand& zustand, Dialoge& dialoge,
                                                            Dateidienste& dateien, const Thema& thema) {
    zustand.abbruch = false;
    thema_bereitstellen(thema, zustand, dialoge, dateien);
    std::optional<std::vector<Aufgabensatz>> fragen;
    if (!zustand.abbruch) {
        try {
            Satzdatei datei(dateien, zustand.datei, Aufgabensatz::laenge, Oeffnung::lesen);
            fragen.emplace();
            const std::size_t anzahl = datei.anzahl();
            for (std::size_t n = 1; n <= anzahl; ++n) fragen->push_back(Aufgabensatz::aus_bytes(datei.lesen(n)));
        } catch (const Dateifehler& fehler) {
            fragen.reset();
            dialoge.meldung("Die Arbeitsdatei „" + zustand.datei + "“ konnte nicht gelesen werden:" + zustand.nl +
                                fehlertext(fehler.nummer()),
                            "FEHLER", stil::ausruf);
        }
    }
    arbeitsdateien_aufraeumen(zustand, dateien);
    zustand.datei.clear();
    return fragen;
}

}  // namespace lexim
