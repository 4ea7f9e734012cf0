// Shared by the RGB/YUV conversion tests: the kernel levels this processor can run, a scope that
// forces one of them, seeded random bytes, and the contiguous frame sizes of the default layout.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "zor_common/picture/frame_codec_enums.h"
#include "zor_picture/cpu/processor_features.h"
#include "zor_picture/yuv/yuv_kernels.h"

namespace zor_yuv_test {

using Bytes = std::vector<uint8_t>;
using zor::ColorSpaceEnum;
using zor::PixelPlanesModelEnum;
using zor::yuv_kernels::KernelLevelEnum;

inline std::vector<KernelLevelEnum> availableLevels() {
  std::vector<KernelLevelEnum> levels = {KernelLevelEnum::PORTABLE, KernelLevelEnum::SSE2};
  if (zor::zor_isSSSE3Available()) levels.push_back(KernelLevelEnum::SSSE3);
  if (zor::zor_isAVX2Available()) levels.push_back(KernelLevelEnum::AVX2);
  if (zor::zor_isAVXVNNIAvailable()) levels.push_back(KernelLevelEnum::AVX_VNNI);
  return levels;
}

inline std::string levelName(KernelLevelEnum p_level) {
  switch (p_level) {
    case KernelLevelEnum::PORTABLE:
      return "portable";
    case KernelLevelEnum::SSE2:
      return "SSE2";
    case KernelLevelEnum::SSSE3:
      return "SSSE3";
    case KernelLevelEnum::AVX2:
      return "AVX2";
    case KernelLevelEnum::AVX_VNNI:
      return "AVX-VNNI";
    default:
      return "automatic";
  }
}

// Every conversion in the scope runs the given level; the probes choose again afterwards.
class ForcedLevel {
 public:
  explicit ForcedLevel(KernelLevelEnum p_level) { zor::yuv_kernels::setForcedLevel(p_level); }
  ~ForcedLevel() { zor::yuv_kernels::setForcedLevel(KernelLevelEnum::AUTOMATIC); }
  ForcedLevel(const ForcedLevel&) = delete;
  ForcedLevel& operator=(const ForcedLevel&) = delete;
};

inline Bytes randomBytes(size_t p_count, uint32_t p_seed) {
  std::mt19937 generator(p_seed);
  Bytes bytes(p_count);
  for (uint8_t& byte : bytes) byte = static_cast<uint8_t>(generator() & 0xFF);
  return bytes;
}

inline const char* modelName(PixelPlanesModelEnum p_model) {
  switch (p_model) {
    case PixelPlanesModelEnum::I420:
      return "I420";
    case PixelPlanesModelEnum::YV12:
      return "YV12";
    case PixelPlanesModelEnum::NV12:
      return "NV12";
    case PixelPlanesModelEnum::NV21:
      return "NV21";
    default:
      return "other";
  }
}

inline const PixelPlanesModelEnum ALL_MODELS[] = {PixelPlanesModelEnum::I420, PixelPlanesModelEnum::YV12,
                                                  PixelPlanesModelEnum::NV12, PixelPlanesModelEnum::NV21};
inline const ColorSpaceEnum ALL_COLOR_SPACES[] = {ColorSpaceEnum::BT_709, ColorSpaceEnum::BT_709_FR,
                                                  ColorSpaceEnum::BT_601, ColorSpaceEnum::BT_601_FR};

// Where the default layout (width aligned to 16, no other alignment) puts the chroma samples of
// a frame of this size, written out on its own so that the tests do not borrow the code's rule.
struct DefaultFrame {
  size_t pitchY;
  size_t sizeY;
  size_t chromaPitch;  // bytes per chroma row
  size_t offsetU;
  size_t offsetV;
  size_t chromaStep;  // 1 planar, 2 interleaved
  size_t totalSize;

  DefaultFrame(PixelPlanesModelEnum p_model, uint32_t p_width, uint32_t p_height) {
    pitchY = (p_width + 15) / 16 * 16;
    sizeY = pitchY * p_height;
    const bool interleaved = p_model == PixelPlanesModelEnum::NV12 || p_model == PixelPlanesModelEnum::NV21;
    chromaPitch = interleaved ? pitchY : pitchY / 2;
    chromaStep = interleaved ? 2 : 1;
    const size_t sizeC = chromaPitch * p_height / 2;
    switch (p_model) {
      case PixelPlanesModelEnum::I420:
        offsetU = sizeY;
        offsetV = sizeY + sizeC;
        totalSize = sizeY + 2 * sizeC;
        break;
      case PixelPlanesModelEnum::YV12:
        offsetV = sizeY;
        offsetU = sizeY + sizeC;
        totalSize = sizeY + 2 * sizeC;
        break;
      case PixelPlanesModelEnum::NV12:
        offsetU = sizeY;
        offsetV = sizeY + 1;
        totalSize = sizeY + sizeC;
        break;
      default:
        offsetV = sizeY;
        offsetU = sizeY + 1;
        totalSize = sizeY + sizeC;
        break;
    }
  }

  size_t y(uint32_t p_x, uint32_t p_y) const { return p_y * pitchY + p_x; }
  size_t u(uint32_t p_blockX, uint32_t p_blockY) const { return offsetU + p_blockY * chromaPitch + p_blockX * chromaStep; }
  size_t v(uint32_t p_blockX, uint32_t p_blockY) const { return offsetV + p_blockY * chromaPitch + p_blockX * chromaStep; }
};

}  // namespace zor_yuv_test
