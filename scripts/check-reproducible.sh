#!/usr/bin/env bash
# Usage: ./scripts/check-reproducible.sh [windows]
# Makes the Debian package of the current commit twice, with scripts/make-deb.sh in two fresh
# clones at different paths, one after the other, under different umasks, the second with its build
# folder outside the clone; prints both checksums and fails when the packages differ, naming the
# files that do. Uncommitted changes take no part.
#   ./scripts/check-reproducible.sh           the Debian package
#   ./scripts/check-reproducible.sh windows   the Windows zip, installer and korvanta.exe, made by
#                                             scripts/make-windows-release.sh with the libraries of
#                                             the cache, in the Debian 13 root; signed, when its
#                                             KORVANTA_SIGN_ variables are set, with the same key
set -euo pipefail
. "$(dirname "$0")/lib/help.sh"
root=$(cd "$(dirname "$0")/.." && pwd)
commit=$(git -C "$root" rev-parse HEAD)

if [ "${1:-}" = windows ]; then
  . "$root/scripts/lib/debian13.sh"
  run_on_debian13 "$0" "$@"
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Runs a script of a fresh clone of the commit at CLONE, under the umask MASK, in this script's
# environment (with the signing variables, if set) and one variable more; its output goes to a log,
# shown when it fails: in_clone CLONE MASK NAME=VALUE SCRIPT
in_clone() {
  local clone=$1 mask=$2 variable=$3 script=$4
  (
    umask "$mask"
    git clone --quiet --no-local "$root" "$clone"
    git -C "$clone" checkout --quiet --detach "$commit"
    env "$variable" "$clone/$script" >"$work/$(basename "$clone").log" 2>&1 ||
      { tail -n 40 "$work/$(basename "$clone").log" >&2; exit 1; }
  )
}

if [ "${1:-}" = windows ]; then
  in_clone "$work/first" 022 KORVANTA_BUILD_DIR="$work/first/build" scripts/make-windows-release.sh
  in_clone "$work/elsewhere/second-clone" 002 KORVANTA_BUILD_DIR="$work/second-build" \
    scripts/make-windows-release.sh
  made() {
    echo "$1"/korvanta-*.zip "$1"/korvanta-*-setup-x64.exe "$1"/release/*/korvanta.exe
  }
  read -r -a first_release <<<"$(made "$work/first/build-windows")"
  read -r -a second_release <<<"$(made "$work/second-build-windows")"
  sha256sum "${first_release[@]}" "${second_release[@]}"
  same=yes
  for index in 0 1 2; do
    cmp -s "${first_release[index]}" "${second_release[index]}" || same=no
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
make_in() {
  in_clone "$1" "$3" KORVANTA_DEB_BUILD_DIR="$2" scripts/make-deb.sh
  ls "$2"/korvanta_*.deb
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
