// How one axis of an anchored value is resolved against its parent's origin and extent on that
// axis. The position anchors 0 to 4 ("LEFT", "RIGHT", "CENTER", "PARENT_WIDTH_PERCENT",
// "ABSOLUTE" and their y and z kin) mean the same to a lone anchored position, an anchored vector
// and an anchored box; the vectors also take a reference point (5). The neighbour, far-edge-minus
// and separator anchors need context that only rectangle solving has.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/layout/layout_arithmetic.h"

namespace zor {

template <typename T>
struct ExtAxisSolver {
  static constexpr uint8_t REFERENCE_ANCHOR = 5;

  // An anchor above 4 leaves p_out as it was and gives FALSE.
  static bool_t solveAgainstParent(T p_value, uint8_t p_anchor, T p_origin, T p_extent, T& p_out) {
    typedef LayoutArithmetic<T> Arithmetic;
    switch (p_anchor) {
      case 0:
        p_out = p_value;
        return TRUE;
      case 1:
        p_out = Arithmetic::add(p_extent, p_value);
        return TRUE;
      case 2:
        p_out = Arithmetic::add(Arithmetic::half(p_extent), p_value);
        return TRUE;
      case 3:
        p_out = Arithmetic::percent(p_extent, p_value);
        return TRUE;
      case 4:
        p_out = Arithmetic::add(p_origin, p_value);
        return TRUE;
      default:
        return FALSE;
    }
  }

  // The same, and the anchor 5 measured from the reference; an anchor above 5 gives FALSE.
  static bool_t solveWithReference(T p_value, uint8_t p_anchor, T p_origin, T p_extent, T p_reference, T& p_out) {
    if (p_anchor == REFERENCE_ANCHOR) {
      p_out = LayoutArithmetic<T>::add(p_reference, p_value);
      return TRUE;
    }
    return solveAgainstParent(p_value, p_anchor, p_origin, p_extent, p_out);
  }
};

}  // namespace zor
