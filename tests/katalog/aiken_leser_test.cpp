#include <gtest/gtest.h>

#include "katalog/austausch/aiken_leser.hpp"

namespace lexim {
namespace {

TEST(AikenLeser, FrageOptionenUndAntwort) {
    const auto fragen = aiken_lesen(
        "Wie hoch ist der Regelsteuersatz?\r\n"
        "A. 7 %\r\n"
        "B. 19 %\r\n"
        "C) 16 %\r\n"
        "ANSWER: B\r\n"
        "\r\n"
        "Wer schuldet die Umsatzsteuer\r\n"
        "bei einer Lieferung im Inland?\r\n"
        "A) Der Kunde\r\n"
        "B) Das Finanzamt\r\n"
        "C) Der Unternehmer\r\n"
        "answer:c\r\n");
    ASSERT_EQ(fragen.size(), 2u);
    EXPECT_EQ(fragen[0].nummer, 1u);
    EXPECT_EQ(fragen[0].zeile, 1u);
    EXPECT_EQ(fragen[0].typ, "multichoice");
    EXPECT_EQ(fragen[0].text, "Wie hoch ist der Regelsteuersatz?");
    ASSERT_EQ(fragen[0].antworten.size(), 3u);
    EXPECT_EQ(fragen[0].antworten[1].text, "19 %");
    EXPECT_EQ(fragen[0].antworten[2].text, "16 %");
    EXPECT_FALSE(fragen[0].antworten[0].richtig);
    EXPECT_TRUE(fragen[0].antworten[1].richtig);
    EXPECT_FALSE(fragen[0].antworten[2].richtig);
    EXPECT_EQ(fragen[1].zeile, 7u);
    EXPECT_EQ(fragen[1].text, "Wer schuldet die Umsatzsteuer\nbei einer Lieferung im Inland?");
    EXPECT_TRUE(fragen[1].antworten[2].richtig);
    EXPECT_FALSE(fragen[1].hindernis);
}

TEST(AikenLeser, EineFrageZeileWieEineOptionIstFragetext) {
    const auto fragen = aiken_lesen("A. Müller kauft ein Auto. Was gilt?\nA. a\nB. b\nC. c\nANSWER: A\n");
    ASSERT_EQ(fragen.size(), 1u);
    EXPECT_EQ(fragen[0].text, "A. Müller kauft ein Auto. Was gilt?");
    EXPECT_EQ(fragen[0].antworten.size(), 3u);
}

TEST(AikenLeser, AntwortzeilenDieKeineAntwortNennen) {
    const auto fragen = aiken_lesen(
        "F1\nA. a\nB. b\nC. c\nANSWER: D\n\nF2\nA. a\nB. b\nC. c\nANSWER: A, C\n\n"
        "F3\nANSWER: A\n");
    ASSERT_EQ(fragen.size(), 3u);
    EXPECT_EQ(fragen[0].hindernis, "„ANSWER: D“ nennt keine der Antworten");
    EXPECT_EQ(fragen[1].hindernis, "„ANSWER: A, C“ nennt nicht genau einen Buchstaben");
    EXPECT_FALSE(fragen[2].hindernis) << "ohne Antworten sagt es die Regel der Antwortzahl";
    EXPECT_TRUE(fragen[2].antworten.empty());
}

// As the platforms do, a broken question is passed over with its line, and the rest of the file is read.
TEST(AikenLeser, EineKaputteFrageWirdMitIhrerZeileUebergangen) {
    struct Fall {
        const char* name;
        std::string text;
        std::vector<std::string> fragen;  // per question: its line, and its text or "!" and its `hindernis`
    };
    const std::vector<Fall> faelle = {
        {"nächste Frage beginnt", "F1\nA. a\nB. b\nANSWER: A\n\nF2\nA. a\nB. b\n\nF3\nA. a\nANSWER: A\n",
         {"1 F1", "6 ! keine Zeile „ANSWER:“ (in Zeile 10 beginnt schon die nächste Frage)", "10 F3"}},
        {"Datei endet", "F1\nA. a\nB. b\nANSWER: A\nF2\nA. x\nB. y",
         {"1 F1", "5 ! keine Zeile „ANSWER:“ (die Datei endet vorher)"}},
        {"nur Fragetext", "Nur eine Frage", {"1 ! keine Zeile „ANSWER:“ (die Datei endet vorher)"}},
        {"ANSWER ohne Frage", "\n\nANSWER: A\nF\nA. a\nB. b\nC. c\nANSWER: C\n",
         {"3 ! „ANSWER:“ ohne eine Frage davor", "4 F"}},
    };
    for (const Fall& fall : faelle) {
        const auto fragen = aiken_lesen(fall.text);
        std::vector<std::string> gelesen;
        for (const auto& frage : fragen) {
            gelesen.push_back(std::to_string(frage.zeile) + " " +
                              (frage.hindernis ? "! " + *frage.hindernis : frage.text));
            EXPECT_EQ(frage.nummer, gelesen.size()) << fall.name;
        }
        EXPECT_EQ(gelesen, fall.fragen) << fall.name;
    }
}

TEST(AikenLeser, ZeilenErkennen) {
    EXPECT_EQ(aiken_option("A. Text"), (std::pair<char, std::string_view>{'A', "Text"}));
    EXPECT_EQ(aiken_option("F)\tText "), (std::pair<char, std::string_view>{'F', "Text"}));
    EXPECT_EQ(aiken_option("a. Text"), std::nullopt);
    EXPECT_EQ(aiken_option("A.Text"), (std::pair<char, std::string_view>{'A', "Text"})) << "ohne Leerzeichen";
    EXPECT_EQ(aiken_option("B)Text"), (std::pair<char, std::string_view>{'B', "Text"}));
    EXPECT_EQ(aiken_option("AB. Text"), std::nullopt);
    EXPECT_EQ(aiken_antwort("ANSWER: B"), "B");
    EXPECT_EQ(aiken_antwort("Answer :b"), "b");
    EXPECT_EQ(aiken_antwort("ANSWERS: B"), std::nullopt);
    EXPECT_EQ(aiken_antwort("ANSWER B"), std::nullopt);
}

}  // namespace
}  // namespace lexim
