# Sourced by the scripts that run the Windows build under Wine, with the build folder as its
# argument: exports the environment in which Wine runs the build's programs, which the programs
# that the tests start inherit, and defines prepare_wine_prefix.
#   WINEPREFIX       the build folder's own, made on first use
#   WINEPATH         Qt's DLLs and those of GCC's runtime, which the program loads from beside it
#                    once it is installed
#   QT_QPA_FONTDIR   on Windows Qt's offscreen platform reads fonts only from this folder, and only
#                    files named .ttf, .otf, .pfa or .pfb: the build folder's fonts/, with the CJK
#                    face that the Linux tests have (a font collection, .ttc) under such a name, so
#                    that both lay the texts out alike
windows_build=$1

# A path of this machine as Wine's drive Z: shows it.
windows_path() {
  local path=${1//\//\\}
  echo "Z:$path"
}

windows_qt_prefix=$(sed -n 's/^KORVANTA_WINDOWS_PREFIXES:[A-Z]*=//p' "$windows_build/CMakeCache.txt" |
  tr ';' '\n' | grep '/qt-')
gcc_runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
thread_runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libwinpthread-1.dll)")

export WINEPREFIX=$windows_build/wine
export WINEARCH=win64
export WINEDEBUG=-all
# No Mono or Gecko: the program needs neither, and Wine would offer to download them.
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEPATH="$(windows_path "$windows_qt_prefix/bin");$(windows_path "$gcc_runtime");$(windows_path "$thread_runtime")"
mkdir -p "$windows_build/fonts"
ln -sf "$(fc-match --format='%{file}' 'WenQuanYi Micro Hei')" "$windows_build/fonts/cjk-face.ttf"
QT_QPA_FONTDIR=$(windows_path "$windows_build/fonts")
export QT_QPA_FONTDIR

# Makes the prefix on first use: Windows 10, as Wine would otherwise say Windows 7, and a crash
# ends the program instead of waiting in Wine's crash dialog.
prepare_wine_prefix() {
  [ ! -f "$WINEPREFIX/.korvanta-prepared" ] || return 0
  rm -rf "$WINEPREFIX"
  wineboot --init
  wine reg add 'HKCU\Software\Wine' /v Version /d win10 /f >/dev/null
  wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null
  wineserver --wait
  touch "$WINEPREFIX/.korvanta-prepared"
}
