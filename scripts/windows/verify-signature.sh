#!/usr/bin/env bash
# Verifies the Authenticode signature of a Windows program against a certificate authority, and
# prints what it found: its digest algorithm, signer, signing time and result. Passes only for a
# signature that verifies and uses SHA-256. Run by the checks of a signed release:
#   scripts/windows/verify-signature.sh CA FILE
set -euo pipefail
ca=$1
file=$2
status=0
report=$(osslsigncode verify -CAfile "$ca" -in "$file" 2>&1) || status=$?
echo "osslsigncode verify $(basename "$file"): exit code $status"
grep -E 'Message digest algorithm  :|MISMATCH|Subject:|Signing time:|Signature verification:' \
  <<<"$report" | awk '!seen[$0]++' | sed 's/^[[:space:]]*/  /'
[ "$status" -eq 0 ] && grep -q '^Message digest algorithm  : SHA256$' <<<"$report"
