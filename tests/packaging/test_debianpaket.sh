#!/usr/bin/env bash
# Packs the build with cpack -G DEB and reads the package back: it holds the
# programs, help files, launcher, icon and manual pages under /usr, and depends on
# what they need at run time, the command line's modules among them.
#   test_debianpaket.sh BUILD MODULES (the command line's modules' folder under /usr)
set -euo pipefail
BUILD=$1 MODULE=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fehler() { echo "FAIL: $*" >&2; exit 1; }

(cd "$BUILD" && cpack -G DEB -B "$tmp" >/dev/null)
paket=$(ls "$tmp"/qel-transfer_*.deb)
dpkg-deb --info "$paket"
abhaengig=$(dpkg-deb --field "$paket" Depends)

# named in the package: the Qt platform plugins and the font that stands in for Arial
for p in libqt6widgets6 libqt6printsupport6 zlib1g libcurl4 qt6-qpa-plugins fonts-liberation; do
  [[ ", $abhaengig," == *", $p "* || ", $abhaengig," == *", $p,"* ]] || fehler "Depends lacks $p: $abhaengig"
done

inhalt=$(dpkg-deb --contents "$paket" | awk '{print $6}')
for f in usr/bin/qel-transfer usr/bin/qel-transfer-cli usr/share/qel-transfer/help/Trans-D.html \
  usr/share/applications/de.qeltransfer.QELTransfer.desktop usr/share/icons/hicolor/256x256/apps/qel-transfer.png \
  usr/share/man/man1/qel-transfer.1.gz; do
  grep -qx "\./$f" <<<"$inhalt" || fehler "$f not in the package"
done

for f in "$MODULE/druck.so" "$MODULE/versand.so"; do
  grep -qx "\./usr/$f" <<<"$inhalt" || fehler "the command line's module $f not in the package"
done

# every library the packed programs and modules load comes from a package it depends on
dpkg-deb -x "$paket" "$tmp/inhalt"
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
for programm in bin/qel-transfer bin/qel-transfer-cli "$MODULE/druck.so" "$MODULE/versand.so"; do
  for bibliothek in $(readelf -d "$tmp/inhalt/usr/$programm" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
    quelle=$(dpkg -S "*/$bibliothek" 2>/dev/null | grep -F "/$multiarch/$bibliothek" | head -1 | cut -d: -f1)
    [ -n "$quelle" ] || fehler "$bibliothek of $programm belongs to no package"
    [[ ", $abhaengig," == *", $quelle "* || ", $abhaengig," == *", $quelle,"* ]] ||
      fehler "$programm needs $bibliothek from $quelle, not in Depends: $abhaengig"
  done
done
echo "$(stat -c %s "$paket") bytes: $(basename "$paket")"
