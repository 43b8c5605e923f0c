#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once in the normal build (with the check of the
# installed tree), once with AddressSanitizer and UndefinedBehaviorSanitizer; then builds the Debian package and
# checks it.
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

echo "== Build und Tests"
bauen build -DCMAKE_BUILD_TYPE=Release -DLEXIM_TESTS=ON -DLEXIM_BENCH=ON
ctest --test-dir build --output-on-failure -j "$(nproc)"

echo "== Build und Tests mit AddressSanitizer und UndefinedBehaviorSanitizer"
bauen build-san -DCMAKE_BUILD_TYPE=Debug -DLEXIM_SANITIZER=ON -DLEXIM_TESTS=ON -DLEXIM_BENCH=OFF
ctest --test-dir build-san --output-on-failure -j "$(nproc)"

echo "== Debian-Paket: cpack, lintian, ausgepackt geprüft und als gewöhnlicher Benutzer gestartet"
tools/paket_pruefen.sh build

echo "== Alle Tests bestanden."
