#!/usr/bin/env bash
# Checks an installed LEXIM tree: every file the install rules promise, the desktop entry and the AppStream data
# with their validators, the command line without a display, and a start of the installed trainer by an ordinary
# user, which writes only into that user's data folder.
#   baum_pruefen.sh PREFIX ANWENDUNGS_ID
# PREFIX is the folder that holds bin/ and share/ (/usr of an unpacked .deb). Exit code 0 when all is well.
set -euo pipefail
prefix=$(cd "$1" && pwd)
id=$2
fehler=0
melden() { echo "baum_pruefen: $*" >&2; fehler=1; }
datei() { [ -f "$prefix/$1" ] || melden "fehlt: $1"; }

# ---- the files ----
for f in bin/lexim bin/lexim-daten; do
  [ -x "$prefix/$f" ] || melden "kein ausführbares Programm: $f"
done
# The trainer's start binds no library it needs only later: SQLite is loaded when the history is first used.
if readelf -d "$prefix/bin/lexim" 2>/dev/null | grep -q 'NEEDED.*libsqlite3'; then
  melden "bin/lexim bindet libsqlite3 schon beim Start"
fi
datei "lib/lexim/module/liblexim-diagramm.so"
nm -D --defined-only "$prefix/lib/lexim/module/liblexim-diagramm.so" 2>/dev/null | grep -q ' T lexim_verlaufsdiagramm_anlegen$' ||
  melden "die Bibliothek des Diagramms gibt lexim_verlaufsdiagramm_anlegen nicht heraus"
datei "lib/lexim/module/liblexim-druck.so"
for funktion in lexim_bogen_als_pdf lexim_bogen_drucken; do
  nm -D --defined-only "$prefix/lib/lexim/module/liblexim-druck.so" 2>/dev/null | grep -q " T $funktion\$" ||
    melden "die Druckbibliothek gibt $funktion nicht heraus"
done
# The class's network part, in a build with libpq; the trainer itself never binds libpq at its start.
if [ -f "$prefix/lib/lexim/module/liblexim-klasse.so" ]; then
  nm -D --defined-only "$prefix/lib/lexim/module/liblexim-klasse.so" 2>/dev/null | grep -q ' T lexim_klassennetz_anlegen$' ||
    melden "die Bibliothek der Klasse gibt lexim_klassennetz_anlegen nicht heraus"
fi
if readelf -d "$prefix/bin/lexim" 2>/dev/null | grep -q 'libpq'; then
  melden "der Trainer bindet libpq schon beim Start"
fi
for f in LXKVTHLP.HLP E_L_KST.HLP U_G_VST.HLP face01.ico face03.ico laufwerke/D/system/xxx.xxx; do
  datei "share/lexim/$f"
done
for thema in UST1 UST2 UST3 UST4 EST1 EST2 EST3 EST4 LST GST KST VST BWL BUCH1 BUCH2 BUCH3; do
  datei "share/lexim/laufwerke/D/kvt/$thema.DAT"
  datei "share/lexim/demo-diskette/kvt/$thema.RDO"
done
for thema in UST1 UST2 UST3 UST4 EST1 EST2 EST3 EST4 LST GST KST VST; do
  datei "share/lexim/I_$thema.TXT"
done
ziel=$(readlink "$prefix/share/lexim/laufwerke/A" || true)
[ "$ziel" = "../demo-diskette" ] || melden "laufwerke/A zeigt nicht relativ auf die Demo-Diskette: '$ziel'"
[ -f "$prefix/share/lexim/laufwerke/A/kvt/UST1.RDO" ] || melden "die Demo-Diskette ist über laufwerke/A nicht erreichbar"

eintrag="$prefix/share/applications/$id.desktop"
datei "share/applications/$id.desktop"
for zeile in "Exec=lexim %f" "Icon=$id" "Type=Application" "Name=LEXIM"; do
  grep -qx "$zeile" "$eintrag" 2>/dev/null || melden "$id.desktop: ohne $zeile"
