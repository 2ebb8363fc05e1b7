#!/usr/bin/env bash
# Makes the Debian package of the program with CPack, build-deb/korvanta_<version>-1_<arch>.deb:
# its dependencies come from the libraries the program links (dpkg-shlibdeps), plus a CJK font.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${KORVANTA_DEB_BUILD_DIR:-$root/build-deb}
"$root/scripts/setup.sh" package
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr \
  -DKORVANTA_BUILD_TESTS=OFF -DKORVANTA_BUILD_ASSET_GENERATOR=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)"
rm -f "$build"/korvanta_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
ls "$build"/korvanta_*.deb
