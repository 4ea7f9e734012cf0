// The compositor's layout of one element: effective flags and scale, its records, its rectangle
// solved once per frame against the parent and its neighbours, pixels, transforms and the sizing
// of shapes; then the walk into what the element brings along (an unfolded aspect, the aspects of
// a multi-aspect element, the items of a container view, a shortcut target, the children).
#include <cmath>
#include <cstdint>
#include <limits>

#include "zor_common/base/log.h"
#include "zor_common/collections/i_hash_map_of_objects.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/graphics/device/i_graphics_context.h"
#include "zor_common/graphics/device/i_illustrator_engine.h"
#include "zor_common/layout/layout_enums.h"
#include "zor_common/project/i_arc_element_2d.h"
#include "zor_common/project/i_circle_element_2d.h"
#include "zor_common/project/i_client_area_element_2d.h"
#include "zor_common/project/i_container_view_element_2d.h"
#include "zor_common/project/i_docking_layout_element_2d.h"
#include "zor_common/project/i_ellipse_element_2d.h"
#include "zor_common/project/i_framed_rect_element_2d.h"
#include "zor_common/project/i_graph_element_2d.h"
#include "zor_common/project/i_instance_element_2d.h"
#include "zor_common/project/i_line_element_2d.h"
#include "zor_common/project/i_multi_aspect_element_2d.h"
#include "zor_common/project/i_path_element_2d.h"
#include "zor_common/project/i_rect_element_2d.h"
#include "zor_common/project/i_rectangle_element_2d.h"
#include "zor_common/project/i_shape_element_2d.h"
#include "zor_common/project/i_spline_element_2d.h"
#include "zor_common/project/i_text_element_2d.h"
#include "zor_common/reflection/class_guids_project.h"
#include "zor_common/reflection/variable_reference.h"
#include "zor_common/variant/object_guid_reference.h"
#include "zor_common/project/unfolded_element_flags.h"
#include "zor_engine/compositor_docking.h"
#include "zor_engine/compositor_element_parts.h"
#include "zor_engine/compositor_engine.h"
#include "zor_engine/frame/engine_fit_to_resource.h"
#include "zor_common/object/cached_cast.h"
#include "zor_engine/frame/engine_frame_steps.h"
#include "zor_common/base/guid_format.h"

namespace zor {

namespace {

template <typename T>
using Record = UnfoldedCanvasElementMetadata<T>;

// A pixel value as the frame can use it: a number that is not finite counts as 0, and one beyond
// the 32-bit range is held at its nearest end; p_mended tells that either happened.
template <typename T>
T pixelValue(T p_value, bool_t& p_mended) {
  constexpr T lowest = static_cast<T>(std::numeric_limits<int32_t>::min());
  constexpr T highest = static_cast<T>(std::numeric_limits<int32_t>::max());
  // The value of nearly every call, told by two comparisons that a NaN fails.
  if (p_value >= lowest && p_value <= highest) {
    return p_value;
  }
  if (!std::isfinite(p_value)) {
    p_mended = TRUE;
    return T(0);
  }
  if (p_value < lowest) {
    p_mended = TRUE;
    return lowest;
  }
  if (p_value > highest) {
    p_mended = TRUE;
    return highest;
  }
  return p_value;
}

// s × value as a pixel value; whole pixels truncate it toward zero (truncated, asked once for all
// the values of a rectangle or point: the truncation is dearer than the question).
template <typename T>
T scaledPixel(T p_value, T p_scale, bool_t& p_mended) {
  return pixelValue(p_scale * p_value, p_mended);
}

// A pixel value (within the 32-bit range) truncated toward zero through a 64-bit integer.
template <typename T>
T truncatedPixel(T p_value) {
  return static_cast<T>(static_cast<int64_t>(p_value));
}

template <typename T>
void truncated(Rect<T>& p_rect) {
  p_rect.x = truncatedPixel(p_rect.x);
  p_rect.y = truncatedPixel(p_rect.y);
  p_rect.width = truncatedPixel(p_rect.width);
  p_rect.height = truncatedPixel(p_rect.height);
}

template <typename T>
bool_t isShown(IObject* p_node, IElement2D<T>*& p_element) {
  return zor_isShownSceneElement(p_node, p_element);
}

// Within a frame's layout of the same canvas the record is written over the last frame's at its
// place, keeping the references it already holds, with the 2D level its element is reset in when
// the frame ends (p_endFields, may be null) noted beside it; outside one it is appended.
template <typename T>
void appendRecord(CompositorEngine* p_engine, Array<Record<T>>& p_records, uint32_t p_type, IElement2D<T>* p_element,
                  IElement2D<T>* p_parent, Element2DLevel<T>* p_endFields = nullptr) {
  CompositorEngineLevel& level = p_engine->getLevel();
  UnfoldedRecordsRefill<Record<T>>* refill = level.template frameRecords<T>();
  if (refill != nullptr && &refill->getRecords() == &p_records) {
    const size_t index = refill->getCount();
    Record<T>& record = refill->next();
    record.m_type = p_type;
    zor_holdUnfoldedReference(record.m_element, p_element);
    zor_holdUnfoldedReference(record.m_parent, p_parent);
    if (level.m_drawnRefill == refill) {
      level.template drawnAt<T>(index) = {p_element, p_endFields};
    }
    return;
  }
  if (level.m_drawnRecords == &p_records) {
    level.m_drawnValid = FALSE;
  }
  Record<T> record;
  record.m_type = p_type;
  record.m_element = p_element;
  record.m_parent = p_parent;
  p_element->addRef();
  if (p_parent != nullptr) {
    p_parent->addRef();
  }
  p_records.pushBack(record);
}

// Links every shown child node to the shown one before it (the first to none).
template <typename T>
void linkPreviousElements(IListOfObjects* p_nodes) {
  IElement2D<T>* previous = nullptr;
  // Linking leaves the list as it is, so its end is taken once.
  const IListOfObjects::iterator end = p_nodes->end();
  for (IListOfObjects::iterator it = p_nodes->begin(); it != end; ++it) {
    IElement2D<T>* child = nullptr;
    if (isShown(*it, child)) {
      child->getElement2DReserved()->setPreviousElement(previous);
      previous = child;
    }
  }
}

bool_t previousX(uint8_t p_anchor) { return p_anchor >= 5 && p_anchor <= 8 ? TRUE : FALSE; }
bool_t previousWidth(uint8_t p_anchor) { return p_anchor >= 10 && p_anchor <= 14 ? TRUE : FALSE; }
bool_t nextX(uint8_t p_anchor) { return p_anchor >= 9 && p_anchor <= 12 ? TRUE : FALSE; }
bool_t nextWidth(uint8_t p_anchor) { return p_anchor >= 15 && p_anchor <= 19 ? TRUE : FALSE; }
bool_t contentSized(uint8_t p_anchor) {
  return (p_anchor >= 4 && p_anchor <= 6) || p_anchor == 21 || p_anchor == 22 ? TRUE : FALSE;
}

// The size a client area's walk leaves for the scrolling: stored in the element by name.
template <typename T>
void storeClientAreaSize(IElement2D<T>* p_element, const char* p_name, const Vector2<T>& p_size) {
  VariableReference* reference = p_element->getVariableReferenceByPath(String(p_name));
  if (reference == nullptr) {
    return;
  }
  if (reference->getPointer() != nullptr) {
    *static_cast<RectSize<T>*>(reference->getPointer()) = RectSize<T>(p_size.x, p_size.y);
  }
  reference->release();
}

// The outermost engine's display scaling, 0 and a value that is not finite counting as 1.
double readDisplayScaling(CompositorEngine* p_engine) {
  ICompositorEngine* outer = zor_cachedCast<ICompositorEngine>(p_engine->getTLIObject());
  const double scaling = outer != nullptr ? outer->getDisplayScaling() : p_engine->getDisplayScaling();
  return scaling == 0.0 || !std::isfinite(scaling) ? 1.0 : scaling;
}

// The outermost engine's logical to pixel times pixel to oversized scaling; 1 with p_mended set
// when that gives 0 or a value that is not finite.
double readPixelScaling(CompositorEngine* p_engine, bool_t& p_mended) {
  ICompositorEngine* outer = zor_cachedCast<ICompositorEngine>(p_engine->getTLIObject());
  const double pixelScaling = (outer != nullptr ? outer->getLogicalToPixelScaling() : 1.0) *
                              (outer != nullptr ? outer->getPixelToOversizedScaling() : 1.0);
  p_mended = pixelScaling == 0.0 || !std::isfinite(pixelScaling) ? TRUE : FALSE;
  return p_mended ? 1.0 : pixelScaling;
}

}  // namespace

void CompositorEngine::holdFrameScalings() {
  CompositorEngineLevel& level = getLevel();
  level.m_frameDisplayScaling = readDisplayScaling(this);
  level.m_framePixelScaling = readPixelScaling(this, level.m_framePixelScalingMended);
  level.m_frameScalings = TRUE;
}

void CompositorEngine::releaseFrameScalings() { getLevel().m_frameScalings = FALSE; }

// One layout: the element, its parent in the walk and what the walk of the element needs.
template <typename T>
struct CompositorElementLayout {
  CompositorEngine* m_engine;
  ICanvasReserved<T>* m_canvas;
  IElement2D<T>* m_element;
  IElement2D<T>* m_parent;
  const Rect<T>& m_parentRect;
  bool_t m_noRecords;
  bool_t m_skipUpdatedFlag;
  Element2DReserved<T>* m_reserved;
  T m_scale;
  // One WARN per layout of an element whose numbers had to be mended.
  bool_t m_mended = FALSE;
  // FALSE lays the element out as if it had no child nodes (its shortcut target's and aspects'
  // are still walked).
  bool_t m_ownNodes = TRUE;
  bool_t m_clip = FALSE;
  bool_t m_integerPixels = FALSE;
  bool_t m_scalesWidth = FALSE;
  bool_t m_scalesHeight = FALSE;
  Rect<T> m_offset = Rect<T>();
  // The layout of m_parent when the walk came from it (null when the layout began elsewhere): the
  // element's layout takes the parent's effective flags and the canvas's records from it.
  const CompositorElementLayout* m_outer = nullptr;
  EffectiveElementFlags m_flags = EffectiveElementFlags();
  // The canvas's unfolded records, asked for once per walk.
  Array<Record<T>>* m_records = nullptr;
  CompositorElementParts<T> m_parts = CompositorElementParts<T>();
  // The turn of the frame's kept parts this layout took (NO_TURN: none).
  static constexpr size_t NO_TURN = ~static_cast<size_t>(0);
  size_t m_turn = NO_TURN;

