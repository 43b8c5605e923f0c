#!/usr/bin/env bash
# The layer check on the real sources (clean), and on a copy with one offence of each kind, each of which it must
# name with its file and line.
set -uo pipefail
wurzel="$1"
pruefer="$wurzel/tools/schichten.sh"
"$pruefer" "$wurzel/src" || { echo "Die Quellen verletzen die Schichten." >&2; exit 1; }

kopie=$(mktemp -d)
trap 'rm -rf "$kopie"' EXIT
cp -r "$wurzel/src" "$kopie/src"
echo '#include "anwendung/menue.hpp"' >> "$kopie/src/kern/hinweis.cpp"
echo '#include <QWidget>' >> "$kopie/src/verlauf/sqlite.cpp"
echo '#include <unistd.h>' >> "$kopie/src/dateien/dateien.cpp"
echo '#include <windows.h>' >> "$kopie/src/anwendung/menue.cpp"
mkdir "$kopie/src/neuer_ordner" && echo '#include "kern/aufgabensatz.hpp"' > "$kopie/src/neuer_ordner/neu.cpp"

if ausgabe=$("$pruefer" "$kopie/src" 2>&1); then
  echo "Die Prüfung hat die Verstöße nicht erkannt." >&2
  exit 1
fi
fehlend=0
for erwartet in 'src/kern/hinweis.cpp:[0-9]*: #include "anwendung/menue.hpp".*kern darf anwendung nicht einbinden' \
                'src/verlauf/sqlite.cpp:[0-9]*: #include <QWidget>.*verlauf ist ohne Qt' \
                'src/dateien/dateien.cpp:[0-9]*: #include <unistd.h>.*nur system/' \
                'src/anwendung/menue.cpp:[0-9]*: #include <windows.h>.*nur system/' \
                'src/neuer_ordner/neu.cpp: der Ordner neuer_ordner steht nicht in tools/schichten.txt'; do
  grep -q "$erwartet" <<<"$ausgabe" || { echo "Nicht gemeldet: $erwartet" >&2; fehlend=1; }
done
[ $fehlend -eq 0 ] || { echo "$ausgabe" >&2; exit 1; }
