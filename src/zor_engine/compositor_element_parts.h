// The parts of an element that the compositor's layout reads and writes: the project's 2D level
// (the anchored boundary, transform, layout flags and the run-time results), the element level
// (the visibility sources and the effective flags) and the element's class and casts. Through the
// element's interface each field is a forwarding call per wrapper level (a drawing or instance
// element passes two or three), so the layout finds the two levels once and works on them in place.
//
// Which objects hold the levels, the class and the casts stay what they are for the element's
// life, so a frame's layout keeps them from one frame to the next in a flat array in layout order:
// each entry holds a reference to its element, so an entry whose element is the one laid out in
// that turn names the same object as when it was found; any other entry is found afresh. An element
// of another implementation has no levels here and is read through its interface.
#pragma once

#include <cstddef>

#include "zor_common/base/guid.h"
#include "zor_common/containers/array.h"
#include "zor_common/object/cached_cast.h"
#include "zor_common/project/i_container_view_element_2d.h"
#include "zor_common/project/i_element_2d.h"
#include "zor_common/project/i_instance_element_2d.h"
#include "zor_common/project/i_multi_aspect_element_2d.h"
#include "zor_common/reflection/class_guids_project.h"
#include "zor_project/element/element.h"
#include "zor_project/levels/element_2d.h"

namespace zor {

template <typename T>
struct CompositorElementParts {
  // One reference held while the entry is kept by a frame cache.
  IElement2D<T>* m_element = nullptr;
  // Null for an element that does not stand on the project's levels.
  Element2DLevel<T>* m_fields2D = nullptr;
  ElementLevel* m_fields = nullptr;
  Element2DReserved<T>* m_reserved = nullptr;
  const GUID_t* m_class = nullptr;
  IInstanceElement2D<T>* m_instance = nullptr;
  IMultiAspectElement2D<T>* m_multiAspect = nullptr;
  IContainerViewElement2D<T>* m_containerView = nullptr;

  // The parts of p_element, found through its interface (no reference taken).
  static CompositorElementParts of(IElement2D<T>* p_element) {
    CompositorElementParts parts;
    parts.m_element = p_element;
    parts.m_reserved = p_element->getElement2DReserved();
    parts.m_class = &p_element->getClassGUID();
    Element2D<T>* level2D = zor_cachedCast<Element2D<T>>(p_element->findInterfaceObjectByClassGUID(ZOR_ELEMENT_2D_CLASS_GUID));
    Element* level = zor_cachedCast<Element>(p_element->findInterfaceObjectByClassGUID(ZOR_ELEMENT_CLASS_GUID));
    // Both levels, and the companion the interface hands out being the 2D level's own, or neither.
    if (level2D != nullptr && level != nullptr && level2D->getElement2DReserved() == parts.m_reserved) {
      parts.m_fields2D = &level2D->getLevel();
      parts.m_fields = &level->getLevel();
    }
    parts.m_instance = zor_cachedCast<IInstanceElement2D<T>>(p_element);
    parts.m_multiAspect = parts.m_instance == nullptr ? zor_cachedCast<IMultiAspectElement2D<T>>(p_element) : nullptr;
    parts.m_containerView = parts.m_instance == nullptr && parts.m_multiAspect == nullptr
                                ? zor_cachedCast<IContainerViewElement2D<T>>(p_element)
                                : nullptr;
    return parts;
  }
};

// The parts of the elements one frame's layout passes, in the order it passes them.
template <typename T>
class CompositorElementPartsCache {
 public:
  CompositorElementPartsCache() {
    (void)m_parts.setAllocationModel(ArrayBase::ALLOC_CONDITION_GROW_ONLY, ArrayBase::ALLOC_STEP_POWER_OF_TWO);
  }
  CompositorElementPartsCache(const CompositorElementPartsCache&) = delete;
  CompositorElementPartsCache& operator=(const CompositorElementPartsCache&) = delete;
  ~CompositorElementPartsCache() { clear(); }

  // A frame's layout begins: its turns are counted from the first entry again.
  void beginFrame() { m_next = 0; }
  // And ends: the entries it did not reach let their elements go.
  void endFrame() { trim(m_next); }
  void clear() {
    trim(0);
    m_next = 0;
  }

  // The parts of the element laid out in the frame's next turn, copied: a turn's own layout may
  // add entries behind it.
  CompositorElementParts<T> next(IElement2D<T>* p_element) {
    if (m_next == m_parts.getSize()) {
      m_parts.pushBack(CompositorElementParts<T>());
    }
    CompositorElementParts<T>& entry = m_parts[m_next++];
    if (entry.m_element != p_element) {
      IElement2D<T>* previous = entry.m_element;
      entry = CompositorElementParts<T>::of(p_element);
      p_element->addRef();
      if (previous != nullptr) {
        previous->release();
      }
    }
    return entry;
  }

 private:
  void trim(size_t p_count) {
    for (size_t i = p_count; i < m_parts.getSize(); ++i) {
      if (m_parts[i].m_element != nullptr) {
        m_parts[i].m_element->release();
      }
    }
    (void)m_parts.resize(p_count);
  }

  Array<CompositorElementParts<T>> m_parts;
  size_t m_next = 0;
};

}  // namespace zor
