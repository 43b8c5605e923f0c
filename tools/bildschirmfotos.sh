#!/usr/bin/env bash
# Makes the screenshots of the AppStream data and the README anew (docs/bildschirmfotos/): the walk
# Bildschirmfotos of tests/anwendung/rundgang_test.cpp through the trainer on the demo disc, offscreen on a screen
# of 1280 x 800. Commit what it writes.
#   tools/bildschirmfotos.sh [BUILD]        (BUILD: a build folder with the tests, default build)
set -euo pipefail
quelle=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$quelle/build}" && pwd)
ziel="$quelle/docs/bildschirmfotos"
cmake --build "$build" --target test_rundgang -j "$(nproc)" >/dev/null
mkdir -p "$ziel"
bildschirm=$(mktemp)
trap 'rm -f "$bildschirm"' EXIT
cat >"$bildschirm" <<'JSON'
{"screens": [{"name": "lexim", "x": 0, "y": 0, "width": 1280, "height": 800, "logicalDpi": 96,
              "logicalBaseDpi": 96, "dpr": 1}]}
JSON
env QT_QPA_PLATFORM="offscreen:configfile=$bildschirm" QT_QPA_FONTDIR=/usr/share/fonts/truetype \
  LEXIM_QUELLORDNER="$quelle" LEXIM_PROGRAMMORDNER="$build/programm" LEXIM_BILDSCHIRMFOTOS="$ziel" \
  "$build/tests/anwendung/test_rundgang" --gtest_filter='Bildschirmfotos.*' | grep '^geschrieben: ' || {
  echo "bildschirmfotos: der Rundgang ist gescheitert" >&2
  exit 1
}
