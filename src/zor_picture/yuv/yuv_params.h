// The records that carry one RGB/YUV conversion from a converter's arguments to a layout routine.
// Zero in an alignment or pitch asks for the layout's default; a null chroma pointer is derived
// from planeY by the layout. All buffers belong to the caller.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"

namespace zor {

struct RGBToYUVParams {
  uint32_t width = 0;
  uint32_t height = 0;
  // Lowest address of the packed pixels, also when the rows are stored bottom-up.
  const void* source = nullptr;
  // 3 or 4; a fourth byte is not read.
  uint32_t sourceBytesPerPixel = 0;
  // Negative: the rows are stored bottom-up. Zero: width x bytes per pixel.
  int32_t sourcePitch = 0;
  // Set: B at byte 0 and R at byte 2.
  bool_t bgrOrder = FALSE;
  void* planeY = nullptr;
  void* planeU = nullptr;
  void* planeV = nullptr;
  // Powers of two; zero: 16, none, none.
  uint32_t widthAlignment = 0;
  uint32_t heightAlignment = 0;
  uint32_t planeAlignment = 0;
  uint32_t pitchY = 0;
  uint32_t pitchU = 0;
  uint32_t pitchV = 0;
  // 0 to 3, see YUV_COEFFICIENT_SETS.
  uint32_t coefficientSet = 0;
};

struct YUVToRGBParams {
  uint32_t width = 0;
  uint32_t height = 0;
  const void* planeY = nullptr;
  const void* planeU = nullptr;
  const void* planeV = nullptr;
  uint32_t widthAlignment = 0;
  uint32_t heightAlignment = 0;
  uint32_t planeAlignment = 0;
  uint32_t pitchY = 0;
  uint32_t pitchU = 0;
  uint32_t pitchV = 0;
  // Set: each chroma plane takes pitch x aligned height / 2 bytes, so an odd aligned height ends
  // it in half a row, which a frame one row high takes its chroma from. Clear: the planes end
  // after their whole rows (the image layout), and such a frame has no chroma to convert.
  bool_t chromaPlanesEndInHalfRow = TRUE;
  uint32_t coefficientSet = 0;
  // Lowest address of the packed pixels, also when the rows are stored bottom-up.
  void* destination = nullptr;
  // 3 or 4; a fourth byte is written as 255.
  uint32_t destinationBytesPerPixel = 0;
  int32_t destinationPitch = 0;
  bool_t bgrOrder = FALSE;
};

}  // namespace zor