done
grep -qx 'Categories=Education;Economy;' "$eintrag" 2>/dev/null || melden "$id.desktop: nicht in Education und Economy"
for schluessel in GenericName Comment Keywords; do
  grep -q "^$schluessel=." "$eintrag" 2>/dev/null || melden "$id.desktop: ohne $schluessel"
  grep -q "^$schluessel\[de\]=." "$eintrag" 2>/dev/null || melden "$id.desktop: ohne $schluessel[de]"
done
grep -q '^Comment\[de\]=.*Prüfung' "$eintrag" 2>/dev/null || melden "$id.desktop: ohne deutschen Kommentar"
meldungen=$(desktop-file-validate "$eintrag" 2>&1) || melden "desktop-file-validate meldet Fehler"
[ -z "$meldungen" ] || melden "desktop-file-validate meldet: $meldungen"

# ---- the file types of question files: GIFT has its own, the desktop entry names it ----
mime="share/mime/packages/$id.xml"
datei "$mime"
for typ in text/x-gift application/x-moodle-quiz+xml; do
  grep -q "^MimeType=.*$typ;" "$eintrag" 2>/dev/null || melden "$id.desktop: ohne MimeType $typ"
done
mimeprobe=$(mktemp -d)
mkdir -p "$mimeprobe/mime/packages"
cp /usr/share/mime/packages/freedesktop.org.xml "$prefix/$mime" "$mimeprobe/mime/packages/" 2>/dev/null || true
if ! XDG_DATA_HOME="$mimeprobe" XDG_DATA_DIRS="$mimeprobe" update-mime-database "$mimeprobe/mime" \
       >"$mimeprobe/meldungen" 2>&1 || [ -s "$mimeprobe/meldungen" ]; then
  melden "update-mime-database nimmt $mime nicht an: $(cat "$mimeprobe/meldungen")"
fi
grep -qx '50:text/x-gift:\*\.gift' "$mimeprobe/mime/globs2" 2>/dev/null || melden "*.gift ist nicht text/x-gift"
grep -qx 'application/x-moodle-quiz+xml application/xml' "$mimeprobe/mime/subclasses" 2>/dev/null ||
  melden "application/x-moodle-quiz+xml ist keine Art von application/xml"
grep -qx ' quiz application/x-moodle-quiz+xml' "$mimeprobe/mime/XMLnamespaces" 2>/dev/null ||
  melden "ein XML mit <quiz> ist nicht application/x-moodle-quiz+xml"
rm -rf "$mimeprobe"

for groesse in 16 22 24 32 48 64 128 256; do
  symbol="share/icons/hicolor/${groesse}x${groesse}/apps/$id.png"
  datei "$symbol"
  file -b "$prefix/$symbol" 2>/dev/null | grep -q "PNG image data, $groesse x $groesse" || melden "$symbol ist kein PNG mit $groesse Pixeln"
done
symbol="share/icons/hicolor/scalable/apps/$id.svg"
datei "$symbol"
file -b "$prefix/$symbol" 2>/dev/null | grep -q "SVG" || melden "$symbol ist kein SVG"

metainfo="$prefix/share/metainfo/$id.metainfo.xml"
datei "share/metainfo/$id.metainfo.xml"
for teil in "<id>$id</id>" '<summary xml:lang="de">' '<project_license>' '<content_rating' "<launchable type=\"desktop-id\">$id.desktop</launchable>" \
    '<screenshot type="default">' '<caption xml:lang="de">' '<release version=' '</description>'; do
  grep -qF "$teil" "$metainfo" 2>/dev/null || melden "metainfo ohne $teil"
done
# No error and no warning (the address of the screenshots is not fetched: the check runs without network).
bericht=$(appstreamcli validate --no-net "$metainfo" 2>&1) || melden "appstreamcli validate meldet Fehler: $bericht"
grep -qE '^[EW]: ' <<<"$bericht" && melden "appstreamcli validate meldet: $bericht"
for bild in $(sed -n 's|.*<image[^>]*>.*/\([^/<]*\.png\)</image>.*|\1|p' "$metainfo"); do
  datei "share/doc/lexim/bildschirmfotos/$bild"
done

