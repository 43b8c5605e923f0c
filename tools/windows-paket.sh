#!/usr/bin/env bash
# The trainer for Windows: lexim.exe with all its windows, built with MinGW-w64 against the Qt of
# tools/qt-windows.sh (its widget tests as well), its program folder laid out by the install rules of
# paket/windows/, and from that folder the installer and the portable zip:
#
#   tools/windows-paket.sh
#
#   build-windows-qt/LEXIM/                        the program folder, as installed into "Program Files\LEXIM"
#   build-windows-qt/LEXIM-<version>-setup.exe     the installer (Debian's NSIS, paket/windows/lexim.nsi)
#   build-windows-qt/LEXIM-<version>-portabel.zip  the program folder to unpack on a USB stick or a share
#
# Builds in build-windows-qt/ (or $LEXIM_WINDOWS_QT_ORDNER). SQLite and pugixml come from Debian's source
# packages, unpacked once into build-windows/quellen/ (shared with tools/windows-tests.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/einrichten.sh
source tools/quellpakete.sh

pakete_einrichten "${lexim_windowspakete[@]}"

ordner=${LEXIM_WINDOWS_QT_ORDNER:-build-windows-qt}
mkdir -p "$ordner"
ordner=$(cd "$ordner" && pwd)
kern_ordner=${LEXIM_WINDOWS_ORDNER:-build-windows}
mkdir -p "$kern_ordner"
fremdquellen_bereitstellen "$(cd "$kern_ordner" && pwd)/quellen"

qt=$(tools/qt-windows.sh)

echo "== Trainer für Windows (MinGW-w64, Qt aus $qt) in $ordner"
cmake -S . -B "$ordner" --toolchain cmake/mingw-w64.cmake -DCMAKE_BUILD_TYPE=Release -DLEXIM_QT_WINDOWS="$qt" \
  -DLEXIM_TESTS=ON -DLEXIM_BENCH=OFF -DLEXIM_SQLITE_QUELLE="$sqlite_einzeldatei" \
  -DLEXIM_PUGIXML_QUELLE="$pugixml_quelle" -DLEXIM_GTEST_QUELLE=/usr/src/googletest >/dev/null
cmake --build "$ordner" -j "${LEXIM_BAU_JOBS:-$(nproc)}"

# The program folder, laid out anew from the install rules: never the build's own, in which a trainer may have
# run and left its lock file or its data.
programm="$ordner/LEXIM"
rm -rf "$programm"
cmake --install "$ordner" --prefix "$programm" >/dev/null
find "$programm" \( -name '*.exe' -o -name '*.dll' \) -exec x86_64-w64-mingw32-strip --strip-unneeded {} +

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$ordner/CMakeCache.txt")
version4=$version
while [ "$(tr -cd . <<<"$version4" | wc -c)" -lt 3 ]; do version4="$version4.0"; done

# The installer's file lists: what it writes, and what its uninstaller removes (exactly those files, then the
# folders it made, the deepest first, each only when empty).
listen="$ordner/nsis"
rm -rf "$listen"
mkdir -p "$listen"
(
  cd "$programm"
  find . -type d | sort | while read -r d; do
    rel=${d#./}
    [ "$d" = . ] && ziel='$INSTDIR' || ziel="\$INSTDIR\\${rel//\//\\}"
    echo "SetOutPath \"$ziel\""
    find "$d" -maxdepth 1 -type f | sort | while read -r f; do echo "File \"$programm/${f#./}\""; done
  done
) > "$listen/installieren.nsh"
(
  cd "$programm"
  find . -type f | sort | while read -r f; do rel=${f#./}; echo "Delete \"\$INSTDIR\\${rel//\//\\}\""; done
  find . -mindepth 1 -type d | sort -r | while read -r d; do rel=${d#./}; echo "RMDir \"\$INSTDIR\\${rel//\//\\}\""; done
) > "$listen/entfernen.nsh"

setup="$ordner/LEXIM-$version-setup.exe"
echo "== Installationsprogramm $(basename "$setup")"
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DVERSION4="$version4" \
  -DLISTEN="$listen" -DSYMBOL="$PWD/resources/lexim.ico" -DAUSGABE="$setup" \
  -DGROESSE_KB="$(du -sk "$programm" | cut -f1)" paket/windows/lexim.nsi

portabel="$ordner/LEXIM-$version-portabel.zip"
echo "== Portables Archiv $(basename "$portabel")"
rm -f "$portabel"
(cd "$ordner" && cmake -E tar cf "$portabel" --format=zip LEXIM)

echo "== Windows-Paket: $(du -sh "$programm" | cut -f1) im Programmordner, $(du -h "$setup" | cut -f1) Installationsprogramm, $(du -h "$portabel" | cut -f1) Archiv."