  // What the turn kept of its solve, or null outside the frame's kept parts.
  CompositorKeptSolve<T>* keptSolve() {
    return m_turn != NO_TURN ? &m_engine->getLevel().template partsCache<T>().solveAt(m_turn) : nullptr;
  }
  // The crop rectangle of a line, rectangle or text element, which its drawn extent takes.
  Rect<T> cropRect() const {
    return m_parts.m_line != nullptr   ? m_parts.m_line->getCropRect()
           : m_parts.m_rect != nullptr ? m_parts.m_rect->getCropRect()
           : m_parts.m_text != nullptr ? m_parts.m_text->getCropRect()
                                       : Rect<T>();
  }

  // The parent's companion, taken from the parent's layout when the walk came from it.
  Element2DReserved<T>* parentReserved() const {
    return m_outer != nullptr && m_outer->m_element == m_parent ? m_outer->m_reserved
                                                                 : m_parent->getElement2DReserved();
  }
  // The parent's 2D level, when the walk came from the parent's layout and the parent has one.
  Element2DLevel<T>* parentFields2D() const {
    return m_outer != nullptr && m_outer->m_element == m_parent ? m_outer->m_parts.m_fields2D : nullptr;
  }

  // ---- The element's fields, in its levels when it has them, else through its interface ----

  const ExtRect<T>& boundary() const {
    return m_parts.m_fields2D != nullptr ? m_parts.m_fields2D->m_boundary : m_element->getBoundary();
  }
  const Transform2D<T>& transform() const {
    return m_parts.m_fields2D != nullptr ? m_parts.m_fields2D->m_transform : m_element->getTransform();
  }
  bool_t isStretchToBoundary() const {
    return m_parts.m_fields2D != nullptr ? m_parts.m_fields2D->m_stretchToBoundary : m_element->isStretchToBoundary();
  }
  bool_t isParentTransform() const {
    return m_parts.m_fields2D != nullptr ? m_parts.m_fields2D->m_parentTransform : m_element->isParentTransform();
  }
  bool_t fitsToResource() const {
    const FitToResourceEnum width = m_parts.m_fields2D != nullptr ? m_parts.m_fields2D->m_fitToResourceWidth
                                                                  : m_element->getFitToResourceWidth();
    const FitToResourceEnum height = m_parts.m_fields2D != nullptr ? m_parts.m_fields2D->m_fitToResourceHeight
                                                                   : m_element->getFitToResourceHeight();
    return width == FitToResourceEnum::IMAGE || height == FitToResourceEnum::IMAGE ? TRUE : FALSE;
  }
  bool_t isTransformUpdated() const {
    return m_parts.m_fields2D != nullptr ? m_parts.m_fields2D->m_transformUpdated : m_element->isTransformUpdated();
  }
  void setTransformUpdated(bool_t p_value) {
    if (m_parts.m_fields2D != nullptr) {
      m_parts.m_fields2D->m_transformUpdated = p_value;
    } else {
      m_element->setTransformUpdated(p_value);
    }
  }
  void setTransformChanged() {
    if (m_parts.m_fields != nullptr) {
      m_parts.m_fields->m_transformChanged = TRUE;
    } else {
      m_element->setTransformChanged(TRUE);
    }
  }
  bool_t isRelevantForContentRect() const {
    return m_parts.m_fields != nullptr ? m_parts.m_fields->m_relevantForContentRect
                                       : m_element->isRelevantForContentRect();
  }
  bool_t namesShortcutTarget() const { return m_parts.namesShortcutTarget(); }

  // ---- The layout's results: in the 2D level when there is one, else through the companion ----

#define ZOR_COMPOSITOR_RESULT(p_type, p_name, p_member)                                                 \
  const p_type& get##p_name() const {                                                                 \
    return m_parts.m_fields2D != nullptr ? m_parts.m_fields2D->p_member : m_reserved->get##p_name(); \
  }                                                                                                   \
  void set##p_name(const p_type& p_value) {                                                           \
    if (m_parts.m_fields2D != nullptr) {                                                              \
      m_parts.m_fields2D->p_member = p_value;                                                         \
    } else {                                                                                          \
      m_reserved->set##p_name(p_value);                                                               \
    }                                                                                                 \
  }
  ZOR_COMPOSITOR_RESULT(Matrix3x3<T>, ContentMatrix, m_contentMatrix)
  ZOR_COMPOSITOR_RESULT(Rect<T>, ParentRect, m_parentRect)
  ZOR_COMPOSITOR_RESULT(Rect<T>, SolvedRect, m_solvedRect)
  ZOR_COMPOSITOR_RESULT(Vector2<T>, SolvedOrigin, m_solvedOrigin)
  ZOR_COMPOSITOR_RESULT(Rect<T>, ContentRect, m_contentRect)
  ZOR_COMPOSITOR_RESULT(Rect<T>, ChildrenBoundingRect, m_childrenBoundingRect)
  ZOR_COMPOSITOR_RESULT(Rect<T>, SecondaryRect, m_secondaryRect)
  ZOR_COMPOSITOR_RESULT(Matrix3x3<T>, ElementMatrix, m_elementMatrix)
  ZOR_COMPOSITOR_RESULT(T, DisplayScaling, m_displayScaling)
