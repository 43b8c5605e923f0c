#!/usr/bin/env bash
# The trainer for Windows, checked under Wine the way a school's administrator and a trainee use it. Builds the
# installer (tools/windows-paket.sh), runs the trainer's widget tests under Wine, and then, in a Wine prefix of its
# own on a virtual display (Xvfb, Wine's desktop of 1280 x 1024):
#
#   - the installer installs silently (/S): program folder, Start-menu entry, desktop icon, the entry of
#     "Apps & features"; a second install over the first leaves the same folder;
#   - the installed lexim.exe starts on the demo data and shows its main window, of the same size and layout as the
#     Linux build's on the same display (the picture boxes found by their colours; not pixel for pixel);
#   - a keyboard walk, the same as on the Linux build: learn mode to the third question (compared with Linux), an
#     exercise answered to its evaluation, a test I ended with its result saved under a name with an umlaut, the
#     results list (compared with Linux), the learning history's window with its chart; results and history lie
#     in %APPDATA%\LEXIM, the program folder is as the installer wrote it;
#   - a second start while the trainer runs shows the running-trainer message and ends;
#   - the start-up of lexim.exe under Wine and of the Linux build's trainer, to the shown main window (medians);
#   - lexim.exe --version answers on its standard output, though it is a windowed program;
#   - the portable zip, unpacked into a folder of its own with an umlaut in its path, keeps its data there and
#     loads its chart library from there;
#   - the uninstaller removes the program folder, the links and the entry, and leaves %APPDATA%\LEXIM.
#
#   tools/windows-paket-pruefen.sh [LINUX-BUILD]     (default build/: its trainer is the yardstick; built when missing)
#
# Pictures of every step go to build-windows-qt/bilder/ (linux-*.png, windows-*.png).
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/einrichten.sh

pakete_einrichten "${lexim_windowspakete[@]}" "${lexim_windowspruefpakete[@]}"

linux=${1:-build}
ordner=${LEXIM_WINDOWS_QT_ORDNER:-build-windows-qt}
tools/windows-paket.sh
ordner=$(cd "$ordner" && pwd)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$ordner/CMakeCache.txt")
setup="$ordner/LEXIM-$version-setup.exe"
portabel="$ordner/LEXIM-$version-portabel.zip"
bilder="$ordner/bilder"
rm -rf "$bilder"
mkdir -p "$bilder"

if [ ! -x "$linux/programm/lexim" ]; then
  echo "== Linux-Build für den Vergleich ($linux)"
  bauen "$linux" -DCMAKE_BUILD_TYPE=Release -DLEXIM_TESTS=OFF -DLEXIM_BENCH=OFF
fi
linux=$(cd "$linux" && pwd)

wine=$(command -v wine64 || true)
[ -n "$wine" ] || wine=/usr/lib/wine/wine64
[ -x "$wine" ] || wine=$(command -v wine)
wineserver=$(command -v wineserver || true)
[ -n "$wineserver" ] || wineserver=/usr/lib/wine/wineserver
export WINEDEBUG=-all WINEARCH=win64 WINEDLLOVERRIDES="mscoree,mshtml="

fehler=0
melden() { echo "LEXIM: $*" >&2; fehler=1; }
abbrechen() { echo "LEXIM: $*" >&2; exit 1; }

# A Wine prefix of its own with one Wine server for the whole run; Wine's services are started before the first
# program, so that they hold none of the output pipes a caller waits on.
praefix_einrichten() {
  local praefix=$1
  rm -rf "$praefix"
  WINEPREFIX="$praefix" "$wine" wineboot --init >/dev/null 2>&1
  WINEPREFIX="$praefix" "$wineserver" -w
}
praefix_starten() {
  WINEPREFIX="$1" "$wineserver" -p 2>/dev/null || true
  WINEPREFIX="$1" "$wine" cmd /c exit </dev/null >/dev/null 2>&1
}

# --- The widget tests under Wine -------------------------------------------------------------------------------
echo "== Fenstertests unter Wine (offscreen)"
testpraefix="$ordner/wine-tests"
[ -f "$testpraefix/system.reg" ] || praefix_einrichten "$testpraefix"
xvfb_pid=""
linux_pid=""
aufraeumen() {
  for p in "$testpraefix" "${praefix:-}"; do [ -n "$p" ] && WINEPREFIX="$p" "$wineserver" -k 2>/dev/null || true; done
  [ -n "$linux_pid" ] && kill "$linux_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "${linuxdaten:-}"
}
trap aufraeumen EXIT
(
  unset DISPLAY WAYLAND_DISPLAY
  praefix_starten "$testpraefix"
  WINEPREFIX="$testpraefix" ctest --test-dir "$ordner" -L oberflaeche --output-on-failure -j "$(nproc)" </dev/null
)
WINEPREFIX="$testpraefix" "$wineserver" -k 2>/dev/null || true

