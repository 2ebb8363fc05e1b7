#!/usr/bin/env bash
# Builds the program and its tests for other Debian architectures with Debian's cross compilers and
# runs them under qemu-user: ./scripts/test-architecture.sh arm64 armhf s390x
# Needs root, or sudo: it adds each architecture to dpkg (multiarch), installs the compiler and the
# architecture's libraries, and hands the architecture's programs to qemu through binfmt_misc for
# as long as it runs, so that a test can start another program of the build. Each architecture
# builds into build-<architecture>/ (or KORVANTA_BUILD_DIR-<architecture>).
#
# Left out under emulation, each for its reason:
#   desktop   an X server, window managers and a screen reader around a program that qemu runs
#             many times slower than the waits of these tests allow
#   fuzz      AddressSanitizer's shadow memory and LeakSanitizer do not run under qemu-user
#   install   it checks the files installed, which are the same on every architecture; the
#             package test, which runs, makes the package of the architecture from them
# The tests that limit the address space skip themselves under emulation: qemu-user does not apply
# such a limit, as its own memory would come under it.
set -euo pipefail

if [ $# -eq 0 ]; then
  echo "usage: $0 ARCHITECTURE..." >&2
  exit 2
fi
if [ "$(id -u)" -ne 0 ]; then
  exec sudo --preserve-env=KORVANTA_BUILD_DIR "$0" "$@"
fi

root=$(cd "$(dirname "$0")/.." && pwd)
left_out_areas="desktop;fuzz;install"

# qemu's name for the architecture's processor.
qemu_processor() {
  case $1 in
  arm64) echo aarch64 ;;
  armhf | armel) echo arm ;;
  ppc64el) echo ppc64le ;;
  *) dpkg-architecture -a "$1" -q DEB_HOST_GNU_CPU 2>/dev/null ;;
  esac
}

# The start of an ELF header of the architecture's programs, as binfmt_misc matches it: magic and
# mask, over class, byte order, version and the object type (executable or shared) and machine.
elf_match() {
  local class order machine
  case $1 in
  arm64) class=2 order=little machine=b7 ;;
  armhf | armel) class=1 order=little machine=28 ;;
  s390x) class=2 order=big machine=16 ;;
  ppc64el) class=2 order=little machine=15 ;;
  riscv64) class=2 order=little machine=f3 ;;
  *)
    echo "binfmt_misc: no ELF header known for $1" >&2
    return 1
    ;;
  esac
  local identity='\x7fELF\x0'$class mask='\xff\xff\xff\xff\xff\xff\xff\x00\xff\xff\xff\xff\xff\xff\xff\xff'
  if [ $order = little ]; then
    identity+='\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x'$machine'\x00'
    mask+='\xfe\xff\xff\xff'
  else
    identity+='\x02\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x'$machine
    mask+='\xff\xfe\xff\xff'
  fi
  echo "$identity:$mask"
}

binfmt=/proc/sys/fs/binfmt_misc
registered=()

unregister_emulators() {
  local entry
  for entry in "${registered[@]}"; do
    [ ! -e "$binfmt/$entry" ] || echo -1 >"$binfmt/$entry"
  done
}
trap unregister_emulators EXIT

# The newest entry that matches a program is the one used, so this one comes before any that the
# machine has; the F flag opens the emulator now, so that it serves in any root.
register_emulator() {
  local architecture=$1 emulator match entry="korvanta-$1"
  emulator=$(command -v "qemu-$(qemu_processor "$architecture")")
  match=$(elf_match "$architecture")
  mountpoint -q "$binfmt" || mount -t binfmt_misc binfmt_misc "$binfmt"
  [ ! -e "$binfmt/$entry" ] || echo -1 >"$binfmt/$entry"
  echo ":$entry:M::$match:$emulator:F" >"$binfmt/register"
  registered+=("$entry")
}

test_architecture() {
  local architecture=$1
  local build=${KORVANTA_BUILD_DIR:-$root/build}-$architecture
  "$root/scripts/setup.sh" all "$architecture"
  register_emulator "$architecture"
  echo "Building for $architecture in $build"
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_TOOLCHAIN_FILE="$root/scripts/cross-toolchain.cmake" \
    -DKORVANTA_CROSS_ARCH="$architecture" -DKORVANTA_TEST_AREAS_LEFT_OUT="$left_out_areas" \
    -DKORVANTA_BUILD_BENCHMARKS=OFF >/dev/null
  cmake --build "$build" --parallel "$(nproc)"
  echo "Testing on $architecture under $(command -v "qemu-$(qemu_processor "$architecture")")"
  QT_QPA_PLATFORM=offscreen ctest --test-dir "$build" --output-on-failure \
    --parallel "$(nproc)"
}

for architecture in "$@"; do
  test_architecture "$architecture"
done
