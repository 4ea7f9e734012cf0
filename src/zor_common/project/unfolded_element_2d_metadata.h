// One record of a 2D scene's unfolded-element list, as the 2D geometry engine appends it and the
// drawing and the hit tests read it, in processing order (each parent before its children). The
// scene never writes records: it only empties the list, giving back the references each holds.
#pragma once

#include <cstdint>

#include "zor_common/project/i_element_2d.h"

namespace zor {

template <typename T>
struct UnfoldedElement2DMetadata {
  // The only kind of record the 2D engine writes.
  static constexpr uint32_t ELEMENT = 0;

  uint32_t m_kind = ELEMENT;
  // One reference held.
  IElement2D<T>* m_element = nullptr;
  // The element m_element was processed under, or null at the top level; one reference held
  // when set.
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