# --- The virtual display ----------------------------------------------------------------------------------------
anzeige_datei=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$anzeige_datei" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$anzeige_datei" ] && break; sleep 0.1; done
[ -s "$anzeige_datei" ] || abbrechen "Xvfb startet nicht."
export DISPLAY=":$(tr -d '\n' <"$anzeige_datei")"
rm -f "$anzeige_datei"
unset WAYLAND_DISPLAY

# waits until a command succeeds: warten SECONDS COMMAND...; 1 when the time ran out.
warten() {
  local frist=$(($(date +%s%N) + $1 * 1000000000)); shift
  until "$@" >/dev/null 2>&1; do
    [ "$(date +%s%N)" -lt "$frist" ] || return 1
    sleep 0.05
  done
}
fenster() { xdotool search --onlyvisible --name "$1" 2>/dev/null || true; }
fenster_da() { [ -n "$(fenster "$1")" ]; }
fenster_weg() { [ -z "$(fenster "$1")" ]; }
# a window of that title that was not there before (a second box of the same title counts)
neues_fenster() { [ -n "$(comm -13 <(echo "$2" | sort) <(fenster "$1" | sort) | grep .)" ]; }

# The keys go to the window the user works in: under Linux (no window manager) the newest visible window of the
# trainer, which is the topmost; under Wine its desktop, which hands them to the active window.
art=""
tasten() {
  local ziel
  if [ "$art" = windows ]; then
    ziel=$(fenster "Wine desktop" | head -n 1)
  else
    ziel=$(fenster "LEXIM|Inhalt|Antwortzeit|Anzahl|beenden|Ergebnis|Prüfen|speichern" | sort -n | tail -n 1)
  fi
  [ -n "$ziel" ] && xdotool windowfocus --sync "$ziel" 2>/dev/null || true
  local taste
  for taste in "$@"; do
    case "$taste" in
      text:*) xdotool type --delay 50 "${taste#text:}" ;;
      *) xdotool key --delay 60 "$taste" ;;
    esac
  done
}
# schritt TITLE KEYS...: presses the keys, then waits until a new window of that title is shown
schritt() {
  local titel=$1; shift
  local vorher; vorher=$(fenster "$titel")
  tasten "$@"
  warten 30 neues_fenster "$titel" "$vorher" || abbrechen "$art: nach ${*} erscheint kein Fenster „$titel“."
}
# schritt_weg TITLE KEYS...: presses the keys, then waits until no window of that title is shown
schritt_weg() {
  local titel=$1; shift
  tasten "$@"
  warten 30 fenster_weg "$titel" || abbrechen "$art: nach ${*} ist das Fenster „$titel“ noch da."
}
# The screen once it has settled (two pictures alike), as $bilder/ART-NAME.png.
bild() {
  local ziel="$bilder/$art-$1.png" vorher="$bilder/.vorher.png" n
  import -window root "$vorher"
  for n in $(seq 40); do
    sleep 0.15
    import -window root "$ziel"
    [ "$(compare -metric AE "$vorher" "$ziel" null: 2>&1 || true)" = 0 ] && break
    cp "$ziel" "$vorher"
  done
  rm -f "$vorher"
}

hauptfenster="Prüfungsauswertungsprogramm"

# The walk through the modes by keyboard, the same for both systems.
rundgang() {
  warten 60 fenster_da "$hauptfenster" || abbrechen "$art: das Hauptfenster erscheint nicht."
  bild haupt
  # Learn mode: the topic's contents, three questions, back to the menu.
  schritt "^Inhalt:$" alt+l u 1
  schritt "Lernthema" Return
  tasten alt+v alt+v
  bild lernen
  schritt_weg "Lernthema" alt+e
  # An exercise: one question answered (as many letters as it asks for), ended with its evaluation.
  schritt "Antwortzeit" alt+u u 1
  schritt "Übungsthema" Return
  tasten alt+a alt+b alt+c alt+d alt+e alt+f
  schritt "Übung beenden" alt+n
  schritt "Ergebnis dieser Übung" Return
  schritt_weg "Übungsthema" n
  # Test I over ten questions: one answered, ended, evaluated, saved under a name.
  schritt "Anzahl der Prüfungsfragen" alt+1 u 1
  schritt "Prüfen 1 / Thema" ctrl+a text:10 Return
  tasten alt+a alt+b alt+c alt+d alt+e alt+f
  schritt "Prüfung beenden" alt+n
  schritt "Prüfung beenden" Return
  schritt "Ergebnis dieser Prüfung" Return
  schritt "^Prüfen I$" n
  schritt "Prüfungsergebnis speichern" Return
  schritt_weg "Prüfen 1 / Thema" ctrl+a text:Jürgen Return
  # The results list, shown in the main window until the next key.
  tasten alt+s
  bild liste
  tasten Escape
  # The learning history with its chart: the chart library loaded from the program folder.
  schritt "^=LEXIM= Lernverlauf$" alt+x l
  bild verlauf
  schritt_weg "^=LEXIM= Lernverlauf$" Escape
}

