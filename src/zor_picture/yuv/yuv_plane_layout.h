// Where the planes of a 4:2:0 frame lie: the defaults of the alignments and pitches, and the chroma
// pointers that a caller leaves null derived from the Y plane. Both conversion directions lay a
// frame out by the same rule, so a frame written by one reads back in the other.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zor_common/picture/frame_codec_enums.h"

namespace zor {

struct YUVPlaneLayoutRequest {
  PixelPlanesModelEnum planesModel = PixelPlanesModelEnum::I420;
  uint32_t width = 0;
  uint32_t height = 0;
  const uint8_t* planeY = nullptr;
  const uint8_t* planeU = nullptr;
  const uint8_t* planeV = nullptr;
  uint32_t widthAlignment = 0;
  uint32_t heightAlignment = 0;
  uint32_t planeAlignment = 0;
  uint32_t pitchY = 0;
  uint32_t pitchU = 0;
};

struct YUVPlaneLayout {
  const uint8_t* planeY = nullptr;
  const uint8_t* planeU = nullptr;
  const uint8_t* planeV = nullptr;
  size_t pitchY = 0;
  // The pitch of both chroma planes; for NV12 and NV21 the Y pitch.
  size_t pitchChroma = 0;
  // Chroma samples a chroma row and a chroma plane have room for.
  uint32_t chromaColumns = 0;
  uint32_t chromaRows = 0;
  // An odd aligned height leaves each chroma plane half a row after its whole ones (the plane
  // takes pitch x height / 2 bytes): the samples that half row has room for.
  uint32_t halfRowChromaColumns = 0;
  bool chromaInterleaved = false;
  bool uFirst = false;
};

// Only for I420, YV12, NV12 and NV21; the converters refuse the other models before.
YUVPlaneLayout zor_resolveYUVPlaneLayout(const YUVPlaneLayoutRequest& p_request);

}  // namespace zor
