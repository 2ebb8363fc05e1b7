#!/usr/bin/env bash
# Runs a Windows program under Wine, as the tests of the Windows build are run (the emulator of
# cmake/windows-toolchain.cmake). Wine keeps every QT_ variable away from Windows programs, as
# they are meant for this machine's Qt; one named WINEQT_ reaches them as QT_. The Qt settings a
# test is given (QT_QPA_PLATFORM=offscreen, QT_SCALE_FACTOR, QT_QPA_FONTDIR) are passed on so.
set -euo pipefail
while IFS='=' read -r name _; do
  if [[ $name == QT_* ]]; then
    export "WINE$name=${!name}"
  fi
done < <(env)
exec wine "$@"
