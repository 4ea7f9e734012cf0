// The block kernels of the RGB/YUV converters in their instruction-set levels, and the choice of
// level on each call. Every level produces the same bytes; the vector levels only go faster over
// the full 2x2 blocks of 4-byte pixels and leave everything else to the portable rule.
#pragma once

#include <cstddef>
#include <cstdint>

namespace zor {
namespace yuv_kernels {

// AVX_VNNI is the 256-bit RGB-to-YUV kernel with its multiply-adds and their accumulation in one
// operation; everything else runs its AVX2 kernel at that level.
enum class KernelLevelEnum : uint32_t { AUTOMATIC = 0, PORTABLE = 1, SSE2 = 2, SSSE3 = 3, AVX2 = 4, AVX_VNNI = 5 };

// One conversion as the kernels see it: plane pointers and pitches resolved, and the packed rows
// given as the first row converted and the signed step to the next one.
struct RGBToYUVBlocks {
  uint32_t width = 0;
  uint32_t height = 0;
  const uint8_t* source = nullptr;
  ptrdiff_t sourcePitch = 0;
  uint8_t* planeY = nullptr;
  uint8_t* planeU = nullptr;
  uint8_t* planeV = nullptr;
  size_t pitchY = 0;
  size_t pitchU = 0;
  size_t pitchV = 0;
  // How many chroma samples a chroma row and a chroma plane hold: a partial block at the right or
  // bottom edge gets its chroma only where the planes have room for it.
  uint32_t chromaColumns = 0;
  uint32_t chromaRows = 0;
  uint32_t coefficientSet = 0;
  uint32_t bytesPerPixel = 0;
  bool bgrOrder = false;
  bool chromaInterleaved = false;
  bool uFirst = false;
};

struct YUVToRGBBlocks {
  uint32_t width = 0;
  uint32_t height = 0;
  const uint8_t* planeY = nullptr;
  const uint8_t* planeU = nullptr;
  const uint8_t* planeV = nullptr;
  size_t pitchY = 0;
  size_t pitchU = 0;
  size_t pitchV = 0;
  // A partial block at the edge takes the nearest chroma sample the planes hold; without a whole
  // chroma row (a frame one row high) that is one of the half row's samples.
  uint32_t chromaColumns = 0;
  uint32_t chromaRows = 0;
  uint32_t halfRowChromaColumns = 0;
  uint8_t* destination = nullptr;
  ptrdiff_t destinationPitch = 0;
  uint32_t coefficientSet = 0;
  uint32_t bytesPerPixel = 0;
  bool bgrOrder = false;
  bool chromaInterleaved = false;
  bool uFirst = false;
};

void convertRGBToYUVBlocksPortable(const RGBToYUVBlocks& p_blocks);
void convertRGBToYUVBlocksSSE2(const RGBToYUVBlocks& p_blocks);
void convertRGBToYUVBlocksSSSE3(const RGBToYUVBlocks& p_blocks);
void convertRGBToYUVBlocksAVX2(const RGBToYUVBlocks& p_blocks);
void convertRGBToYUVBlocksAVXVNNI(const RGBToYUVBlocks& p_blocks);

void convertYUVToRGBBlocksPortable(const YUVToRGBBlocks& p_blocks);
void convertYUVToRGBBlocksSSE2(const YUVToRGBBlocks& p_blocks);
void convertYUVToRGBBlocksAVX2(const YUVToRGBBlocks& p_blocks);

// The level the next conversions use, as the processor probes answer it unless a test has
// forced one. A forced level above what the processor offers is lowered to what it offers.
KernelLevelEnum getRGBToYUVLevel();
KernelLevelEnum getYUVToRGBLevel();

// Test seam: makes every following conversion use p_level (AUTOMATIC gives the choice back to
// the processor probes). Not meant for production callers.
void setForcedLevel(KernelLevelEnum p_level);

void runRGBToYUVBlocks(const RGBToYUVBlocks& p_blocks);
void runYUVToRGBBlocks(const YUVToRGBBlocks& p_blocks);

}  // namespace yuv_kernels
}  // namespace zor
