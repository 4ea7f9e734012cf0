/*
 * Chooses the instruction-set level for each conversion and calls the matching kernel. The
 * processor probes give the best level on offer for a direction, and a forced level, shared by all
 * threads, may replace it after being fitted to that direction and processor. The choice is made
 * anew on every run, so a forced level takes effect from the next conversion on.
 */
#include "zor_common/base/atomic.h"
#include "zor_picture/cpu/processor_features.h"
#include "zor_picture/yuv/yuv_kernels.h"

namespace zor {
namespace yuv_kernels {
namespace {

// Only the test seam writes it; conversions on any thread read it.
volatile uint32_t s_forcedLevel = static_cast<uint32_t>(KernelLevelEnum::AUTOMATIC);

// p_vnniCounts and p_ssse3Counts: the direction has a kernel of that level.
KernelLevelEnum getOfferedLevel(bool p_vnniCounts, bool p_ssse3Counts) {
  // Tested from the highest level down, so the first match wins.
  if (p_vnniCounts && zor_isAVXVNNIAvailable()) return KernelLevelEnum::AVX_VNNI;
  if (zor_isAVX2Available()) return KernelLevelEnum::AVX2;
  if (p_ssse3Counts && zor_isSSSE3Available()) return KernelLevelEnum::SSSE3;
  if (zor_isSSE2Available()) return KernelLevelEnum::SSE2;
  return KernelLevelEnum::PORTABLE;
}

KernelLevelEnum getLevel(bool p_vnniCounts, bool p_ssse3Counts) {
  const KernelLevelEnum offered = getOfferedLevel(p_vnniCounts, p_ssse3Counts);
  // Loaded once into a local, so the tests below all judge the same value even if another thread
  // changes the setting meanwhile.
  KernelLevelEnum forced = static_cast<KernelLevelEnum>(__atomic_load_n(&s_forcedLevel, __ATOMIC_SEQ_CST));
  if (forced == KernelLevelEnum::AUTOMATIC) return offered;
  // YUV to RGB has no SSSE3 or AVX-VNNI kernel of its own.
  if (!p_ssse3Counts && forced == KernelLevelEnum::SSSE3) forced = KernelLevelEnum::SSE2;
  // Must come before the availability tests: AVX_VNNI forced for YUV to RGB becomes AVX2 here, and
  // the AVX2 probe below can still lower it.
  if (!p_vnniCounts && forced == KernelLevelEnum::AVX_VNNI) forced = KernelLevelEnum::AVX2;
  if (forced == KernelLevelEnum::AVX_VNNI && offered != KernelLevelEnum::AVX_VNNI) return offered;
  if (forced == KernelLevelEnum::AVX2 && !zor_isAVX2Available()) return offered;
  if (forced == KernelLevelEnum::SSSE3 && !zor_isSSSE3Available()) return KernelLevelEnum::SSE2;
  return forced;
}

}  // namespace

KernelLevelEnum getRGBToYUVLevel() { return getLevel(true, true); }

KernelLevelEnum getYUVToRGBLevel() { return getLevel(false, false); }

void setForcedLevel(KernelLevelEnum p_level) {
  zor_interlockedExchangeUInt32(&s_forcedLevel, static_cast<uint32_t>(p_level));
}

void runRGBToYUVBlocks(const RGBToYUVBlocks& p_blocks) {
  // Read once per call, so one kernel converts the whole frame.
  switch (getRGBToYUVLevel()) {
    case KernelLevelEnum::AVX_VNNI:
      convertRGBToYUVBlocksAVXVNNI(p_blocks);
      return;
    case KernelLevelEnum::AVX2:
      convertRGBToYUVBlocksAVX2(p_blocks);
      return;
    case KernelLevelEnum::SSSE3:
      convertRGBToYUVBlocksSSSE3(p_blocks);
      return;
    case KernelLevelEnum::SSE2:
      convertRGBToYUVBlocksSSE2(p_blocks);
      return;
    default:
      convertRGBToYUVBlocksPortable(p_blocks);
      return;
  }
}

void runYUVToRGBBlocks(const YUVToRGBBlocks& p_blocks) {
  // With both flags false, SSSE3 and AVX_VNNI cannot come back, hence no cases for them.
  switch (getYUVToRGBLevel()) {
    case KernelLevelEnum::AVX2:
      convertYUVToRGBBlocksAVX2(p_blocks);
      return;
    case KernelLevelEnum::SSE2:
      convertYUVToRGBBlocksSSE2(p_blocks);
      return;
    default:
      convertYUVToRGBBlocksPortable(p_blocks);
      return;
  }
}

}  // namespace yuv_kernels
}  // namespace zor
