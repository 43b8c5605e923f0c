#pragma once
// The drive map: drive letters of the data media on a system without drive letters.
//
// The data folder and the program folder may each hold a folder "laufwerke/" whose entries are named by one letter
// ("A", "D", ...); each is a folder or a link to the root of that drive, and an entry of the data folder comes
// before one of the program folder, so a user can map a disc without writing into the program folder. Besides,
// optical discs mounted on the system (iso9660, udf) get the free letters from D on, and a mounted medium whose
// folder is named DATEN serves as drive A.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace lexim {

class Laufwerkskarte {
public:
    explicit Laufwerkskarte(std::filesystem::path laufwerksordner,
                            std::filesystem::path mounttabelle = "/proc/self/mounts");
    // Several drive maps, the first one first.
    explicit Laufwerkskarte(std::vector<std::filesystem::path> laufwerksordner,
                            std::filesystem::path mounttabelle = "/proc/self/mounts");

    // Root folder of a drive letter (upper or lower case); empty when no medium is mapped to it.
    std::optional<std::filesystem::path> wurzel(char buchstabe) const;

    // Letter of the first CD drive: the first letter D to Z mapped in a laufwerke/, else the letter of the first
    // mounted optical disc, else "?".
    std::string cdlaufwerk() const;

private:
    std::optional<std::filesystem::path> eintrag(char buchstabe) const;
    std::optional<std::filesystem::path> optische_scheibe(char buchstabe) const;
    std::optional<std::filesystem::path> datenmedium() const;

    std::vector<std::filesystem::path> laufwerksordner_;
    std::filesystem::path mounttabelle_;
};

// Mount points of a mounts table (format of /proc/self/mounts) whose file system type is one of the given ones;
// an empty type list takes every entry. An unreadable table gives no entries.
struct Einhaengepunkt {
    std::filesystem::path ordner;
    std::string typ;
};
std::vector<Einhaengepunkt> einhaengepunkte_lesen(const std::filesystem::path& mounttabelle);

}  // namespace lexim
