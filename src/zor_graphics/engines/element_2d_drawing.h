// How the 2D engines turn one unfolded 2D element into a command of the graphics context's current
// 2D layer: the element's drawing attributes by role, each brought up to date by the engine before
// it is used, then a line, a rectangle, a framed rectangle, a path buffer built from the element's
// shape, or a text. The 2D engine places what it draws by the elements' "cropRect"; the
// illustrator, which draws canvases, by the rectangle the compositor computed for each element.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/collections/i_array_of_objects.h"
#include "zor_common/containers/array.h"
#include "zor_common/graphics/device/i_drawing_attribute.h"
#include "zor_common/graphics/device/i_graphics_context.h"
#include "zor_common/graphics/device/i_graphics_engine.h"
#include "zor_common/graphics/values/graphics_records.h"
#include "zor_common/layout/rect.h"
#include "zor_common/project/i_element_2d.h"
#include "zor_common/shape2d/shape2d.h"

namespace zor {

struct ElementLevel;
struct GraphicsEngineLevel;
template <typename T>
struct Element2DLevel;

// The roles of a 2D element's graphics attributes, by index; the names are also the engines'
// names for them in their messages.
enum class Element2DRoleEnum : uint32_t { FILL = 0, STROKE = 1, CURSOR = 2, SELECTION = 3 };
inline const char* zor_getElement2DRoleName(Element2DRoleEnum p_role) {
  static constexpr const char* NAMES[] = {"fill", "stroke", "cursor", "selection"};
  const uint32_t index = static_cast<uint32_t>(p_role);
  return index < sizeof(NAMES) / sizeof(NAMES[0]) ? NAMES[index] : "";
}

// The rectangle the compositor computed for drawing an element, in the space of the element's
// world transform: (0, 0) and the element's size for a line or a rectangle, the "cropRect" moved
// to its place for a text, the laid-out rectangle for a shape or a framed rectangle.
const Rect<float>& zor_getComputedRect(const IElement2D<float>* p_element);

// Where an engine places what it draws.
enum class Element2DPlacementEnum { CROP_RECT, COMPUTED_RECT };

struct Element2DDrawing {
  // The engine as its outermost object, which brings the attributes up to date.
  IGraphicsEngine* m_engine = nullptr;
  // The engine's own level when nothing stands in front of it, whose update is then called without
  // the hops through the interface; null otherwise.
  GraphicsEngineLevel* m_level = nullptr;
  IGraphicsContext* m_context = nullptr;
  // The pointer question of this drawing, passed to every text command; may be null.
  const PointerFeedbackQuery* m_query = nullptr;
  Element2DPlacementEnum m_placement = Element2DPlacementEnum::CROP_RECT;
};

// What one element's drawing reaches it through: its companions and class, and, when the element
// stands on the project's own levels (its calls land on their fields), the fields of its element
// and 2D levels, read and cleared in place instead of through the calls that each wrapper level
// passes on to the next. A page's element is drawn every frame, so what never changes while the
// element lives is worth finding once.
struct Element2DParts {
  // No reference held: the holder of the parts keeps the element alive.
  IElement2D<float>* m_element = nullptr;
  ElementReserved* m_flags = nullptr;
  Element2DReserved<float>* m_reserved = nullptr;
  const GUID_t* m_class = nullptr;
  // Both set or both null.
  ElementLevel* m_fields = nullptr;
  Element2DLevel<float>* m_fields2D = nullptr;
};
// The parts of p_element; the levels are looked for only with p_inPlace, a search of the element's
// levels that pays off for an element drawn again.
Element2DParts zor_getElement2DParts(IElement2D<float>* p_element, bool_t p_inPlace);

// The parts of the entries of a drawn list, by index, each holding one reference on its element so
// that no other element can take its address while its parts are kept: an entry's parts are found
// again only when another element stands at that index.
class Element2DPartsList {
 public:
  Element2DPartsList();
  Element2DPartsList(const Element2DPartsList&) = delete;
  Element2DPartsList& operator=(const Element2DPartsList&) = delete;
  ~Element2DPartsList() { clear(); }

  // The list is to hold p_count entries; those past it are let go. False when it cannot grow.
  bool_t fit(size_t p_count);
  // The parts of p_element at p_index (below the fitted count).
  const Element2DParts& at(size_t p_index, IElement2D<float>* p_element);
  void clear();

 private:
  Array<Element2DParts> m_parts;
};

// What every role of one element is prepared from, reached once per element: its attribute slots
// (read as the array they are; preparing a role changes none of them) and its display scaling.
struct Element2DAttributes {
  IObject* const* m_slots = nullptr;
  uint64_t m_count = 0;
  double m_displayScaling = 1.0;
};
Element2DAttributes zor_getElement2DAttributes(const Element2DParts& p_parts);

// The drawing attribute in p_role of the element p_attributes were read from, brought up to date
// by the engine and given the element's display scaling; null when there is none (only an exact
// DrawingAttribute counts) or its update failed, so that the element is drawn without it.
IDrawingAttribute* zor_prepareElement2DAttribute(const Element2DDrawing& p_drawing,
                                                 const Element2DAttributes& p_attributes, Element2DRoleEnum p_role);

// The box a shape's path buffer is built in: (0, 0, w, h) from the shape's own size, twice the
// radius for a circle, twice each radius for an ellipse or an arc, an empty rectangle for a shape
// of another class.
Rect<float> zor_getShape2DBox(const Shape2D<float>* p_shape);
// The shape of a shape element of one of the drawn classes, or null.
Shape2D<float>* zor_getElement2DShape(IElement2D<float>* p_element);

// Draws one element of an unfolded list when it is effectively visible, then clears its
// transform-changed flag (raised by the compositor when the element's laid-out rectangle changed);
// a hidden element keeps it, so its path buffer is rebuilt when it shows.
void zor_drawElement2D(const Element2DDrawing& p_drawing, IElement2D<float>* p_element);
void zor_drawElement2D(const Element2DDrawing& p_drawing, const Element2DParts& p_parts);

}  // namespace zor
