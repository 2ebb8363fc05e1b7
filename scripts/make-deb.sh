#!/usr/bin/env bash
# Usage: ./scripts/make-deb.sh [ARCHITECTURE]
# Makes the Debian package of the program with CPack, build-deb/korvanta_<version>-1_<arch>.deb:
# its dependencies come from the libraries the program links (dpkg-shlibdeps), plus a CJK font.
# With a Debian architecture as argument (arm64, armhf, s390x, ...), it makes the package of that
# architecture with Debian's cross compiler, into build-deb-<arch>/.
# The same commit gives the same bytes from any folder at any time: every date in the package is
# the last commit's (SOURCE_DATE_EPOCH; the changelog's date outside a git clone), and the
# binaries carry no build folder.
set -euo pipefail
. "$(dirname "$0")/lib/help.sh"
root=$(cd "$(dirname "$0")/.." && pwd)
architecture=${1:-}
[ "$architecture" != "$(dpkg --print-architecture)" ] || architecture=
build=${KORVANTA_DEB_BUILD_DIR:-$root/build-deb${architecture:+-$architecture}}
"$root/scripts/setup.sh" package $architecture
cross=()
if [ -n "$architecture" ]; then
  cross=(-DCMAKE_TOOLCHAIN_FILE="$root/cmake/cross-toolchain.cmake"
    -DKORVANTA_CROSS_ARCH="$architecture")
  # dpkg-shlibdeps finds the libraries of the package's architecture.
  export DEB_HOST_ARCH=$architecture
fi
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH=$(git -C "$root" log -1 --format=%ct 2>/dev/null ||
    dpkg-parsechangelog -l "$root/packaging/changelog" -STimestamp)
fi
export SOURCE_DATE_EPOCH
# The archive's members take their modes from the files CPack writes.
umask 022
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr \
  -DKORVANTA_BUILD_TESTS=OFF -DKORVANTA_BUILD_ASSET_GENERATOR=OFF -DKORVANTA_HARDENING=ON \
  -DKORVANTA_MAP_BUILD_PATHS=ON "${cross[@]}" >/dev/null
cmake --build "$build" --parallel "$(nproc)"
rm -f "$build"/korvanta_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
ls "$build"/korvanta_*.deb
