#!/usr/bin/env bash
# Checks every #include of src/ against the layer table tools/schichten.txt: a folder includes only itself and the
# folders its line names, a folder marked "ohne-qt" includes no Qt header, and only system/ includes a header of
# the operating system. The table itself must name, on each line, only folders of the lines above it. Prints each
# offending file, line and include, and ends with 1 when there is one.
#   tools/schichten.sh [QUELLORDNER]   (default: src/ beside this script)
set -euo pipefail
wurzel="$(cd "$(dirname "$0")/.." && pwd)"
quelle="${1:-$wurzel/src}"
tabelle="$wurzel/tools/schichten.txt"

# The headers of the operating system: POSIX, Linux and Windows.
systemheader='^(unistd|fcntl|pwd|grp|dirent|dlfcn|spawn|poll|termios|signal|windows|winbase|shellapi|shlobj|knownfolders|io|direct|winsock2|ws2tcpip)\.h$|^sys/|^linux/'

LC_ALL=C awk -v quelle="$quelle" -v tabelle="$tabelle" -v systemheader="$systemheader" '
function fehler(text) { print text > "/dev/stderr"; fehlerzahl++ }
BEGIN {
  # The table: folder, optional "ohne-qt", ":", the folders it may include.
  while ((getline zeile < tabelle) > 0) {
    nr++
    sub(/#.*/, "", zeile)
    if (zeile ~ /^[ \t]*$/) continue
    n = split(zeile, teil, /[ \t]+/)
    k = 1
    if (teil[k] == "") k++
    ordner = teil[k++]
    if (ordner in bekannt) fehler(tabelle ":" nr ": Ordner " ordner " steht zweimal in der Tabelle")
    ohne_qt[ordner] = 0
    if (teil[k] == "ohne-qt") { ohne_qt[ordner] = 1; k++ }
    if (teil[k] != ":") { fehler(tabelle ":" nr ": erwartet „ORDNER [ohne-qt] : ERLAUBT ...“"); continue }
    for (k++; k <= n; k++) {
      if (teil[k] == "") continue
      if (!(teil[k] in bekannt)) fehler(tabelle ":" nr ": " ordner " nennt " teil[k] ", das nicht weiter oben steht")
      erlaubt[ordner, teil[k]] = 1
    }
    bekannt[ordner] = 1
  }
  # The sources: every file below src/, each include in it.
  befehl = "cd \"" quelle "\" && find . -type f \\( -name \"*.cpp\" -o -name \"*.hpp\" -o -name \"*.h\" \\) | sed \"s|^\\./||\" | sort"
  while ((befehl | getline datei) > 0) {
    ordner = datei
    sub(/\/[^\/]*$/, "", ordner)
    if (ordner == datei) ordner = "."
    if (!(ordner in bekannt)) { fehler("src/" datei ": der Ordner " ordner " steht nicht in tools/schichten.txt"); continue }
    zeilennr = 0
    while ((getline zeile < (quelle "/" datei)) > 0) {
      zeilennr++
      if (zeile !~ /^[ \t]*#[ \t]*include/) continue
      ort = "src/" datei ":" zeilennr ": " zeile
      if (match(zeile, /"[^"]*"/)) {
        ziel = substr(zeile, RSTART + 1, RLENGTH - 2)
        if (ziel !~ /\//) continue  # a file of the same folder
        zielordner = ziel
        sub(/\/[^\/]*$/, "", zielordner)
        if (zielordner == ordner) continue
        if (!(zielordner in bekannt)) fehler(ort "  – " zielordner " ist kein Ordner der Tabelle")
        else if (!((ordner, zielordner) in erlaubt)) fehler(ort "  – " ordner " darf " zielordner " nicht einbinden")
      } else if (match(zeile, /<[^>]*>/)) {
        ziel = substr(zeile, RSTART + 1, RLENGTH - 2)
        if (ohne_qt[ordner] && ziel ~ /^Q/) fehler(ort "  – " ordner " ist ohne Qt")
        if (ordner != "system" && ziel ~ systemheader) fehler(ort "  – nur system/ ruft das Betriebssystem auf")
      }
    }
    close(quelle "/" datei)
  }
  close(befehl)
  if (fehlerzahl > 0) {
    print "LEXIM: " fehlerzahl " Verstöße gegen die Schichten (tools/schichten.txt)." > "/dev/stderr"
    exit 1
  }
}'
