// The class report's HTML in a real browser: Debian's chromium, headless, makes a screenshot and prints the page
// to PDF; the screenshot and the printed pages show the charts, the PDF's text holds the umlauts, the page is A4
// and a long table goes on over pages with its header.

#include <gtest/gtest.h>

#include <unistd.h>

#include <QColor>
#include <QImage>
#include <fstream>

#include "klasse/berichtausgabe.hpp"
#include "testhilfe/fremdprozess.hpp"
#include "testhilfe/tempordner.hpp"

namespace lexim {
namespace {

namespace fs = std::filesystem;

const fs::path chromium = "/usr/bin/chromium";

// A class of fifty with names and topics that need every German letter.
Klassenbericht beispiel() {
    Klassenbericht b;
    b.klasse = "Kl. 2b – Übung";
    b.erstellt = "2025-03-20T08:15:00";
    const std::vector<std::pair<std::string, std::string>> themen = {
        {"UST1.DAT", "Umsatzsteuer, § 1 UStG"}, {"EST2.DAT", "Einkünfte aus Gewerbebetrieb"},
        {"KST.DAT", "Kostenrechnung: Größen & „Zuschläge“"}};
    for (int i = 0; i < 50; ++i) {
        const std::string name = "jürgen_" + std::to_string(i);
        b.teilnehmer.push_back(name);
        for (std::size_t t = 0; t < themen.size(); ++t) {
            const long long moeglich = 40 + i;
            b.themen.push_back({name, themen[t].first, themen[t].second, 30 + i, 10 + i / 2 + static_cast<long long>(t),
                                moeglich * (30 + static_cast<long long>(i) % 60) / 100, moeglich,
                                "2025-03-1" + std::to_string(t) + "T10:00:00"});
        }
    }
    Problemfrage f;
    f.schluessel = "0123456789abcdef";
    f.datei = "UST1.DAT";
    f.thema = "Umsatzsteuer, § 1 UStG";
    f.fragetext = "Wer schuldet die Umsatzsteuer bei innergemeinschaftlichen Erwerben? (Größe, Maß, Übung)";
    f.antworten = {"Der Erwerber", "Der Lieferer", "Das Bundeszentralamt für Steuern", "Niemand", "", ""};
    f.richtig = "A";
    f.teilnehmer = 48;
    f.verfehlt = 31;
    f.antwortzahl = 120;
    f.falsch_meist = "B";
    f.falsch_meist_zahl = 22;
    b.problemfragen.push_back(f);
    f.falsch_meist = "*";
    b.problemfragen.push_back(f);
    const char* montage[] = {"2025-02-24", "2025-03-03", "2025-03-10", "2025-03-17"};
    for (int w = 0; w < 4; ++w) b.wochen.push_back({montage[w], 800 + 100 * w, 400 + 120 * w, 900 + 150 * w, 1300 + 100 * w, 45});
    return b;
}

testhilfe::Programmlauf browser(const fs::path& ordner, const std::vector<std::string>& auftrag) {
    // A fresh profile for each run; no sandbox only where the tests run as root (chromium refuses root with it).
    std::vector<std::string> argumente = {"120", chromium.string(), "--headless", "--disable-gpu", "--disable-quic",
                                          "--no-first-run", "--disable-background-networking",
                                          "--disable-component-update", "--disable-sync",
                                          "--user-data-dir=" + (ordner / ("profil-" + auftrag[0].substr(2, 5))).string()};
    if (::geteuid() == 0) argumente.push_back("--no-sandbox");
    argumente.insert(argumente.end(), auftrag.begin(), auftrag.end());
    return testhilfe::programm_ausfuehren("/usr/bin/timeout", argumente, ordner);
}

// The pixels near the charts' colour (#1f4e79).
int balkenpunkte(const QImage& bild) {
    int zahl = 0;
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            const QColor c = bild.pixelColor(x, y);
            if (std::abs(c.red() - 0x1f) < 24 && std::abs(c.green() - 0x4e) < 24 && std::abs(c.blue() - 0x79) < 24) ++zahl;
        }
    }
    return zahl;
}

