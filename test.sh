#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once in the normal build (with the check of the
# installed tree), once with AddressSanitizer and UndefinedBehaviorSanitizer; runs every fuzz target briefly; then
# builds the Debian package and checks it; last, builds the core for Windows and runs its tests under Wine, then
# the whole trainer for Windows with its installer, checked under Wine.
set -euo pipefail
cd "$(dirname "$0")"
source tools/einrichten.sh

echo "== Schichten: jedes #include von src/ nach tools/schichten.txt"
tools/schichten.sh

pakete_einrichten "${lexim_testpakete[@]}"
export QT_QPA_PLATFORM=offscreen

echo "== Build und Tests"
bauen_ohne_warnung build -DCMAKE_BUILD_TYPE=Release -DLEXIM_TESTS=ON -DLEXIM_BENCH=ON
ctest --test-dir build --output-on-failure -j "$(nproc)"

echo "== Build und Tests mit AddressSanitizer und UndefinedBehaviorSanitizer"
bauen_ohne_warnung build-san -DCMAKE_BUILD_TYPE=Debug -DLEXIM_SANITIZER=ON -DLEXIM_TESTS=ON -DLEXIM_BENCH=OFF
ctest --test-dir build-san --output-on-failure -j "$(nproc)"

echo "== Fuzzing: jeder Leser kurz mit libFuzzer (tools/fuzz.sh, ${LEXIM_FUZZ_SEKUNDEN:-10} Sekunden je Ziel)"
tools/fuzz.sh "${LEXIM_FUZZ_SEKUNDEN:-10}"

echo "== Debian-Paket: cpack, lintian, ausgepackt geprüft und als gewöhnlicher Benutzer gestartet"
tools/paket_pruefen.sh build

echo "== Windows: Kern, lexim-daten.exe und Kerntests mit MinGW-w64 gebaut, unter Wine geprüft"
tools/windows-tests.sh build

echo "== Windows: der ganze Trainer (Qt für MinGW-w64), Installationsprogramm und Fenstertests unter Wine geprüft"
tools/windows-paket-pruefen.sh build

echo "== Alle Tests bestanden."
