// IShapeElement3D<T>: the base of the 3D elements that own one solid, extrusion or lathe value
// with the segment counts the shape generator tessellates it by. A plain shape element stores no
// field of its own. Every element of the family keeps its own bounding box, out of date from
// creation, clear and the operations that say so; updateBoundingBoxPoints recomputes it from the
// value (a plain shape, an extrusion or a lathe keeps the box and only writes its corners again),
// and the box is never stored or copied. Graphics attributes: none; physics slots 1 (read by the
// 3D physics engine) and 2, other slots answering null and storing nothing. No field of the
// family has a variable path beyond the 3D element's. Its operations follow IElement3D's and
// their order is frozen.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/project/geometry_element_3d_reserved.h"
#include "zor_common/project/i_element_3d.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

// The three operations of the value that the element owns through one reference. get gives it
// or null, adding no reference; getMutable makes a default value when none is held, so it never
// gives null, marks the bounding box out of date with p_update and adds a reference for the
// caller with p_addRef; release drops the element's reference and, when a value was held, marks
// the box out of date. A copy of the element owns a copy of the value, never the same one.
#define ZOR_SHAPE_ELEMENT_3D_VALUE_OPERATIONS(X, p_value, p_name)                                          \
  X(PLAIN, p_value<T>*, get##p_name, (), (), const)                                                        \
  X(PLAIN, p_value<T>*, getMutable##p_name, (bool_t p_addRef, bool_t p_update), (p_addRef, p_update), )   \
  X(PLAIN, void, release##p_name, (), (), )

// A segment count: stored for the shape generator, marking nothing out of date.
#define ZOR_SHAPE_ELEMENT_3D_SEGMENT_OPERATIONS(X, p_name)                 \
  X(PLAIN, uint32_t, get##p_name, (), (), const)                           \
  X(PLAIN, void, set##p_name, (uint32_t p_segments), (p_segments), )

// The 2D shape element (i_shape_element_2d.h) that an extrusion or a lathe uses as its outline, or
// null; get adds no reference. getMutable creates a shape element when none is held, marks the bounding box out of
// date with p_update and adds a reference for the caller with p_addRef. set keeps a clone of
// p_shape (the caller keeps p_shape), taken before the held outline is released, null leaving
// none, and always marks the box out of date. A copy of the element owns a clone of the outline.
#define ZOR_SHAPE_ELEMENT_3D_OUTLINE_OPERATIONS(X)                                                          \
  X(PLAIN, IShapeElement2D<T>*, getShape2D, (), (), const)                                                  \
  X(PLAIN, IShapeElement2D<T>*, getMutableShape2D, (bool_t p_addRef, bool_t p_update), (p_addRef, p_update), ) \
  X(PLAIN, void, setShape2D, (IShapeElement2D<T> * p_shape), (p_shape), )

#define ZOR_SHAPE_ELEMENT_3D_OPERATIONS(X) \
  X(PLAIN, ShapeElement3DReserved<T>*, getShapeElement3DReserved, (), (), const)

ZOR_DECLARE_TEMPLATE_INTERFACE(IShapeElement3D, IElement3D<T>, ZOR_SHAPE_ELEMENT_3D_OPERATIONS)

}  // namespace zor

ZOR_TEMPLATE_INTERFACE_TRAITS(IShapeElement3D, "ShapeElement3D", Project, SHAPE_ELEMENT_3D)
