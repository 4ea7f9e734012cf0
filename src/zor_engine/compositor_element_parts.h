// The parts of an element that the compositor's layout reads and writes: the project's 2D level
// (the anchored boundary, transform, layout flags and the run-time results), the element level
// (the visibility sources and the effective flags) and the element's class and casts. Through the
// element's interface each field is a forwarding call per wrapper level (a drawing or instance
// element passes two or three), so the layout finds the two levels once and works on them in place.
//
// Which objects hold the levels, the class and the casts stay what they are for the element's
// life, so a frame's layout keeps them from one frame to the next in a flat array in layout order.
// The array holds no reference (the page's elements go when the page lets them go), so an entry
// is taken only once the element laid out in that turn shows it is the same: the same address and
// dynamic class, the same companion, and its boundary and name found where the entry's levels hold
// them. These few calls stand for the many the layout would make; any other entry is found afresh.
// An element of another implementation has no levels here and is read through its interface.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <typeinfo>

#include "zor_common/base/guid.h"
#include "zor_common/containers/array.h"
#include "zor_common/layout/ext_rect.h"
#include "zor_common/layout/rect.h"
#include "zor_common/layout/transform2d.h"
#include "zor_common/math/matrix3x3.h"
#include "zor_common/object/cached_cast.h"
#include "zor_common/project/i_container_view_element_2d.h"
#include "zor_common/project/i_element_2d.h"
#include "zor_common/project/i_instance_element_2d.h"
#include "zor_common/project/i_line_element_2d.h"
#include "zor_common/project/i_multi_aspect_element_2d.h"
#include "zor_common/project/i_rect_element_2d.h"
#include "zor_common/project/i_shape_element_2d.h"
#include "zor_common/project/i_text_element_2d.h"
#include "zor_common/reflection/class_guids_project.h"
#include "zor_project/element/element.h"
#include "zor_project/levels/element_2d.h"
#include "zor_project/levels/element_2d_fields.h"

