// The steps the tester engine and the 2D physics engine share: what a hit test reads of an
// element the layout left behind, the point-in-element test, the docking separator bars and the
// element test that turns a hit into its event. T is the number type of the scene and the point.
#pragma once

#include <cmath>
#include <cstdint>

#include "zor_common/base/log.h"
#include "zor_common/base/pair.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/layout/rect.h"
#include "zor_common/math/matrix3x3.h"
#include "zor_common/math/vector2.h"
#include "zor_common/math/vector3.h"
#include "zor_common/physics/hit_test_event.h"
#include "zor_common/physics/i_hit_test_attribute.h"
#include "zor_common/project/unfolded_element_2d_metadata.h"
#include "zor_common/project/element_2d_reserved.h"
#include "zor_common/project/element_reserved.h"
#include "zor_common/project/i_element.h"
#include "zor_common/project/i_docking_layout_element_2d.h"
#include "zor_common/project/i_element_2d.h"
#include "zor_common/project/unfolded_canvas_element_metadata.h"
#include "zor_common/project/unfolded_element_flags.h"
#include "zor_common/project/view_element_reserved.h"
#include "zor_common/reflection/class_guids_physics.h"
#include "zor_common/reflection/class_guids_project.h"
#include "zor_common/text/string.h"

namespace zor {

// ---- What the layout left on an element ----

// The element's transform to scene coordinates, its rectangle in element coordinates and its
// display scaling, as its last layout left them. The rectangle is the drawn extent (the shape
// bounds), which the shape transform takes to the scene, so a point hits where the element is
// drawn; the solved rectangle is relative to the parent and in logical units, and taken through
// the transform, which already moves by it, it would count the element's position twice.
template <typename T>
struct HitTestElementGeometry {
  static const Matrix3x3<T>& getTransform(const IElement2D<T>* p_element) {
    return p_element->getElement2DReserved()->getElementMatrix();
  }
  static const Rect<T>& getRect(const IElement2D<T>* p_element) {
    return p_element->getElement2DReserved()->getSecondaryRect();
  }
  static T getScaling(const IElement2D<T>* p_element) { return p_element->getElement2DReserved()->getDisplayScaling(); }
};

// ---- Geometry ----

// Whether p_point, taken back through p_transform, lies in p_rect, both edges included. A
// transform that cannot be inverted (an element squeezed to a line) contains no point, and any
// comparison with a not-a-number value fails, so such a point is outside.
template <typename T>
bool_t zor_isPointInElement(const Vector2<T>& p_point, const Matrix3x3<T>& p_transform, const Rect<T>& p_rect) {
  const T* v = p_transform.v;
  const T determinant =
      (v[4] * v[8] - v[5] * v[7]) * v[0] - (v[1] * v[8] - v[2] * v[7]) * v[3] + (v[1] * v[5] - v[2] * v[4]) * v[6];
  if (!(determinant != T(0)) || !std::isfinite(determinant)) {
    return FALSE;
  }
  Matrix3x3<T> inverse(p_transform);
  inverse.inverse();
  const Vector3<T> local = inverse * Vector3<T>(p_point.x, p_point.y, T(1));
  const T x = local.x / local.z;
  const T y = local.y / local.z;
  if (!(p_rect.x <= x && x <= p_rect.x + p_rect.width)) {
    return FALSE;
  }
  return (p_rect.y <= y && y <= p_rect.y + p_rect.height) ? TRUE : FALSE;
}

// The separator bars of one docking layout element, as the compositor resolves them each frame:
// the element's display scaling, its thickness, the origin of its rectangle and its transform;
// the positions of the horizontal separators (y) and of the vertical ones (x), in element units;
// and the uses the children make of them, the horizontal bars' by y and height anchors and the
// vertical bars' by x and width anchors. A use is the bar's extent along its separator (start,
// length) and a flags word: bit 31 a position anchor, bit 30 a size anchor, bits 0-29 the
// separator's index. Null arrays hold nothing.
template <typename T>
struct DockingSeparatorBars {
  typedef Pair<Vector2<T>, uint32_t> Use;
  static constexpr uint32_t NAMED_BY_POSITION_AND_SIZE = 0xC0000000u;
  static constexpr uint32_t INDEX_MASK = 0x3FFFFFFFu;

