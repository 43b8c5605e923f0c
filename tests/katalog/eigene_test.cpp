#include <gtest/gtest.h>

#include "katalog/bereitstellen.hpp"
#include "katalog/eigene.hpp"
#include "text/pfadtext.hpp"
#include "testhilfe/fragenbau.hpp"
#include "testhilfe/tempordner.hpp"
#include "testhilfe/testdialoge.hpp"

namespace lexim {
namespace {

using testhilfe::datei_lesen;
using testhilfe::datei_schreiben;
using testhilfe::existiert;

class EigeneKataloge : public ::testing::Test {
protected:
    testhilfe::TempOrdner ordner;
    Dateidienste dateien{ordner.pfad(), ordner / "keine-mounts"};
    Eigenkataloge kataloge{dateien};

    std::vector<std::string> namen() {
        std::vector<std::string> liste;
        for (const auto& k : kataloge.liste()) liste.push_back(k.name);
        return liste;
    }
};

TEST_F(EigeneKataloge, OhneOrdnerGibtEsKeine) { EXPECT_TRUE(kataloge.liste().empty()); }

TEST_F(EigeneKataloge, AnlegenGibtEinenLeerenKatalogImDatenordner) {
    const EigenerKatalog ao = kataloge.anlegen("  Abgabenordnung  ");
    EXPECT_EQ(ao.name, "Abgabenordnung") << "ohne Leerzeichen außen";
    EXPECT_EQ(ao.dateiname, "K001.DAT");
    EXPECT_EQ(ao.arbeitsdatei(), "E_K001.DAT");
    ASSERT_TRUE(existiert(ordner / "eigene/K001.DAT"));
    EXPECT_EQ(datei_lesen(ordner / "eigene/K001.DAT"), "");
    EXPECT_EQ(kataloge.fragenzahl(ao), 0u);
    EXPECT_TRUE(kataloge.fragen(ao).empty());
}

TEST_F(EigeneKataloge, NachNamenGeordnetOhneRuecksichtAufGrossschreibung) {
    kataloge.anlegen("umsatzsteuer Übungen");
    kataloge.anlegen("Abgabenordnung");
    kataloge.anlegen("Ärger mit dem Finanzamt");
    kataloge.anlegen("Buchführung");
    kataloge.anlegen("Ablage");
    // As in a dictionary: "Ä" beside "A".
    EXPECT_EQ(namen(), (std::vector<std::string>{"Abgabenordnung", "Ablage", "Ärger mit dem Finanzamt",
                                                 "Buchführung", "umsatzsteuer Übungen"}));
}

TEST_F(EigeneKataloge, NamenWerdenGeprueft) {
    kataloge.anlegen("Abgabenordnung");
    EXPECT_EQ(kataloge.namensfehler("   "), "Bitte geben Sie einen Namen ein.");
    EXPECT_EQ(kataloge.namensfehler("ABGABENORDNUNG"), "Es gibt schon einen eigenen Katalog „Abgabenordnung“.");
    EXPECT_EQ(kataloge.namensfehler(std::string(61, 'x')), "Der Name ist länger als 60 Zeichen.");
    EXPECT_FALSE(kataloge.namensfehler(std::string(60, 'x')));
    EXPECT_EQ(kataloge.namensfehler("Zeile\neins"), "Der Name darf keine Steuerzeichen enthalten.");
    EXPECT_EQ(kataloge.namensfehler("kaputt \xC3"), "Der Name darf keine Steuerzeichen enthalten.");
    EXPECT_THROW(kataloge.anlegen("abgabenordnung"), std::invalid_argument);
    EXPECT_EQ(kataloge.liste().size(), 1u);
}

TEST_F(EigeneKataloge, UmbenennenBehaeltDateiUndFragen) {
    EigenerKatalog k = kataloge.anlegen("Alt");
    kataloge.speichern(k, testhilfe::nummerierte_fragen(3));
    kataloge.umbenennen(k, "Neu & besser");
    EXPECT_EQ(k.name, "Neu & besser");
    EXPECT_EQ(namen(), std::vector<std::string>{"Neu & besser"});
    EXPECT_EQ(kataloge.liste().front().dateiname, "K001.DAT") << "der Verlauf kennt das Thema an seiner Datei";
    EXPECT_EQ(kataloge.fragenzahl(k), 3u);
    EXPECT_NO_THROW(kataloge.umbenennen(k, "NEU & BESSER")) << "der eigene Name in anderer Schreibung";
    EigenerKatalog zweiter = kataloge.anlegen("Zweiter");
    EXPECT_THROW(kataloge.umbenennen(zweiter, "neu & besser"), std::invalid_argument);
}

TEST_F(EigeneKataloge, LoeschenEntferntKatalogInhaltUndEintrag) {
    EigenerKatalog k = kataloge.anlegen("Weg damit");
    kataloge.inhalt_setzen(k, "Was drin ist");
    kataloge.hinweis_setzen(k, Hinweisquelle::elk);
    kataloge.loeschen(k);
    EXPECT_TRUE(kataloge.liste().empty());
    EXPECT_FALSE(existiert(ordner / "eigene/K001.DAT"));
    EXPECT_FALSE(existiert(ordner / "eigene/I_K001.TXT"));
    EXPECT_EQ(datei_lesen(ordner / "eigene/kataloge.ini").find("K001"), std::string::npos);
    // A stem is never handed out again: the history of the deleted catalogue is not the new one's.
    EXPECT_EQ(kataloge.anlegen("Neu").dateiname, "K002.DAT");
}

TEST_F(EigeneKataloge, EinNichtLoeschbarerKatalogBleibtGanz) {
    EigenerKatalog k = kataloge.anlegen("Bleibt");
    dateien.fehlerplan().schreibgeschuetzt = ordner / "eigene";
    EXPECT_THROW(kataloge.loeschen(k), Dateifehler);
    dateien.fehlerplan().schreibgeschuetzt.reset();
    EXPECT_EQ(namen(), std::vector<std::string>{"Bleibt"});
}

TEST_F(EigeneKataloge, SpeichernUndLesenDerFragen) {
    const EigenerKatalog k = kataloge.anlegen("Fragen");
    const auto fragen = testhilfe::nummerierte_fragen(4);
    kataloge.speichern(k, fragen);
    EXPECT_EQ(datei_lesen(ordner / "eigene/K001.DAT"), testhilfe::katalogbytes(fragen));
    const auto gelesen = kataloge.fragen(k);
    ASSERT_EQ(gelesen.size(), 4u);
    EXPECT_EQ(gelesen[3].bytes(), fragen[3].bytes());
}

TEST_F(EigeneKataloge, EinFehlgeschlagenesSpeichernLaesstDieAltenFragen) {
    const EigenerKatalog k = kataloge.anlegen("Fragen");
    kataloge.speichern(k, testhilfe::nummerierte_fragen(2));
    dateien.fehlerplan().schreibfehler_nach = 0;
    EXPECT_THROW(kataloge.speichern(k, testhilfe::nummerierte_fragen(5)), Dateifehler);
    dateien.fehlerplan().schreibfehler_nach = -1;
    EXPECT_EQ(kataloge.fragenzahl(k), 2u);
}

TEST_F(EigeneKataloge, InhaltstextWieAufDerCd) {
    const EigenerKatalog k = kataloge.anlegen("Mit Inhalt");
    EXPECT_EQ(kataloge.inhalt(k), "");
    kataloge.inhalt_setzen(k, "§§ 1 - 3 AO\nFristen und Säumnis");
    EXPECT_EQ(datei_lesen(ordner / "eigene/I_K001.TXT"), "\xA7\xA7 1 - 3 AO\r\nFristen und S\xE4umnis")
        << "Codepage 1252 und CR LF wie die Inhaltsdateien der CD";
    EXPECT_EQ(kataloge.inhalt(k), "§§ 1 - 3 AO\nFristen und Säumnis");
    kataloge.inhalt_setzen(k, " \n ");
    EXPECT_FALSE(existiert(ordner / "eigene/I_K001.TXT")) << "ohne Text kein Inhaltsfenster vor dem Lernen";
}

TEST_F(EigeneKataloge, HinweisdateiBleibtGespeichert) {
    EigenerKatalog k = kataloge.anlegen("Umsatzsteuer extra");
    kataloge.hinweis_setzen(k, Hinweisquelle::ugv);
    EXPECT_EQ(Eigenkataloge(dateien).liste().front().hinweis, Hinweisquelle::ugv);
    kataloge.hinweis_setzen(k, Hinweisquelle::unveraendert);
    EXPECT_EQ(Eigenkataloge(dateien).liste().front().hinweis, Hinweisquelle::unveraendert);
}

TEST_F(EigeneKataloge, EinHineinkopierterKatalogZaehltMitSeinemDateinamen) {
    testhilfe::katalog_schreiben(ordner / "eigene/Klausur 2026.dat", testhilfe::nummerierte_fragen(2));
    datei_schreiben(ordner / "eigene/notizen.txt", "keine Fragen");
    const auto liste = kataloge.liste();
    ASSERT_EQ(liste.size(), 1u);
    EXPECT_EQ(liste[0].name, "Klausur 2026");
    EXPECT_EQ(liste[0].datei(), "eigene/Klausur 2026.dat");
    EXPECT_EQ(kataloge.fragenzahl(liste[0]), 2u);
    EXPECT_EQ(kataloge.anlegen("Neu").dateiname, "K001.DAT");
}

TEST_F(EigeneKataloge, EineVerdorbeneKarteiKostetKeinenKatalog) {
    kataloge.anlegen("Erster");
    datei_schreiben(ordner / "eigene/kataloge.ini", "zaehler=kaputt\n\xFF\xFE=\nK001.name=\n");
    EXPECT_EQ(namen(), std::vector<std::string>{"K001"}) << "ohne Namen heißt er wie seine Datei";
    EXPECT_EQ(kataloge.anlegen("Zweiter").dateiname, "K002.DAT");
}

TEST_F(EigeneKataloge, EigenthemaStartetWieEinThemaDerCd) {
    EigenerKatalog k = kataloge.anlegen("Abgabenordnung");
    k.hinweis = Hinweisquelle::elk;
    const Eigenthema mit(k, true);
    EXPECT_STREQ(mit.thema().datei, "E_K001.DAT");
    EXPECT_STREQ(mit.thema().quelle, "eigene/K001.DAT");
    EXPECT_STREQ(mit.thema().inhaltsdatei, "eigene/I_K001.TXT");
    EXPECT_STREQ(mit.thema().thema, "Abgabenordnung");
    EXPECT_EQ(pruefungstitel(mit.thema()), "Abgabenordnung");
    EXPECT_EQ(mit.thema().mithinweis, 1);
    k.hinweis = Hinweisquelle::unveraendert;
    const Eigenthema ohne(k, false);
    EXPECT_STREQ(ohne.thema().inhaltsdatei, "");
    EXPECT_EQ(ohne.thema().mithinweis, 0);
}

TEST_F(EigeneKataloge, BereitstellenKopiertInDieArbeitsdatei) {
    const EigenerKatalog k = kataloge.anlegen("Fragen");
    kataloge.speichern(k, testhilfe::nummerierte_fragen(3));
    testhilfe::TestDialoge dialoge;
    Programmzustand zustand;
    zustand.datei = k.arbeitsdatei();
    eigenen_katalog_bereitstellen(zustand, dialoge, dateien, k.datei(), k.name);
    EXPECT_FALSE(zustand.abbruch);
    EXPECT_EQ(datei_lesen(ordner / "E_K001.DAT"), datei_lesen(ordner / "eigene/K001.DAT"));
    arbeitsdateien_aufraeumen(zustand, dateien);
    EXPECT_FALSE(existiert(ordner / "E_K001.DAT"));
    EXPECT_TRUE(existiert(ordner / "eigene/K001.DAT")) << "das Aufräumen nimmt nur die Arbeitsdatei";
}

TEST_F(EigeneKataloge, BereitstellenFragtBeiEinemFehlerNachWiederholen) {
    const EigenerKatalog k = kataloge.anlegen("Verschwunden");
    std::filesystem::remove(ordner / "eigene/K001.DAT");
    testhilfe::TestDialoge dialoge;
    Programmzustand zustand;
    zustand.datei = k.arbeitsdatei();
    const std::string text = "Der eigene Katalog „Verschwunden“ kann nicht gelesen werden!\r\n\r\nDatei: " +
                             utf8_aus_pfad(ordner / "eigene/K001.DAT") +
                             "\r\nUrsache: Die Datei wurde nicht gefunden.\r\n\r\n"
                             "Klicken Sie auf OK, um es noch einmal zu versuchen.";
    dialoge.erwarte_meldung(text, "FEHLER 53", 17, antwort::ok, [&] {
        testhilfe::katalog_schreiben(ordner / "eigene/K001.DAT", testhilfe::nummerierte_fragen(1));
    });
    eigenen_katalog_bereitstellen(zustand, dialoge, dateien, k.datei(), k.name);
    EXPECT_FALSE(zustand.abbruch) << "OK versucht es noch einmal";
    EXPECT_TRUE(existiert(ordner / "E_K001.DAT"));

    std::filesystem::remove(ordner / "eigene/K001.DAT");
    dialoge.erwarte_meldung(text, "FEHLER 53", 17, antwort::abbrechen);
    eigenen_katalog_bereitstellen(zustand, dialoge, dateien, k.datei(), k.name);
    EXPECT_TRUE(zustand.abbruch);
}

}  // namespace
}  // namespace lexim