# Where a colour fills the picture, as "WIDTH HEIGHT X Y" (its bounding box).
farbfeld() {
  convert "$1" -fill black -fuzz 2% +opaque "$2" -fill white -opaque "$2" -format "%@" info: |
    sed 's/[x+]/ /g'
}
# Size and layout of one picture box alike on both systems: the same size, the same left edge, and a top edge
# lower on Windows by no more than its title bar and menu (Wine draws the windows' captions, Linux without a window
# manager none); with INHALT, the box's content alike too, but for the rendering of the fonts.
vergleichen() {
  local name=$1 farbe=$2 inhalt=${3:-}
  local l w
  read -r -a l <<<"$(farbfeld "$bilder/linux-$name.png" "$farbe")"
  read -r -a w <<<"$(farbfeld "$bilder/windows-$name.png" "$farbe")"
  echo "   $name ($farbe): Linux ${l[0]}x${l[1]}+${l[2]}+${l[3]}, Windows ${w[0]}x${w[1]}+${w[2]}+${w[3]}"
  if (( ${#l[@]} < 4 || ${#w[@]} < 4 )) || (( ${l[0]} < 100 || ${l[1]} < 100 )); then
    melden "$name: das Feld der Farbe $farbe fehlt."
    return
  fi
  local dy=$(( w[3] - l[3] ))
  if (( l[0] - w[0] > 2 || w[0] - l[0] > 2 || l[1] - w[1] > 2 || w[1] - l[1] > 2 )) ||
     (( l[2] - w[2] > 2 || w[2] - l[2] > 2 || dy < 0 || dy > 50 )); then
    melden "$name: Größe oder Lage weichen ab (Bilder in $bilder)."
    return
  fi
  [ -n "$inhalt" ] || return 0
  local feld="${l[0]}x${l[1]}"
  convert "$bilder/linux-$name.png" -crop "$feld+${l[2]}+${l[3]}" +repage "$bilder/.l.png"
  convert "$bilder/windows-$name.png" -crop "$feld+${w[2]}+${w[3]}" +repage "$bilder/.w.png"
  local anders
  anders=$(compare -metric AE -fuzz 25% "$bilder/.l.png" "$bilder/.w.png" null: 2>&1 || true)
  rm -f "$bilder/.l.png" "$bilder/.w.png"
  local anteil=$(( ${anders%%.*} * 1000 / (l[0] * l[1]) ))
  echo "   $name: $(( anteil / 10 )).$(( anteil % 10 )) % der Punkte anders (Schriftglättung)"
  (( anteil < 80 )) || melden "$name: der Inhalt weicht ab (Bilder in $bilder)."
}

# --- The Linux build's trainer: the yardstick -----------------------------------------------------------------
echo "== Rundgang mit dem Linux-Build (Maßstab)"
linuxdaten=$(mktemp -d)
art=linux
env -u QT_QPA_PLATFORM LEXIM_DATEN="$linuxdaten" "$linux/programm/lexim" >/dev/null 2>&1 &
linux_pid=$!
rundgang
tasten alt+e
warten 20 bash -c "! kill -0 $linux_pid" || melden "Linux: der Trainer endet nicht mit Ende."
linux_pid=""

# --- Windows: install, walk, second start, start-up, portable, uninstall --------------------------------------
praefix="$ordner/wine-trainer"
echo "== Wine-Umgebung $praefix mit einem Desktop von 1280 x 1024"
praefix_einrichten "$praefix"
export WINEPREFIX="$praefix"
"$wine" reg add 'HKCU\Software\Wine\Explorer' /v Desktop /t REG_SZ /d Default /f >/dev/null 2>&1
"$wine" reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /t REG_SZ /d 1280x1024 /f >/dev/null 2>&1
"$wineserver" -w
praefix_starten "$praefix"
laufwerk_c="$praefix/drive_c"
programmordner="$laufwerk_c/Program Files/LEXIM"
startmenue="$laufwerk_c/ProgramData/Microsoft/Windows/Start Menu/Programs/LEXIM.lnk"
desktop="$laufwerk_c/users/Public/Desktop/LEXIM.lnk"
appdata="$laufwerk_c/users/$(id -un)/AppData/Roaming/LEXIM"
eintrag='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\LEXIM'

echo "== Stille Installation: $(basename "$setup") /S"
beginn=$(date +%s%N)
"$wine" "$setup" /S </dev/null >/dev/null 2>&1 || melden "Das Installationsprogramm endet mit einem Fehler."
echo "   installiert in $(( ($(date +%s%N) - beginn) / 1000000 )) ms"
for datei in lexim.exe lexim-daten.exe lexim-diagramm.dll lexim-druck.dll Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll Qt6Charts.dll \
             platforms/qwindows.dll styles/qwindowsvistastyle.dll imageformats/qico.dll translations/qtbase_de.qm \
             qt.conf uninstall.exe LXKVTHLP.HLP laufwerke/D/kvt/UST1.DAT laufwerke/A/kvt/UST1.RDO; do
  [ -f "$programmordner/$datei" ] || melden "Nach der Installation fehlt Program Files\\LEXIM\\$datei."
done
[ -f "$startmenue" ] || melden "Der Eintrag im Startmenü fehlt."
[ -f "$desktop" ] || melden "Das Symbol auf dem Desktop fehlt."
registrierung=$("$wine" reg query "$eintrag" 2>/dev/null | tr -d '\r')
for wert in "DisplayName    REG_SZ    LEXIM" "DisplayVersion    REG_SZ    $version" "Publisher    REG_SZ    LEXIM" \
            "UninstallString" "QuietUninstallString" "DisplayIcon" "EstimatedSize    REG_DWORD"; do
  grep -q "$wert" <<<"$registrierung" || melden "Der Eintrag unter „Apps & Features“ hat kein „$wert“."
done
inhalt_vorher=$(cd "$programmordner" && find . -type f -exec md5sum {} + | sort)
"$wine" 'C:\Program Files\LEXIM\lexim.exe' --version </dev/null 2>/dev/null | tr -d '\r' | grep -q "^lexim (=LEXIM=) $version$" ||
  melden "lexim.exe --version gibt nicht die Version aus."
# Once more over the installed one, as an update comes: the old uninstaller goes first, the folder is the same.
"$wine" "$setup" /S </dev/null >/dev/null 2>&1 || melden "Die zweite Installation endet mit einem Fehler."
[ "$(cd "$programmordner" && find . -type f -exec md5sum {} + | sort)" = "$inhalt_vorher" ] ||
  melden "Nach einer zweiten Installation über die erste weicht der Programmordner ab."

echo "== Rundgang mit lexim.exe unter Wine (installiert, ohne DISPLAY in der Windows-Umgebung)"
art=windows
# Started as from the Start menu: without the display variable of X11, which Windows does not have.
printf '@echo off\r\nset DISPLAY=\r\nstart "" "%%~1"\r\n' >"$laufwerk_c/lexim-starten.cmd"
windows_starten() { "$wine" cmd /c 'C:\lexim-starten.cmd' "$1" </dev/null >/dev/null 2>&1; }
starten() { windows_starten 'C:\Program Files\LEXIM\lexim.exe'; }
starten
rundgang

echo "== Vergleich der Bilder mit dem Linux-Build"
vergleichen haupt "#000033"
vergleichen lernen "#80FFFF" inhalt
vergleichen liste "#0000FF" inhalt

echo "== Daten nur in %APPDATA%\\LEXIM"
[ -f "$appdata/LISTE.DBF" ] || melden "Die Ergebnisliste fehlt in %APPDATA%\\LEXIM."
grep -q $'J\xfcrgen' "$appdata/LISTE.DBF" 2>/dev/null || melden "Das Ergebnis von „Jürgen“ fehlt in der Ergebnisliste."
[ -f "$appdata/verlauf.sqlite" ] || melden "Der Lernverlauf fehlt in %APPDATA%\\LEXIM."
sitzungen=$(sqlite3 -readonly "$appdata/verlauf.sqlite" \
  "SELECT art || ' ' || ausgang || ' ' || (note IS NOT NULL) FROM sitzung ORDER BY id" 2>&1 || true)
echo "   Lernverlauf: $(tr '\n' ',' <<<"$sitzungen")"
[ "$sitzungen" = $'uebung beendet 1\npruefung1 beendet 1' ] || melden "Der Lernverlauf hat nicht die Übung und die Prüfung."
[ "$(cd "$programmordner" && find . -type f -exec md5sum {} + | sort)" = "$inhalt_vorher" ] ||
  melden "Der Trainer hat in Program Files\\LEXIM geschrieben."

echo "== Zweiter Start, während der Trainer läuft"
vorher=$(fenster "läuft bereits")
starten
if warten 30 neues_fenster "läuft bereits" "$vorher"; then
  bild zweiter-start
  tasten Return
  warten 20 fenster_weg "läuft bereits" || melden "Die Meldung des zweiten Starts bleibt stehen."
  fenster_da "$hauptfenster" || melden "Der laufende Trainer ist nach dem zweiten Start fort."
else
  melden "Ein zweiter Start zeigt keine Meldung „=LEXIM= läuft bereits“."
fi
schritt_weg "$hauptfenster" alt+e

echo "== Start bis zum gezeigten Hauptfenster (je 5 Starts, Median)"
dauer_bis_fenster() {  # dauer_bis_fenster COMMAND...: ms from the call to the shown main window, then ended
  local beginn; beginn=$(date +%s%N)
  "$@"
  warten 60 fenster_da "$hauptfenster" || abbrechen "$art: kein Hauptfenster beim Messen."
  echo $(( ($(date +%s%N) - beginn) / 1000000 ))
  tasten alt+e
  warten 30 fenster_weg "$hauptfenster" || abbrechen "$art: das Hauptfenster bleibt beim Messen."
}
median() { sort -n | awk '{ w[NR] = $1 } END { print w[int((NR + 1) / 2)] }'; }
starten_linux() { env -u QT_QPA_PLATFORM LEXIM_DATEN="$linuxdaten" "$linux/programm/lexim" >/dev/null 2>&1 & }
windows_ms=$(art=windows; for _ in 1 2 3 4 5; do dauer_bis_fenster starten; done | median)
linux_ms=$(art=linux; for _ in 1 2 3 4 5; do dauer_bis_fenster starten_linux; done | median)
leer_ms=$(for _ in 1 2 3 4 5; do b=$(date +%s%N); "$wine" cmd /c exit </dev/null >/dev/null 2>&1; \
          echo $(( ($(date +%s%N) - b) / 1000000 )); done | median)
[ -n "$windows_ms" ] && [ -n "$linux_ms" ] || melden "Die Startmessung ist nicht vollständig."
echo "   lexim.exe unter Wine: $windows_ms ms; Linux-Build (xcb): $linux_ms ms; ein leeres Programm unter Wine: $leer_ms ms"

echo "== Portables Archiv in C:\\USB\\Übungen\\LEXIM: die Daten bleiben in seinem Ordner, mit Umlaut im Pfad"
rm -rf "$laufwerk_c/USB"
mkdir -p "$laufwerk_c/USB/Übungen"
(cd "$laufwerk_c/USB/Übungen" && cmake -E tar xf "$portabel")
cp "$appdata"/verlauf.sqlite* "$laufwerk_c/USB/Übungen/LEXIM/"  # a history to show, so that its chart loads
windows_starten 'C:\USB\Übungen\LEXIM\lexim.exe'
art=windows
if warten 60 fenster_da "$hauptfenster"; then
  [ -f "$laufwerk_c/USB/Übungen/LEXIM/LEXIM.LCK" ] || melden "Der Trainer aus dem Archiv nimmt nicht seinen eigenen Ordner."
  schritt "^=LEXIM= Lernverlauf$" alt+x l
  schritt_weg "^=LEXIM= Lernverlauf$" Escape
  schritt_weg "$hauptfenster" alt+e
else
  melden "Der Trainer aus dem portablen Archiv startet nicht."
fi

echo "== Stille Deinstallation"
"$wine" "C:\\Program Files\\LEXIM\\uninstall.exe" /S </dev/null >/dev/null 2>&1 || true
warten 60 bash -c "[ ! -e '$programmordner' ]" || melden "Der Programmordner bleibt nach der Deinstallation."
[ ! -e "$startmenue" ] || melden "Der Eintrag im Startmenü bleibt nach der Deinstallation."
[ ! -e "$desktop" ] || melden "Das Symbol auf dem Desktop bleibt nach der Deinstallation."
"$wine" reg query "$eintrag" >/dev/null 2>&1 && melden "Der Eintrag unter „Apps & Features“ bleibt."
[ -f "$appdata/LISTE.DBF" ] && [ -f "$appdata/verlauf.sqlite" ] ||
  melden "Die Deinstallation hat die Daten in %APPDATA%\\LEXIM entfernt."

[ "$fehler" -eq 0 ] || exit 1
echo "== Windows-Paket unter Wine: installiert, Rundgang wie unter Linux, zweiter Start, portabel, deinstalliert."
