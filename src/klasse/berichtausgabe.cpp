#include "klasse/berichtausgabe.hpp"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

#include "text/text.hpp"
#include "verlauf/verlaufsausgabe.hpp"

namespace lexim {

namespace {

// Text for HTML and SVG: every character that could begin markup is written as an entity, so that no name or
// question text can add an element or an attribute.
std::string html(const std::string& text) {
    std::string aus;
    aus.reserve(text.size());
    for (const char c : utf8_bereinigt(text)) {
        switch (c) {
            case '&': aus += "&amp;"; break;
            case '<': aus += "&lt;"; break;
            case '>': aus += "&gt;"; break;
            case '"': aus += "&quot;"; break;
            case '\'': aus += "&#39;"; break;
            default: aus += c;
        }
    }
    return aus;
}

// A label no longer than `n` characters.
std::string gekuerzt(const std::string& text, std::size_t n) {
    return zeichenzahl(text) <= n ? text : zeichen_links(text, n - 1) + "…";
}

std::string zahl_mit_punkt(double wert) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", wert);
    return text;
}

double anteil(long long teil, long long ganzes) { return ganzes > 0 ? 100.0 * static_cast<double>(teil) / static_cast<double>(ganzes) : 0.0; }

const char* stil = R"css(
@page { size: A4; margin: 14mm 12mm; }
body { font-family: "Liberation Sans", Arial, Helvetica, sans-serif; font-size: 10.5pt; color: #111;
       max-width: 62em; margin: 1.5em auto; padding: 0 1em; line-height: 1.35; }
h1 { font-size: 17pt; margin: 0 0 .2em; }
h2 { font-size: 13pt; margin: 1.6em 0 .5em; padding-bottom: .15em; border-bottom: 1.5pt solid #1f4e79;
     break-after: avoid; page-break-after: avoid; }
p { margin: .3em 0; }
.kopf { color: #333; }
table { border-collapse: collapse; width: 100%; }
th, td { text-align: left; padding: .22em .45em; border-bottom: .5pt solid #bbb; vertical-align: top; }
th { background: #e8eef5; font-weight: bold; }
.zahl { text-align: right; white-space: nowrap; font-variant-numeric: tabular-nums; }
.datum { white-space: nowrap; }
thead { display: table-header-group; }
tr, figure, li.frage { break-inside: avoid; page-break-inside: avoid; }
figure { margin: .4em 0 1em; }
figcaption { font-size: 9pt; color: #333; }
svg { max-width: 100%; height: auto; }
.balken { fill: #1f4e79; }
.grund { fill: #dde5ee; }
.gitter { stroke: #aaa; stroke-width: .6; }
.schrift { font-family: "Liberation Sans", Arial, Helvetica, sans-serif; font-size: 11px; fill: #111; }
.klein { font-size: 9px; fill: #333; }
ol.fragen { padding-left: 1.6em; }
li.frage { margin: 0 0 .7em; padding: .35em .6em; border: .5pt solid #bbb; }
.fragetext { font-weight: bold; }
.richtig { color: #1b5e20; }
.falsch { color: #8b0000; }
.hinweis { color: #333; font-style: italic; }
@media print {
  body { margin: 0; max-width: none; padding: 0; font-size: 10pt; }
  * { -webkit-print-color-adjust: exact; print-color-adjust: exact; }
}
)css";

// A horizontal bar chart: one row per topic, its share of points.
void themendiagramm(const std::map<std::string, Themensumme>& summen, std::ostream& aus) {
    const int zeilenhoehe = 22;
    const int breite = 680;
    const int links = 260;
    const int rechts = 70;
    const int hoehe = static_cast<int>(summen.size()) * zeilenhoehe + 24;
    aus << "<figure><svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " << breite << ' ' << hoehe
        << "\" width=\"" << breite << "\" height=\"" << hoehe
        << "\" role=\"img\" aria-label=\"Anteil der Punkte je Thema\"><title>Anteil der Punkte je Thema</title>\n";
    const int bahn = breite - links - rechts;
    for (int p = 0; p <= 100; p += 25) {
        const int x = links + bahn * p / 100;
        aus << "<line class=\"gitter\" x1=\"" << x << "\" y1=\"4\" x2=\"" << x << "\" y2=\"" << hoehe - 16 << "\"/>"
            << "<text class=\"schrift klein\" x=\"" << x << "\" y=\"" << hoehe - 4 << "\" text-anchor=\"middle\">" << p
            << " %</text>\n";
    }
    int y = 6;
    for (const auto& [datei, s] : summen) {
        const double wert = anteil(s.punkte, s.moeglich);
        aus << "<text class=\"schrift\" x=\"" << links - 8 << "\" y=\"" << y + 14 << "\" text-anchor=\"end\">"
            << html(gekuerzt(s.thema, 40)) << "</text>"
            << "<rect class=\"grund\" x=\"" << links << "\" y=\"" << y + 3 << "\" width=\"" << bahn
            << "\" height=\"14\"/>"
            << "<rect class=\"balken\" x=\"" << links << "\" y=\"" << y + 3 << "\" width=\""
            << zahl_mit_punkt(bahn * wert / 100.0) << "\" height=\"14\"><title>" << html(s.thema) << ": "
            << prozent(s.punkte, s.moeglich) << "</title></rect>"
            << "<text class=\"schrift\" x=\"" << links + bahn + 6 << "\" y=\"" << y + 14 << "\">"
            << prozent(s.punkte, s.moeglich) << "</text>\n";
        y += zeilenhoehe;
    }
    aus << "</svg><figcaption>Anteil der erreichten Punkte je Thema, über alle Teilnehmer.</figcaption></figure>\n";
}

// Columns per week: the share of points, the number of answers below.
void wochendiagramm(const std::vector<Wochenstand>& wochen, std::ostream& aus) {
    const int breite = 680;
    const int hoehe = 240;
    const int links = 44;
    const int oben = 14;
    const int unten = 44;
    const int flaeche = hoehe - oben - unten;
    const double spalte = static_cast<double>(breite - links - 10) / static_cast<double>(std::max<std::size_t>(1, wochen.size()));
    const bool jede_beschriften = wochen.size() <= 20;
    aus << "<figure><svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " << breite << ' ' << hoehe
        << "\" width=\"" << breite << "\" height=\"" << hoehe
        << "\" role=\"img\" aria-label=\"Anteil der Punkte je Woche\"><title>Anteil der Punkte je Woche</title>\n";
    for (int p = 0; p <= 100; p += 25) {
        const int y = oben + flaeche - flaeche * p / 100;
        aus << "<line class=\"gitter\" x1=\"" << links << "\" y1=\"" << y << "\" x2=\"" << breite - 6 << "\" y2=\"" << y
            << "\"/><text class=\"schrift klein\" x=\"" << links - 6 << "\" y=\"" << y + 3
            << "\" text-anchor=\"end\">" << p << " %</text>\n";
    }
    for (std::size_t i = 0; i < wochen.size(); ++i) {
        const Wochenstand& w = wochen[i];
        const double wert = anteil(w.punkte, w.moeglich);
        const double x = links + spalte * static_cast<double>(i);
        const double balken = std::clamp(spalte * 0.7, 2.0, 48.0);
        const double h = flaeche * wert / 100.0;
        const std::string woche = "KW " + std::to_string(kalenderwoche(w.montag));
        aus << "<rect class=\"balken\" x=\"" << zahl_mit_punkt(x + (spalte - balken) / 2) << "\" y=\""
            << zahl_mit_punkt(oben + flaeche - h) << "\" width=\"" << zahl_mit_punkt(balken) << "\" height=\""
            << zahl_mit_punkt(h) << "\"><title>" << woche << " (ab " << deutsches_datum(w.montag) << "): "
            << prozent(w.punkte, w.moeglich) << ", " << tausender(w.antworten) << " Antworten</title></rect>";
        if (jede_beschriften || i % 4 == 0) {
            const std::string mitte = zahl_mit_punkt(x + spalte / 2);
            aus << "<text class=\"schrift klein\" x=\"" << mitte << "\" y=\"" << oben + flaeche + 13
                << "\" text-anchor=\"middle\">" << woche << "</text>";
            if (jede_beschriften) {
                aus << "<text class=\"schrift klein\" x=\"" << mitte << "\" y=\"" << oben + flaeche + 26
                    << "\" text-anchor=\"middle\">" << tausender(w.antworten) << "</text>";
            }
        }
        aus << '\n';
    }
    aus << "</svg><figcaption>Anteil der erreichten Punkte je Kalenderwoche"
        << (wochen.size() <= 20 ? "; darunter die Zahl der Antworten." : ".") << "</figcaption></figure>\n";
}

// A small bar inside a table cell.
std::string zellbalken(double wert) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 80 10\" width=\"80\" height=\"10\" "
           "aria-hidden=\"true\"><rect class=\"grund\" x=\"0\" y=\"0\" width=\"80\" height=\"10\"/><rect "
           "class=\"balken\" x=\"0\" y=\"0\" width=\"" +
           zahl_mit_punkt(80.0 * wert / 100.0) + "\" height=\"10\"/></svg>";
}

// The letters of an answer with their texts: "A – Der Unternehmer; C – …".
std::string mit_texten(const std::string& buchstaben, const std::vector<std::string>& antworten) {
    if (buchstaben == "*" || buchstaben == "#") return html(antwortname(buchstaben));
    std::string aus;
    for (const char c : buchstaben) {
        if (!aus.empty()) aus += "; ";
        aus += c;
        const auto i = static_cast<std::size_t>(c - 'A');
        if (c >= 'A' && c <= 'F' && i < antworten.size() && !antworten[i].empty()) aus += " – " + html(antworten[i]);
    }
    return aus;
}

}  // namespace

std::map<std::string, Themensumme> themensummen(const Klassenbericht& bericht) {
    std::map<std::string, Themensumme> summen;
    for (const Themenstand& z : bericht.themen) {
        Themensumme& s = summen[z.datei];
        s.thema = z.thema.empty() ? z.datei : z.thema;
        s.antworten += z.antworten;
        s.richtig += z.richtig;
        s.punkte += z.punkte;
        s.moeglich += z.moeglich;
        s.teilnehmer.insert(z.teilnehmer);
    }
    return summen;
}

std::vector<std::string> ohne_antwort(const Klassenbericht& bericht) {
    std::set<std::string> aktiv;
    for (const Themenstand& z : bericht.themen) aktiv.insert(z.teilnehmer);
    std::vector<std::string> namen;
    for (const std::string& name : bericht.teilnehmer) {
        if (!aktiv.count(name)) namen.push_back(name);
    }
    return namen;
}

std::string deutsches_datum(const std::string& iso) {
    if (iso.size() < 10) return iso;
    std::string text = iso.substr(8, 2) + "." + iso.substr(5, 2) + "." + iso.substr(0, 4);
    if (iso.size() >= 16) text += " " + iso.substr(11, 5);
    return text;
}

int kalenderwoche(const std::string& iso_datum) {
    if (iso_datum.size() < 10) return 0;
    const int jahr = std::stoi(iso_datum.substr(0, 4));
    const int monat = std::stoi(iso_datum.substr(5, 2));
    const int tag = std::stoi(iso_datum.substr(8, 2));
    // Days since 1970-01-01 (the civil calendar of Howard Hinnant's date algorithms).
    const auto tage = [](int j, int m, int t) {
        j -= m <= 2;
        const int ara = (j >= 0 ? j : j - 399) / 400;
        const int jahr_der_ara = j - ara * 400;
        const int tag_im_jahr = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + t - 1;
        const int tag_der_ara = jahr_der_ara * 365 + jahr_der_ara / 4 - jahr_der_ara / 100 + tag_im_jahr;
        return ara * 146097 + tag_der_ara - 719468;
    };
    const int heute = tage(jahr, monat, tag);
    const int wochentag = ((heute % 7) + 10) % 7;  // Monday 0 (1970-01-01 was a Thursday)
    const int donnerstag = heute - wochentag + 3;  // the week's Thursday decides its year
    int wochenjahr = jahr;
    if (donnerstag < tage(jahr, 1, 1)) --wochenjahr;
    if (donnerstag >= tage(jahr + 1, 1, 1)) ++wochenjahr;
    return (donnerstag - tage(wochenjahr, 1, 1)) / 7 + 1;
}

std::string tausender(long long zahl) {
    std::string ziffern = std::to_string(zahl < 0 ? -zahl : zahl);
    for (int i = static_cast<int>(ziffern.size()) - 3; i > 0; i -= 3) ziffern.insert(static_cast<std::size_t>(i), ".");
    return zahl < 0 ? "-" + ziffern : ziffern;
}

std::string prozent(long long teil, long long ganzes) {
    const std::string wert = anteil_text(teil, ganzes);
    return wert.empty() ? "–" : wert + " %";
}

std::string antwortname(const std::string& status) {
    if (status == "*") return "Zeit abgelaufen";
    if (status == "#") return "abgewählt";
    return status;
}

void bericht_html(const Klassenbericht& b, std::ostream& aus) {
    long long antworten = 0;
    for (const Themenstand& z : b.themen) antworten += z.antworten;
    const auto summen = themensummen(b);
    const std::string titel = "Klassenbericht „" + b.klasse + "“";

    aus << "<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\">\n"
        // Nothing but the file itself: no script, no request for anything outside it.
        << "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; style-src 'unsafe-inline'\">\n"
        << "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
        << "<title>" << html(titel) << "</title>\n<style>" << stil << "</style>\n</head>\n<body>\n"
        << "<h1>" << html(titel) << "</h1>\n"
        << "<p class=\"kopf\">" << (b.von.empty() ? "Alle Antworten" : "Antworten ab dem " + deutsches_datum(b.von))
        << " · " << tausender(static_cast<long long>(b.teilnehmer.size())) << " Teilnehmer, " << tausender(antworten)
        << " Antworten · erstellt am " << deutsches_datum(b.erstellt) << " Uhr</p>\n"
        << "<p class=\"kopf\">Eine Antwort ist eine Frage einer Übung oder Prüfung, wie sie zuletzt beantwortet "
           "wurde; richtig ist sie, wenn sie alle Punkte der Frage brachte. „Zeit abgelaufen“ und „abgewählt“ "
           "bringen keine Punkte.</p>\n";

    if (antworten == 0) {
        aus << "<p class=\"hinweis\">Im Zeitraum gibt es keine Antworten der Klasse.</p>\n";
    } else {
        aus << "<h2>Themen</h2>\n";
        themendiagramm(summen, aus);
        aus << "<table>\n<thead><tr><th>Thema</th><th>Katalog</th><th class=\"zahl\">Teilnehmer</th>"
               "<th class=\"zahl\">Antworten</th><th class=\"zahl\">richtig</th><th class=\"zahl\">Punkte</th>"
               "</tr></thead>\n<tbody>\n";
        for (const auto& [datei, s] : summen) {
            aus << "<tr><td>" << html(s.thema) << "</td><td>" << html(datei) << "</td><td class=\"zahl\">"
                << s.teilnehmer.size() << "</td><td class=\"zahl\">" << tausender(s.antworten)
                << "</td><td class=\"zahl\">" << prozent(s.richtig, s.antworten) << "</td><td class=\"zahl\">"
                << prozent(s.punkte, s.moeglich) << "</td></tr>\n";
        }
        aus << "</tbody>\n</table>\n";

        aus << "<h2>Verlauf je Woche</h2>\n";
        wochendiagramm(b.wochen, aus);
        aus << "<table>\n<thead><tr><th>Woche</th><th>ab</th><th class=\"zahl\">Teilnehmer</th>"
               "<th class=\"zahl\">Antworten</th><th class=\"zahl\">richtig</th><th class=\"zahl\">Punkte</th>"
               "</tr></thead>\n<tbody>\n";
        for (const Wochenstand& w : b.wochen) {
            aus << "<tr><td>KW " << kalenderwoche(w.montag) << "</td><td class=\"datum\">" << deutsches_datum(w.montag)
                << "</td><td class=\"zahl\">" << w.teilnehmer << "</td><td class=\"zahl\">" << tausender(w.antworten)
                << "</td><td class=\"zahl\">" << prozent(w.richtig, w.antworten) << "</td><td class=\"zahl\">"
                << prozent(w.punkte, w.moeglich) << "</td></tr>\n";
        }
        aus << "</tbody>\n</table>\n";

        aus << "<h2>Fragen, die die Klasse am häufigsten verfehlt</h2>\n";
        if (b.problemfragen.empty()) {
            aus << "<p class=\"hinweis\">Keine: die letzte Antwort jedes Teilnehmers war richtig.</p>\n";
        } else {
            aus << "<p class=\"kopf\">Gezählt nach der letzten Antwort jedes Teilnehmers auf die Frage.</p>\n"
                << "<ol class=\"fragen\">\n";
            for (const Problemfrage& f : b.problemfragen) {
                aus << "<li class=\"frage\"><p class=\"fragetext\">"
                    << (f.fragetext.empty() ? "(Der Text der Frage " + f.schluessel + " liegt dem Server nicht vor.)"
                                            : html(f.fragetext))
                    << "</p>\n<p class=\"kopf\">" << html(f.thema.empty() ? f.datei : f.thema) << " · verfehlt von "
                    << f.verfehlt << " der " << f.teilnehmer << " Teilnehmer, die sie beantwortet haben ("
                    << prozent(f.verfehlt, f.teilnehmer) << "), " << tausender(f.antwortzahl)
                    << (f.antwortzahl == 1 ? " Antwort" : " Antworten") << "</p>\n<p>Richtig: <span class=\"richtig\">"
                    << mit_texten(f.richtig, f.antworten) << "</span>";
                if (!f.falsch_meist.empty()) {
                    aus << "<br>Am häufigsten gewählt, falsch: <span class=\"falsch\">"
                        << mit_texten(f.falsch_meist, f.antworten) << "</span> (" << tausender(f.falsch_meist_zahl)
                        << "-mal)";
                }
                aus << "</p></li>\n";
            }
            aus << "</ol>\n";
        }
    }

    aus << "<h2>Teilnehmer und Themen</h2>\n";
    if (!b.themen.empty()) {
        aus << "<table>\n<thead><tr><th>Teilnehmer</th><th>Thema</th><th class=\"zahl\">Antworten</th>"
               "<th class=\"zahl\">richtig</th><th class=\"zahl\" colspan=\"2\">Punkte</th><th>zuletzt</th>"
               "</tr></thead>\n<tbody>\n";
        for (const Themenstand& z : b.themen) {
            aus << "<tr><td>" << html(z.teilnehmer) << "</td><td>" << html(z.thema.empty() ? z.datei : z.thema)
                << "</td><td class=\"zahl\">" << tausender(z.antworten) << "</td><td class=\"zahl\">"
                << prozent(z.richtig, z.antworten) << "</td><td class=\"zahl\">" << prozent(z.punkte, z.moeglich)
                << "</td><td>" << zellbalken(anteil(z.punkte, z.moeglich)) << "</td><td class=\"datum\">"
                << deutsches_datum(z.zuletzt) << "</td></tr>\n";
        }
        aus << "</tbody>\n</table>\n";
    }
    const std::vector<std::string> still = ohne_antwort(b);
    if (!still.empty()) {
        aus << "<p>Ohne Antwort " << (b.von.empty() ? "bisher" : "im Zeitraum") << ": ";
        for (std::size_t i = 0; i < still.size(); ++i) aus << (i ? ", " : "") << html(still[i]);
        aus << ".</p>\n";
    }
    aus << "</body>\n</html>\n";
    aus.flush();
}

void bericht_csv(const Klassenbericht& b, std::ostream& aus) {
    const Verlaufsformat csv = Verlaufsformat::csv;
    const auto zahl = [](long long wert) { return zahlzelle(std::to_string(wert)); };
    const auto anteil = [](long long teil, long long ganzes) { return zahlzelle(anteil_text(teil, ganzes)); };
    tabellenanfang(csv, aus);
    tabellenzeile({"Teilnehmer und Themen"}, csv, aus);
    tabellenzeile({"Teilnehmer", "Thema", "Katalog", "Antworten", "richtig", "richtig in %", "Punkte", "möglich",
                   "Punkte in %", "zuletzt"},
                  csv, aus);
    for (const Themenstand& z : b.themen) {
        std::string zuletzt = z.zuletzt;
        if (zuletzt.size() > 10) zuletzt[10] = ' ';
        tabellenzeile({z.teilnehmer, z.thema, z.datei, zahl(z.antworten), zahl(z.richtig), anteil(z.richtig, z.antworten),
                       zahl(z.punkte), zahl(z.moeglich), anteil(z.punkte, z.moeglich), zuletzt},
                      csv, aus);
    }
    for (const std::string& name : ohne_antwort(b)) {
        tabellenzeile({name, "", "", zahl(0), zahl(0), "", zahl(0), zahl(0), "", ""}, csv, aus);
    }
    tabellenzeile({}, csv, aus);
    tabellenzeile({"Fragen, die die Klasse am häufigsten verfehlt"}, csv, aus);
    tabellenzeile({"Rang", "Schlüssel", "Thema", "Katalog", "Frage", "Richtig", "Teilnehmer", "verfehlt",
                   "verfehlt in %", "Antworten", "häufigste falsche Antwort", "wie oft"},
                  csv, aus);
    for (std::size_t i = 0; i < b.problemfragen.size(); ++i) {
        const Problemfrage& f = b.problemfragen[i];
        tabellenzeile({zahl(static_cast<long long>(i) + 1), f.schluessel, f.thema, f.datei, f.fragetext, f.richtig,
                       zahl(f.teilnehmer), zahl(f.verfehlt), anteil(f.verfehlt, f.teilnehmer), zahl(f.antwortzahl),
                       antwortname(f.falsch_meist),
                       f.falsch_meist.empty() ? zahlzelle("") : zahl(f.falsch_meist_zahl)},
                      csv, aus);
    }
    tabellenzeile({}, csv, aus);
    tabellenzeile({"Verlauf je Woche"}, csv, aus);
    tabellenzeile({"Woche", "ab", "Teilnehmer", "Antworten", "richtig", "richtig in %", "Punkte", "möglich",
                   "Punkte in %"},
                  csv, aus);
    for (const Wochenstand& w : b.wochen) {
        tabellenzeile({zahl(kalenderwoche(w.montag)), zahlzelle(w.montag), zahl(w.teilnehmer), zahl(w.antworten),
                       zahl(w.richtig), anteil(w.richtig, w.antworten), zahl(w.punkte), zahl(w.moeglich),
                       anteil(w.punkte, w.moeglich)},
                      csv, aus);
    }
    aus.flush();
}

}  // namespace lexim
