#include "lehrerpult/fragenentwurf.hpp"

#include <set>
#include <unordered_map>

#include "katalog/autorenhinweise.hpp"
#include "katalog/satzpruefung.hpp"
#include "text/text.hpp"

namespace lexim {

namespace {

using F = Aufgabensatz::Feld;


std::string ohne_cr(std::string text) {
    std::string ergebnis;
    for (char c : text) {
        if (c != '\r') ergebnis += c;
    }
    return ergebnis;
}

// As a field stores it: every line break CR LF.
std::string mit_crlf(const std::string& text) {
    std::string ergebnis;
    for (char c : ohne_cr(text)) {
        if (c == '\n') ergebnis += '\r';
        ergebnis += c;
    }
    return ergebnis;
}

F antwortfeld(std::size_t i) { return static_cast<F>(F::antworta + static_cast<int>(i)); }

// The length of a text against its field, and the characters code page 1252 lacks.
void text_pruefen(const std::string& wer, const std::string& text, F feld, std::vector<std::string>& befunde) {
    const std::string gespeichert = mit_crlf(trimmen(text));
    const std::size_t breite = Aufgabensatz::lagen[static_cast<std::size_t>(feld)].breite;
    const std::size_t laenge = zeichenzahl(gespeichert);
    if (laenge > breite) {
        befunde.push_back(wer + " hat " + std::to_string(laenge) + " Zeichen; gespeichert werden nur die ersten " +
                          std::to_string(breite) + " (ein Zeilenumbruch zählt zwei).");
    }
    std::string fehlend;
    std::set<std::string> gesehen;
    for (std::size_t i = 0; i < gespeichert.size();) {
        std::size_t laenge_zeichen = 1;
        const auto b = static_cast<unsigned char>(gespeichert[i]);
        if (b >= 0xF0) laenge_zeichen = 4;
        else if (b >= 0xE0) laenge_zeichen = 3;
        else if (b >= 0xC0) laenge_zeichen = 2;
        const std::string zeichen = gespeichert.substr(i, laenge_zeichen);
        i += laenge_zeichen;
        if (b < 0x80 || cp1252_nach_utf8(utf8_nach_cp1252(zeichen)) == zeichen) continue;
        if (gesehen.insert(zeichen).second) fehlend += (fehlend.empty() ? "" : " ") + zeichen;
    }
    if (!fehlend.empty()) {
        befunde.push_back(wer + ": " + anf + fehlend + abf +
                          " gibt es in Codepage 1252 nicht; gespeichert wird dafür ein Fragezeichen.");
    }
}

// The same question, as teachers see it: without regard to case and to runs of blanks and line breaks.
std::string vergleichstext(const std::string& text) {
    std::string ergebnis;
    bool leer = false;
    for (char c : grossbuchstaben(text)) {
        const bool zwischenraum = c == ' ' || c == '\n' || c == '\r' || c == '\t';
        if (zwischenraum) {
            leer = !ergebnis.empty();
            continue;
        }
        if (leer) ergebnis += ' ';
        leer = false;
        ergebnis += c;
    }
    return ergebnis;
}

}  // namespace

Fragenentwurf entwurf_aus(const Aufgabensatz& satz) {
    Fragenentwurf entwurf;
    entwurf.text = ohne_cr(satz.feld(F::fragetext));
    const std::string richtig = satz.feld(F::richtig);
    for (std::size_t i = 0; i < entwurf_antworten; ++i) {
        entwurf.antworten[i] = ohne_cr(satz.antwort(static_cast<int>(i)));
        entwurf.richtig[i] = richtig.find(static_cast<char>('A' + i)) != std::string::npos;
    }
    entwurf.hilfenr = satz.feld(F::hilfenr);
    entwurf.ohne_hinweis = !satz.feld(F::ohnehinweis).empty();
    entwurf.zusatz1 = std::string(Aufgabensatz::roh_feld(satz.bytes(), F::zusatz1));
    entwurf.zusatz2 = std::string(Aufgabensatz::roh_feld(satz.bytes(), F::zusatz2));
    entwurf.zusatz3 = std::string(Aufgabensatz::roh_feld(satz.bytes(), F::zusatz3));
    return entwurf;
}

Aufgabensatz satz_aus(const Fragenentwurf& entwurf) {
    Aufgabensatz satz;
    satz.setzen_roh(F::zusatz1, entwurf.zusatz1);
    satz.setzen_roh(F::zusatz2, entwurf.zusatz2);
    satz.setzen_roh(F::zusatz3, entwurf.zusatz3);
    satz.setzen(F::hilfenr, trimmen(entwurf.hilfenr));
    satz.setzen(F::ohnehinweis, entwurf.ohne_hinweis ? "X" : "");
    satz.setzen(F::richtig, richtige_buchstaben(entwurf));
    satz.setzen(F::fragetext, mit_crlf(trimmen(entwurf.text)));
    for (std::size_t i = 0; i < entwurf_antworten; ++i) {
        satz.setzen(antwortfeld(i), mit_crlf(trimmen(entwurf.antworten[i])));
    }
    return satz;
}

std::string richtige_buchstaben(const Fragenentwurf& entwurf) {
    std::string letters;
    for (std::size_t i = 0; i < entwurf_antworten; ++i) {
        if (entwurf.richtig[i]) letters += static_cast<char>('A' + i);
    }
    return letters;
}

namespace {

// The findings of one question on its own, without comparing it with the others.
std::vector<std::string> eigene_befunde(const Fragenentwurf& entwurf) {
    std::vector<std::string> befunde;
    if (trimmen(entwurf.text).empty()) befunde.emplace_back("Der Fragetext ist leer.");
    for (const std::string& befund : satz_befunde(satz_aus(entwurf))) befunde.push_back(befund);
    text_pruefen("Der Fragetext", entwurf.text, F::fragetext, befunde);
    for (std::size_t i = 0; i < entwurf_antworten; ++i) {
        text_pruefen("Antwort " + std::string(1, static_cast<char>('A' + i)), entwurf.antworten[i], antwortfeld(i),
                     befunde);
    }
    return befunde;
}

}  // namespace

std::vector<std::string> entwurf_befunde(const std::vector<Fragenentwurf>& fragen, std::size_t index) {
    const Fragenentwurf& entwurf = fragen.at(index);
    std::vector<std::string> befunde = eigene_befunde(entwurf);
    const std::string eigener = vergleichstext(entwurf.text);
    if (!eigener.empty()) {
        for (std::size_t j = 0; j < fragen.size(); ++j) {
            if (j != index && vergleichstext(fragen[j].text) == eigener) {
                befunde.push_back("Denselben Fragetext hat auch Frage " + std::to_string(j + 1) + ".");
                break;
            }
        }
    }
    return befunde;
}

std::vector<bool> befundmarken(const std::vector<Fragenentwurf>& fragen) {
    std::vector<bool> marken(fragen.size(), false);
    std::unordered_map<std::string, std::size_t> erste;  // comparable text -> the first question with it
    for (std::size_t i = 0; i < fragen.size(); ++i) {
        marken[i] = !eigene_befunde(fragen[i]).empty();
        const std::string text = vergleichstext(fragen[i].text);
        if (text.empty()) continue;
        const auto [stelle, neu] = erste.emplace(text, i);
        if (!neu) marken[i] = marken[stelle->second] = true;
    }
    return marken;
}

std::vector<std::string> entwurf_hinweise(const std::vector<Fragenentwurf>& fragen, std::size_t index) {
    std::vector<std::string> texte;
    for (const Autorenhinweis& hinweis : frage_hinweise(satz_aus(fragen.at(index)))) texte.push_back(hinweis.text);
    return texte;
}

Fragenmass entwurfsmass(const Fragenentwurf& entwurf) { return fragenmass(satz_aus(entwurf)); }

std::vector<std::string> katalog_hinweistexte(const std::vector<Fragenmass>& massen) {
    Katalogmass katalog;
    for (const Fragenmass& mass : massen) katalog.hinzufuegen(mass);
    std::vector<std::string> texte;
    for (const Autorenhinweis& hinweis : katalog_hinweise(katalog)) texte.push_back(hinweis.text);
    return texte;
}

std::vector<std::string> katalog_hinweistexte(const std::vector<Fragenentwurf>& fragen) {
    std::vector<Fragenmass> massen;
    massen.reserve(fragen.size());
    for (const Fragenentwurf& entwurf : fragen) massen.push_back(entwurfsmass(entwurf));
    return katalog_hinweistexte(massen);
}

std::string listenzeile(const Fragenentwurf& entwurf, std::size_t nummer) {
    std::string text = trimmen(entwurf.text);
    const auto umbruch = text.find('\n');
    if (umbruch != std::string::npos) text = trimmen(text.substr(0, umbruch)) + " …";
    if (zeichenzahl(text) > 80) text = zeichen_links(text, 79) + "…";
    return std::to_string(nummer) + " " + (text.empty() ? "(ohne Text)" : text);
}

}  // namespace lexim
