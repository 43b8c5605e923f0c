#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once in the normal build, once with
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
source tools/einrichten.sh

pakete_einrichten
export QT_QPA_PLATFORM=offscreen

echo "== Build und Tests"
bauen build -DCMAKE_BUILD_TYPE=Release
ctest --test-dir build --output-on-failure -j "$(nproc)"

echo "== Build und Tests mit AddressSanitizer und UndefinedBehaviorSanitizer"
bauen build-san -DCMAKE_BUILD_TYPE=Debug -DLEXIM_SANITIZER=ON -DLEXIM_BENCH=OFF
ctest --test-dir build-san --output-on-failure -j "$(nproc)"

echo "== Alle Tests bestanden."
