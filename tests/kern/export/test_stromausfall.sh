#!/usr/bin/env bash
# A power cut right after a run that reported success: a copy of the disk image of a
# journalled ext4 file system, taken while the competition folder is still mounted,
# holds the whole archive once the journal is replayed. Needs root and a loop device
# (CI runs as root); exit 77 (skipped) where there are none.
#   test_stromausfall.sh BUILD_BIN SOURCE
set -euo pipefail
BIN=$1 QUELLE=$2
ueberspringe() { echo "SKIP: $*"; exit 77; }
fehler() { echo "FAIL: $*" >&2; exit 1; }
[ "$(id -u)" -eq 0 ] || ueberspringe "a loop mount needs root"
command -v mkfs.ext4 >/dev/null || ueberspringe "mkfs.ext4 is not installed"

tmp=$(mktemp -d)
aufraeumen() {
  for m in "$tmp/kopie" "$tmp/platte"; do mountpoint -q "$m" && umount "$m"; done
  rm -rf "$tmp"
}
trap aufraeumen EXIT
mkdir "$tmp/platte" "$tmp/kopie"
truncate -s 64M "$tmp/platte.img"
mkfs.ext4 -q -F "$tmp/platte.img"
# commit=60: within the test nothing reaches the disk by itself, only what the run syncs
mount -o loop,commit=60 "$tmp/platte.img" "$tmp/platte" 2>/dev/null || ueberspringe "no loop device"

"$BIN/qel-wettkampf-erstellen" "$QUELLE/demo/demo-mit-meldungen.json" "$tmp/platte/wk" >/dev/null
sync -f "$tmp/platte"  # the competition folder was there long before the run
archiv=$("$BIN/qel-transfer-cli" export "$tmp/platte/wk" --declarations-confirmed --no-print)
cp "$archiv" "$tmp/archiv.zip"  # read from memory: no write-back
cp --sparse=always "$tmp/platte.img" "$tmp/kopie.img"  # the power cut
umount "$tmp/platte"

mount -o loop "$tmp/kopie.img" "$tmp/kopie" || fehler "the copied image does not mount"
nach=$tmp/kopie/${archiv#"$tmp/platte/"}
[ -f "$nach" ] || fehler "after the power cut there is no archive: $(ls -la "$(dirname "$nach")" 2>&1)"
cmp "$nach" "$tmp/archiv.zip" || fehler "after the power cut the archive is not the one reported"
unzip -tq "$nach" >/dev/null || fehler "after the power cut the archive is damaged"
echo "the archive of $(stat -c %s "$nach") bytes survived the power cut"
