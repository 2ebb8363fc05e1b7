#!/usr/bin/env bash
# Builds the libraries of the Windows build from Debian's own sources, with Debian's mingw-w64 and
# cmake/windows-toolchain.cmake: Qt (qt6-base: Core, Gui, Widgets and Test, the windows and
# offscreen platforms, the ICO image plugin and the Windows styles), libjpeg-turbo and GoogleTest.
# Each is built once per machine into a folder of its own under KORVANTA_WINDOWS_CACHE (by default
# /var/cache/korvanta/windows), named by its source version, the compiler's version and a digest of
# what it was built with, so that an upgrade of either, or a change of the options, builds it
# again. Prints the folders, one a line, for the program's build to find them in.
#
# Qt's build needs the machine's own Qt tools (moc, rcc, uic) in the same version, so it runs on
# the release whose Qt it builds: Debian 13, Qt 6.8.2 (./scripts/build-windows.sh sees to that).
# The sources come from the machine's Debian archive through an apt configuration of this script's
# own, which leaves the machine's apt sources as they are.
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
cache=${KORVANTA_WINDOWS_CACHE:-/var/cache/korvanta/windows}
toolchain=$root/cmake/windows-toolchain.cmake
jobs=$(nproc)

# Qt has the modules the program and its tests use, and nothing else: no network, SQL, XML,
# D-Bus, printing or OpenGL, no ICU (the program converts its texts itself), and no Direct2D
# platform plugin. Qt 6.8 compiles its DirectWrite fonts only with the Direct2D feature on, which
# the Direct2D 1.1 feature off leaves at that. Debian's source leaves out Wintab, which tablet
# events need. The plugin of the Windows styles compiles the Windows 11 style as well, whichever
# style is chosen, and that one needs the graphics view's effects. Unity builds are faster to
# compile from scratch; Qt leaves Gui out of them on Windows, which a patch of ours
# (scripts/windows/patches/qt6-base/) puts back in.
qt_options=(
  -DCMAKE_BUILD_TYPE=Release
  -DBUILD_SHARED_LIBS=ON
  -DQT_BUILD_EXAMPLES=OFF
  -DQT_BUILD_TESTS=OFF
  -DQT_BUILD_BENCHMARKS=OFF
  -DQT_UNITY_BUILD=ON
  -DQT_GENERATE_SBOM=OFF
  -DFEATURE_network=OFF
  -DFEATURE_sql=OFF
  -DFEATURE_xml=OFF
  -DFEATURE_dbus=OFF
  -DFEATURE_printsupport=OFF
  -DFEATURE_concurrent=OFF
  -DINPUT_opengl=no
  -DFEATURE_vulkan=OFF
  -DFEATURE_icu=OFF
  -DFEATURE_zstd=OFF
  -DFEATURE_tabletevent=OFF
  -DFEATURE_direct2d=ON
  -DFEATURE_direct2d1_1=OFF
  -DFEATURE_fontconfig=OFF
  -DFEATURE_gif=OFF
  -DFEATURE_jpeg=OFF
  -DFEATURE_textmarkdownreader=OFF
  -DFEATURE_textmarkdownwriter=OFF
  -DFEATURE_textodfwriter=OFF
  -DFEATURE_testlib=ON
  -DFEATURE_accessibility=ON
  -DFEATURE_ico=ON
  -DFEATURE_png=ON
  -DFEATURE_freetype=ON
  -DFEATURE_style_windowsvista=ON
  # What neither the program nor its tests use, and takes long to compile.
  -DFEATURE_mimetype=OFF
  -DFEATURE_timezone=OFF
  -DFEATURE_jalalicalendar=OFF
  -DFEATURE_hijricalendar=OFF
  -DFEATURE_islamiccivilcalendar=OFF
  -DFEATURE_sharedmemory=OFF
  -DFEATURE_systemsemaphore=OFF
  -DFEATURE_commandlineparser=OFF
  -DFEATURE_pdf=OFF
  -DFEATURE_movie=OFF
  -DFEATURE_imageformat_ppm=OFF
  -DFEATURE_imageformat_xbm=OFF
  -DFEATURE_undocommand=OFF
  -DFEATURE_systemtrayicon=OFF
  -DFEATURE_picture=OFF
  -DFEATURE_mdiarea=OFF
  -DFEATURE_dockwidget=OFF
  -DFEATURE_calendarwidget=OFF
  -DFEATURE_datetimeedit=OFF
  -DFEATURE_filedialog=OFF
  -DFEATURE_fontdialog=OFF
  -DFEATURE_colordialog=OFF
  -DFEATURE_wizard=OFF
  -DFEATURE_fontcombobox=OFF
  -DFEATURE_undoview=OFF
  -DFEATURE_columnview=OFF
  -DFEATURE_keysequenceedit=OFF
  -DFEATURE_splashscreen=OFF
  -DFEATURE_lcdnumber=OFF
  -DFEATURE_dial=OFF
)
jpeg_options=(
  -DCMAKE_BUILD_TYPE=Release
  -DENABLE_SHARED=OFF
  -DENABLE_STATIC=ON
  -DWITH_TURBOJPEG=OFF
  -DWITH_SIMD=ON
  -DREQUIRE_SIMD=ON
)
gtest_options=(
  -DCMAKE_BUILD_TYPE=Release
  -DBUILD_GMOCK=ON
  -DINSTALL_GTEST=ON
  -Dgtest_disable_pthreads=OFF
)

