#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks for building, running and testing.
set -euo pipefail
PAKETE=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools qt6-translations-l10n libgl-dev libzip-dev
  libminizip-dev zlib1g-dev libcurl4-openssl-dev fonts-liberation zip unzip libxml2-utils poppler-utils python3-aiosmtpd xvfb xauth
  libreoffice-writer-nogui cups-daemon cups-client cups-core-drivers time librsvg2-bin desktop-file-utils appstream
  dpkg-dev xdotool openssl man-db file strace util-linux e2fsprogs
  p7zip-full libarchive-tools)
fehlend=()
for p in "${PAKETE[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || fehlend+=("$p")
done
[ ${#fehlend[@]} -eq 0 ] && exit 0
echo "Installing: ${fehlend[*]}"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
$SUDO apt-get update -qq
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${fehlend[@]}"