  T m_scaling = T(1);
  T m_thickness = T(0);
  Vector2<T> m_origin;
  Matrix3x3<T> m_transform;
  const Array<T>* m_hPositions = nullptr;
  const Array<T>* m_vPositions = nullptr;
  const Array<Use>* m_hUses = nullptr;
  const Array<Use>* m_vUses = nullptr;
};

// The bar under p_point: TRUE with its separator's index and whether it is horizontal.
// Horizontal bars come first, each list in its order; a use whose word lacks either top bit, or
// whose index is not below its position count, has no bar.
template <typename T>
bool_t zor_findSeparatorBar(const Vector2<T>& p_point, const DockingSeparatorBars<T>& p_bars, uint32_t& p_index,
                            bool_t& p_horizontal) {
  const T s = p_bars.m_scaling;
  const T b = s * p_bars.m_thickness;
  for (int direction = 0; direction < 2; ++direction) {
    const bool_t horizontal = direction == 0 ? TRUE : FALSE;
    const Array<typename DockingSeparatorBars<T>::Use>* uses = horizontal ? p_bars.m_hUses : p_bars.m_vUses;
    const Array<T>* positions = horizontal ? p_bars.m_hPositions : p_bars.m_vPositions;
    if (uses == nullptr || positions == nullptr) {
      continue;
    }
    for (size_t u = 0; u < uses->getSize(); ++u) {
      const Vector2<T>& extent = (*uses)[u].m_first;
      const uint32_t flags = (*uses)[u].m_second;
      const uint32_t named = DockingSeparatorBars<T>::NAMED_BY_POSITION_AND_SIZE;
      if ((flags & named) != named) {
        continue;
      }
      const uint32_t i = flags & DockingSeparatorBars<T>::INDEX_MASK;
      if (i >= positions->getSize()) {
        continue;
      }
      const T across = s * (*positions)[i] - T(0.5) * b;
      const T along = s * extent.x;
      const Rect<T> bar = horizontal ? Rect<T>(along + p_bars.m_origin.x, across + p_bars.m_origin.y,
                                               s * extent.y, b)
                                     : Rect<T>(across + p_bars.m_origin.x, along + p_bars.m_origin.y, b,
                                               s * extent.y);
      if (zor_isPointInElement(p_point, p_bars.m_transform, bar)) {
        p_index = i;
        p_horizontal = horizontal;
        return TRUE;
      }
    }
  }
  return FALSE;
}

// The bars of a docking layout element as its last layout left them: the thickness is the
// element's, the positions and uses are those the compositor keeps in its companion.
template <typename T>
DockingSeparatorBars<T> zor_getDockingSeparatorBars(IElement2D<T>* p_element) {
  DockingSeparatorBars<T> bars;
  bars.m_scaling = HitTestElementGeometry<T>::getScaling(p_element);
  const Rect<T>& rect = HitTestElementGeometry<T>::getRect(p_element);
  bars.m_origin = Vector2<T>(rect.x, rect.y);
  bars.m_transform = HitTestElementGeometry<T>::getTransform(p_element);
  const IDockingLayoutElement2D<T>* docking = dynamic_cast<const IDockingLayoutElement2D<T>*>(p_element);
  const DockingLayoutElement2DReserved<T>* companion =
      docking != nullptr ? docking->getDockingLayoutElement2DReserved() : nullptr;
  if (companion != nullptr) {
    bars.m_thickness = docking->getThickness();
    bars.m_hPositions = &companion->getHSeparatorPositions();
    bars.m_vPositions = &companion->getVSeparatorPositions();
    bars.m_hUses = &companion->getHSeparatorSegments();
    bars.m_vUses = &companion->getVSeparatorSegments();
  }
  return bars;
}

// ---- The element test ----

// The element the event of p_element goes to, p_levels up, with a reference for the caller: a
// multi-aspect element stands aside for its own parent; an ancestor that is not an element is
// none.
inline IElement* zor_findEventParent(IElement* p_element, uint32_t p_levels) {
  ITreeNodeListOfObjects* parent = p_element->getParent(p_levels);
  if (parent != nullptr && parent->findClassGUID(ZOR_MULTI_ASPECT_ELEMENT_2D_CLASS_GUID)) {
    ITreeNodeListOfObjects* above = parent->getParent(1);
    parent->release();
    parent = above;
  }
  IElement* element = dynamic_cast<IElement*>(parent);
  if (element == nullptr && parent != nullptr) {
    parent->release();
  }
  return element;
}

// The event of a hit on p_sceneElement, or null: the element collides, holds a hit-test
// attribute in slot 0 (an attribute of any other class there is transparent) and the point lies
// in it. With p_separators a docking layout element (that class exactly) answers for its
// separator bars only. p_parent, the record's layout parent, is not used.
template <typename T>
HitTestEvent* zor_performHitTestToElement(const Vector2<T>& p_point, IElement2D<T>* p_sceneElement,
                                          IElement2D<T>* p_parent, bool_t p_separators) {
  (void)p_parent;
  ZOR_ASSERT(p_sceneElement != NULL);
  if (!UnfoldedElementFlags::isCollision(p_sceneElement)) {
    return nullptr;
  }
  // The point first: most elements a walk tests miss it, and reaching the attribute slot and
  // casting the attribute both walk the class graph.
  if (!zor_isPointInElement(p_point, HitTestElementGeometry<T>::getTransform(p_sceneElement),
                            HitTestElementGeometry<T>::getRect(p_sceneElement))) {
    return nullptr;
  }
  IPhysicsAttribute* attribute = p_sceneElement->getPhysicsAttribute(0);
  if (attribute == nullptr || attribute->getClassGUID() != ZOR_HIT_TEST_ATTRIBUTE_CLASS_GUID) {
    return nullptr;
  }
  IHitTestAttribute* hitTest = dynamic_cast<IHitTestAttribute*>(attribute);
  if (hitTest == nullptr) {
    return nullptr;
  }
  IElement* eventParent = zor_findEventParent(p_sceneElement, hitTest->getEventParent());
  const bool_t disabled = !UnfoldedElementFlags::isEnabled(p_sceneElement) &&
                                  !UnfoldedElementFlags::isProcessHidden(p_sceneElement)
                              ? TRUE
                              : FALSE;
  String eventString;
  uint32_t index = 0;
  if (p_separators && p_sceneElement->getClassGUID() == ZOR_DOCKING_LAYOUT_ELEMENT_2D_CLASS_GUID) {
    static const String s_horizontal("DockingLayoutHSeparator");
    static const String s_vertical("DockingLayoutVSeparator");
    bool_t horizontal = FALSE;
    if (!zor_findSeparatorBar(p_point, zor_getDockingSeparatorBars(p_sceneElement), index, horizontal)) {
      if (eventParent != nullptr) {
        eventParent->release();
      }
      return nullptr;
    }
    eventString = horizontal ? s_horizontal : s_vertical;
  } else {
    eventString = hitTest->getEventString();
  }
  // The event adopts both references: the element's is taken for it, the parent's is the one
  // the walk up gave.
  p_sceneElement->addRef();
  return new HitTestEvent(p_sceneElement, eventString, static_cast<int32_t>(index), eventParent, disabled);
}

}  // namespace zor

