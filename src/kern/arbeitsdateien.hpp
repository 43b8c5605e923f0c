#pragma once
// Names of the files the trainer looks for or writes in its own folder.

namespace lexim {

inline constexpr const char* markerdatei_diskette = "etteksid.sys";  // present: the diskette edition
inline constexpr const char* markerdatei_cd = ":\\system\\xxx.xxx";  // after the drive letter: the data disc
inline constexpr const char* zufallsdatei = "ZUFALL.TMP";            // the drawn questions with their answers

}  // namespace lexim
