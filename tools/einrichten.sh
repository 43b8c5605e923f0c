# Shared by run.sh and test.sh: installs the Debian packages the build needs, when they are missing.
# pakete_einrichten [PAKET ...] installs lexim_pakete and the packages given.
# shellcheck shell=bash

# What the trainer needs to be built and run (run.sh) (libpq-dev: the class on a PostgreSQL server) ...
lexim_pakete=(cmake make g++ qt6-base-dev qt6-charts-dev qt6-translations-l10n libsqlite3-dev libpugixml-dev libpq-dev
              fonts-liberation)
# ... and what the tests, the benchmarks and the checks of the installation and the Debian package need besides
# (test.sh); the class tests start a PostgreSQL of their own (postgresql; openssl makes its test certificate)
# and open the class report in a headless browser (chromium); the printed test sheets are read back as text
# (poppler-utils), the file types of question files checked by shared-mime-info; every reader is fuzzed briefly
# with clang's libFuzzer (clang-14, libclang-rt-14-dev: tools/fuzz.sh); the benchmarks take peak memory with GNU
# time.
lexim_testpakete=(libgtest-dev libgmock-dev libbenchmark-dev desktop-file-utils appstream lintian dpkg-dev file
                  postgresql openssl chromium shared-mime-info poppler-utils time clang-14 libclang-rt-14-dev)
# ... and what the Windows build under Wine needs (tools/windows-tests.sh, tools/qt-windows.sh,
# tools/windows-paket.sh): the cross compiler, Wine, GoogleTest's sources, for the sources of SQLite, pugixml and
# Qt Debian's source packages (dpkg-source unpacks them, tclsh makes SQLite's single-file form, Ninja builds Qt),
# NSIS for the installer ...
lexim_windowspakete=(g++-mingw-w64-x86-64-posix mingw-w64-tools wine64 googletest dpkg-dev tcl ninja-build nsis)
# ... and what its check under Wine needs (tools/windows-paket-pruefen.sh): a virtual display, keys and window
# titles, screenshots and their comparison, a look into the learning history.
lexim_windowspruefpakete=(xvfb xdotool x11-utils imagemagick sqlite3)

pakete_einrichten() {
  local fehlend=() paket
  for paket in "${lexim_pakete[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$paket" 2>/dev/null | grep -q "install ok installed" || fehlend+=("$paket")
  done
  [ ${#fehlend[@]} -eq 0 ] && return 0
  echo "LEXIM: installiere fehlende Pakete: ${fehlend[*]}"
  local vor=()
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then
      vor=(sudo)
    else
      echo "LEXIM: Es fehlen die Debian-Pakete ${fehlend[*]}." >&2
      echo "LEXIM: Bitte als Administrator installieren: apt-get install ${fehlend[*]}" >&2
      exit 1
    fi
  fi
  if ! { "${vor[@]}" apt-get update -qq && DEBIAN_FRONTEND=noninteractive "${vor[@]}" apt-get install -y -qq "${fehlend[@]}"; } >/dev/null; then
    echo "LEXIM: Die Pakete ${fehlend[*]} konnten nicht installiert werden." >&2
    echo "LEXIM: Bitte als Administrator installieren: apt-get install ${fehlend[*]}" >&2
    exit 1
  fi
}

bauen() {
  local ordner=$1; shift
  cmake -S . -B "$ordner" "$@" >/dev/null
  cmake --build "$ordner" -j "$(nproc)"
}

# The same, failing on a compiler warning, so that the build stays quiet (test.sh).
bauen_ohne_warnung() {
  local protokoll rc=0
  protokoll=$(mktemp)
  bauen "$@" 2>&1 | tee "$protokoll" || rc=${PIPESTATUS[0]}
  if [ "$rc" -eq 0 ] && grep -q 'warning:' "$protokoll"; then
    echo "LEXIM: Der Bau in $1 gibt Warnungen aus:" >&2
    grep 'warning:' "$protokoll" | sort -u >&2
    rc=1
  fi
  rm -f "$protokoll"
  return "$rc"
}
