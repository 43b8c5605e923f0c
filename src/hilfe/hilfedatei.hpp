#pragma once
// Help files: UTF-8 HTML whose topics are elements <section data-kontext="N">; the first heading of a section
// is the topic's title, links between topics are <a href="#N">.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lexim {

struct Hilfethema {
    int kontext = 0;
    std::string titel;
    std::string html;      // the content of the section
    std::string klartext;  // the same without tags, for the search
};

class Hilfedatei {
public:
    static Hilfedatei aus_html(std::string_view html);

    const std::vector<Hilfethema>& themen() const { return themen_; }
    const Hilfethema* thema(int kontext) const;
    // Topics whose title or text holds the word, without regard to case, in file order.
    std::vector<const Hilfethema*> suchen(std::string_view wort) const;

private:
    std::vector<Hilfethema> themen_;
};

// Tags removed and the common entities decoded; runs of white space become one blank.
std::string html_klartext(std::string_view html);

}  // namespace lexim