# The version of Debian's package, which GCC's own version (14-posix) does not tell apart.
compiler_version() {
  dpkg-query -W -f '${Version}' g++-mingw-w64-x86-64-posix
}

# What a library's folder holds besides the build: raised when that changes, so that the folders of
# an earlier layout are built again.
layout=3

# Korvanta's own changes to a source package, applied after Debian's.
patches_of() {
  find "$root/scripts/windows/patches/$1" -name '*.patch' 2>/dev/null | sort
}

# A short digest of everything a build of PACKAGE depends on besides its source version.
options_digest() {
  local package=$1 patch
  shift
  {
    echo "layout $layout"
    compiler_version
    cat "$toolchain"
    printf '%s\n' "$@"
    while IFS= read -r patch; do cat "$patch"; done < <(patches_of "$package")
  } | sha256sum | cut -c1-12
}

# The machine's Debian archive, as deb-src entries of an apt configuration of our own.
apt_options=()
prepare_source_index() {
  local state=$cache/apt
  mkdir -p "$state/lists/partial" "$state/cache/archives/partial"
  apt-get indextargets --format '$(REPO_URI) $(RELEASE)' 'Created-By: Packages' |
    sort -u | awk '{ print "deb-src " $1 " " $2 " main" }' >"$state/sources.list"
  apt_options=(-o "Dir::Etc::SourceList=$state/sources.list" -o "Dir::Etc::SourceParts=-"
    -o "Dir::State::Lists=$state/lists" -o "Dir::Cache=$state/cache"
    -o "APT::Sandbox::User=root")
  apt-get "${apt_options[@]}" update -qq
}

# The version of the source package that apt would fetch.
source_version() {
  apt-cache "${apt_options[@]}" showsrc --only-source "$1" |
    awk '/^Version:/ { print $2 }' | sort -V | tail -n 1
}

# Fetches a source package's upstream and Debian tarballs into FOLDER and applies Debian's patches,
# as dpkg-source does for the 3.0 (quilt) format. The tarballs are checked against the checksums of
# the archive's signed index; the .dsc, which some mirrors lack, is not needed for that.
fetch_source() {
  local package=$1 folder=$2 downloads
  downloads=$(mktemp -d)
  (cd "$downloads" && apt-get "${apt_options[@]}" source --print-uris --only-source "$package") |
    sed -n "s/^'\([^']*\)' \([^ ]*\) [0-9]* SHA256:\([0-9a-f]*\)$/\1 \2 \3/p" |
    while read -r address name checksum; do
      case $name in
      *.dsc) continue ;;
      esac
      curl --fail --silent --show-error --location --output "$downloads/$name" "$address"
      echo "$checksum  $downloads/$name" | sha256sum --check --quiet
    done
  rm -rf "$folder"
  mkdir -p "$folder"
  tar -xf "$(ls "$downloads"/*.orig.tar.*)" -C "$folder" --strip-components=1
  tar -xf "$(ls "$downloads"/*.debian.tar.*)" -C "$folder"
  rm -rf "$downloads"
  if [ -f "$folder/debian/patches/series" ]; then
    local patch options
    while read -r patch options; do
      case $patch in
      '' | '#'*) continue ;;
      esac
      patch --quiet --directory="$folder" --forward ${options:--p1} <"$folder/debian/patches/$patch"
    done <"$folder/debian/patches/series"
  fi
}

