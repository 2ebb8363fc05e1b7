#!/usr/bin/env bash
# Runs the test command (./scripts/test.sh) in a Debian 13 root on a Debian 12 machine, on a clean
# clone of the commit checked out here. Needs root, or sudo. Another script of the clone may be
# named instead, with its arguments:
#   ./scripts/test-in-debian13.sh scripts/test-architecture.sh arm64 armhf s390x
#
# The root is made once with debootstrap, from the Debian archive that apt uses on this machine,
# and kept in a folder outside the clone (KORVANTA_DEBIAN13_ROOT, by default
# /var/cache/korvanta/debian13), so that a fresh clone reuses it; each later run brings it up to
# date with apt-get. Every process started in the root is ended by its id, and everything mounted
# is unmounted, also when a step fails.
set -euo pipefail

if [ "$(id -u)" -ne 0 ]; then
  exec sudo --preserve-env=KORVANTA_DEBIAN13_ROOT,KORVANTA_FUZZ_SECONDS "$0" "$@"
fi

source_tree=$(cd "$(dirname "$0")/.." && pwd)
commit=$(git -C "$source_tree" rev-parse HEAD)
cached_root=$(realpath -m "${KORVANTA_DEBIAN13_ROOT:-/var/cache/korvanta/debian13}")
release=trixie
clone_in_root=/build/korvanta

# The machine's own Debian archive for a suite of its release, as apt knows it, by the suite's
# ending: "" for the release itself, "-updates" or "-security".
archive_address() {
  local codename
  codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
  apt-get indextargets --format '$(REPO_URI) $(RELEASE)' |
    awk -v suite="$codename$1" '$2 == suite { print $1; exit }'
}

install_on_machine() {
  local missing=()
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
      missing+=("$package")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}

make_root() {
  local archive partial="$cached_root.partial"
  archive=$(archive_address "")
  if [ -z "$archive" ]; then
    echo "No Debian archive found in apt's sources on this machine" >&2
    exit 1
  fi
  echo "Making a Debian 13 root in $cached_root from $archive"
  rm -rf "$partial"
  debootstrap --variant=minbase --include=ca-certificates,git "$release" "$partial" "$archive"
  {
    echo "deb $archive $release main"
    echo "deb $archive $release-updates main"
    local security
    security=$(archive_address -security)
    [ -z "$security" ] || echo "deb $security $release-security main"
  } >"$partial/etc/apt/sources.list"
  mv "$partial" "$cached_root"
}

mounted=()
in_root_pids=()

# Every process whose root folder is the Debian 13 root.
processes_in_root() {
  local link
  for link in /proc/[0-9]*/root; do
    if [ "$(readlink "$link" 2>/dev/null)" = "$cached_root" ]; then
      link=${link#/proc/}
      echo "${link%/root}"
    fi
  done
}

clean_up() {
  local status=$?
  trap - EXIT INT TERM
  local pid
  for pid in "${in_root_pids[@]}"; do
    kill -- "-$pid" 2>/dev/null || true
  done
  # Daemons that left the process group of the run still have the root as theirs.
  local left
  for _ in 1 2 3; do
    mapfile -t left < <(processes_in_root)
    [ ${#left[@]} -eq 0 ] && break
    kill -KILL "${left[@]}" 2>/dev/null || true
    sleep 1
  done
  local index
  for ((index = ${#mounted[@]} - 1; index >= 0; index--)); do
    umount --recursive "${mounted[index]}" 2>/dev/null || umount --recursive --lazy "${mounted[index]}" || true
  done
  rm -rf "${cached_root:?}$clone_in_root"
  exit "$status"
}
trap clean_up EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

mount_into_root() {
  local target="$cached_root$2"
  mkdir -p "$target"
  mount "${@:3}" "$1" "$target"
  mounted+=("$target")
}

# Runs a command in the root as a process group of its own, so that it can be ended by its id.
run_in_root() {
  setsid env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    LANG=C.UTF-8 TERM="${TERM:-dumb}" ${KORVANTA_FUZZ_SECONDS:+KORVANTA_FUZZ_SECONDS="$KORVANTA_FUZZ_SECONDS"} \
    chroot "$cached_root" "$@" &
  in_root_pids+=("$!")
  wait "$!"
}

install_on_machine debootstrap git
mkdir -p "$(dirname "$cached_root")"
exec 9>"$cached_root.lock"
flock 9
[ -x "$cached_root/usr/bin/apt-get" ] || make_root

mount_into_root /proc /proc --rbind --make-rslave
mount_into_root /sys /sys --rbind --make-rslave
mount_into_root /dev /dev --rbind --make-rslave
mount_into_root tmpfs /tmp -t tmpfs -o mode=1777
cp /etc/resolv.conf "$cached_root/etc/resolv.conf"

run_in_root sh -c 'apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get dist-upgrade -y -qq'

rm -rf "${cached_root:?}$clone_in_root"
git clone --quiet --no-local "$source_tree" "$cached_root$clone_in_root"
git -C "$cached_root$clone_in_root" checkout --quiet --detach "$commit"
echo "Testing $commit on Debian $(cat "$cached_root/etc/debian_version")"
if [ $# -eq 0 ]; then
  set -- scripts/test.sh
fi
run_in_root "$clone_in_root/$1" "${@:2}"
