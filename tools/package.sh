#!/usr/bin/env bash
# Builds the Debian package: a release build installed under /usr, packed by cpack
# into build-paket/qel-transfer_<version>_<arch>.deb, whose path is printed.
#   tools/package.sh            install with: sudo apt-get install ./build-paket/qel-transfer_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/installiere.sh
cmake -S . -B build-paket -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
cmake --build build-paket --parallel "${QEL_JOBS:-$(nproc)}" --target qel-transfer qel-transfer-cli installationsdateien
rm -f build-paket/qel-transfer_*.deb
(cd build-paket && cpack -G DEB -D CPACK_CMAKE_GENERATOR=Ninja >/dev/null)
ls "$PWD"/build-paket/qel-transfer_*.deb
