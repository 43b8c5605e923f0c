#pragma once
// The drive map: drive letters of the data media.
//
// The data folder and the program folder may each hold a folder "laufwerke/" whose entries are named by one letter
// ("A", "D", ...); each is a folder or a link to the root of that drive, and an entry of the data folder comes
// before one of the program folder, so a user can map a disc without writing into the program folder. Besides,
// the system's own drives serve (laufwerke_posix.cpp, laufwerke_windows.cpp):
// - on a system without drive letters, optical discs mounted on the system (iso9660, udf) get the free letters
//   from D on, and a mounted medium whose folder is named DATEN serves as drive A;
// - on Windows, every drive is its real letter, and the CD drive is the first optical drive from D on.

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

    // Letter of the first CD drive: the first letter D to Z mapped in a laufwerke/, else the letter of the
    // system's first optical drive (the first mounted optical disc; on Windows the first drive of type CD-ROM from
    // D on), else "?".
    std::string cdlaufwerk() const;

private:
    std::optional<std::filesystem::path> eintrag(char buchstabe) const;
    // The system's own drives, where no laufwerke/ entry names the letter (one file per system).
    std::optional<std::filesystem::path> systemlaufwerk(char buchstabe) const;
    std::string system_cdlaufwerk() const;

    std::vector<std::filesystem::path> laufwerksordner_;
    std::filesystem::path mounttabelle_;
};

// The entries of a mounts table (format of /proc/self/mounts); an unreadable table gives no entries. Systems
// without such a table (Windows) have no mounts table to read: the Laufwerkskarte ignores it there.
struct Einhaengepunkt {
    std::filesystem::path ordner;
    std::string typ;
};
std::vector<Einhaengepunkt> einhaengepunkte_lesen(const std::filesystem::path& mounttabelle);

// A readable folder; a link to nowhere, a plain file or an unreadable entry count as no medium.
bool lesbarer_ordner(const std::filesystem::path& pfad);

}  // namespace lexim
