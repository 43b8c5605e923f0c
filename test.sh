#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once in the normal build (with the check of the
# installed tree), once with AddressSanitizer and UndefinedBehaviorSanitizer; then builds the Debian package and
# checks it; last, builds the core for Windows and runs its tests under Wine.
set -euo pipefail
cd "$(dirname "$0")"
source tools/einrichten.sh

pakete_einrichten "${lexim_testpakete[@]}"
export QT_QPA_PLATFORM=offscreen

echo "== Schichten: nur src/app/ bindet app/ ein"
if grep -rn '#include "app/' src | grep -v '^src/app/'; then
  echo "LEXIM: Diese Dateien außerhalb von src/app/ binden app/ ein." >&2
  exit 1
fi

echo "== Systemnah: POSIX- und Windows-Header nur in src/platform/"
if grep -rnE '#include <(unistd|fcntl|pwd|grp|dirent|dlfcn|spawn|poll|termios|signal|windows|shellapi)\.h>|#include <sys/' src |
   grep -v '^src/platform/'; then
  echo "LEXIM: Diese Dateien außerhalb von src/platform/ rufen das System selbst auf." >&2
  exit 1
fi

echo "== Build und Tests"
bauen build -DCMAKE_BUILD_TYPE=Release -DLEXIM_TESTS=ON -DLEXIM_BENCH=ON
ctest --test-dir build --output-on-failure -j "$(nproc)"

echo "== Build und Tests mit AddressSanitizer und UndefinedBehaviorSanitizer"
bauen build-san -DCMAKE_BUILD_TYPE=Debug -DLEXIM_SANITIZER=ON -DLEXIM_TESTS=ON -DLEXIM_BENCH=OFF
ctest --test-dir build-san --output-on-failure -j "$(nproc)"

echo "== Debian-Paket: cpack, lintian, ausgepackt geprüft und als gewöhnlicher Benutzer gestartet"
tools/paket_pruefen.sh build

echo "== Windows: Kern, lexim-daten.exe und Kerntests mit MinGW-w64 gebaut, unter Wine geprüft"
tools/windows-tests.sh build

echo "== Alle Tests bestanden."
