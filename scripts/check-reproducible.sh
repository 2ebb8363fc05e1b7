#!/usr/bin/env bash
# Makes the Debian package of the current commit twice, with scripts/make-deb.sh in two fresh
# clones at different paths, one after the other, under different umasks, the second with its build
# folder outside the clone; prints both checksums and fails when the packages differ, naming the
# files that do. Uncommitted changes take no part.
#   ./scripts/check-reproducible.sh           the Debian package
#   ./scripts/check-reproducible.sh windows   the Windows zip, installer and korvanta.exe, made by
#                                             scripts/make-windows-release.sh with the libraries of
#                                             the cache, in the Debian 13 root
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
commit=$(git -C "$root" rev-parse HEAD)

if [ "${1:-}" = windows ]; then
  if [ "$(. /etc/os-release && echo "${VERSION_ID:-}")" != 13 ]; then
    exec "$root/scripts/test-in-debian.sh" 13 --this-checkout scripts/check-reproducible.sh windows
  fi
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  release_in() {
    local clone=$1 build=$2 mask=$3
    (
      umask "$mask"
      git clone --quiet --no-local "$root" "$clone"
      git -C "$clone" checkout --quiet --detach "$commit"
      KORVANTA_BUILD_DIR=$build "$clone/scripts/make-windows-release.sh" \
        >"$work/$(basename "$clone").log" 2>&1 ||
        { tail -n 40 "$work/$(basename "$clone").log" >&2; exit 1; }
    )
  }
  release_in "$work/first" "$work/first/build" 022
  release_in "$work/elsewhere/second-clone" "$work/second-build" 002
  made() {
    echo "$1"/korvanta-*.zip "$1"/korvanta-*-setup-x64.exe "$1"/release/*/korvanta.exe
  }
  read -r -a first <<<"$(made "$work/first/build-windows")"
  read -r -a second <<<"$(made "$work/second-build-windows")"
  sha256sum "${first[@]}" "${second[@]}"
  same=yes
  for index in 0 1 2; do
    cmp -s "${first[index]}" "${second[index]}" || same=no
  done
  if [ $same = yes ]; then
    echo "the two zips, installers and programs are identical"
    exit 0
  fi
  echo "the two releases differ:"
  diff -r -q "$work/first/build-windows/release" "$work/second-build-windows/release" || true
  exit 1
fi

"$root/scripts/setup.sh" package
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

make_in() {
    local clone=$1 build=$2 mask=$3
    (
        umask "$mask"
        git clone --quiet --no-local "$root" "$clone"
        git -C "$clone" checkout --quiet --detach "$commit"
        KORVANTA_DEB_BUILD_DIR=$build "$clone/scripts/make-deb.sh" >"$work/$(basename "$clone").log" 2>&1 ||
            { tail -n 40 "$work/$(basename "$clone").log" >&2; exit 1; }
    )
    ls "$build"/korvanta_*.deb
}

first=$(make_in "$work/first" "$work/first/build-deb" 022)
second=$(make_in "$work/elsewhere/second-clone" "$work/second-build" 002)
sha256sum "$first" "$second"
if cmp -s "$first" "$second"; then
    echo "the two packages are identical"
    exit 0
fi
echo "the two packages differ:"
for deb in "$first" "$second"; do
    echo "$deb:"
    ar tv "$deb"
    dpkg-deb --raw-extract "$deb" "$work/unpacked-$(basename "$(dirname "$deb")")"
done
diff -r -q "$work/unpacked-build-deb" "$work/unpacked-second-build" || true
exit 1
