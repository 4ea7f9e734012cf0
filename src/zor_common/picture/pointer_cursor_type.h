// How a pointer image is made: the kinds a captured cursor reports and the display channel sends.
#pragma once

#include <cstdint>

namespace zor {

enum class PointerCursorTypeEnum : int32_t {
  NONE = 0,
  INVISIBLE = 1,
  // A colour image with its alpha.
  TYPE_COLOR = 2,
  // A colour image drawn through an AND mask.
  MASKED_COLOR = 3,
  // An AND mask and an XOR mask.
  MONOCHROME = 4,
};

}  // namespace zor
