// IDockingLayoutElement2D<T>: the 2D element that divides its area by horizontal and vertical
// separators, for the GUI's docking layout; it keeps the separators' positions and their
// thickness. The class answers "float" or "double" as its template type name.
//
// Separators by path: "hSeparators[n]" and "vSeparators[n]" reach entry n, and an index at or
// past the end answers null with the WARN "Unable to get reference. The size of hSeparators is %d
// and required position: %d is out of range". Setting through such a path grows the array to
// n + 1 entries, but only up to MAX_SEPARATORS: an index of MAX_SEPARATORS or more is refused with
// that WARN and FALSE, since a path from a template must not decide how much is allocated, and
// the index is compared unwrapped, so "hSeparators[4294967295]" cannot wrap to a small count.
// The physics attribute sits in slot 0 (a plain 2D element uses slot 1): only slot 0 answers and
// stores. Its operations follow IElement2D's and their order is frozen.
#pragma once

#include <cstdint>

#include "zor_common/containers/array.h"
#include "zor_common/layout/ext_position.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/project/i_element_2d.h"
#include "zor_common/project/view_element_reserved.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

// An array of separator positions: the setter empties the array and copies the entries given.
#define ZOR_DOCKING_LAYOUT_SEPARATOR_OPERATIONS(X, p_position, p_name)                              \
  X(PLAIN, const Array<p_position<T>>&, get##p_name, (), (), const)                                 \
  X(PLAIN, Array<p_position<T>>&, getMutable##p_name, (), (), )                                     \
  X(PLAIN, void, set##p_name, (const Array<p_position<T>>& p_separators), (p_separators), )

#define ZOR_DOCKING_LAYOUT_ELEMENT_2D_OPERATIONS(X)                                               \
  /* The vertical positions of the horizontal separators; empty by default. */                   \
  ZOR_DOCKING_LAYOUT_SEPARATOR_OPERATIONS(X, ExtPositionY, HSeparators)                           \
  /* The horizontal positions of the vertical separators; empty by default. */                   \
  ZOR_DOCKING_LAYOUT_SEPARATOR_OPERATIONS(X, ExtPositionX, VSeparators)                           \
  /* 0 by default. */                                                                             \
  X(PLAIN, const T&, getThickness, (), (), const)                                                 \
  X(PLAIN, T&, getMutableThickness, (), (), )                                                     \
  X(PLAIN, void, setThickness, (const T& p_thickness), (p_thickness), )                           \
  X(PLAIN, DockingLayoutElement2DReserved<T>*, getDockingLayoutElement2DReserved, (), (), const)

ZOR_DECLARE_TEMPLATE_INTERFACE(IDockingLayoutElement2D, IElement2D<T>, ZOR_DOCKING_LAYOUT_ELEMENT_2D_OPERATIONS,
                               /* The most separators of each direction that a path can grow. */
                               static constexpr uint32_t MAX_SEPARATORS = 256;)

}  // namespace zor

ZOR_TEMPLATE_INTERFACE_TRAITS(IDockingLayoutElement2D, "DockingLayoutElement2D", Project, DOCKING_LAYOUT_ELEMENT_2D)
