#pragma once
// Which names can be a class or a login on the server: the rules of `lexim-daten klasse einrichten`, which the
// trainer's set-up checks a class's name by too.

#include <string>

namespace lexim {

// Why a name cannot be a class or a login, in German; empty when it can.
std::string klassenname_mangel(const std::string& name);
std::string rollenname_mangel(const std::string& name);

}  // namespace lexim
