#!/usr/bin/env bash
# Installs the Debian packages that are missing for what is asked (their names are the same on
# Debian 12 and 13):
#   program  building and running the program (./scripts/run.sh)
#   package  that, and making the Debian package (./scripts/make-deb.sh)
#   assets   building the asset generator and running it under qemu
#            (./scripts/check-assets-reproducible.sh)
#   all      the default: what the program, its package, tests, benchmarks, fuzz targets and
#            screenshots need (./scripts/test.sh)
set -euo pipefail

program_packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libjpeg62-turbo-dev
  fonts-wqy-microhei
)
packaging_packages=(dpkg-dev file appstream)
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

case ${1:-all} in
program) packages=("${program_packages[@]}") ;;
package) packages=("${program_packages[@]}" "${packaging_packages[@]}") ;;
assets) packages=("${program_packages[@]}" "${emulation_packages[@]}") ;;
all) packages=("${program_packages[@]}" "${packaging_packages[@]}" "${development_packages[@]}") ;;
*)
  echo "usage: $0 [program|package|assets|all]" >&2
  exit 2
  ;;
esac

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo=()
if [ "$(id -u)" -ne 0 ]; then
  sudo=(sudo)
fi
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
