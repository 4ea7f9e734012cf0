// The coarse category of a variable declaration, which tells an editor how to present the
// variable (a check box, a number, a colour, a picker of objects or textures ...). The numbers are
// stored in serialized declarations, so values are only ever added, never renumbered.
#pragma once

#include <cstdint>

namespace zor {

enum class VariableCategoryEnum : int32_t {
  ZOR_VARIABLE_CATEGORY_UNKNOWN = 0,
  ZOR_VARIABLE_CATEGORY_BOOL = 1,
  ZOR_VARIABLE_CATEGORY_SCALAR = 2,
  ZOR_VARIABLE_CATEGORY_VECTOR = 3,
  ZOR_VARIABLE_CATEGORY_MATRIX = 4,
  ZOR_VARIABLE_CATEGORY_RECT = 5,
  ZOR_VARIABLE_CATEGORY_BOX = 6,
  ZOR_VARIABLE_CATEGORY_EXT_RECT = 7,
  ZOR_VARIABLE_CATEGORY_EXT_BOX = 8,
  ZOR_VARIABLE_CATEGORY_STRING = 9,
  ZOR_VARIABLE_CATEGORY_COLOR = 10,
  ZOR_VARIABLE_CATEGORY_OBJECT_GUID = 11,
  ZOR_VARIABLE_CATEGORY_TEXTURE_GUID = 12,
  ZOR_VARIABLE_CATEGORY_SUB_IMAGE_ID = 13,
};

}  // namespace zor
