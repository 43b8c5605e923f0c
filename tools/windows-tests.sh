#!/usr/bin/env bash
# The Windows build: the Qt-free core, the catalogue tool lexim-daten.exe and the core's test programs, built for
# 64-bit Windows with MinGW-w64 and run under Wine. Runs every core test program, and converts every catalogue of
# the demo diskette with lexim-daten.exe, comparing the records byte for byte with those of the Linux build.
#
#   tools/windows-tests.sh [LINUX-BUILD]      (default build/: its demo CD is the yardstick; built when missing)
#
# Builds in build-windows/ (or $LEXIM_WINDOWS_ORDNER). SQLite and pugixml come from Debian's source packages,
# unpacked into build-windows/quellen/ once; GoogleTest from Debian's googletest (/usr/src/googletest). Wine runs
# headless in prefixes of its own: build-windows/wine/ with Wine's own drives C: and Z: (both fixed disks), and
# build-windows/wine-cd/, where drive E: is besides a CD drive holding a copy of the demo CD, for the tests of the
# real drive letters.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/einrichten.sh

pakete_einrichten "${lexim_windowspakete[@]}"

linux=${1:-build}
ordner=${LEXIM_WINDOWS_ORDNER:-build-windows}
mkdir -p "$ordner"
ordner=$(cd "$ordner" && pwd)
quellen="$ordner/quellen"

# --- Debian's source packages of SQLite and pugixml -------------------------------------------------------------
source tools/quellpakete.sh
fremdquellen_bereitstellen "$quellen"

# --- The Linux build, whose demo CD the conversion is compared with ---------------------------------------------
if [ ! -f "$linux/programm/laufwerke/D/kvt/UST1.DAT" ]; then
  echo "== Linux-Build für den Vergleich ($linux)"
  pakete_einrichten
  bauen "$linux" -DCMAKE_BUILD_TYPE=Release -DLEXIM_TESTS=OFF -DLEXIM_BENCH=OFF
fi

# --- Wine ------------------------------------------------------------------------------------------------------
wine=$(command -v wine64 || true)
[ -n "$wine" ] || wine=/usr/lib/wine/wine64
[ -x "$wine" ] || wine=$(command -v wine)
wineserver=$(command -v wineserver || true)
[ -n "$wineserver" ] || wineserver=/usr/lib/wine/wineserver
export WINEDEBUG=-all WINEARCH=win64
# No Mono and no Gecko (their installers would ask), no display: console programs need neither.
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
praefix="$ordner/wine"
cd_praefix="$ordner/wine-cd"
cd_inhalt="$ordner/wine-cd-inhalt"
if [ ! -f "$praefix/system.reg" ] || [ ! -L "$cd_praefix/dosdevices/e:" ]; then
  echo "== Wine-Umgebungen anlegen ($praefix, $cd_praefix)"
  rm -rf "$praefix" "$cd_praefix"
  WINEPREFIX="$praefix" "$wine" wineboot --init >/dev/null 2>&1
  WINEPREFIX="$praefix" "$wineserver" -w
  cp -a "$praefix" "$cd_praefix"
  # Drive E: of the second prefix is a CD drive: a copy of the demo CD, of type CD-ROM for Windows.
  ln -s "$cd_inhalt" "$cd_praefix/dosdevices/e:"
  WINEPREFIX="$cd_praefix" "$wine" reg add 'HKLM\Software\Wine\Drives' /v e: /t REG_SZ /d cdrom /f >/dev/null 2>&1
  WINEPREFIX="$cd_praefix" "$wineserver" -w
fi
rm -rf "$cd_inhalt"
cp -r "$linux/programm/laufwerke/D" "$cd_inhalt"
chmod -R a-w "$cd_inhalt"/*/*  # a disc's files are read-only
export WINEPREFIX="$praefix"

# One Wine server per prefix for the whole run, ended however the script ends. Wine's own services start with the
# first program; started here, they hold none of the output pipes through which ctest waits for a test's end.
trap 'for p in "$praefix" "$cd_praefix"; do WINEPREFIX="$p" "$wineserver" -k 2>/dev/null || true; done' EXIT
for p in "$praefix" "$cd_praefix"; do
  WINEPREFIX="$p" "$wineserver" -p 2>/dev/null || true  # one that runs already (a run before) serves as well
  WINEPREFIX="$p" "$wine" cmd /c exit </dev/null >/dev/null 2>&1
done

# --- Build and tests -------------------------------------------------------------------------------------------
echo "== Windows-Build (MinGW-w64) in $ordner"
cmake -S . -B "$ordner" --toolchain cmake/mingw-w64.cmake -DCMAKE_BUILD_TYPE=Release -DLEXIM_OBERFLAECHE=OFF \
  -DLEXIM_TESTS=ON -DLEXIM_BENCH=OFF -DLEXIM_SQLITE_QUELLE="$sqlite_einzeldatei" \
  -DLEXIM_PUGIXML_QUELLE="$pugixml_quelle" -DLEXIM_GTEST_QUELLE=/usr/src/googletest \
  -DLEXIM_WINE_CD_PRAEFIX="$cd_praefix" >/dev/null
cmake --build "$ordner" -j "$(nproc)"

echo "== Kerntests unter Wine"
ctest --test-dir "$ordner" --output-on-failure -j "$(nproc)" </dev/null

echo "== Demo-Kataloge: lexim-daten.exe umsetzen unter Wine, Byte für Byte wie der Linux-Build"
abweichend=0
for quelle in "$ordner"/programm/demo-diskette/kvt/*.RDO; do
  name=$(basename "$quelle" .RDO)
  if ! cmp -s "$quelle" "$linux/programm/demo-diskette/kvt/$name.RDO"; then
    echo "LEXIM: Die Demo-Diskette $name.RDO weicht vom Linux-Build ab." >&2
    abweichend=1
  fi
  if ! cmp "$ordner/programm/laufwerke/D/kvt/$name.DAT" "$linux/programm/laufwerke/D/kvt/$name.DAT"; then
    echo "LEXIM: $name.DAT aus lexim-daten.exe weicht vom Linux-Build ab." >&2
    abweichend=1
  fi
done
[ "$abweichend" -eq 0 ] || exit 1
echo "== Windows-Build: alle Kerntests unter Wine bestanden, $(ls "$ordner"/programm/laufwerke/D/kvt/*.DAT | wc -l) Demo-Kataloge gleich."
