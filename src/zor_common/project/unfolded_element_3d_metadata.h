// One record of a 3D scene's unfolded-element list, as the 3D geometry engine appends it and the
// 3D graphics engine and the 3D physics read it, in traversal order: an element's loop copies,
// then the element, then everything below it. The scene never writes records: it only empties the
// list, giving back the references each holds.
#pragma once

#include <cstdint>

#include "zor_common/layout/rect.h"
#include "zor_common/math/matrix4x4.h"
#include "zor_common/project/i_element_3d.h"
#include "zor_common/project/i_instance_element_3d.h"

namespace zor {

template <typename T>
struct UnfoldedElement3DMetadata {
  // The element itself, and a copy of a looping element moved to the opposite edge of the screen.
  static constexpr uint32_t ELEMENT = 0;
  static constexpr uint32_t LOOP_COPY = 1;

  uint32_t m_kind = ELEMENT;
  // The nearest instance element whose unfolded aspect holds the element, or null outside
  // instances; one reference held when set.
  IInstanceElement3D<T>* m_instance = nullptr;
  // One reference held.
  IElement3D<T>* m_element = nullptr;
  // The element m_element was processed under, or null at the top level; one reference held when
  // set.
  IElement3D<T>* m_parent = nullptr;
  // The transform to draw this record with.
  Matrix4x4<T> m_worldTransform;
  // What the element's bounding box covers in normalized device coordinates (-1 to 1); empty
  // when not computed.
  Rect<T> m_screenRect;
  bool_t m_clearDepth = FALSE;

  void releaseReferences() {
    IObject* held[3] = {m_instance, m_element, m_parent};
    m_instance = nullptr;
    m_element = nullptr;
    m_parent = nullptr;
    for (IObject* object : held) {
      if (object != nullptr) {
        object->release();
      }
    }
  }
};

}  // namespace zor
