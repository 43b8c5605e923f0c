#include "klasse/klassennetz_pq.hpp"

#include "klasse/klassenbericht.hpp"
#include "klasse/klassensender.hpp"
#include "klasse/klassenzugang.hpp"
#include "text/text.hpp"

namespace lexim {

namespace {

constexpr int pruef_frist_sekunden = 20;
constexpr int bericht_frist_sekunden = 120;

std::string rollentext(const Klassenzugang& zugang, const std::string& klasse) {
    if (zugang.lehrt && zugang.teilnimmt) return "Lehrer und Teilnehmer der Klasse " + in_anfuehrung(klasse);
    if (zugang.lehrt) return "Lehrer der Klasse " + in_anfuehrung(klasse);
    return "Teilnehmer der Klasse " + in_anfuehrung(klasse);
}

class PqKlassennetz : public Klassennetz {
public:
    bool senden(const Klassenangaben& angaben, const std::string& kennwort, Sendestapel stapel) override {
        return sender_.senden(angaben, kennwort, std::move(stapel));
    }
    bool beschaeftigt() const override { return sender_.beschaeftigt(); }
    std::optional<Sendeergebnis> abholen() override { return sender_.abholen(); }
    bool abwarten(std::chrono::milliseconds frist) override { return sender_.abwarten(frist); }
    void bei_ergebnis(std::function<void()> tat) override { sender_.bei_ergebnis(std::move(tat)); }

    Verbindungspruefung pruefen(const Klassenangaben& angaben, const std::string& kennwort,
                                const std::atomic<bool>& abbruch) override {
        Verbindungspruefung pruefung;
        try {
            Klassenzugang zugang = klasse_anmelden(angaben, kennwort, {&abbruch, pruef_frist_sekunden});
            pruefung.gelungen = true;
            pruefung.rolle = zugang.rolle();
            const std::string host = zugang.verbindung->option("host");
            pruefung.text = "Verbunden als " + in_anfuehrung(zugang.benutzer) + " mit der Datenbank " +
                            in_anfuehrung(zugang.verbindung->option("dbname")) +
                            (host.empty() || host[0] == '/' ? std::string(" auf diesem Rechner")
                                                            : " auf " + in_anfuehrung(host)) +
                            (zugang.verbindung->verschluesselt() ? ", verschlüsselt" : "") + ": " +
                            rollentext(zugang, angaben.klasse) + ".";
        } catch (const Klassenfehler& fehler) {
            pruefung.text = fehler.what();
        }
        return pruefung;
    }

    Berichtsergebnis bericht(const Klassenangaben& angaben, const std::string& kennwort, const std::string& von,
                             const std::string& erstellt, const std::atomic<bool>& abbruch) override {
        Berichtsergebnis ergebnis;
        try {
            Klassenzugang zugang = klasse_anmelden(angaben, kennwort, {&abbruch, pruef_frist_sekunden});
            if (!zugang.lehrt) {
                throw Klassenfehler(Klassenfehlerart::kein_mitglied,
                                    "Die Klassenübersicht gibt es für eine Lehreranmeldung; " +
                                        in_anfuehrung(zugang.benutzer) + " unterrichtet die Klasse " +
                                        in_anfuehrung(angaben.klasse) + " nicht.");
            }
            zugang.verbindung->grenzen_setzen({&abbruch, bericht_frist_sekunden});
            ergebnis.bericht = klassenbericht_lesen(*zugang.verbindung, angaben.klasse, von, erstellt);
            ergebnis.gelungen = true;
        } catch (const Klassenfehler& fehler) {
            ergebnis.fehler = fehler.what();
        } catch (const Pqfehler& fehler) {
            ergebnis.fehler = klassenfehler(fehler).what();
        }
        return ergebnis;
    }

    std::string angaben_mangel(const Klassenangaben& angaben) override { return lexim::angaben_mangel(angaben); }

private:
    Klassensender sender_;
};

}  // namespace

std::unique_ptr<Klassennetz> klassennetz_anlegen() { return std::make_unique<PqKlassennetz>(); }

Netzladung klassennetz_direkt() { return {klassennetz_anlegen(), {}}; }

}  // namespace lexim
