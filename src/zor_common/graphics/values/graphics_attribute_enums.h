// How a drawing attribute composites what it draws and how its strokes end and join. Held in 32
// bits and stored as 32-bit numbers; the devices map caps and joins by these numbers and the
// generated path shaders compare them, so they are fixed. OVER is 0: an attribute that never set
// its operator draws over.
#pragma once

#include <cstdint>

namespace zor {

enum class CompositingOperatorEnum : uint32_t {
  OVER = 0,
  CLEAR = 1,
  SOURCE = 2,
  IN = 3,
  OUT = 4,
  ATOP = 5,
  DEST = 6,
  DEST_OVER = 7,
  DEST_IN = 8,
  DEST_OUT = 9,
  DEST_ATOP = 10,
  XOR = 11,
  ADD = 12,
  SATURATE = 13,
  MULTIPLY = 14,
  SCREEN = 15,
  OVERLAY = 16,
  DARKEN = 17,
  LIGHTEN = 18,
  COLOR_DODGE = 19,
  COLOR_BURN = 20,
  HARD_LIGHT = 21,
  SOFT_LIGHT = 22,
  DIFFERENCE = 23,
  EXCLUSION = 24,
  HSL_HUE = 25,
  HSL_SATURATION = 26,
  HSL_COLOR = 27,
  HSL_LUMINOSITY = 28,
};

enum class LineCapEnum : uint32_t { BUTT = 0, ROUND = 1, SQUARE = 2 };

enum class LineJoinEnum : uint32_t { MITER = 0, ROUND = 1, BEVEL = 2 };

}  // namespace zor