#undef ZOR_COMPOSITOR_RESULT

  // The parent's content matrix and children bounds, in its level when the walk came from it.
  const Matrix3x3<T>& parentContentMatrix() const {
    Element2DLevel<T>* fields = parentFields2D();
    if (fields != nullptr) {
      return fields->m_contentMatrix;
    }
    Element2DReserved<T>* reserved = parentReserved();
    if (reserved == nullptr) {
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "parentElement2DReserved != NULL");
    }
    return reserved->getContentMatrix();
  }

  // The effective flags under the parent's (null: none), written into the element's level.
  EffectiveElementFlags setEffectiveFlags(const EffectiveElementFlags* p_parent) {
    ElementLevel* fields = m_parts.m_fields;
    if (fields == nullptr) {
      return zor_setEffectiveElementFlags(m_element, p_parent, FALSE);
    }
    // The element's own visibility test with strict false, as isVisible(FALSE) makes it.
    const bool_t visible =
        !fields->m_unfoldedAspect && fields->m_hidingApplied && fields->m_hidden ? FALSE : fields->m_visible;
    EffectiveElementFlags flags;
    if (p_parent == nullptr) {
      flags = {fields->m_hidingApplied, visible, fields->m_collision, fields->m_enabled, fields->m_hLoop,
               fields->m_vLoop};
    } else {
      const EffectiveElementFlags& parent = *p_parent;
      // Each a truth value of 0 or 1, without a branch.
      const auto both = [](bool_t p_left, bool_t p_right) {
        return static_cast<bool_t>(static_cast<bool_t>(p_left != 0) & static_cast<bool_t>(p_right != 0));
      };
      flags.m_processHidden = static_cast<bool_t>(static_cast<bool_t>(parent.m_processHidden != 0) |
                                                  static_cast<bool_t>(fields->m_hidingApplied != 0));
      flags.m_visible = both(parent.m_visible, visible);
      flags.m_collision = both(parent.m_collision, fields->m_collision);
      flags.m_enabled = both(parent.m_enabled, fields->m_enabled);
      flags.m_hLoop = both(parent.m_hLoop, fields->m_hLoop);
      flags.m_vLoop = both(parent.m_vLoop, fields->m_vLoop);
    }
    fields->m_stateFlag3 = flags.m_processHidden;
    fields->m_stateFlag2 = flags.m_visible;
    fields->m_hitTestable = flags.m_collision;
    fields->m_stateFlag1 = flags.m_enabled;
    fields->m_stateFlag6 = flags.m_hLoop;
    fields->m_stateFlag7 = flags.m_vLoop;
    return flags;
  }

  Array<Record<T>>& records() {
    if (m_records == nullptr) {
      m_records = &m_canvas->getMutableUnfoldedCanvasMetadata()->m_unfoldedElements;
    }
    return *m_records;
  }

  double displayScaling() const {
    const CompositorEngineLevel& level = m_engine->getLevel();
    return level.m_frameScalings ? level.m_frameDisplayScaling : readDisplayScaling(m_engine);
  }
  double pixelScaling(bool_t& p_mended) const {
    const CompositorEngineLevel& level = m_engine->getLevel();
    if (level.m_frameScalings) {
      p_mended = level.m_framePixelScalingMended;
      return level.m_framePixelScaling;
    }
    return readPixelScaling(m_engine, p_mended);
  }

  // The element's class and what the layout reads of the element more than once, read once when
  // it begins.
  void readElement() {
    if (const Element2DLevel<T>* fields = m_parts.m_fields2D) {
      m_clip = fields->m_clipContent;
      m_integerPixels = fields->m_integerPixels;
      m_scalesWidth = fields->m_displayScalingWidth;
      m_scalesHeight = fields->m_displayScalingHeight;
      m_offset = fields->m_offsetRect;
      return;
    }
    m_clip = m_element->isClipContent();
    m_integerPixels = m_element->isIntegerPixels();
    m_scalesWidth = m_element->isDisplayScalingWidth();
    m_scalesHeight = m_element->isDisplayScalingHeight();
    m_offset = m_element->getOffsetRect();
  }
  bool_t is(CompositorElementKind p_kind) const { return m_parts.m_kind == p_kind ? TRUE : FALSE; }

  // A neighbour named by a constraint reference, laid out first when its turn has not come yet.
  IElement2D<T>* neighbour(ObjectGUIDReference& p_reference, ITreeNodeListOfObjects* p_treeParent,
                           bool_t p_previous, const char* p_name) {
    IElement2D<T>* found = nullptr;
    if (p_reference.isDirty()) {
      const GUID_t guid = p_reference.getGUID();
      if (!guid.isNull()) {
        IElement2D<T>* bound = zor_cachedCast<IElement2D<T>>(p_treeParent->findNodeByGUID(guid, FALSE));
        if (bound != nullptr) {
          p_reference.refObject(bound, guid);
          // A next neighbour bounds the element from the solve that binds it, so a text laid out
          // beside its scroll bar is so in its first frame, not one frame later.
          found = p_previous ? nullptr : bound;
        } else {
          p_reference.refObject(nullptr, guid);
          if (p_previous) {
            ZOR_LOG_WARN("Unable to find %s element 2D with guid:" ZOR_GUID_FORMAT ". Remove link", p_name,
                         ZOR_GUID_BYTES(guid));
          } else {
            ZOR_LOG_DEBUG("Unable to find %s element 2D with guid:" ZOR_GUID_FORMAT ". Remove link", p_name,
                          ZOR_GUID_BYTES(guid));
          }
        }
      }
      p_reference.setDirty(FALSE);
      if (found == nullptr && p_previous) {
        found = m_reserved->getPreviousElement();
      }
    } else {
      found = zor_cachedCast<IElement2D<T>>(p_reference.getObject());
      if (found == nullptr && p_previous) {
        found = m_reserved->getPreviousElement();
      }
    }
    if (found == nullptr || found == m_element || found->isHidden(FALSE)) {
      return nullptr;
    }
    if (!found->isTransformUpdated()) {
      run(m_engine, m_canvas, found, m_parent, m_parentRect, TRUE, FALSE, TRUE, m_outer);
      CompositorEngine::resetTransformUpdated<T>(found);
    }
    return found;
  }

  RectSize<T> contentSize(const ExtRect<T>& p_boundary) {
    RectSize<T> size(0, 0);
    if (!contentSized(p_boundary.widthAnchor) && !contentSized(p_boundary.heightAnchor)) {
      return size;
    }
    IGraphicsContext* context = m_engine->getGraphicsContext(FALSE);
    if (context == nullptr) {
      return size;
    }
    if (is(CompositorElementKind::LINE) || is(CompositorElementKind::RECT)) {
      const ILineElement2D<T>* line = m_parts.m_line;
      const IRectElement2D<T>* rect = m_parts.m_rect;
      const Rect<T>* crop = line != nullptr ? &line->getCropRect() : rect != nullptr ? &rect->getCropRect() : nullptr;
      if (crop != nullptr) {
        size = RectSize<T>(crop->width, crop->height);
      }
    } else if (is(CompositorElementKind::TEXT)) {
      const ITextElement2D<T>* text = m_parts.m_text;
      if (text != nullptr) {
        FontDescription font = text->getFont();
        font.m_size = static_cast<float>(font.m_size * m_scale);
        Rect<float> extents;
        Vector2<float> advance;
        if (context->calculateTextExtents(text->getText(), font, extents, advance)) {
          size = RectSize<T>(static_cast<T>(extents.width) / m_scale, static_cast<T>(extents.height) / m_scale);
        }
      }
    }
    const Rect<T>& content = getContentRect();
    size.width = size.width > content.width ? size.width : content.width;
    size.height = size.height > content.height ? size.height : content.height;
    return size;
  }

  // The pixel rectangle of the solved one, offset by the element's offset rectangle.
  Rect<T> pixelRect(const Rect<T>& p_solved) {
    const T s = m_scale;
    const Rect<T>& offset = m_offset;
    Rect<T> pixels;
    pixels.x = scaledPixel(p_solved.x, s, m_mended);
    pixels.y = scaledPixel(p_solved.y, s, m_mended);
    pixels.width = scaledPixel(p_solved.width, m_scalesWidth ? s : T(1), m_mended);
    pixels.height = scaledPixel(p_solved.height, m_scalesHeight ? s : T(1), m_mended);
    if (m_integerPixels) {
      truncated(pixels);
    }
    pixels.x = pixelValue(pixels.x + offset.x, m_mended);
    pixels.y = pixelValue(pixels.y + offset.y, m_mended);
    pixels.width = pixelValue(pixels.width + offset.width, m_mended);
    pixels.height = pixelValue(pixels.height + offset.height, m_mended);
    return pixels;
  }

  // The rectangle the children are laid out in, in the element's logical units.
  Rect<T> childRect() {
    const Rect<T>& solved = getSolvedRect();
    const Rect<T>& offset = m_offset;
    Rect<T> child(0, 0, solved.width, solved.height);
    if (m_scalesWidth) {
      child.width += offset.width / m_scale;
    }
    if (m_scalesHeight) {
      child.height += offset.height / m_scale;
    }
    if (is(CompositorElementKind::FRAMED_RECT) && !isStretchToBoundary()) {
      const IFramedRectElement2D<T>* frame = zor_cachedCast<const IFramedRectElement2D<T>>(m_element);
      if (frame != nullptr) {
        // The inner area: the insets between the outer and the inner frame, solved in pixels. The
        // right and bottom edges are measured from the far sides, so their insets count inwards,
        // as negative numbers.
        const Rect<T>& outer = frame->getOuterRect();
        const Rect<T>& inner = frame->getInnerRect();
        const Rect<T> insets(inner.x - outer.x, inner.y - outer.y, (inner.x + inner.width) - (outer.x + outer.width),
                             (inner.y + inner.height) - (outer.y + outer.height));
        const ExtRect<T> area(insets, static_cast<uint8_t>(PositionXAnchorEnum::LEFT),
                              static_cast<uint8_t>(PositionYAnchorEnum::TOP),
                              static_cast<uint8_t>(SizeWidthAnchorEnum::RIGHT),
                              static_cast<uint8_t>(SizeHeightAnchorEnum::BOTTOM), T(0), T(65536), T(0), T(65536),
                              ExtVector2<T>());
        const Rect<T> pixels = pixelRect(solved);
        Rect<T> solvedArea;
        const Rect<T> none(0, 0, 0, 0);
        if (area.solveRect(solvedArea, pixels, none, none, RectSize<T>(0, 0), 1.0, nullptr, nullptr, T(0))) {
          child = Rect<T>(solvedArea.x / m_scale, solvedArea.y / m_scale,
                          m_scalesWidth ? solvedArea.width / m_scale : solvedArea.width,
                          m_scalesHeight ? solvedArea.height / m_scale : solvedArea.height);
        }
      }
    }
    return child;
  }

  // The docking layout element's companion, when p_element is one (p_isDocking: of that class
  // exactly).
  static DockingLayoutElement2DReserved<T>* dockingCompanion(IElement2D<T>* p_element, bool_t p_isDocking,
                                                            IDockingLayoutElement2D<T>*& p_docking) {
    p_docking = p_isDocking ? zor_cachedCast<IDockingLayoutElement2D<T>>(p_element) : nullptr;
    return p_docking != nullptr ? p_docking->getDockingLayoutElement2DReserved() : nullptr;
  }

  // The docking element's separators resolved against the rectangle it is laid out in, and its
  // uses emptied: its children record theirs afresh.
  void resolveSeparators(IDockingLayoutElement2D<T>* p_docking, DockingLayoutElement2DReserved<T>* p_companion) {
    Array<T>& hPositions = p_companion->getMutableHSeparatorPositions();
    hPositions.clear();
    const Array<ExtPositionY<T>>& hSeparators = p_docking->getHSeparators();
    for (size_t i = 0; i < hSeparators.getSize(); ++i) {
      T position = T(0);
      (void)hSeparators[i].solvePosition(position, m_parentRect);
      hPositions.pushBack(position);
    }
    Array<T>& vPositions = p_companion->getMutableVSeparatorPositions();
    vPositions.clear();
    const Array<ExtPositionX<T>>& vSeparators = p_docking->getVSeparators();
    for (size_t i = 0; i < vSeparators.getSize(); ++i) {
      T position = T(0);
      (void)vSeparators[i].solvePosition(position, m_parentRect);
      vPositions.pushBack(position);
    }
    p_companion->getMutableHSeparatorSegments().clear();
    p_companion->getMutableVSeparatorSegments().clear();
  }

  // The separators of the parent docking element named by the element's anchors: x and width
  // anchors use the vertical separators, y and height anchors the horizontal ones.
  void recordSeparatorUses(DockingLayoutElement2DReserved<T>* p_separators, const ExtRect<T>& p_boundary,
                           const Rect<T>& p_solved) {
    typedef DockingSeparators<T> D;
    const uint8_t anchors[4] = {p_boundary.xAnchor, p_boundary.yAnchor, p_boundary.widthAnchor,
                                p_boundary.heightAnchor};
    for (int i = 0; i < 4; ++i) {
      if (!D::namesSeparator(anchors[i])) {
        continue;
      }
      const uint32_t index = static_cast<uint32_t>(anchors[i] - D::FIRST_SEPARATOR_ANCHOR);
      const bool_t horizontalAxis = (i == 0 || i == 2) ? TRUE : FALSE;
      const Array<T>& positions =
          horizontalAxis ? p_separators->getVSeparatorPositions() : p_separators->getHSeparatorPositions();
      if (index >= positions.getSize()) {
        ZOR_LOG_WARN("Element 2D:%p names separator:%u of a docking layout with %u separators. No separator used",
                     static_cast<void*>(m_element), index, static_cast<uint32_t>(positions.getSize()));
        continue;
      }
      const Vector2<T> extent = horizontalAxis ? Vector2<T>(p_solved.y, p_solved.height)
                                               : Vector2<T>(p_solved.x, p_solved.width);
      D::recordUse(horizontalAxis ? p_separators->getMutableVSeparatorSegments()
                                  : p_separators->getMutableHSeparatorSegments(),
                   index, i < 2 ? TRUE : FALSE, extent);
    }
  }

  // The turn's kept solve, when every value it was worked out from is the same now: its results
  // are written as the solve would write them. FALSE when it must solve; a kept solve found stale
  // is dropped.
  bool_t takeKeptSolve(const ExtRect<T>& p_boundary, const Rect<T>& p_oldSolved, double p_pixelScale,
                       bool_t p_chained, const Rect<T>& p_crop) {
    typedef CompositorKeptSolve<T> K;
    K& kept = *keptSolve();
    const Element2DLevel<T>& fields = *m_parts.m_fields2D;
    if (!kept.m_valid) {
      return FALSE;
    }
    if (kept.m_chained != p_chained || kept.m_integerPixels != m_integerPixels ||
        kept.m_scalesWidth != m_scalesWidth || kept.m_scalesHeight != m_scalesHeight ||
        kept.m_stretch != fields.m_stretchToBoundary) {
      kept.stale();
      return FALSE;
    }
    // Compared as bits: a value the same to the bit gives the same results.
    uint64_t differing = K::differingBits(kept.m_scale, m_scale) | K::differingBits(kept.m_pixelScale, p_pixelScale) |
                         K::differingBits(kept.m_parentRect, m_parentRect) |
                         K::differingBits(kept.m_oldSolved, p_oldSolved) | K::differingBits(kept.m_offset, m_offset) |
                         K::differingBits(kept.m_crop, p_crop) |
                         K::differingBits(kept.m_oldSecondary, fields.m_secondaryRect) |
                         K::differingBits(kept.m_boundary, &p_boundary, sizeof(ExtRect<T>)) |
                         K::differingBits(kept.m_transform, &fields.m_transform, sizeof(Transform2D<T>));
    if (p_chained) {
      differing |= K::differingBits(kept.m_parentContent, parentContentMatrix());
    }
    if (differing != 0) {
      kept.stale();
      return FALSE;
    }
    kept.m_pause = 0;
    setSolvedRect(kept.m_solved);
    setParentRect(m_parentRect);
    const Rect<T>& solved = kept.m_solved;
    if (solved.x != p_oldSolved.x || solved.y != p_oldSolved.y || solved.width != p_oldSolved.width ||
        solved.height != p_oldSolved.height) {
      setTransformChanged();
    }
    setSolvedOrigin(kept.m_origin);
    setContentMatrix(kept.m_content);
    setSecondaryRect(kept.m_secondary);
    setElementMatrix(kept.m_elementMatrix);
    return TRUE;
  }

  // Keeps the turn's solve with the values it was worked out from.
  void keepSolve(const ExtRect<T>& p_boundary, const Rect<T>& p_oldSolved, const Rect<T>& p_oldSecondary,
                 double p_pixelScale, bool_t p_chained, const Rect<T>& p_crop) {
    CompositorKeptSolve<T>& kept = *keptSolve();
    const Element2DLevel<T>& fields = *m_parts.m_fields2D;
    kept.m_chained = p_chained;
    kept.m_stretch = fields.m_stretchToBoundary;
    kept.m_integerPixels = m_integerPixels;
    kept.m_scalesWidth = m_scalesWidth;
    kept.m_scalesHeight = m_scalesHeight;
    kept.m_scale = m_scale;
    kept.m_pixelScale = p_pixelScale;
    std::memcpy(kept.m_boundary, &p_boundary, sizeof(ExtRect<T>));
    std::memcpy(kept.m_transform, &fields.m_transform, sizeof(Transform2D<T>));
    kept.m_parentRect = m_parentRect;
    kept.m_oldSolved = p_oldSolved;
    kept.m_oldSecondary = p_oldSecondary;
    kept.m_offset = m_offset;
    kept.m_crop = p_crop;
    if (p_chained) {
      kept.m_parentContent = parentContentMatrix();
    }
    kept.m_solved = fields.m_solvedRect;
    kept.m_origin = fields.m_solvedOrigin;
    kept.m_content = fields.m_contentMatrix;
    kept.m_elementMatrix = fields.m_elementMatrix;
    kept.m_secondary = fields.m_secondaryRect;
    kept.m_valid = TRUE;
  }

  void compute() {
    IElement2D<T>* element = m_element;
    if (!m_skipUpdatedFlag) {
      setTransformUpdated(TRUE);
    }
    // The image's size, measured in pixels, taken into the element's own geometry; a circle fitted
    // both ways takes its radius from the width.
    const CompositorEngineLevel& engine = m_engine->getLevel();
    if (fitsToResource()) {
      zor_fitElementToResource(element, engine.m_graphicsContext, engine.m_illustratorEngine,
                               CircleFitEnum::WIDTH_FIRST);
    }
    // Neighbours.
    const ExtRect<T>& boundary = this->boundary();
    const Rect<T> oldSolved = getSolvedRect();
    Rect<T> previous(0, 0, 0, 0);
    Rect<T> next(m_parentRect.width, m_parentRect.height, 0, 0);
    // The tree parent (a reference taken and given back) only for an element placed by a neighbour.
    const bool_t byNeighbours = previousX(boundary.xAnchor) || previousWidth(boundary.widthAnchor) ||
                                        previousX(boundary.yAnchor) || previousWidth(boundary.heightAnchor) ||
                                        nextX(boundary.xAnchor) || nextWidth(boundary.widthAnchor) ||
                                        nextX(boundary.yAnchor) || nextWidth(boundary.heightAnchor)
                                    ? TRUE
                                    : FALSE;
    ITreeNodeListOfObjects* treeParent = byNeighbours ? element->getParent(1) : nullptr;
    if (treeParent != nullptr) {
      if (previousX(boundary.xAnchor) || previousWidth(boundary.widthAnchor)) {
        IElement2D<T>* found = neighbour(element->getMutableHConstraintPrev(), treeParent, TRUE, "hConstraintPrev");
        if (found != nullptr) {
          previous.x = found->getElement2DReserved()->getSolvedRect().x;
          previous.width = found->getElement2DReserved()->getSolvedRect().width;
        }
      }
      if (previousX(boundary.yAnchor) || previousWidth(boundary.heightAnchor)) {
        IElement2D<T>* found = neighbour(element->getMutableVConstraintPrev(), treeParent, TRUE, "vConstraintPrev");
        if (found != nullptr) {
          previous.y = found->getElement2DReserved()->getSolvedRect().y;
          previous.height = found->getElement2DReserved()->getSolvedRect().height;
        }
      }
      if (nextX(boundary.xAnchor) || nextWidth(boundary.widthAnchor)) {
        IElement2D<T>* found = neighbour(element->getMutableHConstraintNext(), treeParent, FALSE, "hConstraintNext");
        if (found != nullptr) {
          next.x = found->getElement2DReserved()->getSolvedRect().x;
          next.width = found->getElement2DReserved()->getSolvedRect().width;
        }
      }
      if (nextX(boundary.yAnchor) || nextWidth(boundary.heightAnchor)) {
        IElement2D<T>* found = neighbour(element->getMutableVConstraintNext(), treeParent, FALSE, "vConstraintNext");
        if (found != nullptr) {
          next.y = found->getElement2DReserved()->getSolvedRect().y;
          next.height = found->getElement2DReserved()->getSolvedRect().height;
        }
      }
      treeParent->release();
    }
    // Docking separators: a docking element's own, and the parent's for the element's anchors.
    IDockingLayoutElement2D<T>* docking = nullptr;
    if (DockingLayoutElement2DReserved<T>* own =
            dockingCompanion(element, is(CompositorElementKind::DOCKING_LAYOUT), docking)) {
      resolveSeparators(docking, own);
    }
    T thickness = T(0);
    const bool_t dockingParent =
        m_parent == nullptr                                     ? FALSE
        : m_outer != nullptr && m_outer->m_element == m_parent ? m_outer->is(CompositorElementKind::DOCKING_LAYOUT)
        : zor_compositorElementKind(m_parent->getClassGUID()) == CompositorElementKind::DOCKING_LAYOUT ? TRUE
                                                                                                        : FALSE;
    DockingLayoutElement2DReserved<T>* parentSeparators =
        dockingParent ? dockingCompanion(m_parent, TRUE, docking) : nullptr;
    if (parentSeparators != nullptr) {
      thickness = docking->getThickness();
    }
    // Solve.
    const RectSize<T> content = contentSize(boundary);
    bool_t pixelScalingMended = FALSE;
    const double pixelScale = pixelScaling(pixelScalingMended);
    if (pixelScalingMended) {
      ZOR_LOG_WARN("Logical to pixel and pixel to oversized scaling give 0. Using 1 instead");
    }
    // The plain solve, which a turn keeps from frame to frame (see CompositorKeptSolve).
    const bool_t keepable =
        m_turn != NO_TURN && m_parts.m_fields2D != nullptr && !fitsToResource() && !byNeighbours &&
                !is(CompositorElementKind::DOCKING_LAYOUT) && !is(CompositorElementKind::SIZED_SHAPE) &&
                parentSeparators == nullptr && !contentSized(boundary.widthAnchor) &&
                !contentSized(boundary.heightAnchor) && !pixelScalingMended
            ? TRUE
            : FALSE;
    const bool_t chained = m_parent != nullptr && isParentTransform() ? TRUE : FALSE;
    CompositorKeptSolve<T>* const kept = keepable ? keptSolve() : nullptr;
    // A turn in its pause neither compares nor keeps: its crop is not asked for.
    const bool_t weighs = kept != nullptr && (kept->m_valid || kept->m_pauseLeft == 0) ? TRUE : FALSE;
    const Rect<T> crop = weighs ? cropRect() : Rect<T>();
    if (weighs && takeKeptSolve(boundary, oldSolved, pixelScale, chained, crop)) {
      return;
    }
    Rect<T> solved = oldSolved;
    const bool_t solvedWhole =
        boundary.solveRect(solved, m_parentRect, previous, next, content, static_cast<double>(m_scale) / pixelScale,
                           parentSeparators != nullptr ? &parentSeparators->getHSeparatorPositions() : nullptr,
                           parentSeparators != nullptr ? &parentSeparators->getVSeparatorPositions() : nullptr,
                           thickness);
    setSolvedRect(solved);
    if (parentSeparators != nullptr) {
      recordSeparatorUses(parentSeparators, boundary, solved);
    }
    // Pixels.
    setParentRect(m_parentRect);
    if (solved.x != oldSolved.x || solved.y != oldSolved.y || solved.width != oldSolved.width ||
        solved.height != oldSolved.height) {
      setTransformChanged();
    }
    const T s = m_scale;
    const Rect<T> pixels = pixelRect(solved);
    Vector2<T> pivot;
    const bool_t pivotSolved = boundary.origin.solveVector(pivot, Vector2<T>(0, 0), solved);
    pivot.x = scaledPixel(pivot.x, s, m_mended);
    pivot.y = scaledPixel(pivot.y, s, m_mended);
    if (m_integerPixels) {
      pivot.x = truncatedPixel(pivot.x);
      pivot.y = truncatedPixel(pivot.y);
    }
    setSolvedOrigin(pivot);
    // Local matrix.
    const Transform2D<T>& transform = this->transform();
    // base × T(position) × T(pixels) × T(parent's offset) × rotation × scale × T(−pivot): the three
    // translations add up to one, and with the rotation and scale it is written at once; only
    // the pivot's translation and a base matrix of the element's own take a product.
    const Vector2<T> offset(pixelValue(s * m_parentRect.x, m_mended), pixelValue(s * m_parentRect.y, m_mended));
    const Vector2<T> moved(offset.x + (pixels.x + transform.position.x), offset.y + (pixels.y + transform.position.y));
    Matrix3x3<T> local;
    local.setTranslationRotationScale(moved, transform.rotation, transform.scale);
    if (!transform.baseMatrix.isIdentity()) {
      local = transform.baseMatrix * local;
    }
    local.translateAffine(Vector2<T>(-pivot.x, -pivot.y));
    if (chained) {
      setContentMatrix(parentContentMatrix() * local);
    } else {
      setContentMatrix(local);
    }
    // The element matrix is the content matrix unless the shape scaled or moved the local one.
    const Rect<T> oldSecondary = getSecondaryRect();
    if (!shape(local, pixels, solved)) {
      setElementMatrix(getContentMatrix());
    } else if (chained) {
      setElementMatrix(parentContentMatrix() * local);
    } else {
      setElementMatrix(local);
    }
    if (kept != nullptr && solvedWhole && pivotSolved && !m_mended && kept->keepsThisFrame()) {
      keepSolve(boundary, oldSolved, oldSecondary, pixelScale, chained, crop);
    }
    if (m_mended) {
      ZOR_LOG_WARN("Element 2D:%p has a number that is not finite or beyond the 32-bit range in its layout. "
                   "Using 0 or the nearest 32-bit value",
                   static_cast<void*>(element));
    }
  }

  // The drawn extent of the element and the sizing of its own geometry; TRUE when that scaled or
  // moved the local matrix.
  bool_t shape(Matrix3x3<T>& p_local, const Rect<T>& p_pixels, const Rect<T>& p_solved) {
    bool_t changed = FALSE;
    const bool_t stretch = isStretchToBoundary();
    Rect<T> bounds = getSecondaryRect();
    const CompositorElementKind kind = m_parts.m_kind;
    if (kind == CompositorElementKind::LINE || kind == CompositorElementKind::RECT ||
        kind == CompositorElementKind::TEXT) {
      // The class is exact: only its own interface is asked for.
      const ILineElement2D<T>* line = m_parts.m_line;
      const IRectElement2D<T>* rect = m_parts.m_rect;
      const ITextElement2D<T>* text = m_parts.m_text;
      const Rect<T> crop = line != nullptr   ? line->getCropRect()
                           : rect != nullptr ? rect->getCropRect()
                           : text != nullptr ? text->getCropRect()
                                             : Rect<T>();
      bounds = text != nullptr ? crop : Rect<T>(0, 0, crop.width, crop.height);
      if (stretch) {
        if (bounds.width != 0 && bounds.height != 0) {
          p_local.scale(Vector2<T>(p_pixels.width / bounds.width, p_pixels.height / bounds.height));
          changed = TRUE;
        }
      } else {
        bounds.width = p_pixels.width;
        bounds.height = p_pixels.height;
      }
      if (text != nullptr) {
        p_local.translateAffine(Vector2<T>(-crop.x, -crop.y));
        changed = TRUE;
      }
    } else if (kind == CompositorElementKind::FRAMED_RECT) {
      bounds = p_pixels;
    } else if (kind == CompositorElementKind::SIZED_SHAPE) {
      const Rect<T>& offset = m_offset;
      bounds = Rect<T>(p_solved.x + offset.x, p_solved.y + offset.y, p_solved.width + offset.width,
                       p_solved.height + offset.height);
      if (!stretch) {
        bounds.width = p_pixels.width;
        bounds.height = p_pixels.height;
      }
      changed = sizeShape(p_local, p_pixels, stretch);
    } else if (m_parts.m_shape) {
      bounds = p_pixels;
    } else {
      bounds.width = p_pixels.width;
      bounds.height = p_pixels.height;
    }
    setSecondaryRect(bounds);
    return changed;
  }

  // A shape value with a width and a height takes the pixel size unless stretched.
  template <typename V>
  static void sizeByWidthAndHeight(V* p_value, const Rect<T>& p_pixels, bool_t p_stretch, Vector2<T>& p_extent,
                                   ExtVector2<T>& p_origin) {
    if (!p_stretch) {
      p_value->width = p_pixels.width;
      p_value->height = p_pixels.height;
    }
    p_extent = Vector2<T>(p_value->width, p_value->height);
    p_origin = p_value->origin;
  }

  // A rectangle, spline, path, graph, ellipse, arc or circle takes the pixel rectangle's size (or
  // is scaled to it), then moves by its origin solved against its extent; TRUE when the local
  // matrix was scaled or moved.
  bool_t sizeShape(Matrix3x3<T>& p_local, const Rect<T>& p_pixels, bool_t p_stretch) {
    IElement2D<T>* element = m_element;
    Vector2<T> extent;
    ExtVector2<T> origin;
    if (IRectangleElement2D<T>* rectangle = zor_cachedCast<IRectangleElement2D<T>>(element)) {
      sizeByWidthAndHeight(rectangle->getMutableRoundedRectangle(FALSE), p_pixels, p_stretch, extent, origin);
    } else if (ISplineElement2D<T>* spline = zor_cachedCast<ISplineElement2D<T>>(element)) {
      sizeByWidthAndHeight(spline->getMutableExtSpline2D(FALSE), p_pixels, p_stretch, extent, origin);
    } else if (IPathElement2D<T>* path = zor_cachedCast<IPathElement2D<T>>(element)) {
      sizeByWidthAndHeight(path->getMutablePath2D(FALSE), p_pixels, p_stretch, extent, origin);
    } else if (IGraphElement2D<T>* graph = zor_cachedCast<IGraphElement2D<T>>(element)) {
      sizeByWidthAndHeight(graph->getMutableGraph2D(FALSE), p_pixels, p_stretch, extent, origin);
    } else if (IEllipseElement2D<T>* ellipse = zor_cachedCast<IEllipseElement2D<T>>(element)) {
      Ellipse<T>* value = ellipse->getMutableEllipse(FALSE);
      if (!p_stretch) {
        value->axis = Vector2<T>(p_pixels.width / 2, p_pixels.height / 2);
      }
      extent = Vector2<T>(2 * value->axis.x, 2 * value->axis.y);
      origin = value->origin;
    } else if (IArcElement2D<T>* arc = zor_cachedCast<IArcElement2D<T>>(element)) {
      Arc<T>* value = arc->getMutableArc(FALSE);
      if (!p_stretch) {
        value->axis = Vector2<T>(p_pixels.width / 2, p_pixels.height / 2);
      }
      extent = Vector2<T>(2 * value->axis.x, 2 * value->axis.y);
      origin = value->origin;
    } else if (ICircleElement2D<T>* circle = zor_cachedCast<ICircleElement2D<T>>(element)) {
      Circle<T>* value = circle->getMutableCircle(FALSE);
      if (!p_stretch) {
        value->radius = (p_pixels.width < p_pixels.height ? p_pixels.width : p_pixels.height) / 2;
      }
      extent = Vector2<T>(2 * value->radius, 2 * value->radius);
      origin = value->origin;
    } else {
      return FALSE;
    }
    bool_t changed = FALSE;
    if (p_stretch && extent.x != 0 && extent.y != 0) {
      p_local.scale(Vector2<T>(p_pixels.width / extent.x, p_pixels.height / extent.y));
      changed = TRUE;
    }
    Vector2<T> moved;
    if (origin.solveVector(moved, Vector2<T>(0, 0), Rect<T>(0, 0, extent.x, extent.y))) {
      p_local.translateAffine(moved);
      changed = TRUE;
    }
    return changed;
  }

  // ---- The walk ----

  // The layout of p_element under p_parent, in p_parentRect: the body of updateElementTransform.
  // p_outer is p_parent's layout when the walk comes from it, or null.
  static void run(CompositorEngine* p_engine, ICanvasReserved<T>* p_canvas, IElement2D<T>* p_element,
                  IElement2D<T>* p_parent, const Rect<T>& p_parentRect, bool_t p_noRecords, bool_t p_skipUpdatedFlag,
                  bool_t p_ownNodes, const CompositorElementLayout* p_outer);

  void layOut(IElement2D<T>* p_child, const Rect<T>& p_childRect) {
    run(m_engine, m_canvas, p_child, m_element, p_childRect, m_noRecords, m_skipUpdatedFlag, TRUE, this);
  }

  void finish(bool_t p_copyContent) {
    if (m_clip && !m_noRecords) {
      appendRecord<T>(m_engine, records(), Record<T>::END_CLIP, m_element, nullptr);
    }
    if (p_copyContent && getChildrenBoundingRect().width != T(-1)) {
      setContentRect(getChildrenBoundingRect());
    }
  }

  // The children of p_owner in draw order, each laid out under the element in p_children().
  template <typename Children>
  void walkChildren(IElement2D<T>* p_owner, Children&& p_children, IClientAreaElement2D<T>* p_clientArea) {
    const IArrayOfObjects* order = p_owner->getUnfoldedDrawOrder();
    if (order == nullptr) {
      return;
    }
    const Rect<T>& rect = p_children();
    IListOfObjects* nodes = p_owner->getNodes();
    ZOR_ASSERT(nodes != NULL);
    linkPreviousElements<T>(nodes);
    Vector2<T> overflow(0, 0);
    Vector2<T> extent(0, 0);
    const T displayScale = static_cast<T>(displayScaling());
    if (p_clientArea != nullptr) {
      const Rect<T>& solved = getSolvedRect();
      storeClientAreaSize<T>(m_element, "containerSizeOnScreen",
                             Vector2<T>(m_scalesWidth ? solved.width * m_scale : solved.width,
                                        m_scalesHeight ? solved.height * m_scale : solved.height));
    }
    for (uint64_t i = 0; i < order->getSize(); ++i) {
      IObject* elementObject = order->getData()[i];
      ZOR_ASSERT(elementObject != NULL);
      IElement2D<T>* child = nullptr;
      if (!isShown(elementObject, child)) {
        continue;
      }
      if (p_clientArea == nullptr || child->isOverlayed()) {
        layOut(child, rect);
        continue;
      }
      const T c = UnfoldedElementFlags::isProcessHidden(child) ? T(1) : displayScale;
      const Vector2<T>& scroll = p_clientArea->getOffsetPosition();
      ExtRect<T>& boundary = child->getMutableBoundary();
      boundary.x -= scroll.x / c;
      boundary.y -= scroll.y / c;
      layOut(child, rect);
      boundary.x += scroll.x / c;
      boundary.y += scroll.y / c;
      const Rect<T>& r = child->getElement2DReserved()->getSolvedRect();
      const Vector2<T>& p = child->getElement2DReserved()->getSolvedOrigin();
      const Vector2<T> position(c * r.x - p.x + scroll.x, c * r.y - p.y + scroll.y);
      const T w = child->isDisplayScalingWidth() ? c * r.width : r.width;
      const T h = child->isDisplayScalingHeight() ? c * r.height : r.height;
      const T underX = position.x < 0 ? -position.x : T(0);
      const T underY = position.y < 0 ? -position.y : T(0);
      overflow.x = overflow.x > underX ? overflow.x : underX;
      overflow.y = overflow.y > underY ? overflow.y : underY;
      const Vector2<T>& scale = child->getTransform().scale;
      const T farX = w * scale.x + position.x;
      const T farY = h * scale.y + position.y;
      extent.x = extent.x > farX ? extent.x : farX;
      extent.y = extent.y > farY ? extent.y : farY;
    }
    if (p_clientArea != nullptr) {
      storeClientAreaSize<T>(m_element, "maxUnderContainerSize", overflow);
      storeClientAreaSize<T>(m_element, "maxOverContainerSize", extent);
    }
  }

  void walk() {
    IElement2D<T>* element = m_element;
    if (m_parent != nullptr && isRelevantForContentRect()) {
      Element2DLevel<T>* parentFields = parentFields2D();
      Element2DReserved<T>* parentReserved = parentFields == nullptr ? this->parentReserved() : nullptr;
      Rect<T> bounds =
          parentFields != nullptr ? parentFields->m_childrenBoundingRect : parentReserved->getChildrenBoundingRect();
      if (bounds.width == T(-1)) {
        bounds = getSolvedRect();
      } else {
        bounds.boundingRect(getSolvedRect());
      }
      if (parentFields != nullptr) {
        parentFields->m_childrenBoundingRect = bounds;
      } else {
        parentReserved->setChildrenBoundingRect(bounds);
      }
    }
    setChildrenBoundingRect(Rect<T>(0, 0, -1, 0));
    // The children's rectangle, worked out when first needed: most elements have no children.
    // Nothing before that first use moves the element, but a container view's pass may, so
    // there it is taken at once.
    Rect<T> childrenRect;
    bool_t childrenKnown = FALSE;
    auto children = [&]() -> const Rect<T>& {
      if (!childrenKnown) {
        childrenRect = childRect();
        childrenKnown = TRUE;
      }
      return childrenRect;
    };

    if (IInstanceElement2D<T>* instance = m_parts.m_instance) {
      IElement2D<T>* aspect = instance->getUnfoldedAspect();
      if (aspect != nullptr && !aspect->isHidden(FALSE)) {
        layOut(aspect, children());
      }
    } else if (IMultiAspectElement2D<T>* multi = m_parts.m_multiAspect) {
      const Array<ObjectGUIDReference>* aspects = multi->getCurrentAspectElementLayers();
      if (aspects == nullptr) {
        finish(FALSE);
        return;
      }
      IElement2D<T>* previous = nullptr;
      for (size_t i = 0; i < aspects->getSize(); ++i) {
        IElement2D<T>* aspect = nullptr;
        if (isShown((*aspects)[i].getObject(), aspect)) {
          aspect->getElement2DReserved()->setPreviousElement(previous);
          previous = aspect;
        }
      }
      for (size_t i = 0; i < aspects->getSize(); ++i) {
        IElement2D<T>* aspect = nullptr;
        if (isShown((*aspects)[i].getObject(), aspect)) {
          layOut(aspect, children());
        }
      }
      finish(TRUE);
      return;
    } else if (m_parts.m_containerView != nullptr) {
      (void)children();
      walkContainerView();
    }
    IElement2D<T>* target = namesShortcutTarget() ? zor_cachedCast<IElement2D<T>>(element->findByShortcut()) : nullptr;
    if (target != nullptr) {
      Element2DReserved<T>* targetReserved = target->getElement2DReserved();
      targetReserved->setSecondaryRect(getSecondaryRect());
      targetReserved->setElementMatrix(getElementMatrix());
      targetReserved->setSolvedRect(getSolvedRect());
      targetReserved->setContentMatrix(getContentMatrix());
      walkChildren(target, children,
                   is(CompositorElementKind::CLIENT_AREA)
                       ? zor_cachedCast<IClientAreaElement2D<T>>(element)
                       : nullptr);
    }
    // An element whose level holds no draw order has none to give (most elements have no
    // children): it is not asked for it.
    if (m_ownNodes && (m_parts.m_fields == nullptr || m_parts.m_fields->m_drawOrder != nullptr)) {
      walkChildren(element, children, nullptr);
    }
    finish(TRUE);
  }

  // Whether the items container already holds the placed elements as a rebuild would leave it:
  // the same nodes in the order of p_placed, and a draw order that lists them in that order (all
  // of one rank, which is what a rebuild keeps in the order of insertion).
  static bool_t holdsPlacedElements(IElement2D<T>* p_items, IHashMapOfObjects<GUID_t>* p_placed) {
    IListOfObjects* nodes = p_items->getNodes();
    const uint64_t count = nodes != nullptr ? nodes->getSize() : 0;
    // Empty, it must also be without a draw order, as emptying leaves it.
    const IArrayOfObjects* order = p_items->getUnfoldedDrawOrder();
    if (count == 0 ? order != nullptr : order == nullptr || order->getSize() != count) {
      return FALSE;
    }
    if (p_placed == nullptr) {
      return count == 0 ? TRUE : FALSE;
    }
    IListOfObjects::iterator node = count != 0 ? nodes->begin() : IListOfObjects::iterator();
    uint64_t i = 0;
    int32_t rank = 0;
    for (IHashMapOfObjects<GUID_t>::iterator it = p_placed->begin(); it != p_placed->end(); ++it) {
      IElement2D<T>* placed = zor_cachedCast<IElement2D<T>>(it->m_second);
      if (placed == nullptr) {
        continue;
      }
      if (i == count || zor_cachedCast<IElement2D<T>>(*node) != placed ||
          zor_cachedCast<IElement2D<T>>(order->getData()[i]) != placed) {
        return FALSE;
      }
      if (i == 0) {
        rank = placed->getDrawOrderRank();
      } else if (placed->getDrawOrderRank() != rank) {
        return FALSE;
      }
      ++node;
      ++i;
    }
    return i == count ? TRUE : FALSE;
  }

  void walkContainerView() {
    IContainerViewElement2D<T>* container = m_parts.m_containerView;
    static const String s_itemsContainer("ContainerViewElement2DItemsContainer");
    IElement2D<T>* items =
        zor_cachedCast<IElement2D<T>>(m_element->findByNameAndIndex(s_itemsContainer, 0, FALSE));
    if (container == nullptr || items == nullptr) {
      return;
    }
    // The items hold the elements the view places, put back after its pass. It is laid out as
    // without them before the pass; they are taken out and put back only when the pass placed
    // others, or in another order: a steady frame keeps the list and its draw order.
    if (!items->isTransformUpdated()) {
      run(m_engine, m_canvas, items, m_element, childRect(), TRUE, TRUE, FALSE, this);
    }
    container->unfoldElementsOnScreen(m_canvas, getSolvedRect(), items, m_engine,
                                      &CompositorEngine::updateInstanceElementReferenceCallback<T>,
                                      &CompositorEngine::updateElementTransformCallback<T>);
    IHashMapOfObjects<GUID_t>* unfolded = container->getUnfoldedElements(FALSE);
    if (holdsPlacedElements(items, unfolded)) {
      return;
    }
    items->clearNodes();
    if (unfolded == nullptr) {
      return;
    }
    for (IHashMapOfObjects<GUID_t>::iterator it = unfolded->begin(); it != unfolded->end(); ++it) {
      IElement2D<T>* placed = zor_cachedCast<IElement2D<T>>(it->m_second);
      if (placed != nullptr) {
        (void)items->pushBack(placed);
      }
    }
  }
};

