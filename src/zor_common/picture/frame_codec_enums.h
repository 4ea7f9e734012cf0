// The enumerations that frame codec requests, proposals and the agreed codec parameters are built
// from: the speed class a codec gives itself, codec profiles, the lossless packing of encoded
// data, colour spaces and the layouts of a frame's planes. Their numbers are stored in data and
// sent to peers, so each keeps its value.
#pragma once

#include <cstdint>

namespace zor {

// Held in 32 bits inside the negotiation records; one byte when serialized.
enum class FrameCodecRatingEnum : uint32_t {
  NONE = 0,
  ULTRA_SLOW = 1,
  SUPER_SLOW = 2,
  VERY_SLOW = 3,
  SLOW = 4,
  NORMAL = 5,
  FAST = 6,
  VERY_FAST = 7,
  SUPER_FAST = 8,
  ULTRA_FAST = 9
};

enum class FrameCodecProfileEnum : uint32_t { NONE = 0, BASELINE = 1, MAIN = 2, HIGH = 3 };

// RLE is 1, ahead of LZ4 and ZIP: the numbers are not in the order the packings are usually listed.
enum class CompressionTypeEnum : uint32_t { NONE = 0, RLE = 1, LZ4 = 2, ZIP = 3 };

// The BT values are the YUV colour spaces; _FR marks the full-range variant, the others use the
// limited range.
enum class ColorSpaceEnum : uint32_t { NONE = 0, RGB = 1, BT_601 = 2, BT_601_FR = 3, BT_709 = 4, BT_709_FR = 5 };

// SINGLE is one interleaved plane (RGB data); the rest are YUV layouts. YV12, NV12 and NV21 have
// no feature key in the negotiation records.
enum class PixelPlanesModelEnum : uint32_t {
  NONE = 0,
  SINGLE = 1,
  I420 = 2,
  YV12 = 3,
  NV12 = 4,
  NV21 = 5,
  I410 = 6,
  I411 = 7,
  I422 = 8,
  I444 = 9
};

}  // namespace zor
