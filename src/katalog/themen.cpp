#include "katalog/themen.hpp"

namespace lexim {

// Captions keep their blanks: two before "UStG" in ust1, two after "§§" in ust2, a trailing blank in est3.
const std::array<Thema, 16> themen = {{
    {"ust1", Untermenue::ust, "Allgemeines, §§ &1 - 2  UStG", "UST1.DAT", "I_UST1.TXT", Hinweisquelle::ugv, 1,
     "Umsatzsteuer I", "Umsatzsteuer; Allgemeines, §§ 1 - 2 UStG", "Umsatzsteuer, § 1 UStG", ""},
    {"ust2", Untermenue::ust, "§§  &3 - 12 UStG", "UST2.DAT", "I_UST2.TXT", Hinweisquelle::ugv, 1, "Umsatzsteuer II",
     "Umsatzsteuer §§ 3 - 12 UStG", "Umsatzsteuer, §§ 2, 3, und § 3a UStG", ""},
    {"ust3", Untermenue::ust, "§§ 13 - 1&6 UStG", "UST3.DAT", "I_UST3.TXT", Hinweisquelle::ugv, 1, "Umsatzsteuer III",
     "Umsatzsteuer §§ 13 - 16 UStG", "Umsatzsteuer, §§ 4 - 12 UStG", ""},
    {"ust4", Untermenue::ust, "§§ 1&8 - 25a UStG", "UST4.DAT", "I_UST4.TXT", Hinweisquelle::ugv, 1, "Umsatzsteuer IV",
     "Umsatzsteuer §§ 18 - 25a UStG", "Umsatzsteuer, §§ 13 - 15 UStG", ""},
    {"est1", Untermenue::est, "§§ &1 - 6 EStG", "EST1.DAT", "I_EST1.TXT", Hinweisquelle::elk, 1, "Einkommensteuer I",
     "Einkommensteuer, §§ 1 - 5 EStG", "Einkommensteuer, §§ 1 - 5 EStG", ""},
    {"est2", Untermenue::est, "§§ &7, 7a - 7k EStG, § 82a EStDV", "EST2.DAT", "I_EST2.TXT", Hinweisquelle::elk, 1,
     "Einkommensteuer II", "Einkommensteuer, §§ 7, 7a-7k EStG, §82a EStDV", "Einkommensteuer, §§ 6, 7 und 7a EStG", ""},
    {"est3", Untermenue::est, "§§ &8, 9, 13 - 23 EStG ", "EST3.DAT", "I_EST3.TXT", Hinweisquelle::elk, 1,
     "Einkommensteuer III", "Einkommensteuer, §§ 8, 9 und 13 - 23 EStG",
     "Einkommensteuer, §§ 8 - 19, 34f EStG und § 82a EStDV", ""},
    {"est4", Untermenue::est, "&Sonstige...", "EST4.DAT", "I_EST4.TXT", Hinweisquelle::elk, 1, "Einkommensteuer IV",
     "Einkommensteuer, §§ 8, 9 und 13 - 23 EStG", "Einkommensteuer, §§ 20, 21, 10e, 22, und 23 EStG", ""},
    {"lst", Untermenue::keins, "&Lohnsteuer", "LST.DAT", "I_LST.TXT", Hinweisquelle::elk, 1, "Lohnsteuer", "Lohnsteuer",
     "Lohnsteuer", ""},
    {"gst", Untermenue::keins, "&Gewerbesteuer", "GST.DAT", "I_GST.TXT", Hinweisquelle::ugv, 1, "Gewerbesteuer",
     "Gewerbesteuer", "Gewerbesteuer", ""},
    {"kst", Untermenue::keins, "&Körperschaftsteuer", "KST.DAT", "I_KST.TXT", Hinweisquelle::elk, 1,
     "Körperschaftsteuer", "Körperschaftsteuer", "Körperschaftsteuer", ""},
    {"vst", Untermenue::keins, "&Vermögensteuer/BewG", "VST.DAT", "I_VST.TXT", Hinweisquelle::ugv, 1,
     "BewG/Vermögenst.", "Bewertungsgesetz und Vermögensteuer", "Bewertungsgesetz und Vermögensteuer",
     "Bewertungsgesetz und Vermögensteuer"},
    {"wirt", Untermenue::keins, "&Wirtschaftslehre", "BWL.DAT", "", Hinweisquelle::unveraendert, 0, "Wirtschaftslehre",
     "Wirtschaftslehre", "Wirtschaftslehre", ""},
    {"buch1", Untermenue::buch, "&Grundlagen, Buchungen", "BUCH1.DAT", "", Hinweisquelle::unveraendert, 0,
     "Buchführung I", "Buchführungsgrundlagen und Buchungen.", "Buchführungsgrundlagen und Buchungen.",
     "Buchführungsgrundlagen und Buchungen."},
    {"buch2", Untermenue::buch, "&Organisation, Jahresabschluß", "BUCH2.DAT", "", Hinweisquelle::unveraendert, 0,
     "Buchführung II", "Buchführungsorganisation und Jahresabschluß.", "Buchführungsorganisation und Jahresabschluß.",
     "Buchführungsorganisation und Jahresabschluß."},
    {"buch3", Untermenue::buch, "&Bewertung, Besonderheiten SKR03", "BUCH3.DAT", "", Hinweisquelle::unveraendert, 0,
     "Buchführung III", "Buchführung; Bewertung und Besonderheiten SKR03",
     "Buchführung; Bewertung und Besonderheiten SKR03", "Buchführung; Bewertung und Besonderheiten SKR03"},
}};

const std::array<Untermenueeintrag, 3> untermenues = {{
    {Untermenue::ust, "ust", "&Umsatzsteuer"},
    {Untermenue::est, "est", "&Einkommensteuer"},
    {Untermenue::buch, "buch", "&Buchführung"},
}};

std::string pruefungstitel(const Thema& thema) { return *thema.titel_pruefen ? thema.titel_pruefen : thema.thema; }

}  // namespace lexim
