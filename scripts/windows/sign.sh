#!/usr/bin/env bash
# Signs Windows programs in place with Authenticode (SHA-256), with the certificate, its chain and
# its key that the PKCS#12 file KORVANTA_SIGN_PKCS12 holds; its password is read from the file
# KORVANTA_SIGN_PASSWORD_FILE, never given on a command line. The signing time is
# SOURCE_DATE_EPOCH: with an RSA key, whose signatures have no random part, one commit signed with
# one key gives the same bytes. With KORVANTA_SIGN_TIMESTAMP_URL, that time-stamp server
# countersigns each signature, so that it outlives the certificate; its time and serial number then
# differ from run to run. Run by scripts/make-windows-release.sh, and by makensis for the
# uninstaller that the installer writes (scripts/windows/make-installer.sh):
#   scripts/windows/sign.sh FILE...
set -euo pipefail
timestamp=()
[ -z "${KORVANTA_SIGN_TIMESTAMP_URL:-}" ] || timestamp=(-ts "$KORVANTA_SIGN_TIMESTAMP_URL")
for file in "$@"; do
  # Its report goes to standard error: the release script's standard output names what it made.
  osslsigncode sign -pkcs12 "$KORVANTA_SIGN_PKCS12" -readpass "$KORVANTA_SIGN_PASSWORD_FILE" \
    -h sha256 -n Korvanta -i https://korvanta.org/ -time "$SOURCE_DATE_EPOCH" "${timestamp[@]}" \
    -in "$file" -out "$file.signed" >&2
  mv "$file.signed" "$file"
done
