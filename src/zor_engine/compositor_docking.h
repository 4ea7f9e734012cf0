// The rules by which the compositor records how the children of a docking layout element use its
// separators. The resolved positions and the uses live in the element's companion, so that hit
// testing finds them where the last layout left them. A use holds the extent along the separator
// and a flags word: the separator index in bits 0-29, POSITION_USE for an x or y anchor, SIZE_USE
// for a width or height anchor; a separator met by both kinds carries both bits in every use.
#pragma once

#include <cstdint>

#include "zor_common/base/pair.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/math/vector2.h"

namespace zor {

template <typename T>
struct DockingSeparators {
  typedef Pair<Vector2<T>, uint32_t> Use;

  static constexpr uint32_t POSITION_USE = 0x80000000u;
  static constexpr uint32_t SIZE_USE = 0x40000000u;
  static constexpr uint32_t INDEX_MASK = 0x3FFFFFFFu;
  // The anchor values that name separators 0 to 15.
  static constexpr uint8_t FIRST_SEPARATOR_ANCHOR = 128;
  static constexpr uint8_t LAST_SEPARATOR_ANCHOR = 143;

  static bool_t namesSeparator(uint8_t p_anchor) {
    return p_anchor >= FIRST_SEPARATOR_ANCHOR && p_anchor <= LAST_SEPARATOR_ANCHOR ? TRUE : FALSE;
  }

  // Appends the use of separator p_index by a position (x, y) or a size (width, height) anchor,
  // marking the earlier uses of the other kind on the same separator, and this one when it met any.
  static void recordUse(Array<Use>& p_uses, uint32_t p_index, bool_t p_positionAnchor, const Vector2<T>& p_extent) {
    const uint32_t own = p_positionAnchor ? POSITION_USE : SIZE_USE;
    const uint32_t other = p_positionAnchor ? SIZE_USE : POSITION_USE;
    uint32_t flags = (p_index & INDEX_MASK) | own;
    for (size_t i = 0; i < p_uses.getSize(); ++i) {
      uint32_t& used = p_uses[i].m_second;
      if ((used & INDEX_MASK) == (p_index & INDEX_MASK) && (used & other) != 0) {
        used |= own;
        flags |= other;
      }
    }
    p_uses.pushBack(Use(p_extent, flags));
  }
};

}  // namespace zor
