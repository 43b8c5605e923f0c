# Shared by the Windows scripts: fetches Debian's source packages with apt-get source, through a list of its own
# (the deb-src twins of the system's entries) in a folder of its own, so that the system's apt configuration stays
# as it is.
#
#   quellpakete_holen ZIEL PAKET[=VERSION] ...   unpacks each source package into ZIEL (patches applied)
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
