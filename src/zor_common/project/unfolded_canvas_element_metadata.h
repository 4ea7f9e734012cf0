// One record of a canvas's unfolded draw list, as the compositor engine appends it and the
// illustrator and tester engines read it, in drawing order (back-most first). The canvas never
// writes records: it only empties the list, giving back the references each record holds.
// The compositor writes each frame's records over the last frame's.
#pragma once

#include <cstdint>

#include "zor_common/project/i_element_2d.h"

namespace zor {

template <typename T>
struct UnfoldedCanvasElementMetadata {
  // Kinds of record. Around the records of an element that clips its content, and of that
  // element's whole subtree, stand an opening record before and a closing record after, both
  // naming that element.
  static constexpr uint32_t DRAW = 0;
  static constexpr uint32_t BEGIN_CLIP = 2;
  static constexpr uint32_t END_CLIP = 3;

  uint32_t m_type = DRAW;
  // One reference held.
  IElement2D<T>* m_element = nullptr;
  // For a record that draws, the element m_element was unfolded under, or null at the top level;
  // null in the clip records. One reference held when set.
  IElement2D<T>* m_parent = nullptr;

  void releaseReferences() {
    if (m_element != nullptr) {
      m_element->release();
      m_element = nullptr;
    }
    if (m_parent != nullptr) {
      m_parent->release();
      m_parent = nullptr;
    }
  }
};

}  // namespace zor
