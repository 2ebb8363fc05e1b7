# Aligned moves of a 32- and a 64-byte register to and from the stack, as GCC may write when it
# spills one: what the check of the Windows binaries must find.
  .text
  .globl planted_spill
planted_spill:
  subq $72, %rsp
  vmovaps %ymm6, 32(%rsp)
  vmovdqa64 %zmm7, (%rbp)
  vmovaps 32(%rsp), %ymm6
  addq $72, %rsp
  ret

# The same move in a routine that aligns the stack to 32 bytes first, as libjpeg-turbo's SIMD
# routines do: safe, and not to be reported.
  .globl planted_realigned
planted_realigned:
  pushq %rbp
  movq %rsp, %rbp
  andq $-32, %rsp
  subq $64, %rsp
  vmovaps %ymm6, 32(%rsp)
  movq %rbp, %rsp
  popq %rbp
  ret
