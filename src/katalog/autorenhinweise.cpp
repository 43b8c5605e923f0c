#include "katalog/autorenhinweise.hpp"

#include <algorithm>
#include <cmath>

#include "text/text.hpp"

namespace lexim {

namespace {

using F = Aufgabensatz::Feld;


// Letters of code page 1252 (the fields are measured as they lie in the record): ASCII, the accented letters
// from 0xC0 on except × and ÷, and Š Œ Ž š œ ž Ÿ.
bool ist_buchstabe(unsigned char b) {
    if ((b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9')) return true;
    if (b >= 0xC0) return b != 0xD7 && b != 0xF7;
    return b == 0x8A || b == 0x8C || b == 0x8E || b == 0x9A || b == 0x9C || b == 0x9E || b == 0x9F;
}

char klein(unsigned char b) {
    if (b >= 'A' && b <= 'Z') return static_cast<char>(b + 32);
    if (b >= 0xC0 && b <= 0xDE && b != 0xD7) return static_cast<char>(b + 32);
    return static_cast<char>(b);
}

bool ist_absolutes_wort(const std::string& wort) {  // lower case, code page 1252
    static const std::string ausschliesslich = "ausschlie\xDF"
                                               "lich";
    if (wort == "stets" || wort == "immer" || wort == "nie" || wort == "niemals") return true;
    if (wort.rfind(ausschliesslich, 0) != 0) return false;
    const std::string endung = wort.substr(ausschliesslich.size());
    return endung.empty() || endung == "e" || endung == "en" || endung == "er" || endung == "es" || endung == "em";
}

// The first absolute word of a text as it stands there, as UTF-8; empty when there is none.
std::string erstes_absolutes_wort(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && !ist_buchstabe(static_cast<unsigned char>(text[i]))) ++i;
        const std::size_t anfang = i;
        std::string wort;
        while (i < text.size() && ist_buchstabe(static_cast<unsigned char>(text[i]))) {
            wort += klein(static_cast<unsigned char>(text[i]));
            ++i;
        }
        if (!wort.empty() && ist_absolutes_wort(wort)) return cp1252_nach_utf8(text.substr(anfang, i - anfang));
    }
    return {};
}

// 2.375 as "2,38": German, independent of the C locale the program runs in.
std::string dezimal(double wert) {
    const long long hundertstel = std::llround(wert * 100);
    const long long rest = hundertstel % 100;
    return std::to_string(hundertstel / 100) + "," + (rest < 10 ? "0" : "") + std::to_string(rest);
}

std::string prozent(std::size_t teil, std::size_t ganzes) {
    if (ganzes == 0) return "0 %";
    return std::to_string(std::llround(100.0 * static_cast<double>(teil) / static_cast<double>(ganzes))) + " %";
}

// The same without a trailing zero, for a limit: "1,5".
std::string dezimal_kurz(double wert) {
    std::string text = dezimal(wert);
    while (text.back() == '0') text.pop_back();
    if (text.back() == ',') text.pop_back();
    return text;
}

Autorenhinweis hinweis(Hinweisart art, bool streng, std::string text) {
    Autorenhinweis h{art, 0, streng, std::move(text)};
    return h;
}

}  // namespace

Fragenmass fragenmass(std::string_view satz) {
    Fragenmass mass;
    const std::string_view richtig = Aufgabensatz::roh_feld(satz, F::richtig);
    std::size_t summe_richtig = 0, summe_falsch = 0, laengste_falsche = 0, schluessellaenge = 0;
    char einziger = 0;
    for (int i = 0; i < 6; ++i) {
        const std::string_view antwort = Aufgabensatz::roh_feld(satz, static_cast<F>(F::antworta + i));
        if (antwort.empty()) continue;
        const char buchstabe = static_cast<char>('A' + i);
        const bool ist_richtig = richtig.find(buchstabe) != std::string_view::npos;
        std::string wort = erstes_absolutes_wort(antwort);
        if (ist_richtig) {
            ++mass.richtige;
            summe_richtig += antwort.size();  // one byte a character in code page 1252
            schluessellaenge = antwort.size();
            einziger = buchstabe;
            if (!wort.empty()) ++mass.richtige_mit_wort;
        } else {
            ++mass.falsche;
            summe_falsch += antwort.size();
            laengste_falsche = std::max(laengste_falsche, antwort.size());
            if (!wort.empty()) ++mass.falsche_mit_wort;
        }
        mass.absolutes_wort[static_cast<std::size_t>(i)] = std::move(wort);
    }
    if (mass.richtige > 0) mass.laenge_richtig = static_cast<double>(summe_richtig) / static_cast<double>(mass.richtige);
    if (mass.falsche > 0) mass.laenge_falsch = static_cast<double>(summe_falsch) / static_cast<double>(mass.falsche);
    if (mass.richtige > 0 && mass.falsche > 0 && summe_falsch > 0) {
        mass.laengenverhaeltnis = mass.laenge_richtig / mass.laenge_falsch;
    }
    if (mass.richtige == 1) {
        mass.schluessel = einziger;
        mass.schluessel_laengste = mass.falsche > 0 && schluessellaenge > laengste_falsche;
    }
    return mass;
}

Fragenmass fragenmass(const Aufgabensatz& satz) { return fragenmass(std::string_view(satz.bytes())); }

std::vector<Autorenhinweis> frage_hinweise(const Fragenmass& mass) {
    std::vector<Autorenhinweis> hinweise;
    if (mass.zu_lang()) {
        const std::string mal = dezimal(mass.laengenverhaeltnis) + "-mal so lang wie die falschen";
        const std::string zahlen = " (" + std::to_string(std::llround(mass.laenge_richtig)) + " gegen " +
                                   std::to_string(std::llround(mass.laenge_falsch)) + " Zeichen)";
        hinweise.push_back(hinweis(
            Hinweisart::schluessel_zu_lang, true,
            mass.einfach() ? "Die richtige Antwort " + std::string(1, mass.schluessel) + " ist " + mal +
                                 " im Mittel" + zahlen +
                                 "; wer rät, wählt die längste. Die falschen Antworten so genau fassen wie die "
                                 "richtige oder die richtige kürzen."
                           : "Die richtigen Antworten sind im Mittel " + mal + zahlen +
                                 "; wer rät, wählt die längsten. Die falschen Antworten so genau fassen wie die "
                                 "richtigen oder die richtigen kürzen."));
    }
    if (mass.falsche_mit_wort > 0 && mass.richtige_mit_wort == 0) {
        std::string woerter;
        for (std::size_t i = 0; i < 6; ++i) {
            if (mass.absolutes_wort[i].empty()) continue;
            if (!woerter.empty()) woerter += ", ";
            woerter += anf + mass.absolutes_wort[i] + abf + " in " + std::string(1, static_cast<char>('A' + i));
        }
        hinweise.push_back(hinweis(Hinweisart::absolutes_wort_nur_falsch, false,
                                   "Absolute Wörter stehen nur in falschen Antworten (" + woerter +
                                       "); wer rät, streicht sie. Den sachlichen Fehler benennen, nicht das Wort."));
    }
    return hinweise;
}

std::vector<Autorenhinweis> frage_hinweise(const Aufgabensatz& satz) { return frage_hinweise(fragenmass(satz)); }

void Katalogmass::hinzufuegen(const Fragenmass& mass) {
    ++fragen;
    if (mass.einfach()) {
        ++einfachfragen;
        if (mass.schluessel_laengste) ++schluessel_laengste;
        ++schluessel_je_buchstabe[static_cast<std::size_t>(mass.schluessel - 'A')];
    }
    if (mass.zu_lang()) ++schluessel_zu_lang;
    antworten_richtig += mass.richtige;
    richtige_mit_wort += mass.richtige_mit_wort;
    antworten_falsch += mass.falsche;
    falsche_mit_wort += mass.falsche_mit_wort;
}

bool Katalogmass::zu_oft_laengste() const {
    return einfachfragen >= mindestzahl_einfachfragen &&
           schluessel_laengste * grenze_anteil_laengste_nenner > einfachfragen * grenze_anteil_laengste_zaehler;
}

std::vector<Autorenhinweis> katalog_hinweise(const Katalogmass& mass) {
    std::vector<Autorenhinweis> hinweise;
    const std::string einfache = std::to_string(mass.einfachfragen) + " Fragen mit einer richtigen Antwort";
    if (mass.zu_oft_laengste()) {
        hinweise.push_back(hinweis(Hinweisart::schluessel_oft_laengste, true,
                                   "Die richtige Antwort ist in " + std::to_string(mass.schluessel_laengste) +
                                       " von " + einfache + " die längste (" +
                                       prozent(mass.schluessel_laengste, mass.einfachfragen) +
                                       ", mehr als ein Drittel); wer rät, wählt die längste."));
    }
    if (mass.einfachfragen >= mindestzahl_einfachfragen) {
        const auto meiste = std::max_element(mass.schluessel_je_buchstabe.begin(), mass.schluessel_je_buchstabe.end());
        const char buchstabe = static_cast<char>('A' + (meiste - mass.schluessel_je_buchstabe.begin()));
        if (*meiste * grenze_gleicher_buchstabe_nenner >= mass.einfachfragen * grenze_gleicher_buchstabe_zaehler) {
            const std::string wie_oft = *meiste == mass.einfachfragen
                                            ? "in allen " + einfache
                                            : "in " + std::to_string(*meiste) + " von " + einfache;
            hinweise.push_back(hinweis(Hinweisart::schluessel_gleicher_buchstabe, false,
                                       "Die richtige Antwort steht " + wie_oft + " auf " + std::string(1, buchstabe) +
                                           "; wer rät, wählt " + std::string(1, buchstabe) + "."));
        }
    }
    // More often in wrong answers than in right ones, as shares of each.
    if (mass.falsche_mit_wort > 0 &&
        mass.falsche_mit_wort * mass.antworten_richtig > mass.richtige_mit_wort * mass.antworten_falsch) {
        hinweise.push_back(hinweis(Hinweisart::absolute_woerter_oefter_falsch, false,
                                   "Absolute Wörter (stets, immer, nie, niemals, ausschließlich) stehen in " +
                                       std::to_string(mass.falsche_mit_wort) + " von " +
                                       std::to_string(mass.antworten_falsch) + " falschen Antworten (" +
                                       prozent(mass.falsche_mit_wort, mass.antworten_falsch) + "), aber in " +
                                       std::to_string(mass.richtige_mit_wort) + " von " +
                                       std::to_string(mass.antworten_richtig) + " richtigen (" +
                                       prozent(mass.richtige_mit_wort, mass.antworten_richtig) + ")."));
    }
    return hinweise;
}

std::string kennzahlen_text(const Katalogmass& mass) {
    return "Schlüssel die längste Antwort in " + std::to_string(mass.schluessel_laengste) + " von " +
           std::to_string(mass.einfachfragen) + " Fragen mit einer richtigen Antwort (" +
           prozent(mass.schluessel_laengste, mass.einfachfragen) + "); Schlüssel mehr als " +
           dezimal_kurz(grenze_laengenverhaeltnis) + "-mal so lang wie die falschen Antworten in " +
           std::to_string(mass.schluessel_zu_lang) + " von " + std::to_string(mass.fragen) +
           " Fragen; absolute Wörter in " + std::to_string(mass.richtige_mit_wort) + " von " +
           std::to_string(mass.antworten_richtig) + " richtigen und " + std::to_string(mass.falsche_mit_wort) +
           " von " + std::to_string(mass.antworten_falsch) + " falschen Antworten.";
}

bool Katalogpruefung::streng_verletzt() const {
    return std::any_of(hinweise.begin(), hinweise.end(), [](const Autorenhinweis& h) { return h.streng; });
}

Katalogpruefung katalog_pruefen(const std::vector<Aufgabensatz>& fragen) {
    Katalogpruefung pruefung;
    for (std::size_t n = 0; n < fragen.size(); ++n) {
        const Fragenmass mass = fragenmass(fragen[n]);
        pruefung.mass.hinzufuegen(mass);
        for (Autorenhinweis& h : frage_hinweise(mass)) {
            h.frage = n + 1;
            pruefung.hinweise.push_back(std::move(h));
        }
    }
    for (Autorenhinweis& h : katalog_hinweise(pruefung.mass)) pruefung.hinweise.push_back(std::move(h));
    return pruefung;
}

}  // namespace lexim
