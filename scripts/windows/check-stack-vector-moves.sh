#!/usr/bin/env bash
# Fails on a Windows program or DLL that moves a 32- or 64-byte vector register to or from the
# stack with an aligned move. Windows keeps the stack aligned to 16 bytes only, so such a move
# faults whenever the slot falls on an odd 16 bytes, which varies from run to run (GCC bug 54412;
# Wine starts its threads on aligned stacks and cannot show it). Every file built with GCC that
# ships is checked: ./scripts/windows/check-stack-vector-moves.sh FILE...
#
# A move is on the stack when its memory operand's base register is %rsp or %rbp, whatever the
# index, or a register that the same straight run of instructions set from one of them: by lea or
# mov, from the stack pointer or from another such register. That register no longer counts once
# any instruction may have written it: one that names it as its destination, a call, a jump and
# any instruction not known to leave the other registers alone (cpuid, string moves, ...). So an
# address on the stack is not followed through memory, into a called routine, nor along a jump,
# and a move found is one that a straight run of instructions really makes on the stack.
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
    # The 64-bit register that a name of it or of a lower part of it denotes: %eax and %al are rax.
    function full(name) {
      if (name ~ /^r[0-9]+[dwb]?$/) { sub(/[dwb]$/, "", name); return name }
      if (name ~ /^[re]?[abcd]x$/) return "r" substr(name, length(name) - 1, 1) "x"
      if (name ~ /^[abcd][lh]$/) return "r" substr(name, 1, 1) "x"
      if (name ~ /^[re]?(si|di|bp|sp)l?$/) { sub(/^[re]/, "", name); return "r" substr(name, 1, 2) }
      return name
    }
    # Instructions that write no general register but the destination they name.
    function writes_only_destination(mnemonic) {
      if (mnemonic ~ /^jmp/ || mnemonic ~ /^vpcmp[ei]str/) return 0
      return mnemonic ~ /^(lea|mov|movabs|add|sub|and|or|xor|cmp|test)[bwlq]?$/ ||
        mnemonic ~ /^(nop[wlq]?|endbr64|j[a-z]+|v[a-z0-9]+)$/
    }
    function on_the_stack(register) { return register ~ /^r[sb]p$/ || register in set_from_stack }
    /^[0-9a-f]+ <[^>]+>:$/ {
      routine = $2
      sub(/^</, "", routine); sub(/>:$/, "", routine); sub(/\..*/, "", routine)
      split("", set_from_stack)
      next
    }
    /and +\$0xffffffffffffff[ce]0,%rsp/ { realigned[routine] = 1 }
    /^ *[0-9a-f]+:\t/ {
      instruction = substr($0, index($0, "\t") + 1)
      sub(/ *(#|<).*/, "", instruction)
      mnemonic = instruction
      sub(/ .*/, "", mnemonic)
      operands = substr(instruction, length(mnemonic) + 1)
      gsub(/ /, "", operands)
      base = ""
      if (match(operands, /\(%r[a-z0-9]+[,)]/)) base = substr(operands, RSTART + 2, RLENGTH - 3)
      if (mnemonic ~ /^vmov(aps|apd|dqa|dqa32|dqa64)$/ && operands ~ /%[yz]mm/ &&
          on_the_stack(base)) {
        routines[++count] = routine
        lines[count] = $0
      }
      if (!writes_only_destination(mnemonic)) {
        split("", set_from_stack)
        next
      }
      # The operands split at their commas, those inside parentheses left out.
      plain = operands
      gsub(/\([^)]*\)/, "()", plain)
      last = split(plain, operand, ",")
      if (last == 0 || operand[last] !~ /^%[a-z0-9]+$/) next
      destination = full(substr(operand[last], 2))
      from_stack = last == 2 && operand[last] ~ /^%r([a-z]+|[0-9]+)$/ &&
        ((mnemonic ~ /^lea/ && on_the_stack(base)) ||
         (mnemonic ~ /^movq?$/ && operand[1] ~ /^%r/ && on_the_stack(substr(operand[1], 2))))
      delete set_from_stack[destination]
      if (from_stack) set_from_stack[destination] = 1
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