namespace zor {

// ---- The walks ----

// A hit found by a walk ends it: a disabled element absorbs the point, so its event is
// destroyed and null answered.
inline HitTestEvent* zor_acceptHit(HitTestEvent* p_event) {
  if (p_event != nullptr && p_event->isDisabled()) {
    p_event->destroy();
    return nullptr;
  }
  return p_event;
}

// The saved values of the open clips, one bit each: the first 64 levels in a word, so a page's
// usual nesting asks nothing of the heap, and any deeper ones in an array.
class ZorHitTestClipStack {
 public:
  void push(bool_t p_value) {
    if (m_depth < 64) {
      const uint64_t bit = uint64_t(1) << m_depth;
      m_bits = p_value ? (m_bits | bit) : (m_bits & ~bit);
    } else {
      m_deeper.pushBack(p_value ? 1 : 0);
    }
    ++m_depth;
  }
  bool_t isEmpty() const { return m_depth == 0; }
  // The value last pushed; the stack must not be empty.
  bool_t pop() {
    --m_depth;
    if (m_depth < 64) {
      return (m_bits >> m_depth) & 1u ? TRUE : FALSE;
    }
    return m_deeper.popBack() != 0 ? TRUE : FALSE;
  }

 private:
  uint64_t m_bits = 0;
  size_t m_depth = 0;
  Array<uint8_t> m_deeper;
};

// The canvas's records from the front-most back. A closing clip record, met first, saves whether
// the point is inside every clip opened so far and narrows that to the clipping element; its
// opening record restores it. Elements without effective collision neither clip nor get tested.
// A stray opening record keeps the current value.
template <typename T>
HitTestEvent* zor_hitTestCanvasRecords(const Array<UnfoldedCanvasElementMetadata<T>>& p_records,
                                       const Vector2<T>& p_point) {
  typedef UnfoldedCanvasElementMetadata<T> Record;
  ZorHitTestClipStack clips;
  bool_t current = TRUE;
  const Record* const records = p_records.getData();
  for (size_t i = p_records.getSize(); i-- > 0;) {
    const Record& unfoldedElement = records[i];
    if (unfoldedElement.m_type == Record::DRAW) {
      if (!current) {
        continue;
      }
      ZOR_ASSERT(unfoldedElement.m_element != NULL);
      HitTestEvent* event =
          zor_performHitTestToElement(p_point, unfoldedElement.m_element, unfoldedElement.m_parent, TRUE);
      if (event != nullptr) {
        return zor_acceptHit(event);
      }
      continue;
    }
    ZOR_ASSERT(unfoldedElement.m_element != NULL);
    if (!UnfoldedElementFlags::isCollision(unfoldedElement.m_element)) {
      continue;
    }
    if (unfoldedElement.m_type == Record::END_CLIP) {
      clips.push(current);
      if (current) {
        current = zor_isPointInElement(p_point, HitTestElementGeometry<T>::getTransform(unfoldedElement.m_element),
                                       HitTestElementGeometry<T>::getRect(unfoldedElement.m_element));
      }
    } else if (!clips.isEmpty()) {
      current = clips.pop();
    }
  }
  return nullptr;
}

// A 2D scene's records from the front-most back, each naming its element first and its parent
// second; every element is tested, whatever clips it has, and docking elements like any other.
template <typename T>
HitTestEvent* zor_hitTestScene2DRecords(const Array<UnfoldedElement2DMetadata<T>>& p_records,
                                        const Vector2<T>& p_point) {
  for (size_t i = p_records.getSize(); i-- > 0;) {
    const UnfoldedElement2DMetadata<T>& record = p_records[i];
    IElement2D<T>* element = record.m_element;
    if (element == nullptr) {
      continue;
    }
    IElement2D<T>* parent = record.m_parent;
    HitTestEvent* event = zor_performHitTestToElement(p_point, element, parent, FALSE);
    if (event != nullptr) {
      return zor_acceptHit(event);
    }
  }
  return nullptr;
}

}  // namespace zor
