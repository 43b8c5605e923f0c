#pragma once
// What of a help page reaches the rich-text browser. The browser lays a page out on the one user-interface
// thread, and its cost grows steeply with the nesting: tables 20 deep take seconds, 25 deep minutes. So a page
// is measured before it is shown, and a page beyond the limits is not laid out at all. Our own help pages stay
// far below them.
//
// The page is read once by a small tag reader of its own and written anew in a plain form (every attribute
// value in double quotes, a stray "<" as "&lt;", comments and declarations dropped), so that the browser reads
// exactly the tags that were measured: no quote or comment can hide a tag from the measuring.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace lexim {

inline constexpr std::size_t groesste_hilfeseite = 2u * 1024 * 1024;  // bytes of one topic
inline constexpr int tiefste_tabellen = 8;                            // tables inside tables
inline constexpr int tiefste_elemente = 64;                           // elements inside elements
// Tables cost the layout far more than text, the more the deeper they are nested: every table and every cell
// weighs 2 to the power of the number of tables it is in. 10,000 cells of one table, or 19 nests of tables 8 deep,
// are about what the browser lays out in half a second.
inline constexpr long tabellenlast = 20000;

struct Hilfeseite {
    bool zu_aufwendig = false;  // larger or deeper than the limits; then `html` is empty
    std::string html;           // what the browser is given
};

// A topic's HTML made ready for the browser. It is `zu_aufwendig` when it is larger than `groesste_hilfeseite`,
// nests more than `tiefste_tabellen` tables or more than `tiefste_elemente` elements inside each other, or its
// tables weigh more than `tabellenlast`.
// Elements without content (<br>, <img>) and those whose end tag may be left out (<p>, <li>, <td>, ...) do not
// count as levels, so that a page with unclosed paragraphs is not taken for a deep one. Every <img> whose source
// `bild_erlaubt` refuses is replaced by the picture's alt text, shown as text.
Hilfeseite hilfeseite_aufbereiten(std::string_view html, const std::function<bool(std::string_view)>& bild_erlaubt);

}  // namespace lexim