namespace zor {

// The classes the layout treats apart, by exact class; PLAIN for every other.
enum class CompositorElementKind : uint8_t {
  PLAIN = 0,
  LINE,
  RECT,
  TEXT,
  FRAMED_RECT,
  // Rectangle, circle, ellipse, arc, spline, path and graph: sized to the pixel rectangle.
  SIZED_SHAPE,
  DOCKING_LAYOUT,
  CLIENT_AREA,
};

inline CompositorElementKind zor_compositorElementKind(const GUID_t& p_class) {
  if (p_class == ZOR_LINE_ELEMENT_2D_CLASS_GUID) {
    return CompositorElementKind::LINE;
  }
  if (p_class == ZOR_RECT_ELEMENT_2D_CLASS_GUID) {
    return CompositorElementKind::RECT;
  }
  if (p_class == ZOR_TEXT_ELEMENT_2D_CLASS_GUID) {
    return CompositorElementKind::TEXT;
  }
  if (p_class == ZOR_FRAMED_RECT_ELEMENT_2D_CLASS_GUID) {
    return CompositorElementKind::FRAMED_RECT;
  }
  if (p_class == ZOR_RECTANGLE_ELEMENT_2D_CLASS_GUID || p_class == ZOR_ELLIPSE_ELEMENT_2D_CLASS_GUID ||
      p_class == ZOR_ARC_ELEMENT_2D_CLASS_GUID || p_class == ZOR_CIRCLE_ELEMENT_2D_CLASS_GUID ||
      p_class == ZOR_SPLINE_ELEMENT_2D_CLASS_GUID || p_class == ZOR_PATH_ELEMENT_2D_CLASS_GUID ||
      p_class == ZOR_GRAPH_ELEMENT_2D_CLASS_GUID) {
    return CompositorElementKind::SIZED_SHAPE;
  }
  if (p_class == ZOR_DOCKING_LAYOUT_ELEMENT_2D_CLASS_GUID) {
    return CompositorElementKind::DOCKING_LAYOUT;
  }
  if (p_class == ZOR_CLIENT_AREA_ELEMENT_2D_CLASS_GUID) {
    return CompositorElementKind::CLIENT_AREA;
  }
  return CompositorElementKind::PLAIN;
}

template <typename T>
struct CompositorElementParts {
  // No reference held.
  IElement2D<T>* m_element = nullptr;
  const std::type_info* m_type = nullptr;
  // Null for an element that does not stand on the project's levels.
  Element2DLevel<T>* m_fields2D = nullptr;
  ElementLevel* m_fields = nullptr;
  Element2DReserved<T>* m_reserved = nullptr;
  const GUID_t* m_class = nullptr;
  IInstanceElement2D<T>* m_instance = nullptr;
  IMultiAspectElement2D<T>* m_multiAspect = nullptr;
  IContainerViewElement2D<T>* m_containerView = nullptr;
  // Whether the element's class chain names the container view class.
  bool_t m_containerViewClass = FALSE;
  CompositorElementKind m_kind = CompositorElementKind::PLAIN;
  // Whether the element is a shape element of any class.
  bool_t m_shape = FALSE;
  // Whether the companion is the project's own, whose previous-element link is the 2D level's
  // field (set only with m_fields2D).
  bool_t m_plainCompanion = FALSE;
  // The element as its exact class's interface, for the three kinds whose crop rectangle the
  // layout reads.
  const ILineElement2D<T>* m_line = nullptr;
  const IRectElement2D<T>* m_rect = nullptr;
  const ITextElement2D<T>* m_text = nullptr;
  // The parts of p_element, found through its interface (no reference taken).
  static CompositorElementParts of(IElement2D<T>* p_element) {
    CompositorElementParts parts;
    parts.m_element = p_element;
    parts.m_type = &typeid(*p_element);
    parts.m_reserved = p_element->getElement2DReserved();
    parts.m_class = &p_element->getClassGUID();
    parts.m_kind = zor_compositorElementKind(*parts.m_class);
    parts.m_shape = zor_cachedCast<IShapeElement2D<T>>(p_element) != nullptr ? TRUE : FALSE;
    parts.m_line = parts.m_kind == CompositorElementKind::LINE ? zor_cachedCast<ILineElement2D<T>>(p_element) : nullptr;
    parts.m_rect = parts.m_kind == CompositorElementKind::RECT ? zor_cachedCast<IRectElement2D<T>>(p_element) : nullptr;
    parts.m_text = parts.m_kind == CompositorElementKind::TEXT ? zor_cachedCast<ITextElement2D<T>>(p_element) : nullptr;
    const Element2DFieldsInPlace<T> fields =
        zor_findElement2DFieldsInPlace<T>(p_element, parts.m_reserved, p_element->getElementReserved());
    if (fields.m_fields2D != nullptr) {
      parts.m_fields2D = fields.m_fields2D;
      parts.m_fields = fields.m_fields;
      parts.m_plainCompanion = typeid(*parts.m_reserved) == typeid(Element2DCompanion<T>) ? TRUE : FALSE;
    }
    parts.m_instance = zor_cachedCast<IInstanceElement2D<T>>(p_element);
    parts.m_multiAspect = zor_cachedCast<IMultiAspectElement2D<T>>(p_element);
    parts.m_containerView = zor_cachedCast<IContainerViewElement2D<T>>(p_element);
    parts.m_containerViewClass = p_element->findClassGUID(ZOR_CONTAINER_VIEW_ELEMENT_2D_CLASS_GUID);
    return parts;
  }

  bool_t namesShortcutTarget() const {
    return (m_fields != nullptr ? m_fields->m_shortcutDepartureTargetName
                                : m_element->getShortcutDepartureTargetName())
                       .getLength() != 0
               ? TRUE
               : FALSE;
  }