class KlasseBerichtImBrowser : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(chromium)) GTEST_SKIP() << "chromium ist nicht installiert (Debian-Paket chromium).";
        testhilfe::fuer_alle_oeffnen(ordner.pfad(), true);
        std::ofstream datei(ordner / "bericht.html", std::ios::binary);
        bericht_html(beispiel(), datei);
    }
    std::string adresse() const { return "file://" + (ordner / "bericht.html").string(); }

    testhilfe::TempOrdner ordner;
};

TEST_F(KlasseBerichtImBrowser, DasBildschirmbildZeigtDieDiagramme) {
    const auto lauf = browser(ordner.pfad(), {"--screenshot=" + (ordner / "bild.png").string(), "--window-size=1000,1400",
                                              adresse()});
    ASSERT_EQ(lauf.rueckgabe, 0) << lauf.fehler;
    QImage bild((ordner / "bild.png").c_str());
    ASSERT_FALSE(bild.isNull());
    EXPECT_EQ(bild.width(), 1000);
    // The topic chart's three bars and the week chart's four columns, well above a stray pixel.
    EXPECT_GT(balkenpunkte(bild), 10000);
}

TEST_F(KlasseBerichtImBrowser, GedrucktA4MitUmlautenDiagrammenUndKopfJederSeite) {
    const fs::path pdf = ordner / "bericht.pdf";
    const auto lauf = browser(ordner.pfad(), {"--print-to-pdf=" + pdf.string(), "--no-pdf-header-footer", adresse()});
    ASSERT_EQ(lauf.rueckgabe, 0) << lauf.fehler;
    const auto info = testhilfe::programm_ausfuehren("/usr/bin/pdfinfo", {pdf.string()}, ordner.pfad());
    EXPECT_NE(info.aus.find("(A4)"), std::string::npos) << info.aus;
    const auto text = testhilfe::programm_ausfuehren("/usr/bin/pdftotext", {"-layout", pdf.string(), "-"}, ordner.pfad());
    ASSERT_EQ(text.rueckgabe, 0);
    for (const char* stelle : {"Klassenbericht „Kl. 2b – Übung“", "jürgen_49", "Kostenrechnung: Größen & „Zuschläge“",
                               "Einkünfte aus Gewerbebetrieb", "Am häufigsten gewählt, falsch: B – Der Lieferer (22-mal)",
                               "Zeit abgelaufen", "Anteil der erreichten Punkte je Thema", "KW 10"}) {
        EXPECT_NE(text.aus.find(stelle), std::string::npos) << stelle;
    }
    // 150 rows of trainees and topics do not fit one page: every page of the table begins with its header.
    std::vector<std::string> seiten;
    std::size_t anfang = 0;
    for (std::size_t ende; (ende = text.aus.find('\f', anfang)) != std::string::npos; anfang = ende + 1) {
        seiten.push_back(text.aus.substr(anfang, ende - anfang));
    }
    ASSERT_GE(seiten.size(), 3u);
    EXPECT_NE(seiten.back().find("Teilnehmer"), std::string::npos);
    EXPECT_NE(seiten.back().find("zuletzt"), std::string::npos) << "der Kopf der Tabelle auch auf der letzten Seite";

    // The first page as a picture: the charts are printed in their colour.
    const auto bild = testhilfe::programm_ausfuehren(
        "/usr/bin/pdftoppm", {"-r", "60", "-png", "-f", "1", "-l", "1", pdf.string(), (ordner / "seite").string()},
        ordner.pfad());
    ASSERT_EQ(bild.rueckgabe, 0) << bild.fehler;
    fs::path seite;
    for (const auto& eintrag : fs::directory_iterator(ordner.pfad())) {
        if (eintrag.path().filename().string().rfind("seite", 0) == 0) seite = eintrag.path();
    }
    QImage erste(seite.c_str());
    ASSERT_FALSE(erste.isNull()) << seite;
    EXPECT_GT(balkenpunkte(erste), 1000);
}

}  // namespace
}  // namespace lexim
