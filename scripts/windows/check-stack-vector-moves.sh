#!/usr/bin/env bash
# Fails on a Windows program or DLL that moves a 32- or 64-byte vector register to or from the
# stack with an aligned move. Windows keeps the stack aligned to 16 bytes only, so such a move
# faults whenever the slot falls on an odd 16 bytes, which varies from run to run (GCC bug 54412;
# Wine starts its threads on aligned stacks and cannot show it). Every file built with GCC that
# ships is checked: ./scripts/windows/check-stack-vector-moves.sh FILE...
#
# A routine that aligns the stack pointer to 32 or 64 bytes itself before using it, as
# libjpeg-turbo's hand-written SIMD routines do, makes such moves safe and is left out. A routine is
# a symbol with its local labels (NASM's routine.label, GCC's routine.cold).
set -euo pipefail
if [ $# -eq 0 ]; then
  echo "usage: $0 FILE..." >&2
  exit 2
fi
objdump=${OBJDUMP:-x86_64-w64-mingw32-objdump}
found=0
for file in "$@"; do
  # objdump writes the operands in AT&T order, e.g. "vmovaps %ymm6,0x20(%rsp)".
  disassembly=$("$objdump" -d --no-show-raw-insn "$file")
  moves=$(awk '
    /^[0-9a-f]+ <[^>]+>:$/ {
      routine = $2
      sub(/^</, "", routine); sub(/>:$/, "", routine); sub(/\..*/, "", routine)
      next
    }
    /and +\$0xffffffffffffff[ce]0,%rsp/ { realigned[routine] = 1 }
    /vmov(aps|apd|dqa|dqa32|dqa64)[ \t]/ && /%[yz]mm/ && /\(%r[sb]p\)/ {
      routines[++count] = routine
      lines[count] = $0
    }
    END {
      for (i = 1; i <= count; i++) {
        if (!(routines[i] in realigned)) {
          print "   " routines[i] ":" lines[i]
        }
      }
    }' <<<"$disassembly")
  if [ -n "$moves" ]; then
    echo "$file: aligned 32- or 64-byte vector moves on the stack:"
    echo "$moves" | head -n 20
    found=1
  fi
done
exit $found