  // The 2D level the end of the frame resets the element's previous-element link and updated flag
  // in, or null where it asks the element and its companion.
  Element2DLevel<T>* endFields() const { return m_plainCompanion ? m_fields2D : nullptr; }

  // isHidden(FALSE) of the element, from its level when it has one.
  bool_t isHidden() const {
    if (m_fields == nullptr) {
      return m_element->isHidden(FALSE);
    }
    return !m_fields->m_unfoldedAspect && m_fields->m_hidingApplied ? FALSE : m_fields->m_hidden;
  }

  // Whether these are still the parts of p_element (see above); the entry's pointers are compared,
  // never followed, until it is.
  bool_t areOf(IElement2D<T>* p_element) const {
    if (m_element != p_element || *m_type != typeid(*p_element) || m_reserved != p_element->getElement2DReserved()) {
      return FALSE;
    }
    return m_fields2D == nullptr || (&p_element->getBoundary() == &m_fields2D->m_boundary &&
                                     &p_element->getName() == &m_fields->m_name)
               ? TRUE
               : FALSE;
  }
};

// A frame's draw record's element and the 2D level the end of the frame resets it in (null: none),
// kept beside the records by the frame's layout.
template <typename T>
struct CompositorDrawnElement {
  // No reference held: the record holds one while the entry is used.
  IElement2D<T>* m_element = nullptr;
  Element2DLevel<T>* m_fields2D = nullptr;
};

// What one turn's solve wrote (the element's solved rectangle and origin, content and element
// matrices and drawn extent), with every value it was worked out from, kept from frame to frame
// beside that turn's parts. The solve is a function of those values alone, so a later frame that
// finds each of them the same, byte for byte, writes the same results without solving again. Kept
// only for a solve without neighbours, docking separators, a content size, a fit to a resource or
// a shape's own geometry, that mended no number and logged nothing.
//
// An element that changes from frame to frame would pay for the comparison and the copy every
// frame and gain nothing: after a kept solve is found stale, the turn solves without keeping for
// a number of frames that doubles with each stale find in a row (up to MAX_PAUSE), and is found
// the same again within that many frames once it stops changing.
template <typename T>
struct CompositorKeptSolve {
  static constexpr uint8_t MAX_PAUSE = 32;
  bool_t m_valid = FALSE;
  // Frames still to solve without keeping, and the pause the last stale find set.
  uint8_t m_pauseLeft = 0;
  uint8_t m_pause = 0;
  bool_t m_chained = FALSE;
  bool_t m_stretch = FALSE;
  bool_t m_integerPixels = FALSE;
  bool_t m_scalesWidth = FALSE;
  bool_t m_scalesHeight = FALSE;
  T m_scale = T(0);
  double m_pixelScale = 0.0;
  // The boundary and the transform as the bytes they were.
  unsigned char m_boundary[sizeof(ExtRect<T>)] = {};
  unsigned char m_transform[sizeof(Transform2D<T>)] = {};
  Rect<T> m_parentRect;
  Rect<T> m_oldSolved;
  Rect<T> m_oldSecondary;
  Rect<T> m_offset;
  Rect<T> m_crop;
  // The parent's content matrix, for a chained element.
  Matrix3x3<T> m_parentContent;
  // The results.
  Rect<T> m_solved;
  Vector2<T> m_origin;
  Matrix3x3<T> m_content;
  Matrix3x3<T> m_elementMatrix;
  Rect<T> m_secondary;

