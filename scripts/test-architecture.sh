#!/usr/bin/env bash
# Usage: ./scripts/test-architecture.sh ARCHITECTURE...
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
# Where the architecture's libraries cannot be installed through multiarch (an archive that lacks
# some of them in the machine's version), only the parts without Qt are built and tested: the
# calculator, the decoders and the embedded assets.
# The tests that limit the address space skip themselves under emulation: qemu-user does not apply
# such a limit, as its own memory would come under it.
set -euo pipefail
. "$(dirname "$0")/lib/help.sh"

if [ $# -eq 0 ]; then
  echo "usage: $0 ARCHITECTURE..." >&2
  exit 2
fi
if [ "$(id -u)" -ne 0 ]; then
  exec sudo --preserve-env=KORVANTA_BUILD_DIR "$0" "$@"
fi

root=$(cd "$(dirname "$0")/.." && pwd)
left_out_areas="desktop;fuzz;install"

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

# Hands the architecture's programs to the emulator: the newest entry that matches a program is the
# one used, so this one comes before any that the machine has; the F flag opens the emulator now,
# so that it serves in any root.
register_emulator() {
  local architecture=$1 emulator=$2 match entry="korvanta-$1"
  match=$(elf_match "$architecture")
  mountpoint -q "$binfmt" || mount -t binfmt_misc binfmt_misc "$binfmt"
  [ ! -e "$binfmt/$entry" ] || echo -1 >"$binfmt/$entry"
  echo ":$entry:M::$match:$emulator:F" >"$binfmt/register"
  registered+=("$entry")
}

# Packages of the architecture, with the libraries they need, for the parts without Qt; unpacked
# where multiarch cannot install them.
libraries_without_qt=(libjpeg62-turbo libjpeg62-turbo-dev libgtest-dev libgmock-dev libgif7 libgif-dev)

# Unpacks the packages into a folder, each in the newest of its versions that the archive gives.
unpack_libraries() {
  local architecture=$1 folder=$2 package version unpacked downloads
  downloads=$(mktemp -d)
  rm -rf "$folder"
  mkdir -p "$folder"
  for package in "${libraries_without_qt[@]}"; do
    unpacked=no
    for version in $(apt-cache madison "$package:$architecture" | awk '{ print $3 }'); do
      if (cd "$downloads" && apt-get download -qq "$package:$architecture=$version" 2>/dev/null); then
        unpacked=yes
        break
      fi
    done
    if [ $unpacked = no ]; then
      echo "$package:$architecture cannot be had" >&2
      return 1
    fi
  done
  for package in "$downloads"/*.deb; do
    dpkg-deb -x "$package" "$folder"
  done
  rm -rf "$downloads"
}

test_architecture() {
  local architecture=$1
  local build=${KORVANTA_BUILD_DIR:-$root/build}-$architecture
  local triplet emulator options=()
  triplet=$(dpkg-architecture -a "$architecture" -q DEB_HOST_GNU_TYPE 2>/dev/null)
  if ! "$root/scripts/setup.sh" all "$architecture"; then
    # Multiarch needs each library in the machine's own version; an archive may lack some.
    echo "The $architecture libraries cannot all be installed: testing the parts without Qt," \
      "with libraries unpacked from the $architecture packages and the cross compiler's C library"
    "$root/scripts/setup.sh" machine "$architecture"
    unpack_libraries "$architecture" "$build-libraries"
    options=(-DKORVANTA_WITH_QT=OFF -DKORVANTA_CROSS_LIBRARIES="$build-libraries")
    # For the programs that the tests start through binfmt_misc too.
    export QEMU_LD_PREFIX=/usr/$triplet
  fi
  # locales-all holds the locales in the machine's byte order, which a big-endian C library
  # refuses; the tests' decimal-comma locale is made for it.
  if [ "$(dpkg-architecture -a "$architecture" -q DEB_HOST_ARCH_ENDIAN 2>/dev/null)" = big ]; then
    mkdir -p "$build-locales"
    # localedef's status is 1 for mere warnings; the locale made is what counts.
    localedef --big-endian -i de_DE -f UTF-8 "$build-locales/de_DE.UTF-8" ||
      [ -f "$build-locales/de_DE.UTF-8/LC_NUMERIC" ]
    export LOCPATH=$build-locales
  fi
  echo "Building for $architecture in $build"
  rm -f "$build/CMakeCache.txt"
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/cross-toolchain.cmake" \
    -DKORVANTA_CROSS_ARCH="$architecture" -DKORVANTA_TEST_AREAS_LEFT_OUT="$left_out_areas" \
    -DKORVANTA_BUILD_BENCHMARKS=OFF -DKORVANTA_DEBUG_INFO=OFF "${options[@]}" >/dev/null
  # The emulator the toolchain file found, before the build runs test programs to list their tests.
  emulator=$(sed -n 's/^KORVANTA_CROSS_EMULATOR:FILEPATH=//p' "$build/CMakeCache.txt")
  register_emulator "$architecture" "$emulator"
  cmake --build "$build" --parallel "$(nproc)"
  echo "Testing on $architecture under $emulator"
  QT_QPA_PLATFORM=offscreen ctest --test-dir "$build" --output-on-failure \
    --parallel "$(nproc)"
  unset QEMU_LD_PREFIX LOCPATH
}

for architecture in "$@"; do
  test_architecture "$architecture"
done
