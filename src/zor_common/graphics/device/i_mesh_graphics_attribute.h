// The material attribute of a mesh element: its texture wraps and how its normals are
// generated.
//
// The operations follow those of its base and their order is frozen: objects cross between the
// program and its plug-ins.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/graphics/values/graphics_types_fwd.h"
#include "zor_common/graphics/device/i_material_graphics_attribute.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

class IListOfObjects;

#define ZOR_MESH_GRAPHICS_ATTRIBUTE_OPERATIONS(X)                                           \
  X(PLAIN, IListOfObjects*, getTextureWraps, (), (), const)                                 \
  /* Creates the list when missing. */                                                      \
  X(PLAIN, IListOfObjects*, getMutableTextureWraps, (bool_t p_addRef), (p_addRef), )        \
  X(PLAIN, void, deleteTextureWraps, (), (), )                                              \
  X(PLAIN, bool_t, isGenerateNormals, (), (), const)                                        \
  X(PLAIN, void, setGenerateNormals, (bool_t p_generate), (p_generate), )                   \
  X(PLAIN, float, getNormalsAngle, (), (), const)                                           \
  X(PLAIN, void, setNormalsAngle, (float p_angle), (p_angle), )                             \
  X(PLAIN, MeshGraphicsAttributeReserved*, getMeshGraphicsAttributeReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IMeshGraphicsAttribute, IMaterialGraphicsAttribute, ZOR_MESH_GRAPHICS_ATTRIBUTE_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(IMeshGraphicsAttribute, "MeshGraphicsAttribute", Graphics, MESH_GRAPHICS_ATTRIBUTE)
