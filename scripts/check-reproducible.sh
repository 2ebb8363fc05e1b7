#!/usr/bin/env bash
# Makes the Debian package of the current commit twice, with scripts/make-deb.sh in two fresh
# clones at different paths, one after the other, under different umasks, the second with its build
# folder outside the clone; prints both checksums and fails when the packages differ, naming the
# files that do. Uncommitted changes take no part.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" package
commit=$(git -C "$root" rev-parse HEAD)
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
