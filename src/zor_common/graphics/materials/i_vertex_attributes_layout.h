// The attributes of a vertex by key (a standard attribute's format value, a custom attribute's
// location plus 15) and the bytes per vertex.
//
// The operations follow those of its base and their order is frozen: objects cross between the
// program and its plug-ins.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/sorted_map.h"
#include "zor_common/graphics/values/graphics_types_fwd.h"
#include "zor_common/graphics/values/vertex_attribute_info.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/reflection/variable_type_enum.h"

namespace zor {

#define ZOR_VERTEX_ATTRIBUTES_LAYOUT_OPERATIONS(X)                                                                                                                                       \
  /* Adds or replaces the attribute under its key, then places every attribute in key order: */                                                                                          \
  /* its item size from its type, its offset at the stride so far, the stride growing by */                                                                                              \
  /* size times items. Custom attributes are placed like the others, after the standard keys. */                                                                                         \
  /* A type without a size is logged at WARN and keeps its record's item size (0 when new). */                                                                                           \
  X(PLAIN, void, insertVertexAttribute, (VertexAttributeFormatEnum p_format, VariableTypeEnum p_type, uint32_t p_location, uint32_t p_items), (p_format, p_type, p_location, p_items), ) \
  X(PLAIN, (const SortedMap<uint32_t, VertexAttributeInfo>&), getVertexAttributesDescriptors, (), (), const)                                                                             \
  X(PLAIN, (SortedMap<uint32_t, VertexAttributeInfo>&), getMutableVertexAttributesDescriptors, (), (), )                                                                                 \
  /* Replaces the map with a copy; given its own map, nothing. */                                                                                                                        \
  X(PLAIN, void, setVertexAttributesDescriptors, (const SortedMap<uint32_t, VertexAttributeInfo>& p_descriptors), (p_descriptors), )                                                     \
  X(PLAIN, uint32_t, getStride, (), (), const)                                                                                                                                           \
  X(PLAIN, void, setStride, (uint32_t p_stride), (p_stride), )                                                                                                                           \
  X(PLAIN, VertexAttributesLayoutReserved*, getVertexAttributesLayoutReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IVertexAttributesLayout, IObject, ZOR_VERTEX_ATTRIBUTES_LAYOUT_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(IVertexAttributesLayout, "VertexAttributesLayout", Graphics, VERTEX_ATTRIBUTES_LAYOUT)
