// The graphics enumerations that data files store by name: the input type of a material input and
// the format and value type of a vertex attribute. The serializers hand these converters to their
// enumeration operations, so the text formats write "UNIFORM_BUFFER" or "TEXCOORD1" and accept the
// names when they read; the binary formats keep the numbers.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/graphics/values/graphics_types_fwd.h"
#include "zor_common/text/string.h"

namespace zor {

// Where a material input takes its value from. Held in 32 bits, any value; stored in 8.
enum class MaterialInputTypeEnum : int32_t {
  STATIC_VALUE = 0,
  // The vertex attribute whose key is the input index.
  VERTEX_ATTRIBUTE = 1,
  // Entry number input-index of the material's uniform buffer.
  UNIFORM_BUFFER = 2,
};

// Held in 32 bits, stored in 16. The values 0 to 12 are also the shader locations of the standard
// attributes.
enum class VertexAttributeFormatEnum : int32_t {
  CUSTOM = -1,
  POSITION = 0,
  NORMAL = 1,
  TANGENT = 2,
  BITANGENT = 3,
  COLOR1 = 4,
  COLOR2 = 5,
  TEXCOORD1 = 6,
  TEXCOORD2 = 7,
  TEXCOORD3 = 8,
  TEXCOORD4 = 9,
  BONE_WEIGHT = 10,
  BONE_INDEX = 11,
  BONE_TOTAL = 12,
};

}  // namespace zor

// With p_toValue the exact, case-sensitive name in p_name gives p_value; otherwise p_value gives
// its name. A name or value outside the table answers FALSE and leaves the other argument as it
// was; nothing is logged. Each table is filled by its first call, whichever thread makes it.
zor::bool_t zor_convertMaterialInputTypeName(zor::String& p_name, uint8_t& p_value, zor::bool_t p_toValue);
zor::bool_t zor_convertVertexAttributeFormatName(zor::String& p_name, int16_t& p_value, zor::bool_t p_toValue);
// The 44 value types of VariableTypeEnum that a vertex attribute may carry, under their
// enumerator names ("VECTOR3_FLOAT" is 23); the others have no name here.
zor::bool_t zor_convertVertexAttributeTypeName(zor::String& p_name, int16_t& p_value, zor::bool_t p_toValue);
