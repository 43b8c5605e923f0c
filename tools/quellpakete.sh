# Shared by the Windows scripts: fetches Debian's source packages with apt-get source, through a list of its own
# (the deb-src twins of the system's entries) in a folder of its own, so that the system's apt configuration stays
# as it is.
#
#   quellpakete_holen ZIEL PAKET[=VERSION] ...   unpacks each source package into ZIEL (patches applied)
#   fremdquellen_bereitstellen QUELLEN           SQLite's single-file form and pugixml's sources in QUELLEN, once;
#                                                sets sqlite_einzeldatei and pugixml_quelle (the folders for
#                                                LEXIM_SQLITE_QUELLE and LEXIM_PUGIXML_QUELLE)
# shellcheck shell=bash

quellpakete_holen() {
  local ziel=$1; shift
  local apt datei
  mkdir -p "$ziel"
  apt=$(mktemp -d "$ziel/apt.XXXXXX")
  mkdir -p "$apt/teile" "$apt/listen/partial" "$apt/zwischen/archives/partial"
  for datei in /etc/apt/sources.list.d/*.sources; do
    [ -f "$datei" ] && sed 's/^Types:.*/Types: deb-src/' "$datei" > "$apt/teile/$(basename "$datei")"
  done
  for datei in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$datei" ] && sed -n 's/^deb \(.*\)/deb-src \1/p' "$datei" > "$apt/teile/$(basename "$datei").list"
  done
  local optionen=(-o "Dir::Etc::SourceList=/dev/null" -o "Dir::Etc::SourceParts=$apt/teile"
                  -o "Dir::State::Lists=$apt/listen" -o "Dir::Cache=$apt/zwischen" -o "APT::Sandbox::User=root")
  # dpkg-source's warnings about Debian's patches are its own business; on failure everything is shown.
  if ! { apt-get "${optionen[@]}" -qq update && (cd "$ziel" && apt-get "${optionen[@]}" -qq source "$@"); } \
       >"$apt/protokoll" 2>&1; then
    cat "$apt/protokoll" >&2
    rm -rf "$apt"
    return 1
  fi
  rm -rf "$apt"
}

fremdquellen_bereitstellen() {
  local quellen=$1 sqlite_quelle
  sqlite_einzeldatei="$quellen/sqlite-einzeldatei"
  if [ ! -f "$sqlite_einzeldatei/sqlite3.c" ] || ! compgen -G "$quellen/pugixml-*/src/pugixml.cpp" >/dev/null; then
    echo "== Quellpakete sqlite3 und pugixml von Debian holen" >&2
    rm -rf "$quellen"
    quellpakete_holen "$quellen" sqlite3 pugixml
    # SQLite's single-file form, as its own build makes it (needs tclsh).
    sqlite_quelle=$(compgen -G "$quellen/sqlite3-*/" | head -n 1)
    mkdir -p "$quellen/sqlite-bau"
    (cd "$quellen/sqlite-bau" && "$sqlite_quelle/configure" >/dev/null && make -j "$(nproc)" sqlite3.c >/dev/null)
    mkdir -p "$sqlite_einzeldatei"
    cp "$quellen/sqlite-bau/sqlite3.c" "$quellen/sqlite-bau/sqlite3.h" "$sqlite_einzeldatei/"
    rm -rf "$quellen/sqlite-bau"
  fi
  pugixml_quelle=$(compgen -G "$quellen/pugixml-*/src" | head -n 1)
}
