// The std140 placement of a uniform buffer's values and the sampler settings of a material
// texture, written once for every GPU device so that the blocks a shader reads and the samplers it
// samples through are the same whichever device draws. Device-neutral: the devices map the
// results onto their own API values.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/graphics/materials/i_uniform_buffer.h"
#include "zor_common/graphics/materials/i_uniform_buffer_descriptor.h"
#include "zor_common/variant/variable_descriptor.h"
#include "zor_common/variant/variable_value.h"

namespace zor {

class DeviceConventions;

// The alignment and size of a declared type in a std140 block; FALSE for a type that has no GLSL
// form or no row of the table (64-bit integers, strings, double matrices ...).
bool_t zor_getStd140TypeLayout(VariableTypeEnum p_type, uint32_t& p_alignment, uint32_t& p_size);

enum class UniformPlacementEnum : uint32_t {
  PLACED = 0,
  NULL_DECLARATION,
  NO_GLSL_TYPE,
  NO_STD140_ROW
};

struct UniformBlockLayout {
  static constexpr size_t NO_OFFSET = ~static_cast<size_t>(0);

  // One entry per declaration, NO_OFFSET where the declaration takes no part.
  Array<size_t> m_offsets;
  Array<UniformPlacementEnum> m_placements;
  // Padded to a multiple of the block alignment, itself a multiple of 16; 0 when nothing is placed.
  size_t m_length = 0;
  uint32_t m_alignment = 16;
};

// Each declaration at the first multiple of its alignment past the previous one, in list order.
void zor_layoutUniformBlock(const Array<VariableDescriptor*>& p_declarations, UniformBlockLayout& p_layout);

// An update's layout: the values are placed by their position among the declarations, so lists
// of different lengths would put values under the wrong names; those log a WARN under the
// device's tag and answer FALSE.
bool_t zor_layoutUniformValues(const DeviceConventions& p_conventions, const char* p_function,
                               const IUniformBufferDescriptor* p_descriptor, const IUniformBuffer* p_values,
                               UniformBlockLayout& p_layout);

enum class UniformFillResultEnum : uint32_t {
  COMPLETE = 0,
  // A value did not fit between its offset and the end: it and the values after it are left out.
  OVERFLOW
};

// Writes value i at the offset of declaration i into p_block (p_layout.m_length bytes, zeroed by
// the caller): a 3 x 3 float matrix as three 16-byte rows, a bool as a 32-bit 0 or 1, any other
// type as its own bytes. Null values and values without a placed declaration are skipped.
UniformFillResultEnum zor_fillUniformBlock(const UniformBlockLayout& p_layout, const Array<VariableValue*>& p_values,
                                           uint8_t* p_block);

// The block bytes of an upload: p_layout.m_length zeroed bytes with the values written in.
// FALSE when the bytes cannot be had; p_result tells whether every value fitted.
bool_t zor_packUniformBlock(const UniformBlockLayout& p_layout, const Array<VariableValue*>& p_values,
                            Array<uint8_t>& p_block, UniformFillResultEnum& p_result);

enum class SamplerAddressEnum : uint32_t { CLAMP_TO_EDGE = 0, REPEAT, MIRRORED_REPEAT };
enum class SamplerFilterEnum : uint32_t { NEAREST = 0, LINEAR, CUBIC };

// From an extend value: 1 repeats, 2 mirrors, anything else clamps to the edge.
SamplerAddressEnum zor_chooseSamplerAddress(int32_t p_extend);
// From an interpolation value: 1 and 3 linear; 2, 4 and 5 cubic where the device has it (a device
// without a cubic filter samples those linearly); anything else nearest.
SamplerFilterEnum zor_chooseSamplerFilter(int32_t p_filtering);

}  // namespace zor
