#!/usr/bin/env bash
# Installs the build into a temporary prefix and tries what an installation holds:
# the files in their places, the launcher and the AppStream data valid, the icon
# sizes, the manual pages, both programs' --version, the command line printing and
# mailing through its modules, and the desktop program started from the launcher's
# Exec line in a competition folder (X server needed).
#   test_installation.sh BUILD SOURCE VERSIONSTEXT MODULES (the modules' folder under the prefix)
set -euo pipefail
BUILD=$1 QUELLE=$2 VERSION=$3 MODULE=${4:-}
ID=de.qeltransfer.QELTransfer
tmp=$(mktemp -d)
trap 'kill "${programm:-}" 2>/dev/null || true; rm -rf "$tmp"' EXIT
fehler() { echo "FAIL: $*" >&2; exit 1; }

if [ "${1:-}" != --unter-x ]; then
  prefix=$tmp/prefix
  cmake --install "$BUILD" --prefix "$prefix" >/dev/null
  for f in bin/qel-transfer bin/qel-transfer-cli \
    share/qel-transfer/help/Trans-D.html share/qel-transfer/help/Trans-E.html share/qel-transfer/help/Trans-F.html \
    share/applications/$ID.desktop share/metainfo/$ID.metainfo.xml \
    share/icons/hicolor/scalable/apps/qel-transfer.svg \
    share/icons/hicolor/48x48/apps/qel-transfer.png share/icons/hicolor/256x256/apps/qel-transfer.png \
    share/man/man1/qel-transfer.1.gz share/man/man1/qel-transfer-cli.1.gz "$MODULE/druck.so" "$MODULE/versand.so"; do
    [ -f "$prefix/$f" ] || fehler "$f not installed"
  done

  desktop=$prefix/share/applications/$ID.desktop
  desktop-file-validate "$desktop" || fehler "desktop-file-validate"
  grep -qx 'Exec=qel-transfer %f' "$desktop" || fehler "Exec line"
  for schluessel in Name GenericName Comment; do
    for sprache in "" "\\[de\\]" "\\[fr\\]"; do
      grep -q "^$schluessel$sprache=." "$desktop" || fehler "$schluessel$sprache missing"
    done
  done
  grep -qE '^Categories=.*(Sports|Education);' "$desktop" || fehler "category"
  appstreamcli validate --no-net "$prefix/share/metainfo/$ID.metainfo.xml" >/dev/null || fehler "appstreamcli validate"
  grep -q "<launchable type=\"desktop-id\">$ID.desktop</launchable>" "$prefix/share/metainfo/$ID.metainfo.xml" ||
    fehler "metainfo names another launcher"

  # a PNG's width and height stand at bytes 16 to 23
  for groesse in 48 256; do
    png=$prefix/share/icons/hicolor/${groesse}x${groesse}/apps/qel-transfer.png
    ist=$(od -An -tu1 -j16 -N8 "$png" | awk '{print $3*256+$4 "x" $7*256+$8}')
    [ "$ist" = "${groesse}x$groesse" ] || fehler "icon ${groesse}: $ist"
  done

  for seite in qel-transfer qel-transfer-cli; do
    datei=$prefix/share/man/man1/$seite.1.gz
    warnungen=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$datei" 2>&1 >/dev/null)
    [ -z "$warnungen" ] || fehler "man page $seite: $warnungen"
    LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$datei" 2>/dev/null | grep -q "QEL-Transfer $VERSION" || fehler "man page $seite: version"
  done

  for programm in qel-transfer qel-transfer-cli; do
    ausgabe=$(env -u DISPLAY timeout 20 "$prefix/bin/$programm" --version) || fehler "$programm --version failed"
    [ "$ausgabe" = "$programm $VERSION" ] || fehler "$programm --version: $ausgabe"
  done

  # The installed command line finds its modules: it prints (PDF files, no printer in
  # sight) and it mails (to a closed port: the mail is not accepted, but it was tried).
  wk=$tmp/cli-wk
  "$BUILD/bin/qel-wettkampf-erstellen" "$QUELLE/demo/demo-mit-meldungen.json" "$wk" >/dev/null
  cli() { HOME=$tmp/cli-heim XDG_CONFIG_HOME=$tmp/cli-heim/.config XDG_DATA_HOME=$tmp/cli-heim/.local/share \
    CUPS_SERVER=/nonexistent/cups.sock QT_QPA_PLATFORM=offscreen "$prefix/bin/qel-transfer-cli" "$@"; }
  cli export "$wk" --declarations-confirmed --language E >/dev/null 2>"$tmp/cli.err" ||
    fehler "installed qel-transfer-cli does not print: $(cat "$tmp/cli.err")"
  ls "$wk/Export/"Meldebogen*.pdf >/dev/null 2>&1 || fehler "installed qel-transfer-cli printed no PDF file"
  code=0
  cli export "$wk" --declarations-confirmed --no-print --send --smtp-server 127.0.0.1:1 --language E \
    >/dev/null 2>"$tmp/cli.err" || code=$?
  [ "$code" = 4 ] && ! grep -q "cannot be sent" "$tmp/cli.err" ||
    fehler "installed qel-transfer-cli --send (exit $code): $(cat "$tmp/cli.err")"

  exec xvfb-run -a -s "-screen 0 640x480x24" "$0" --unter-x "$prefix" "$desktop" "$QUELLE" "$BUILD"
fi

# Under X: started as the launcher starts it, from the home folder with the
# competition folder as %f. A flag click works only after the start-up passed the
# folder check, which needs the installed help files; it creates the club files.
prefix=$2 desktop=$3 QUELLE=$4 BUILD=$5
ordner=$tmp/Wettkampf
heim=$tmp/heim
mkdir -p "$heim"
"$BUILD/bin/qel-wettkampf-erstellen" "$QUELLE/demo/demo.json" "$ordner" >/dev/null
read -ra befehl <<<"$(sed -n 's/^Exec=//p' "$desktop")"
for i in "${!befehl[@]}"; do [ "${befehl[$i]}" = %f ] && befehl[$i]=$ordner; done
(cd "$heim" && HOME=$heim XDG_CONFIG_HOME=$heim/.config QEL_SPLASH_MS=0 PATH="$prefix/bin:$PATH" \
  QT_QPA_PLATFORM=xcb exec "${befehl[@]}") &
programm=$!
fenster=$(timeout 20 xdotool search --sync --onlyvisible --name '^QEL-Transfer$' | head -1) || fehler "no main window"
for _ in $(seq 100); do
  [ -f "$ordner/EMeldung.Dat" ] && break
  xdotool mousemove --window "$fenster" 580 112 click 1 2>/dev/null || true  # the German flag at 640 x 480
  sleep 0.2
done
[ -f "$ordner/EMeldung.Dat" ] || fehler "the installed program did not start in $ordner"
[ -z "$(find "$heim" -iname '*.dat')" ] || fehler "files created in the home folder"
grep -q "$ordner" "$heim/.config/QEL-Transfer/QEL-Transfer.conf" || fehler "folder not remembered"
echo "installed program started in the competition folder"
