#pragma once
// A Moodle XML file taken apart into the elements directly inside its root, without a tree of the whole file:
// each element is then read on its own, so that the memory a file needs follows its largest question, not its
// size. The scanner knows as much XML as it takes to find where an element ends: tags with quoted attributes,
// comments, CDATA sections, processing instructions, and a DOCTYPE with its internal subset, which is passed over
// and never read (no entity it declares is ever expanded).

#include <cstddef>
#include <string>
#include <string_view>

namespace lexim {

// A fault of the file's structure: where (a byte offset) and what, as a German phrase ("fehlerhafter Kommentar").
struct Xmlfehler {
    std::size_t offset;
    std::string text;
};

struct Xmlteil {
    std::string_view name;     // the element's name
    std::size_t anfang = 0;    // offset of its "<"
    std::size_t ende = 0;      // offset after its end tag
    std::size_t elemente = 0;  // elements in it, itself included
};

class Xmlzerlegung {
public:
    // How deep elements may nest inside the root; deeper is a fault.
    static constexpr std::size_t hoechste_tiefe = 256;

    // The text must outlive the scanner.
    explicit Xmlzerlegung(std::string_view text) : text_(text) {}

    // Passes what comes before the root (declaration, comments, processing instructions, DOCTYPE) and reads the
    // root's start tag; returns its name and where it begins. Throws Xmlfehler.
    std::string_view wurzel(std::size_t& anfang);

    // The next element inside the root; false once the root's end tag is reached. Text, comments, CDATA and
    // processing instructions between the elements are passed over. Throws Xmlfehler.
    bool naechstes(Xmlteil& teil);

private:
    enum class Tag { auf, leer, zu };  // a start tag, an empty-element tag "<x/>", an end tag

    void leerraum();
    // At a "<": passes a comment, CDATA, a processing instruction (and, before the root, a DOCTYPE) and returns
    // true; false when a tag stands there.
    bool ueberspringen(bool vor_der_wurzel);
    // Reads the tag at `pos_` (its "<"), its name into `name`.
    Tag tag(std::string_view& name);
    [[noreturn]] void fehler(std::size_t offset, const char* text) const;

    std::string_view text_;
    std::size_t pos_ = 0;
    std::string_view wurzelname_;
    bool geschlossen_ = false;
};

}  // namespace lexim
