#!/usr/bin/env bash
# Usage: ./scripts/run-in-debian.sh 13|testing [--this-checkout] [SCRIPT [ARGUMENT...]]
# Runs a script of this project in a root of another Debian release on this machine, on a clean
# clone of the commit checked out here: by default the test command (./scripts/test.sh), which
# installs, builds and tests there. Needs root, or sudo. The release is 13 (trixie, supported) or
# testing (the next release, whatever its codename, tried ahead):
#   ./scripts/run-in-debian.sh 13
#   ./scripts/run-in-debian.sh testing
# Another script of the clone may be named after the release, with its arguments:
#   ./scripts/run-in-debian.sh 13 scripts/test-architecture.sh arm64 armhf s390x
# With --this-checkout before the script, the script runs on this checkout itself instead of a
# clone, so that what it builds stays here (./scripts/build-windows.sh on another release):
#   ./scripts/run-in-debian.sh 13 --this-checkout scripts/build-windows.sh
# The libraries of the Windows build (KORVANTA_WINDOWS_CACHE, by default
# /var/cache/korvanta/windows) are kept on this machine, outside the root, and mounted into it. The
# files that sign a Windows release (KORVANTA_SIGN_PKCS12 and KORVANTA_SIGN_PASSWORD_FILE of
# ./scripts/make-windows-release.sh) are mounted into it at their paths here, read-only, each on
# its own, so that they hide no folder of the root.
#
# Each release's root is made once with debootstrap, from the Debian archive that apt uses on this
# machine, and kept in a folder of its own outside the clone, so that a fresh clone reuses it:
# KORVANTA_DEBIAN13_ROOT (by default /var/cache/korvanta/debian13) and
# KORVANTA_DEBIAN_TESTING_ROOT (by default /var/cache/korvanta/debian-testing). Each later run
# brings it up to date with apt-get. Testing's Release file is valid for a week only, and an
# archive may be older than that, so for testing alone apt does not check its date. Every process
# started in the root is ended by its id, and everything mounted is unmounted, also when a step
# fails.
set -euo pipefail
. "$(dirname "$0")/lib/help.sh"

usage() {
  echo "usage: $0 13|testing [--this-checkout] [SCRIPT [ARGUMENT...]]" >&2
  exit 2
}

if [ "$(id -u)" -ne 0 ]; then
  kept=KORVANTA_DEBIAN13_ROOT,KORVANTA_DEBIAN_TESTING_ROOT,KORVANTA_FUZZ_SECONDS
  kept+=,KORVANTA_CMAKE_OPTIONS,KORVANTA_WINDOWS_CACHE
  kept+=,KORVANTA_SIGN_PKCS12,KORVANTA_SIGN_PASSWORD_FILE,KORVANTA_SIGN_TIMESTAMP_URL
  exec sudo --preserve-env="$kept" "$0" "$@"
fi

[ $# -ge 1 ] || usage
case $1 in
13)
  release=trixie
  name="Debian 13"
  cached_root=${KORVANTA_DEBIAN13_ROOT:-/var/cache/korvanta/debian13}
  # The suites besides the release's own that it has: its updates and its security archive.
  extra_suites=(-updates -security)
  debootstrap_script=()
  check_release_date=yes
  ;;
testing)
  release=testing
  name="Debian testing"
  cached_root=${KORVANTA_DEBIAN_TESTING_ROOT:-/var/cache/korvanta/debian-testing}
  extra_suites=()
  # An older debootstrap knows no codename newer than its own release; testing is made as sid is.
  debootstrap_script=(/usr/share/debootstrap/scripts/sid)
  check_release_date=no
  ;;
*) usage ;;
esac
shift
this_checkout=no
if [ "${1:-}" = --this-checkout ]; then
  this_checkout=yes
  shift
fi
cached_root=$(realpath -m "$cached_root")
windows_cache=$(realpath -m "${KORVANTA_WINDOWS_CACHE:-/var/cache/korvanta/windows}")

signing_files=()
signing_variables=()
for variable in KORVANTA_SIGN_PKCS12 KORVANTA_SIGN_PASSWORD_FILE; do
  [ -n "${!variable:-}" ] || continue
  signing_files+=("$(realpath -m "${!variable}")")
  signing_variables+=("$variable=${signing_files[-1]}")
