#!/usr/bin/env bash
# Usage: ./scripts/setup.sh [program|package|assets|screenshots|all|windows] [ARCHITECTURE]
# Installs the Debian packages that are missing for what is asked (their names are the same on
# Debian 12 and 13):
#   program  building and running the program (./scripts/run.sh)
#   package  that, and making the Debian package (./scripts/make-deb.sh)
#   assets   building the asset generator and running it under qemu
#            (./scripts/check-assets-reproducible.sh)
#   screenshots  that, and the virtual desktop, xdotool and ImageMagick that take the screenshots
#            (./scripts/take-screenshots.sh)
#   all      the default: what the program, its package, tests, benchmarks and fuzz targets need
#            (./scripts/test.sh)
#   windows  building the program and its tests for Windows with mingw-w64, Qt and libjpeg-turbo
#            built from Debian's sources, and running them under Wine (./scripts/build-windows.sh,
#            ./scripts/test-windows.sh); Debian 13 only
# A Debian architecture after it (arm64, armhf, s390x, ...) asks for what building program,
# package or tests for that architecture on this machine needs: the architecture added to dpkg
# (multiarch), Debian's cross compiler, qemu-user to run what is built, and the architecture's own
# libraries (./scripts/test-architecture.sh, ./scripts/make-deb.sh ARCH); "machine" with an
# architecture asks for all of that but the architecture's libraries.
set -euo pipefail
. "$(dirname "$0")/lib/help.sh"

program_packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libjpeg62-turbo-dev
  fonts-wqy-microhei
)
packaging_packages=(dpkg-dev file appstream)
screenshot_packages=(xvfb openbox xdotool imagemagick x11-utils)
emulation_packages=(qemu-user)
development_packages=(
  libjpeg-turbo-progs
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-dev
  libgif-dev libstb-dev
  locales-all
  xvfb openbox metacity x11-utils libxcb1-dev libxcb-xtest0-dev
  dbus at-spi2-core python3-pyatspi orca speech-dispatcher
  weston xwayland qt6-wayland
  desktop-file-utils appstream
  lintian
)

# The Windows build: the cross compiler, what builds Qt and libjpeg-turbo from their sources (this
# machine's Qt tools, NASM, curl for the source packages), the installer's compiler, osslsigncode to
# sign the release (openssl makes the tests' certificate), Wine to run the tests, and for the test
# of the program in real windows Xvfb, a window manager, the CJK font and the X client's headers;
# the locales in which Wine shows a Windows program in Chinese and in English (the installer's).
windows_packages=(
  g++-mingw-w64-x86-64-posix nasm curl ca-certificates dpkg-dev python3 nsis osslsigncode openssl
  wine wine64
  xvfb openbox x11-utils fonts-wqy-microhei fontconfig
  locales-all
)

# For another architecture: the libraries the build links, by the architecture's package names.
target_program_packages=(libc6-dev qt6-base-dev libgl-dev libjpeg62-turbo-dev)
target_development_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev libgif-dev libstb-dev libxcb1-dev libxcb-xtest0-dev
)
# What runs on this machine while building and testing for another architecture.
cross_packages=(dpkg-dev qemu-user)
# locales gives the sources that a big-endian C library's locales are made from (localedef).
cross_development_packages=(libjpeg-turbo-progs locales-all locales lintian)

usage() {
  echo "usage: $0 [program|package|assets|screenshots|all|windows] [ARCHITECTURE]" >&2
  echo "       $0 machine ARCHITECTURE" >&2
  exit 2
}

sudo=()
if [ "$(id -u)" -ne 0 ]; then
  sudo=(sudo)
fi
updated=no

# Installs those of the packages that are not installed yet.
# Whether a package is installed for the architecture its name gives after a colon, or without
# one for this machine's (or for all). An instance of another architecture does not count: some
# -dev packages (libgif-dev) cannot stand beside the machine's own, and installing one for a cross
# build removes the machine's.
is_installed() {
  local architecture=${1#*:}
  [[ $1 == *:* ]] || architecture=$(dpkg --print-architecture)
  dpkg-query -W -f='${Architecture} ${Status}\n' "$1" 2>/dev/null |
    awk -v wanted="$architecture" '
      ($1 == wanted || $1 == "all") && /install ok installed$/ { found = 1 }
      END { exit !found }'
}

install_missing() {
  local missing=() package
  for package in "$@"; do
    is_installed "$package" || missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  echo "Installing: ${missing[*]}"
  if [ $updated = no ]; then
    "${sudo[@]}" apt-get update -qq
    updated=yes
  fi
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

what=${1:-all}
architecture=${2:-}
if [ -n "$architecture" ] && [ "$architecture" = "$(dpkg --print-architecture)" ]; then
  architecture=
fi

if [ -n "$architecture" ]; then
  # dpkg-architecture names the cross compiler.
  install_missing dpkg-dev
  if ! dpkg --print-foreign-architectures | grep -x "$architecture" >/dev/null; then
    echo "Adding the architecture $architecture to dpkg"
    "${sudo[@]}" dpkg --add-architecture "$architecture"
    updated=no
  fi
fi

if [ -z "$architecture" ]; then
  case $what in
  program) packages=("${program_packages[@]}") ;;
  package) packages=("${program_packages[@]}" "${packaging_packages[@]}") ;;
  assets) packages=("${program_packages[@]}" "${emulation_packages[@]}") ;;
  screenshots) packages=("${program_packages[@]}" "${screenshot_packages[@]}") ;;
  all) packages=("${program_packages[@]}" "${packaging_packages[@]}" "${development_packages[@]}") ;;
  windows) packages=("${program_packages[@]}" "${windows_packages[@]}" googletest libgtest-dev
    libxcb1-dev libxcb-xtest0-dev) ;;
  *) usage ;;
  esac
else
  # The machine's own Qt gives the tools that run during the build (moc, uic).
  packages=("${program_packages[@]}" "${cross_packages[@]}"
    "g++-$(dpkg-architecture -a "$architecture" -q DEB_HOST_GNU_TYPE 2>/dev/null)")
  case $what in
  program) targets=("${target_program_packages[@]}") ;;
  package)
    packages+=("${packaging_packages[@]}" lintian)
    targets=("${target_program_packages[@]}")
    ;;
  all | machine)
    packages+=("${packaging_packages[@]}" "${cross_development_packages[@]}")
    targets=("${target_program_packages[@]}" "${target_development_packages[@]}")
    [ "$what" = all ] || targets=()
    ;;
  *) usage ;;
  esac
fi

install_missing "${packages[@]}"
# The architecture's libraries last, so that the machine's part is there even where they cannot be
# had.
if [ -n "$architecture" ] && [ ${#targets[@]} -gt 0 ]; then
  install_missing "${targets[@]/%/:$architecture}"
fi
