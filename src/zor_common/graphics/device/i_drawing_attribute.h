// The material attribute of every 2D draw operation: compositing, UV mapping, line thickness,
// caps and joins.
//
// The operations follow those of its base and their order is frozen: objects cross between the
// program and its plug-ins.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/graphics/values/graphics_types_fwd.h"
#include "zor_common/graphics/device/i_material_graphics_attribute.h"
#include "zor_common/graphics/values/uv_mapping_2d.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

#define ZOR_DRAWING_ATTRIBUTE_OPERATIONS(X)                                       \
  X(PLAIN, bool_t, isEnabled, (), (), const)                                      \
  X(PLAIN, void, setEnabled, (bool_t p_enabled), (p_enabled), )                   \
  X(PLAIN, int32_t, getCompositingOperator, (), (), const)                        \
  X(PLAIN, void, setCompositingOperator, (int32_t p_operator), (p_operator), )    \
  X(PLAIN, const UVMapping2D&, getUVMapping, (), (), const)                       \
  X(PLAIN, UVMapping2D&, getMutableUVMapping, (), (), )                           \
  X(PLAIN, void, setUVMapping, (const UVMapping2D& p_mapping), (p_mapping), )     \
  X(PLAIN, float, getThickness, (), (), const)                                    \
  X(PLAIN, void, setThickness, (float p_thickness), (p_thickness), )              \
  X(PLAIN, bool_t, getThicknessDS, (), (), const)                                 \
  X(PLAIN, void, setThicknessDS, (bool_t p_thicknessDS), (p_thicknessDS), )       \
  X(PLAIN, int32_t, getLineCap, (), (), const)                                    \
  X(PLAIN, void, setLineCap, (int32_t p_lineCap), (p_lineCap), )                  \
  X(PLAIN, int32_t, getLineJoin, (), (), const)                                   \
  X(PLAIN, void, setLineJoin, (int32_t p_lineJoin), (p_lineJoin), )               \
  X(PLAIN, DrawingAttributeReserved*, getDrawingAttributeReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IDrawingAttribute, IMaterialGraphicsAttribute, ZOR_DRAWING_ATTRIBUTE_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(IDrawingAttribute, "DrawingAttribute", Graphics, DRAWING_ATTRIBUTE)