done
[ -z "${KORVANTA_SIGN_TIMESTAMP_URL:-}" ] ||
  signing_variables+=("KORVANTA_SIGN_TIMESTAMP_URL=$KORVANTA_SIGN_TIMESTAMP_URL")

source_tree=$(cd "$(dirname "$0")/.." && pwd)
commit=$(git -C "$source_tree" rev-parse HEAD)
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
  echo "Making a $name root in $cached_root from $archive"
  rm -rf "$partial"
  debootstrap --variant=minbase --include=ca-certificates,git "$release" "$partial" "$archive" \
    "${debootstrap_script[@]}"
  local suite address
  {
    echo "deb $archive $release main"
    for suite in "${extra_suites[@]}"; do
      address=$(archive_address "$suite")
      [ -z "$address" ] || echo "deb $address $release$suite main"
    done
  } >"$partial/etc/apt/sources.list"
  if [ $check_release_date = no ]; then
    echo 'Acquire::Check-Valid-Until "false";' >"$partial/etc/apt/apt.conf.d/99korvanta-release-date"
  fi
  mv "$partial" "$cached_root"
}

mounted=()
made_mount_points=()
in_root_pids=()

# Every process whose root folder is the release's root.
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
  rm -f "${made_mount_points[@]}"
  # This checkout was mounted, not cloned: it is left as it is.
  if [ $this_checkout = no ]; then
    rm -rf "${cached_root:?}$clone_in_root"
  fi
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

# A file of this machine, seen read-only at its path in the root.
mount_file_into_root() {
  local target="$cached_root$1"
  mkdir -p "$(dirname "$target")"
  if [ ! -e "$target" ]; then
    touch "$target"
    made_mount_points+=("$target")
  fi
  mount --bind -o ro "$1" "$target"
  mounted+=("$target")
}

# Runs a command in the root as a process group of its own, so that it can be ended by its id.
run_in_root() {
  setsid env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    LANG=C.UTF-8 TERM="${TERM:-dumb}" ${KORVANTA_FUZZ_SECONDS:+KORVANTA_FUZZ_SECONDS="$KORVANTA_FUZZ_SECONDS"} \
    ${KORVANTA_CMAKE_OPTIONS:+KORVANTA_CMAKE_OPTIONS="$KORVANTA_CMAKE_OPTIONS"} \
    KORVANTA_WINDOWS_CACHE="$windows_cache" "${signing_variables[@]}" chroot "$cached_root" "$@" &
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

mkdir -p "$windows_cache"
mount_into_root "$windows_cache" "$windows_cache" --bind
# A file that is missing is left to the release script to report.
for file in "${signing_files[@]}"; do
  [ ! -f "$file" ] || mount_file_into_root "$file"
done

if [ $this_checkout = yes ]; then
  if mountpoint -q "$cached_root$clone_in_root"; then
    echo "$cached_root$clone_in_root is in use by another run" >&2
    exit 1
  fi
  mount_into_root "$source_tree" "$clone_in_root" --bind
  # A worktree's repository lies outside it; git in the root finds it where it is here.
  git_folder=$(git -C "$source_tree" rev-parse --path-format=absolute --git-common-dir)
  case $git_folder in
  "$source_tree"/*) ;;
  *) mount_into_root "$git_folder" "$git_folder" --bind ;;
  esac
  echo "Running on this checkout on $name ($(cat "$cached_root/etc/debian_version"))"
else
  if mountpoint -q "$cached_root$clone_in_root"; then
    echo "$cached_root$clone_in_root is a checkout mounted by another run" >&2
    exit 1
  fi
  rm -rf "${cached_root:?}$clone_in_root"
  git clone --quiet --no-local "$source_tree" "$cached_root$clone_in_root"
  git -C "$cached_root$clone_in_root" checkout --quiet --detach "$commit"
  echo "Testing $commit on $name ($(cat "$cached_root/etc/debian_version"))"
fi
if [ $# -eq 0 ]; then
  set -- scripts/test.sh
fi
run_in_root "$clone_in_root/$1" "${@:2}"
