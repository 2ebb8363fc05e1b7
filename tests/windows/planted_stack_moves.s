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

# The slot given by an index from the stack pointer.
  .globl planted_indexed
planted_indexed:
  subq $72, %rsp
  movl $32, %eax
  vmovaps %ymm0, (%rsp,%rax,1)
  addq $72, %rsp
  ret

# The slot's address in another register, set from the stack pointer just before.
  .globl planted_through_register
planted_through_register:
  subq $72, %rsp
  leaq 32(%rsp), %rax
  movq %rax, %rcx
  vxorps %ymm0, %ymm0, %ymm0
  vmovaps %ymm0, (%rax)
  vmovdqa32 (%rcx), %zmm1
  addq $72, %rsp
  ret

# The same move in a routine that aligns the stack to 32 bytes first, as libjpeg-turbo's SIMD
# routines do: safe, and not to be reported.
  .globl harmless_realigned
harmless_realigned:
  pushq %rbp
  movq %rsp, %rbp
  andq $-32, %rsp
  subq $64, %rsp
  vmovaps %ymm6, 32(%rsp)
  movq %rbp, %rsp
  popq %rbp
  ret

# Registers that held an address on the stack but no longer do when the move comes: aligned by
# the routine itself, loaded again, left by a call, or reached only by a jump from a path where
# the register holds another address. Not to be reported either.
  .globl harmless_register_changed
harmless_register_changed:
  subq $200, %rsp
  leaq 63(%rsp), %rax
  andq $-64, %rax
  vmovdqa64 %zmm0, (%rax)
  leaq 32(%rsp), %rax
  movq (%rcx), %rax
  vmovaps %ymm0, (%rax)
  leaq 32(%rsp), %rax
  call planted_spill
  vmovaps %ymm0, (%rax)
  movq (%rcx), %rax
  testq %rdx, %rdx
  jnz 1f
  leaq 32(%rsp), %rax
  vmovups %ymm0, (%rax)
  jmp 2f
1:
  vmovaps %ymm0, (%rax)
2:
  addq $200, %rsp
  ret