# build_library NAME PACKAGE BUILD-FUNCTION OPTIONS...: builds a library unless the cache has it.
build_library() {
  local name=$1 package=$2 build=$3
  shift 3
  local version prefix work
  version=$(source_version "$package")
  if [ -z "$version" ]; then
    echo "The Debian archive in use has no source package $package" >&2
    exit 1
  fi
  prefix=$cache/$name-${version//[:~]/_}-gcc$(compiler_version | tr "+:~" "___")-$(options_digest "$package" "$@")
  if [ ! -f "$prefix/.complete" ]; then
    echo "Building $name $version for Windows into $prefix" >&2
    local start=$SECONDS
    work=$cache/work-$name
    rm -rf "$work"
    fetch_source "$package" "$work/source"
    local patch
    while IFS= read -r patch; do
      patch --quiet --directory="$work/source" --forward -p1 <"$patch"
    done < <(patches_of "$package")
    rm -rf "$prefix"
    "$build" "$work" "$prefix" "$@" >&2
    keep_notices "$name" "$package" "$version" "$work/source" "$prefix" "$@"
    check_shipped_files "$prefix" >&2
    touch "$prefix/.complete"
    rm -rf "$work"
    echo "Built $name for Windows in $((SECONDS - start)) s" >&2
  fi
  echo "$prefix"
}

cmake_build() {
  local work=$1 prefix=$2
  shift 2
  cmake -S "$work/source" -B "$work/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_INSTALL_PREFIX="$prefix" "$@" >"$work/configure.log" ||
    { cat "$work/configure.log"; return 1; }
  cmake --build "$work/build" --parallel "$jobs"
  cmake --install "$work/build" >/dev/null
}

# What a release that carries the library must say of it, kept in its folder's notices/: Debian's
# copyright file of the source, the library's own licences, and which source it was built from,
# how (the LGPL asks that of Qt).
keep_notices() {
  local name=$1 package=$2 version=$3 source=$4 prefix=$5
  shift 5
  local notices=$prefix/notices
  mkdir -p "$notices"
  cp "$source/debian/copyright" "$notices/debian-copyright.txt"
  {
    echo "Built from the Debian source package $package, version $version"
    echo "(https://snapshot.debian.org/package/$package/$version/), with Debian's patches,"
    echo "by scripts/windows/build-libraries.sh of Korvanta with Debian's mingw-w64"
    echo "(g++-mingw-w64-x86-64-posix $(compiler_version)) and these CMake options:"
    printf '  %s\n' "$@"
    local patch
    while IFS= read -r patch; do
      echo "Patched besides with ${patch#"$root"/} of Korvanta's source:"
      sed 's/^/  /' "$patch"
    done < <(patches_of "$package")
  } >"$notices/source.txt"
  case $name in
  qt)
    cp "$source/LICENSES/LGPL-3.0-only.txt" "$source/LICENSES/GPL-3.0-only.txt" "$notices/"
    python3 "$root/scripts/windows/qt-third-party-notices.py" "$source" >"$notices/third-party.txt"
    ;;
  jpeg) cp "$source/LICENSE.md" "$source/README.ijg" "$notices/" ;;
  esac
}

# The DLLs that ship with the program are checked once, as the library is built: no aligned vector
# move on the stack (see scripts/windows/check-stack-vector-moves.sh).
check_shipped_files() {
  local dlls
  mapfile -t dlls < <(find "$1" -name '*.dll' | sort)
  [ ${#dlls[@]} -eq 0 ] || "$root/scripts/windows/check-stack-vector-moves.sh" "${dlls[@]}"
}

mkdir -p "$cache"
exec 8>"$cache/.lock"
flock 8
prepare_source_index
build_library jpeg libjpeg-turbo cmake_build "${jpeg_options[@]}"
build_library googletest googletest cmake_build "${gtest_options[@]}"
build_library qt qt6-base cmake_build "${qt_options[@]}"
