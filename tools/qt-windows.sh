#!/usr/bin/env bash
# Qt 6 for 64-bit Windows, built here with MinGW-w64 from Debian's own source packages qt6-base and qt6-charts, of
# the same version as the host's Qt, so that the host's moc, rcc and uic serve the cross build. Shared libraries:
# the chart library and the trainer then use one Qt, and Qt's DLLs beside the program keep the LGPL simple (a user
# may swap them).
#
#   tools/qt-windows.sh        builds Qt once and prints its folder; a second run finds it and only prints it
#
# The Qt is kept outside the clone, in ${LEXIM_QT_ZWISCHENSPEICHER:-~/.cache/lexim}/qt-VERSION-mingw64/, with a
# stamp of the source versions, the compiler and the options; a run whose stamp differs builds it anew. Messages go
# to standard error, the folder alone to standard output.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/einrichten.sh
source tools/quellpakete.sh

pakete_einrichten "${lexim_windowspakete[@]}" >&2

jobs=${LEXIM_BAU_JOBS:-$(nproc)}
zwischenspeicher=${LEXIM_QT_ZWISCHENSPEICHER:-${XDG_CACHE_HOME:-$HOME/.cache}/lexim}
basis_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
charts_version=$(dpkg-query -W -f='${Version}' qt6-charts-dev)
qt_version=${basis_version%%+*}
qt_version=${qt_version%%-*}
ziel="$zwischenspeicher/qt-$qt_version-mingw64"

# What the trainer does not use stays out: OpenGL (the widgets draw with the raster engine), the pen tablet
# (Debian's sources lack its header), SQL (the trainer brings SQLite), network, D-Bus, XML, Concurrent. Direct2D
# stays: Qt's DirectWrite font engine is built only with it. Qt's bundled zlib, PCRE2, HarfBuzz, FreeType and libpng serve instead of
# system libraries, which the target does not have.
qt_optionen=(
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON -DQT_QMAKE_TARGET_MKSPEC=win32-g++
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DINPUT_opengl=no -DFEATURE_tabletevent=OFF -DFEATURE_sql=OFF -DFEATURE_network=OFF
  -DFEATURE_dbus=OFF -DFEATURE_xml=OFF -DFEATURE_concurrent=OFF -DFEATURE_androiddeployqt=OFF -DFEATURE_pkg_config=OFF
  -DFEATURE_zstd=OFF -DFEATURE_vulkan=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_freetype=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
  -DFEATURE_system_doubleconversion=OFF
)
stempel_text="qt6-base $basis_version
qt6-charts $charts_version
compiler x86_64-w64-mingw32-g++-posix $(x86_64-w64-mingw32-g++-posix -dumpfullversion)
optionen ${qt_optionen[*]}"

mkdir -p "$zwischenspeicher"
# One build at a time; a second run waits for it and then finds the Qt built.
exec 9>"$zwischenspeicher/qt-$qt_version-mingw64.sperre"
flock 9

# Beside Qt's DLLs the compiler's runtime DLLs, and in its translations folder the host's German texts of Qt
# (they serve on Windows as they are), as in every Qt for MinGW: programs built against this Qt then find all they
# need in it (WINEPATH under Wine, the install rules of paket/windows/).
beilagen_einrichten() {
  local dll
  for dll in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
    cp -u "$(x86_64-w64-mingw32-g++-posix -print-file-name="$dll")" "$ziel/bin/"
  done
  mkdir -p "$ziel/translations"
  cp -u /usr/share/qt6/translations/qtbase_de.qm "$ziel/translations/"
}

if [ -f "$ziel/lexim-stempel" ] && [ "$(cat "$ziel/lexim-stempel")" = "$stempel_text" ]; then
  beilagen_einrichten
  echo "$ziel"
  exit 0
fi

echo "== Qt $qt_version für Windows (MinGW-w64) bauen nach $ziel" >&2
bau="$zwischenspeicher/qt-$qt_version-mingw64.bau"
rm -rf "$ziel" "$bau"
mkdir -p "$bau" "$ziel"
trap 'rm -rf "$bau"' EXIT

echo "== Quellpakete qt6-base $basis_version und qt6-charts $charts_version von Debian holen" >&2
quellpakete_holen "$bau/quellen" "qt6-base=$basis_version" "qt6-charts=$charts_version"
basis_quelle=$(compgen -G "$bau/quellen/qt6-base-*/" | head -n 1)
charts_quelle=$(compgen -G "$bau/quellen/qt6-charts-*/" | head -n 1)

# The toolchain goes along into the cache: Qt's own toolchain file names it, and the clone may be gone later.
cp cmake/mingw-w64.cmake "$ziel/mingw-w64.cmake"
werkzeug=(-G Ninja -DCMAKE_TOOLCHAIN_FILE="$ziel/mingw-w64.cmake" -DLEXIM_QT_WINDOWS="$ziel"
          -DCMAKE_INSTALL_PREFIX="$ziel")

echo "== qtbase: einrichten und bauen" >&2
cmake -S "$basis_quelle" -B "$bau/qtbase" "${werkzeug[@]}" "${qt_optionen[@]}" > "$bau/qtbase.log" 2>&1 ||
  { tail -n 40 "$bau/qtbase.log" >&2; exit 1; }
cmake --build "$bau/qtbase" --parallel "$jobs" > "$bau/qtbase-bau.log" 2>&1 ||
  { grep -m 3 -A 30 "^FAILED" "$bau/qtbase-bau.log" >&2 || tail -n 40 "$bau/qtbase-bau.log" >&2; exit 1; }
cmake --install "$bau/qtbase" >/dev/null

echo "== qtcharts: einrichten und bauen" >&2
cmake -S "$charts_quelle" -B "$bau/qtcharts" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$ziel/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF > "$bau/qtcharts.log" 2>&1 ||
  { tail -n 40 "$bau/qtcharts.log" >&2; exit 1; }
cmake --build "$bau/qtcharts" --parallel "$jobs" > "$bau/qtcharts-bau.log" 2>&1 ||
  { grep -m 3 -A 30 "^FAILED" "$bau/qtcharts-bau.log" >&2 || tail -n 40 "$bau/qtcharts-bau.log" >&2; exit 1; }
cmake --install "$bau/qtcharts" >/dev/null

beilagen_einrichten
printf '%s\n' "$stempel_text" > "$ziel/lexim-stempel"
echo "== Qt $qt_version für Windows liegt in $ziel ($(du -sh "$ziel" | cut -f1))" >&2
echo "$ziel"