  // The bits in which p_size bytes differ, or-ed together (0: the same bytes). Written out word by
  // word, the comparisons of a turn add up without a branch or a call each.
  static uint64_t differingBits(const void* p_kept, const void* p_now, size_t p_size) {
    const unsigned char* kept = static_cast<const unsigned char*>(p_kept);
    const unsigned char* now = static_cast<const unsigned char*>(p_now);
    uint64_t bits = 0;
    size_t i = 0;
    for (; i + sizeof(uint64_t) <= p_size; i += sizeof(uint64_t)) {
      uint64_t a;
      uint64_t b;
      std::memcpy(&a, kept + i, sizeof(a));
      std::memcpy(&b, now + i, sizeof(b));
      bits |= a ^ b;
    }
    for (; i < p_size; ++i) {
      bits |= static_cast<uint64_t>(kept[i] ^ now[i]);
    }
    return bits;
  }
  template <typename V>
  static uint64_t differingBits(const V& p_kept, const V& p_now) {
    return differingBits(&p_kept, &p_now, sizeof(V));
  }

  // The kept solve no longer holds: it is dropped, and the next ones wait.
  void stale() {
    m_valid = FALSE;
    m_pause = m_pause == 0 ? 1 : m_pause >= MAX_PAUSE / 2 ? MAX_PAUSE : static_cast<uint8_t>(m_pause * 2);
    m_pauseLeft = m_pause;
  }
  // Whether this frame's solve is to be kept; a frame of the pause passes.
  bool_t keepsThisFrame() {
    if (m_pauseLeft == 0) {
      return TRUE;
    }
    --m_pauseLeft;
    return FALSE;
  }
  // Another element took the turn: nothing of the last one's counts.
  void forget() {
    m_valid = FALSE;
    m_pause = 0;
    m_pauseLeft = 0;
  }
};

// The parts of the elements one frame's layout passes, in the order it passes them.
template <typename T>
class CompositorElementPartsCache {
 public:
  CompositorElementPartsCache() {
    (void)m_parts.setAllocationModel(ArrayBase::ALLOC_CONDITION_GROW_ONLY, ArrayBase::ALLOC_STEP_POWER_OF_TWO);
    (void)m_solves.setAllocationModel(ArrayBase::ALLOC_CONDITION_GROW_ONLY, ArrayBase::ALLOC_STEP_POWER_OF_TWO);
  }
  CompositorElementPartsCache(const CompositorElementPartsCache&) = delete;
  CompositorElementPartsCache& operator=(const CompositorElementPartsCache&) = delete;

  // A frame's layout begins: its turns are counted from the first entry again.
  void beginFrame() { m_next = 0; }
  // And ends: the entries it did not reach are dropped.
  void endFrame() {
    (void)m_parts.resize(m_next);
    if (m_solves.getSize() > m_next) {
      (void)m_solves.resize(m_next);
    }
  }
  void clear() {
    (void)m_parts.resize(0);
    (void)m_solves.resize(0);
    m_next = 0;
  }

  // The parts of the element laid out in the frame's next turn. The entry moves when a later turn
  // adds one: it is to be copied before the turn goes on.
  const CompositorElementParts<T>& next(IElement2D<T>* p_element) {
    if (m_next == m_parts.getSize()) {
      m_parts.pushBack(CompositorElementParts<T>());
    }
    CompositorElementParts<T>& entry = m_parts[m_next++];
    if (!entry.areOf(p_element)) {
      entry = CompositorElementParts<T>::of(p_element);
      // What the turn kept was another element's.
      if (m_next - 1 < m_solves.getSize()) {
        m_solves[m_next - 1].forget();
      }
    }
    return entry;
  }
  // The turn next() gave last.
  size_t lastTurn() const { return m_next - 1; }
  // What the turn p_turn kept of its solve (m_valid FALSE: nothing yet). It moves when a later
  // turn's is first asked for.
  CompositorKeptSolve<T>& solveAt(size_t p_turn) {
    if (p_turn >= m_solves.getSize()) {
      (void)m_solves.resize(p_turn + 1);
    }
    return m_solves[p_turn];
  }

 private:
  Array<CompositorElementParts<T>> m_parts;
  // Beside m_parts, as far as a turn asked for one.
  Array<CompositorKeptSolve<T>> m_solves;
  size_t m_next = 0;
};

}  // namespace zor
