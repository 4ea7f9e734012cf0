// IMeshVertexAttributes: one raw array of vertex attributes with the variable type of its
// elements (a number, vector, matrix, rectangle size, rectangle, box size, box or colour type),
// stored as bytes, and two counts, "size" and "items", that the class stores and writes and that
// nothing else reads yet. Its operations follow IObject's and their order is frozen.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/reflection/variable_type_enum.h"

namespace zor {

typedef ObjectReserved MeshVertexAttributesReserved;

#define ZOR_MESH_VERTEX_ATTRIBUTES_OPERATIONS(X)                                  \
  X(PLAIN, VariableTypeEnum, getType, (), (), const)                              \
  X(PLAIN, void, setType, (VariableTypeEnum p_type), (p_type), )                  \
  X(PLAIN, uint32_t, getSize, (), (), const)                                      \
  X(PLAIN, void, setSize, (uint32_t p_size), (p_size), )                          \
  X(PLAIN, uint32_t, getItems, (), (), const)                                     \
  X(PLAIN, void, setItems, (uint32_t p_items), (p_items), )                       \
  X(PLAIN, const Array<uint8_t>&, getData, (), (), const)                         \
  X(PLAIN, Array<uint8_t>&, getMutableData, (), (), )                             \
  /* Replaces the bytes by a copy. */                                             \
  X(PLAIN, void, setData, (const Array<uint8_t>& p_data), (p_data), )             \
  X(PLAIN, MeshVertexAttributesReserved*, getMeshVertexAttributesReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IMeshVertexAttributes, IObject, ZOR_MESH_VERTEX_ATTRIBUTES_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(IMeshVertexAttributes, "MeshVertexAttributes", Project, MESH_VERTEX_ATTRIBUTES)
