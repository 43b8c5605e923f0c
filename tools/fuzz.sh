#!/usr/bin/env bash
# Fuzzes the readers of the trainer with clang's libFuzzer, each target for a bounded time.
#
#   tools/fuzz.sh [SEKUNDEN] [ZIEL ...]     (default 20 seconds each; targets: rdoleser katalogdatei ergebnisliste
#                                          austausch moodlexml gift aiken verlauf)
#
# Builds the core with clang, AddressSanitizer and UndefinedBehaviorSanitizer in its own folder (build-fuzz, or
# $LEXIM_FUZZ_ORDNER) and links each target from fuzz/. Inputs that crash, hang or break a check land in
# <ordner>/funde/<ziel>/; copy each into fuzz/funde/<ziel>/, where the fault tests run it as a regression test.
# Exit code 1 when a target found something, 0 otherwise.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/einrichten.sh

sekunden=${1:-20}
shift || true
ziele=("$@")
[ ${#ziele[@]} -gt 0 ] || ziele=(rdoleser katalogdatei ergebnisliste austausch moodlexml gift aiken verlauf)
case "$sekunden" in
  ''|*[!0-9]*) echo "fuzz.sh: SEKUNDEN muss eine Zahl sein, nicht „$sekunden“." >&2; exit 2 ;;
esac

# The compiler and its fuzzer runtime; missing packages are named before anything is installed.
pakete_einrichten clang-14 libclang-rt-14-dev
cxx=clang++-14

ordner=${LEXIM_FUZZ_ORDNER:-build-fuzz}
echo "== Kern mit $cxx und Sanitizern bauen ($ordner)"
# Only the core: no windows, no class server (its PostgreSQL client is not what the targets read).
cmake -S . -B "$ordner" -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLEXIM_SANITIZER=ON \
  -DLEXIM_TESTS=OFF -DLEXIM_BENCH=OFF -DLEXIM_OBERFLAECHE=OFF -DLEXIM_KLASSE=OFF \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link" >/dev/null
cmake --build "$ordner" --target lexim_kern -j "${LEXIM_FUZZ_JOBS:-$(nproc)}"

flags=(-std=c++20 -g -O1 -fsanitize=address,undefined -fno-sanitize-recover=undefined -Isrc -Ifuzz)
mkdir -p "$ordner/fuzz"
# The checks themselves need no coverage feedback; without it the fuzzer runs more inputs a second.
"$cxx" "${flags[@]}" -c fuzz/lesepruefung.cpp -o "$ordner/fuzz/lesepruefung.o"

groesste() {
  case "$1" in
    rdoleser) echo 8192 ;;       # a few questions of full length
    katalogdatei) echo 16384 ;;  # four records and a rest
    austausch|moodlexml|gift|aiken) echo 8192 ;;  # a dozen questions of a learning platform
    verlauf) echo 32768 ;;       # a history of a few sessions, small pages
    *) echo 2048 ;;              # a list of 32 results
  esac
}

funde=()
for ziel in "${ziele[@]}"; do
  if [ ! -f "fuzz/${ziel}_fuzz.cpp" ]; then
    echo "fuzz.sh: Unbekanntes Ziel „$ziel“ (fuzz/${ziel}_fuzz.cpp fehlt)." >&2
    exit 2
  fi
  echo "== $ziel: bauen"
  "$cxx" "${flags[@]}" -fsanitize=fuzzer "fuzz/${ziel}_fuzz.cpp" "$ordner/fuzz/lesepruefung.o" "$ordner/liblexim_kern.a" \
    -lpugixml -lsqlite3 -lpthread -o "$ordner/fuzz/$ziel"

  korpus="$ordner/fuzz/korpus/$ziel"
  artefakte="$ordner/funde/$ziel"
  mkdir -p "$korpus" "$artefakte"
  saat=()
  for quelle in "fuzz/korpus/$ziel" "fuzz/funde/$ziel"; do
    [ -d "$quelle" ] && saat+=("$quelle")
  done
  [ "$ziel" = rdoleser ] && saat+=(demo/kataloge)
  extra=()
  [ -f "fuzz/$ziel.dict" ] && extra+=("-dict=fuzz/$ziel.dict")

  echo "== $ziel: $sekunden Sekunden"
  vorher=$(find "$artefakte" -type f | wc -l)
  rc=0
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$ordner/fuzz/$ziel" -max_total_time="$sekunden" -timeout=10 -rss_limit_mb=2048 -max_len="$(groesste "$ziel")" \
    -artifact_prefix="$artefakte/" -print_final_stats=1 "${extra[@]}" "$korpus" "${saat[@]}" \
    >"$ordner/fuzz/$ziel.log" 2>&1 || rc=$?
  nachher=$(find "$artefakte" -type f | wc -l)
  grep -E '^(stat::number_of_executed_units|stat::new_units_added)' "$ordner/fuzz/$ziel.log" || true
  if [ "$rc" -ne 0 ] || [ "$nachher" -gt "$vorher" ]; then
    echo "== $ziel: FUND (Rückgabewert $rc), siehe $ordner/fuzz/$ziel.log"
    grep -E 'BEFUND:|ERROR: |SUMMARY: |runtime error' "$ordner/fuzz/$ziel.log" | head -5 || true
    find "$artefakte" -type f -newer "$ordner/fuzz/$ziel" | sed 's/^/   /'
    funde+=("$ziel")
  else
    echo "== $ziel: nichts gefunden"
  fi
done

if [ ${#funde[@]} -gt 0 ]; then
  echo "Funde in: ${funde[*]}. Jede Eingabe nach fuzz/funde/<ziel>/ kopieren (Regressionstest) und den Fehler beheben." >&2
  exit 1
fi
echo "== Kein Fund."
