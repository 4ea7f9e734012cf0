#include "zor_picture/cpu/processor_features.h"

#include <cpuid.h>

namespace zor {
namespace processor_features {
namespace {

constexpr uint32_t LEAF1_ECX_SSSE3 = 1u << 9;
constexpr uint32_t LEAF1_ECX_OSXSAVE = 1u << 27;
constexpr uint32_t LEAF1_ECX_AVX = 1u << 28;
constexpr uint64_t XCR0_SSE_AND_AVX_STATE = (1u << 1) | (1u << 2);
constexpr uint32_t LEAF7_EBX_AVX2 = 1u << 5;
constexpr uint32_t LEAF7_SUBLEAF1_EAX_AVX_VNNI = 1u << 4;

uint32_t readHighestLeaf() {
  unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
  __cpuid(0, eax, ebx, ecx, edx);
  return eax;
}

uint32_t readLeaf1Ecx() {
  unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
  __cpuid(1, eax, ebx, ecx, edx);
  return ecx;
}

// XGETBV faults unless the operating system has enabled it, which OSXSAVE reports; callers
// check that bit first.
uint64_t readXcr0() {
  uint32_t low = 0, high = 0;
  __asm__ volatile("xgetbv" : "=a"(low), "=d"(high) : "c"(0));
  return (static_cast<uint64_t>(high) << 32) | low;
}

void readLeaf7(CpuidReadings& p_readings) {
  unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
  __cpuid_count(7, 0, eax, ebx, ecx, edx);
  p_readings.leaf7Eax = eax;
  p_readings.leaf7Ebx = ebx;
  if (eax >= 1) {
    __cpuid_count(7, 1, eax, ebx, ecx, edx);
    p_readings.leaf7Subleaf1Eax = eax;
  }
}

// Everything the AVX2 and AVX-VNNI decisions look at.
CpuidReadings readAVXReadings() {
  CpuidReadings readings;
  readings.highestLeaf = readHighestLeaf();
  if (readings.highestLeaf == 0) return readings;
  readings.leaf1Ecx = readLeaf1Ecx();
  if ((readings.leaf1Ecx & LEAF1_ECX_OSXSAVE) != 0) readings.xcr0 = readXcr0();
  if (readings.highestLeaf >= 7) readLeaf7(readings);
  return readings;
}

}  // namespace

bool_t hasSSSE3(const CpuidReadings& p_readings) {
  if (p_readings.highestLeaf == 0) return FALSE;
  return (p_readings.leaf1Ecx & LEAF1_ECX_SSSE3) != 0 ? TRUE : FALSE;
}

bool_t hasAVX2(const CpuidReadings& p_readings) {
  if (p_readings.highestLeaf == 0) return FALSE;
  const uint32_t needed = LEAF1_ECX_OSXSAVE | LEAF1_ECX_AVX;
  if ((p_readings.leaf1Ecx & needed) != needed) return FALSE;
  if ((p_readings.xcr0 & XCR0_SSE_AND_AVX_STATE) != XCR0_SSE_AND_AVX_STATE) return FALSE;
  if (p_readings.highestLeaf < 7) return FALSE;
  return (p_readings.leaf7Ebx & LEAF7_EBX_AVX2) != 0 ? TRUE : FALSE;
}

bool_t hasAVXVNNI(const CpuidReadings& p_readings) {
  if (!hasAVX2(p_readings) || p_readings.leaf7Eax < 1) return FALSE;
  return (p_readings.leaf7Subleaf1Eax & LEAF7_SUBLEAF1_EAX_AVX_VNNI) != 0 ? TRUE : FALSE;
}

}  // namespace processor_features

bool_t zor_isSSE2Available() { return TRUE; }

// The processor's answers do not change while the program runs, and each CPUID traps to the
// hypervisor on a virtual machine, where the converters' per-row callers would pay it again and
// again: each probe asks once, at its first use, and the static's initialisation is thread-safe.
bool_t zor_isSSSE3Available() {
  static const bool_t s_available = [] {
    processor_features::CpuidReadings readings;
    readings.highestLeaf = processor_features::readHighestLeaf();
    if (readings.highestLeaf != 0) readings.leaf1Ecx = processor_features::readLeaf1Ecx();
    return processor_features::hasSSSE3(readings);
  }();
  return s_available;
}

bool_t zor_isAVX2Available() {
  static const bool_t s_available = processor_features::hasAVX2(processor_features::readAVXReadings());
  return s_available;
}

bool_t zor_isAVXVNNIAvailable() {
  static const bool_t s_available = processor_features::hasAVXVNNI(processor_features::readAVXReadings());
  return s_available;
}

}  // namespace zor