template <typename T>
void CompositorEngine::updateElementTransform(ICanvasReserved<T>* p_canvas, IElement2D<T>* p_element,
                                              IElement2D<T>* p_parent, const Rect<T>& p_parentRect,
                                              bool_t p_noRecords, bool_t p_skipUpdatedFlag) {
  if (p_element == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "p_canvasElement != NULL");
  }
  CompositorElementLayout<T>::run(this, p_canvas, p_element, p_parent, p_parentRect, p_noRecords, p_skipUpdatedFlag,
                                  TRUE, nullptr);
}

template <typename T>
void CompositorElementLayout<T>::run(CompositorEngine* p_engine, ICanvasReserved<T>* p_canvas,
                                     IElement2D<T>* p_element, IElement2D<T>* p_parent, const Rect<T>& p_parentRect,
                                     bool_t p_noRecords, bool_t p_skipUpdatedFlag, bool_t p_ownNodes,
                                     const CompositorElementLayout* p_outer) {
  CompositorEngineLevel& level = p_engine->getLevel();
  CompositorElementLayout<T> layout{p_engine,          p_canvas, p_element, p_parent, p_parentRect, p_noRecords,
                                    p_skipUpdatedFlag, nullptr,  T(1)};
  if (level.m_frameParts && level.template frameRecords<T>() != nullptr) {
    layout.m_parts = level.template partsCache<T>().next(p_element);
  } else {
    layout.m_parts = CompositorElementParts<T>::of(p_element);
  }
  if (level.m_frameParts && level.template frameRecords<T>() != nullptr) {
    layout.m_turn = level.template partsCache<T>().lastTurn();
  }
  layout.m_reserved = layout.m_parts.m_reserved;
  layout.m_ownNodes = p_ownNodes;
  layout.m_outer = p_outer;
  layout.readElement();
  if (p_outer != nullptr) {
    layout.m_records = p_outer->m_records;
    layout.m_flags = layout.setEffectiveFlags(&p_outer->m_flags);
  } else if (p_parent != nullptr) {
    const EffectiveElementFlags parentFlags = EffectiveElementFlags::of(p_parent->getElementReserved());
    layout.m_flags = layout.setEffectiveFlags(&parentFlags);
  } else {
    layout.m_flags = layout.setEffectiveFlags(nullptr);
  }
  layout.m_scale = layout.m_flags.m_processHidden ? T(1) : static_cast<T>(layout.displayScaling());
  layout.setDisplayScaling(layout.m_scale);
  if (!p_noRecords) {
    if (layout.m_clip) {
      appendRecord<T>(p_engine, layout.records(), Record<T>::BEGIN_CLIP, p_element, nullptr);
    }
    appendRecord<T>(p_engine, layout.records(), Record<T>::DRAW, p_element, p_parent, layout.m_parts.endFields());
  }
  if (!layout.isTransformUpdated()) {
    layout.compute();
  }
  layout.walk();
}

template void CompositorEngine::updateElementTransform<float>(ICanvasReserved<float>*, IElement2D<float>*,
                                                              IElement2D<float>*, const Rect<float>&, bool_t, bool_t);
template void CompositorEngine::updateElementTransform<double>(ICanvasReserved<double>*, IElement2D<double>*,
                                                               IElement2D<double>*, const Rect<double>&, bool_t,
                                                               bool_t);

}  // namespace zor
