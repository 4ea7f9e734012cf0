/*
 * Computes std140 offsets for a list of uniform declarations and writes values into a block at
 * those offsets. Declarations, offsets and values are matched purely by index, so a declaration
 * that cannot be placed still occupies an entry in the layout. The layout must be computed before
 * a block is filled, and its length bounds the writes. Packing wraps the fill with allocation and
 * zeroing. The two sampler functions at the end are separate and map numeric settings to enums.
 */
#include "zor_graphics/backend/uniform_block_layout.h"

#include <cstring>

#include "zor_common/base/log.h"
#include "zor_common/math/matrix3x3.h"
#include "zor_graphics/backend/device_conventions.h"
#include "zor_graphics/glsl/glsl_shader_text.h"

namespace zor {

namespace {

// Rounds up to the next multiple and keeps exact ones: 20 becomes 32 for a multiple of 16, while
// 16 stays 16. The multiple must not be zero.
size_t roundUp(size_t p_value, size_t p_multiple) { return (p_value + p_multiple - 1) / p_multiple * p_multiple; }

}  // namespace

// On FALSE both outputs keep their earlier values.
bool_t zor_getStd140TypeLayout(VariableTypeEnum p_type, uint32_t& p_alignment, uint32_t& p_size) {
  switch (p_type) {
    case VariableTypeEnum::ZOR_VARIABLE_BOOL:
    case VariableTypeEnum::ZOR_VARIABLE_INT32:
    case VariableTypeEnum::ZOR_VARIABLE_UINT32:
    case VariableTypeEnum::ZOR_VARIABLE_FLOAT:
      p_alignment = 4;
      p_size = 4;
      return TRUE;
    case VariableTypeEnum::ZOR_VARIABLE_DOUBLE:
    case VariableTypeEnum::ZOR_VARIABLE_VECTOR2_UINT32:
    case VariableTypeEnum::ZOR_VARIABLE_VECTOR2_INT32:
    case VariableTypeEnum::ZOR_VARIABLE_VECTOR2_FLOAT:
      p_alignment = 8;
      p_size = 8;
      return TRUE;
    case VariableTypeEnum::ZOR_VARIABLE_VECTOR2_DOUBLE:
    case VariableTypeEnum::ZOR_VARIABLE_VECTOR4_UINT32:
    case VariableTypeEnum::ZOR_VARIABLE_VECTOR4_INT32:
    case VariableTypeEnum::ZOR_VARIABLE_VECTOR4_FLOAT:
    case VariableTypeEnum::ZOR_VARIABLE_COLOR_RGBA_FLOAT:
      p_alignment = 16;
      p_size = 16;
      return TRUE;
    case VariableTypeEnum::ZOR_VARIABLE_VECTOR3_UINT32:
    case VariableTypeEnum::ZOR_VARIABLE_VECTOR3_INT32:
    case VariableTypeEnum::ZOR_VARIABLE_VECTOR3_FLOAT:
    case VariableTypeEnum::ZOR_VARIABLE_COLOR_RGB_FLOAT:
      // A three-component vector aligns like a four-component one but occupies only 12 bytes, so a
      // following float can sit in the last 4 bytes.
      p_alignment = 16;
      p_size = 12;
      return TRUE;
    case VariableTypeEnum::ZOR_VARIABLE_VECTOR3_DOUBLE:
    case VariableTypeEnum::ZOR_VARIABLE_COLOR_RGB_DOUBLE:
      p_alignment = 32;
      p_size = 24;
      return TRUE;
    case VariableTypeEnum::ZOR_VARIABLE_VECTOR4_DOUBLE:
    case VariableTypeEnum::ZOR_VARIABLE_COLOR_RGBA_DOUBLE:
      p_alignment = 32;
      p_size = 32;
      return TRUE;
    case VariableTypeEnum::ZOR_VARIABLE_MATRIX3x3_FLOAT:
      p_alignment = 16;
      // Three vectors padded to 16 bytes each, rather than the 36 bytes of nine packed floats.
      p_size = 48;
      return TRUE;
    case VariableTypeEnum::ZOR_VARIABLE_MATRIX4x4_FLOAT:
      p_alignment = 16;
      p_size = 64;
      return TRUE;
    default:
      return FALSE;
  }
}

void zor_layoutUniformBlock(const Array<VariableDescriptor*>& p_declarations, UniformBlockLayout& p_layout) {
  p_layout.m_offsets.clear();
  p_layout.m_placements.clear();
  p_layout.m_length = 0;
  p_layout.m_alignment = 16;
  size_t length = 0;
  size_t blockAlignment = 16;
  for (size_t i = 0; i < p_declarations.getSize(); ++i) {
    const VariableDescriptor* declaration = p_declarations[i];
    UniformPlacementEnum placement = UniformPlacementEnum::PLACED;
    uint32_t alignment = 0;
    uint32_t size = 0;
    if (declaration == nullptr) {
      placement = UniformPlacementEnum::NULL_DECLARATION;
    } else if (std::strcmp(zor_getGLSLTypeName(declaration->getType()), "unknown") == 0) {
      placement = UniformPlacementEnum::NO_GLSL_TYPE;
    } else if (!zor_getStd140TypeLayout(declaration->getType(), alignment, size)) {
      placement = UniformPlacementEnum::NO_STD140_ROW;
    }
    p_layout.m_placements.pushBack(placement);
    // An unplaced declaration takes no bytes but still gets an offset entry, which keeps later
    // indices in step with the values.
    if (placement != UniformPlacementEnum::PLACED) {
      p_layout.m_offsets.pushBack(UniformBlockLayout::NO_OFFSET);
      continue;
    }
    // A float, a three-float vector, a float and a 4x4 float matrix land at 0, 16, 28 and 32, and
    // the length becomes 96.
    const size_t offset = roundUp(length, alignment);
    p_layout.m_offsets.pushBack(offset);
    length = offset + size;
    if (alignment > blockAlignment) {
      blockAlignment = alignment;
    }
  }
  blockAlignment = roundUp(blockAlignment, 16);
  p_layout.m_alignment = static_cast<uint32_t>(blockAlignment);
  // The total is padded to the block's alignment: a lone float gives 16 bytes, or 32 if the
  // strictest member aligns to 32. With nothing placed it stays 0.
  p_layout.m_length = roundUp(length, blockAlignment);
}

UniformFillResultEnum zor_fillUniformBlock(const UniformBlockLayout& p_layout, const Array<VariableValue*>& p_values,
                                           uint8_t* p_block) {
  for (size_t i = 0; i < p_values.getSize(); ++i) {
    const VariableValue* value = p_values[i];
    // Skipped values leave their bytes in the block as they were.
    if (value == nullptr || i >= p_layout.m_offsets.getSize() ||
        p_layout.m_offsets[i] == UniformBlockLayout::NO_OFFSET) {
      continue;
    }
    const size_t offset = p_layout.m_offsets[i];
    const VariableTypeEnum type = value->getType();
    size_t size = value->getValueSize();
    // These two types are written below in their block form, so the bounds check needs the block
    // size instead of the value's own.
    if (type == VariableTypeEnum::ZOR_VARIABLE_MATRIX3x3_FLOAT) {
      size = 48;
    } else if (type == VariableTypeEnum::ZOR_VARIABLE_BOOL) {
      size = 4;
    }
    // Testing the offset first keeps the subtraction from wrapping below zero.
    if (offset > p_layout.m_length || size > p_layout.m_length - offset) {
      // Values before this one have already been written, so the block is left partly filled.
      return UniformFillResultEnum::OVERFLOW;
    }
    uint8_t* target = p_block + offset;
    if (type == VariableTypeEnum::ZOR_VARIABLE_MATRIX3x3_FLOAT) {
      const Matrix3x3<float>& matrix = value->getValueMatrix3x3Float();
      for (unsigned int row = 0; row < 3; ++row) {
        const float three[3] = {matrix.getValue(3 * row), matrix.getValue(3 * row + 1), matrix.getValue(3 * row + 2)};
        // Each group of three floats starts a new 16-byte step: elements 3 to 5 go to bytes 16 to
        // 27, and bytes 28 to 31 are not touched.
        std::memcpy(target + 16 * row, three, sizeof(three));
      }
    } else if (type == VariableTypeEnum::ZOR_VARIABLE_BOOL) {
      // A block boolean is a 4-byte word, so it is widened to exactly 0 or 1.
      const uint32_t word = value->getValueBool() ? 1u : 0u;
      std::memcpy(target, &word, sizeof(word));
    } else {
      static_cast<void>(value->copyValueToData(target));
    }
  }
  return UniformFillResultEnum::COMPLETE;
}

bool_t zor_layoutUniformValues(const DeviceConventions& p_conventions, const char* p_function,
                               const IUniformBufferDescriptor* p_descriptor, const IUniformBuffer* p_values,
                               UniformBlockLayout& p_layout) {
  // Index matching needs equal counts; on a mismatch the layout is left unchanged.
  if (p_descriptor->getDescriptors().getSize() != p_values->getUniforms().getSize()) {
    zor_printLog(p_conventions.getIdentity().m_logTag, FALSE, LogLevelEnum::WARN, p_function,
                 "Uniform buffer descriptor:0x%p mismatches uniform buffer:0x%p. Unable to update uniform buffer data",
                 static_cast<const void*>(p_descriptor), static_cast<const void*>(p_values));
    return FALSE;
  }
  zor_layoutUniformBlock(p_descriptor->getDescriptors(), p_layout);
  return TRUE;
}

// TRUE means only that the block was allocated and a fill attempted, so callers must also look at
// p_result. When the resize fails, p_result is not set.
bool_t zor_packUniformBlock(const UniformBlockLayout& p_layout, const Array<VariableValue*>& p_values,
                            Array<uint8_t>& p_block, UniformFillResultEnum& p_result) {
  if (!p_block.resize(p_layout.m_length)) {
    return FALSE;
  }
  // Clearing first gives padding and skipped values a defined content of zero.
  std::memset(p_block.getData(), 0, p_layout.m_length);
  p_result = zor_fillUniformBlock(p_layout, p_values, p_block.getData());
  return TRUE;
}

SamplerAddressEnum zor_chooseSamplerAddress(int32_t p_extend) {
  switch (p_extend) {
    case 1:
      return SamplerAddressEnum::REPEAT;
    case 2:
      return SamplerAddressEnum::MIRRORED_REPEAT;
    // Zero, negative and unlisted values all clamp.
    default:
      return SamplerAddressEnum::CLAMP_TO_EDGE;
  }
}

// Several settings share a filter: 1 and 3 are linear, 2, 4 and 5 cubic, and the rest, including
// 0, nearest.
SamplerFilterEnum zor_chooseSamplerFilter(int32_t p_filtering) {
  switch (p_filtering) {
    case 1:
    case 3:
      return SamplerFilterEnum::LINEAR;
    case 2:
    case 4:
    case 5:
      return SamplerFilterEnum::CUBIC;
    default:
      return SamplerFilterEnum::NEAREST;
  }
}

}  // namespace zor
