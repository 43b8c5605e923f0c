#!/usr/bin/env bash
# The Debian package of a Release build: cpack -G DEB gives lexim_<version>_<arch>.deb, lintian finds no error,
# no hardening gap (the build takes dpkg-buildflags), no .comment section and no documentation outside
# usr/share/doc (its warnings are shown), the dependencies hold the libraries and fonts-liberation, and the
# unpacked package is checked as an installed tree, with a start by an ordinary user
# (tests/installation/baum_pruefen.sh).
#   tools/paket_pruefen.sh BUILD
set -euo pipefail
build=$(cd "$1" && pwd)
quelle=$(cd "$(dirname "$0")/.." && pwd)

rm -f "$build"/lexim_*.deb
if ! ausgabe=$(cd "$build" && cpack -G DEB 2>&1); then
  echo "$ausgabe" >&2
  exit 1
fi
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
deb="$build/lexim_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { echo "paket_pruefen: $deb fehlt" >&2; exit 1; }

alle=$(lintian --info "$deb" 2>&1 || true)
befunde=$(grep -E '^[EW]: ' <<<"$alle" || true)
if [ -n "$befunde" ]; then
  echo "lintian:"
  sed 's/ \[.*\]$//' <<<"$befunde" | sort | uniq -c
fi
if grep -q '^E: ' <<<"$befunde"; then
  echo "paket_pruefen: lintian meldet Fehler." >&2
  exit 1
fi
streng=$(grep -E '^[EWI]: lexim: (hardening-|binary-has-unneeded-section|package-contains-documentation-outside)' \
  <<<"$alle" || true)
if [ -n "$streng" ]; then
  echo "$streng" >&2
  echo "paket_pruefen: das Paket ist nicht gehärtet oder trägt Unnötiges (siehe oben)." >&2
  exit 1
fi

programmversion=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$build/programm/lexim" --version)
[ "$programmversion" = "lexim (=LEXIM=) $(dpkg-deb -f "$deb" Version)" ] ||
  { echo "paket_pruefen: das Paket hat die Version $(dpkg-deb -f "$deb" Version), das Programm sagt: $programmversion" >&2; exit 1; }

abhaengig=$(dpkg-deb -f "$deb" Depends)
namen=$(tr ',' '\n' <<<"$abhaengig" | sed 's/^ *//; s/ .*//')
# libsqlite3-0 by name: the programs load SQLite when the history is first used, so no linked library names it.
for paket in fonts-liberation qt6-qpa-plugins libsqlite3-0 libqt6widgets6 libqt6core6 libc6 libstdc++6; do
  grep -qxF "$paket" <<<"$namen" || { echo "paket_pruefen: Depends ohne $paket: $abhaengig" >&2; exit 1; }
done

ziel=$(mktemp -d)
trap 'rm -rf "$ziel"' EXIT
chmod 0755 "$ziel"
dpkg-deb -x "$deb" "$ziel"
eintraege=("$ziel"/usr/share/applications/*.desktop)
"$quelle/tests/installation/baum_pruefen.sh" "$ziel/usr" "$(basename "${eintraege[0]}" .desktop)"
echo "paket_pruefen: $(basename "$deb") in Ordnung."
