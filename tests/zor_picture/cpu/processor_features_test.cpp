// The feature decisions for processors other than this one, from the raw register readings, and the
// live probes on this machine agreeing with the compiler's own view of it.
#include <gtest/gtest.h>

#include "zor_picture/cpu/processor_features.h"

namespace zor {
namespace {

using processor_features::CpuidReadings;

// Bits of the ECX register of CPUID leaf 1, as are the next two; AVX2 sits in EBX of leaf 7,
// AVX_VNNI in EAX of leaf 7, subleaf 1.
constexpr uint32_t SSSE3 = 1u << 9;
constexpr uint32_t OSXSAVE = 1u << 27;
constexpr uint32_t AVX = 1u << 28;
// Bits 1 and 2 of XCR0, SSE and AVX state. Both must be set before AVX code may run, so the rows
// with 0x2 and 0x3, which lack bit 2, expect no AVX2.
constexpr uint64_t XCR0_SSE_AVX = 0x6;
constexpr uint32_t AVX2 = 1u << 5;
constexpr uint32_t AVX_VNNI = 1u << 4;

// Readings are positional: highest leaf, leaf 1 bits, XCR0, leaf 7 bits, then highest subleaf of
// leaf 7 and its subleaf 1 bits. Rows that stop after four values expect no AVX-VNNI.
struct FeatureCase {
  const char* name;
  CpuidReadings readings;
  bool ssse3;
  bool avx2;
  bool avxVnni;
};

TEST(ProcessorFeatures, DecisionsFollowTheRegisterBits) {
  const FeatureCase cases[] = {
      {"no standard leaves", {0, SSSE3 | OSXSAVE | AVX, XCR0_SSE_AVX, AVX2}, false, false, false},
      {"plain SSE2 processor", {13, 0, 0, 0}, false, false, false},
      {"SSSE3 only", {13, SSSE3, 0, 0}, true, false, false},
      {"everything", {13, SSSE3 | OSXSAVE | AVX, XCR0_SSE_AVX, AVX2}, true, true, false},
      {"AVX state not saved by the system", {13, SSSE3 | OSXSAVE | AVX, 0x2, AVX2}, true, false, false},
      {"only SSE state saved", {13, SSSE3 | OSXSAVE | AVX, 0x3, AVX2}, true, false, false},
      {"no OSXSAVE", {13, SSSE3 | AVX, XCR0_SSE_AVX, AVX2}, true, false, false},
      {"no AVX", {13, SSSE3 | OSXSAVE, XCR0_SSE_AVX, AVX2}, true, false, false},
      {"AVX without AVX2", {13, SSSE3 | OSXSAVE | AVX, XCR0_SSE_AVX, 0}, true, false, false},
      {"leaf 7 beyond the highest leaf", {6, SSSE3 | OSXSAVE | AVX, XCR0_SSE_AVX, AVX2}, true, false, false},
      {"AVX-VNNI", {13, SSSE3 | OSXSAVE | AVX, XCR0_SSE_AVX, AVX2, 1, AVX_VNNI}, true, true, true},
      {"AVX-VNNI bit without subleaf 1", {13, SSSE3 | OSXSAVE | AVX, XCR0_SSE_AVX, AVX2, 0, AVX_VNNI}, true, true, false},
      {"AVX-VNNI bit without AVX2", {13, SSSE3 | OSXSAVE | AVX, XCR0_SSE_AVX, 0, 1, AVX_VNNI}, true, false, false},
      {"AVX-VNNI bit, AVX state not saved", {13, SSSE3 | OSXSAVE | AVX, 0x2, AVX2, 1, AVX_VNNI}, true, false, false},
  };
  // Comparing with FALSE turns each answer into a bool, so any non-zero value counts as present.
  for (const FeatureCase& c : cases) {
    EXPECT_EQ(processor_features::hasSSSE3(c.readings) != FALSE, c.ssse3) << c.name;
    EXPECT_EQ(processor_features::hasAVX2(c.readings) != FALSE, c.avx2) << c.name;
    EXPECT_EQ(processor_features::hasAVXVNNI(c.readings) != FALSE, c.avxVnni) << c.name;
  }
}

TEST(ProcessorFeatures, LiveProbesMatchThisMachine) {
  // Expected without asking the compiler, since SSE2 belongs to the x86-64 baseline.
  EXPECT_EQ(zor_isSSE2Available(), TRUE);
  // Fills in the data that __builtin_cpu_supports reads, so it comes before the comparisons.
  __builtin_cpu_init();
  EXPECT_EQ(zor_isSSSE3Available() != FALSE, __builtin_cpu_supports("ssse3") != 0);
  EXPECT_EQ(zor_isAVX2Available() != FALSE, __builtin_cpu_supports("avx2") != 0);
#if !defined(__clang__)
  // clang 14's builtin has no name for it.
  EXPECT_EQ(zor_isAVXVNNIAvailable() != FALSE, __builtin_cpu_supports("avxvnni") != 0);
#endif
}

}  // namespace
}  // namespace zor
