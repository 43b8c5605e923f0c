#pragma once
// The question record: 3735 bytes of blank-padded fixed-length code page 1252 text, no separators.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace lexim {

class Aufgabensatz {
public:
    static constexpr std::size_t laenge = 3735;

    enum Feld {
        zusatz1,
        hilfenr,
        ohnehinweis,
        richtig,
        zusatz2,
        zusatz3,
        fragetext,
        antworta,
        antwortb,
        antwortc,
        antwortd,
        antworte,
        antwortf,
        status,
        feldzahl
    };

    struct Lage {
        std::size_t anfang;
        std::size_t breite;
    };
    static constexpr std::array<Lage, feldzahl> lagen = {{{0, 5},
                                                          {5, 5},
                                                          {10, 5},
                                                          {15, 5},
                                                          {20, 5},
                                                          {25, 5},
                                                          {30, 700},
                                                          {730, 500},
                                                          {1230, 500},
                                                          {1730, 500},
                                                          {2230, 500},
                                                          {2730, 500},
                                                          {3230, 500},
                                                          {3730, 5}}};

    Aufgabensatz();  // every field blank

    // A record from its file bytes; shorter data is filled with blanks.
    static Aufgabensatz aus_bytes(std::string_view bytes);
    const std::string& bytes() const { return bytes_; }

    // A field, trimmed, as UTF-8.
    std::string feld(Feld f) const;
    // A field of the record bytes `satz`, trimmed of blanks, as code page 1252 bytes: no conversion, no copy, for
    // readers that go through many records.
    static std::string_view roh_feld(std::string_view satz, Feld f);
    // Stores a UTF-8 value: converted to 1252, cut to the field width, blank-padded.
    void setzen(Feld f, std::string_view wert);
    // Stores code page 1252 bytes as they are: cut to the field width, blank-padded.
    void setzen_roh(Feld f, std::string_view bytes);
    // The same into a blank record of `laenge` bytes at `satz` (a reader that builds records in place): only the
    // bytes of the value are copied, cut to the field width; the blanks after them are already there.
    static void roh_setzen(char* satz, Feld f, std::string_view bytes);

    // Answer 0 (A) to 5 (F), trimmed.
    std::string antwort(int index) const { return feld(static_cast<Feld>(antworta + index)); }

    // Every field stored again trimmed and blank-padded, as storing an answer does.
    void neu_auffuellen();
    // Every field blank again, without a new allocation (a reader fills one record after the other).
    void leeren();

private:
    std::string bytes_;
};

// The name of a field as the catalogue makers know it ("fragetext").
const char* feldname(Aufgabensatz::Feld f);

}  // namespace lexim
