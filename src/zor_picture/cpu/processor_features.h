// What the processor offers of the vector instruction sets that the pixel converters have kernels
// for. Each probe asks the processor once, at its first use from any thread, and keeps the answer.
#pragma once

#include "zor_common/base/types.h"

namespace zor {

// Part of every x86-64 processor.
bool_t zor_isSSE2Available();
bool_t zor_isSSSE3Available();
// AVX2 counts only when the operating system also saves the AVX register state.
bool_t zor_isAVX2Available();
// The VEX-encoded 256-bit multiply-accumulate of 16-bit pairs (AVX-VNNI), on top of AVX2.
bool_t zor_isAVXVNNIAvailable();

namespace processor_features {

// The raw answers the probes read, split out so that the decision can be checked for processors
// this machine is not.
struct CpuidReadings {
  uint32_t highestLeaf = 0;
  uint32_t leaf1Ecx = 0;
  uint64_t xcr0 = 0;
  uint32_t leaf7Ebx = 0;
  // Leaf 7's highest subleaf, and subleaf 1's EAX, which is only read when the first allows it.
  uint32_t leaf7Eax = 0;
  uint32_t leaf7Subleaf1Eax = 0;
};

bool_t hasSSSE3(const CpuidReadings& p_readings);
bool_t hasAVX2(const CpuidReadings& p_readings);
bool_t hasAVXVNNI(const CpuidReadings& p_readings);

}  // namespace processor_features
}  // namespace zor
