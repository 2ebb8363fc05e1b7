#!/usr/bin/env bash
# Makes what a test signs a release with, into a folder: a test certificate authority (ca.pem) and a
# code-signing certificate that it issued, with the authority as its chain and its RSA key, in a
# PKCS#12 file (signing.p12) whose random password is in another (password). Run by
# scripts/test-windows.sh, and by hand to see two signed releases compared
# (./scripts/check-reproducible.sh windows):
#   scripts/windows/make-test-certificate.sh FOLDER
set -euo pipefail
folder=$1
mkdir -p "$folder"
cd "$folder"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

openssl req -x509 -newkey rsa:2048 -noenc -keyout "$work/ca.key" -out ca.pem -days 3650 \
  -subj "/CN=Korvanta test CA" -addext basicConstraints=critical,CA:TRUE \
  -addext keyUsage=critical,keyCertSign,cRLSign 2>/dev/null
openssl req -newkey rsa:2048 -noenc -keyout "$work/signing.key" -out "$work/signing.csr" \
  -subj "/CN=Korvanta test signer" 2>/dev/null
printf '%s\n' basicConstraints=CA:FALSE keyUsage=critical,digitalSignature \
  extendedKeyUsage=codeSigning >"$work/signing.ext"
openssl x509 -req -in "$work/signing.csr" -CA ca.pem -CAkey "$work/ca.key" -days 3650 \
  -extfile "$work/signing.ext" -out "$work/signing.pem" 2>/dev/null
(umask 077 && openssl rand -hex 16 >password)
openssl pkcs12 -export -inkey "$work/signing.key" -in "$work/signing.pem" -certfile ca.pem \
  -passout file:password -out signing.p12