for seite in lexim lexim-daten; do
  datei "share/man/man1/$seite.1.gz"
  gzip -dc "$prefix/share/man/man1/$seite.1.gz" 2>/dev/null | grep -q '^\.SH BESCHREIBUNG' || melden "$seite.1 ist keine deutsche Handbuchseite"
done
for f in README.md COPYING copyright changelog.gz; do datei "share/doc/lexim/$f"; done

# ---- the command line needs no display ----
ohne_anzeige=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
"${ohne_anzeige[@]}" "$prefix/bin/lexim" --version | grep -q '^lexim (=LEXIM=) ' || melden "lexim --version"
# One version everywhere: the program, the AppStream release and the manual page say the same.
version=$("${ohne_anzeige[@]}" "$prefix/bin/lexim" --version | sed -n 's/^lexim (=LEXIM=) //p')
grep -qF "<release version=\"$version\"" "$metainfo" || melden "die AppStream-Daten nennen nicht die Version $version"
gzip -dc "$prefix/share/man/man1/lexim.1.gz" | grep -q "^\.TH LEXIM 1 .*\"LEXIM $version\"" ||
  melden "die Handbuchseite nennt nicht die Version $version"
"${ohne_anzeige[@]}" "$prefix/bin/lexim" --help | grep -q '^Aufruf: lexim' || melden "lexim --help"
"${ohne_anzeige[@]}" "$prefix/bin/lexim-daten" --version | grep -q '^lexim-daten (=LEXIM=) ' || melden "lexim-daten --version"
# The installed tool finds the print module under lib/lexim/module and writes a sheet without a display.
bogen=$(mktemp -d)
if "${ohne_anzeige[@]}" "$prefix/bin/lexim-daten" bogen "$prefix/share/lexim/laufwerke/D/kvt/UST1.DAT" "$bogen/b.pdf" \
     --fragen 5 --startwert 1 >/dev/null 2>"$bogen/meldungen"; then
  head -c 5 "$bogen/b.pdf" | grep -q '^%PDF-' || melden "lexim-daten bogen schreibt kein PDF"
else
  melden "lexim-daten bogen: $(cat "$bogen/meldungen")"
fi
rm -rf "$bogen"
rc=0; "${ohne_anzeige[@]}" "$prefix/bin/lexim" 2>/dev/null || rc=$?
[ "$rc" = 1 ] || melden "lexim ohne Anzeige endet mit $rc statt 1"

# ---- a start by an ordinary user ----
# As root the trainer runs as "nobody"; otherwise as the user who runs this check.
als_nutzer=()
if [ "$(id -u)" -eq 0 ]; then als_nutzer=(setpriv --reuid=65534 --regid=65534 --clear-groups); fi
heim=$(mktemp -d)
mkdir "$heim/daten"
chmod 0777 "$heim" "$heim/daten"
stand() { find "$prefix" -printf '%p %y %m %s %T@ %l\n' | sort; }
vorher=$(stand)
"${als_nutzer[@]}" env -i PATH=/usr/bin:/bin HOME="$heim" XDG_DATA_HOME="$heim/daten" QT_QPA_PLATFORM=offscreen \
  "$prefix/bin/lexim" >"$heim/ausgabe" 2>&1 &
trainer=$!
for _ in $(seq 100); do
  [ -e "$heim/daten/lexim/LEXIM.LCK" ] && break
  kill -0 "$trainer" 2>/dev/null || break
  sleep 0.2
done
sleep 1
if kill -0 "$trainer" 2>/dev/null; then
  kill "$trainer"; wait "$trainer" 2>/dev/null || true
  [ -e "$heim/daten/lexim/LEXIM.LCK" ] || melden "der gestartete Trainer hat keinen Datenordner angelegt"
  [ "$(stat -c %a "$heim/daten/lexim")" = 700 ] || melden "der Datenordner ist nicht nur für seinen Besitzer"
else
  wait "$trainer" 2>/dev/null || true
  melden "der installierte Trainer ist beim Start geendet: $(cat "$heim/ausgabe")"
fi
[ "$(stand)" = "$vorher" ] || melden "der Start hat unter $prefix etwas verändert"
rm -rf "$heim"

[ "$fehler" = 0 ] && echo "baum_pruefen: $prefix in Ordnung."
exit "$fehler"
