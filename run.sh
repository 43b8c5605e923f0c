#!/usr/bin/env bash
# Installs what is missing, builds the trainer (no tests, no benchmarks) and starts it on the bundled demo data disc.
set -euo pipefail
cd "$(dirname "$0")"
source tools/einrichten.sh

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "LEXIM: Keine grafische Anzeige gefunden (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt) – der Trainer braucht einen Bildschirm." >&2
  exit 1
fi
pakete_einrichten
bauen build -DCMAKE_BUILD_TYPE=Release -DLEXIM_TESTS=OFF -DLEXIM_BENCH=OFF
exec build/programm/lexim "$@"
