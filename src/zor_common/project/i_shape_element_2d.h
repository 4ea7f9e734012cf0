// IShapeElement2D<T>: a 2D element that owns one 2D shape value and is drawn as a path with a fill
// (graphics slot 0) and a stroke (slot 1); physics slot 0 is its hit-test attribute. The
// illustrator engine keeps the device path buffer it built from the shape on the element, and
// rebuilds it only when the buffer is gone or the element is flagged graphics-dirty: nothing here
// sets that flag, so a changed shape reaches the drawing once the flag is raised. Its operations
// follow IElement2D's and their order is frozen.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/project/drawing_element_2d_reserved.h"
#include "zor_common/project/i_element_2d.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

// Named only: the graphics layer stands on this one, not the reverse.
class IDevicePathBuffer;

// The three operations of a shape value that the element owns through one reference. get gives
// it or null, adding no reference; getMutable makes a default value when none is held, so it never
// gives null, and adds a reference for the caller with p_addRef; clear drops the element's
// reference. A copy of the element owns a value of its own.
#define ZOR_SHAPE_ELEMENT_2D_VALUE_OPERATIONS(X, p_value, p_name)                  \
  X(PLAIN, p_value<T>*, get##p_name, (), (), const)                                \
  X(PLAIN, p_value<T>*, getMutable##p_name, (bool_t p_addRef), (p_addRef), )       \
  X(PLAIN, void, clear##p_name, (), (), )

// A segment count: stored for the code that divides the shape into segments.
#define ZOR_SHAPE_ELEMENT_2D_SEGMENT_OPERATIONS(X, p_name)                        \
  X(PLAIN, uint32_t, get##p_name, (), (), const)                                  \
  X(PLAIN, void, set##p_name, (uint32_t p_segments), (p_segments), )

#define ZOR_SHAPE_ELEMENT_2D_OPERATIONS(X)                                                          \
  /* With p_addRef and a buffer held, a reference is added for the caller. */                       \
  X(PLAIN, IDevicePathBuffer*, getDevicePathBuffer, (bool_t p_addRef), (p_addRef), )               \
  /* Takes a reference to p_buffer before dropping the one held, so the held buffer may come */     \
  /* back; null leaves none. Run-time state: never stored or copied, dropped by clear and read. */  \
  X(PLAIN, void, setDevicePathBuffer, (IDevicePathBuffer* p_buffer), (p_buffer), )                 \
  X(PLAIN, ShapeElement2DReserved<T>*, getShapeElement2DReserved, (), (), const)

ZOR_DECLARE_TEMPLATE_INTERFACE(IShapeElement2D, IElement2D<T>, ZOR_SHAPE_ELEMENT_2D_OPERATIONS)

}  // namespace zor

ZOR_TEMPLATE_INTERFACE_TRAITS(IShapeElement2D, "ShapeElement2D", Project, SHAPE_ELEMENT_2D)
