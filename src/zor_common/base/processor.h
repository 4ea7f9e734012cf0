// What the processor offers to the framework's hand-written vector kernels, asked once per process.
#pragma once

// True when the processor runs AVX2 code and the operating system saves its registers (the
// compiler's runtime check covers both); false on other architectures.
inline bool zor_hasAVX2() {
#if defined(__x86_64__)
  static const bool s_avx2 = __builtin_cpu_supports("avx2") != 0;
  return s_avx2;
#else
  return false;
#endif
}
