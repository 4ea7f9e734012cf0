/*
 * Draws one 2D element as at most one draw command on the context of an Element2DDrawing.
 * zor_drawElement2D tests visibility, picks a draw function by class and then clears the
 * transform-changed flag. The draw functions prepare the attributes of the roles they need, which
 * also updates their materials, and give up when none can be used. Element2DParts holds direct
 * pointers to the element's fields where these were found, with interface calls as the other way,
 * and Element2DPartsList keeps such parts between draws. Text also sends layout results back,
 * through storeTextFeedback as a callback.
 */
#include "zor_graphics/engines/element_2d_drawing.h"

#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/graphics/device/i_device_path_buffer.h"
#include "zor_common/object/cached_cast.h"
#include "zor_common/project/i_arc_element_2d.h"
#include "zor_common/project/i_circle_element_2d.h"
#include "zor_common/project/i_ellipse_element_2d.h"
#include "zor_common/project/i_framed_rect_element_2d.h"
#include "zor_common/project/i_graph_element_2d.h"
#include "zor_common/project/i_line_element_2d.h"
#include "zor_common/project/i_path_element_2d.h"
#include "zor_common/project/i_rect_element_2d.h"
#include "zor_common/project/i_rectangle_element_2d.h"
#include "zor_common/project/i_shape_element_2d.h"
#include "zor_common/project/i_spline_element_2d.h"
#include "zor_common/project/i_text_element_2d.h"
#include "zor_common/project/unfolded_element_flags.h"
#include "zor_common/records/font_description.h"
#include "zor_common/records/text_page.h"
#include "zor_common/reflection/class_guids_graphics.h"
#include "zor_common/reflection/class_guids_project.h"
#include "zor_common/reflection/variable_reference.h"
#include "zor_common/shape2d/arc.h"
#include "zor_common/shape2d/circle.h"
#include "zor_common/shape2d/ellipse.h"
#include "zor_common/shape2d/graph2d.h"
#include "zor_common/shape2d/path2d.h"
#include "zor_common/shape2d/rectangle.h"
#include "zor_common/shape2d/spline2d.h"
#include "zor_graphics/attributes/drawing_attribute.h"
#include "zor_graphics/attributes/material_graphics_attribute.h"
#include "zor_graphics/engines/graphics_engine.h"
#include "zor_graphics/engines/graphics_engine_checked_material.h"
#include "zor_project/drawing/text_element_2d.h"
#include "zor_project/element/element.h"
#include "zor_project/levels/element_2d.h"
#include "zor_project/levels/element_2d_fields.h"

namespace zor {

namespace {

// Compares the object's own class alone, so an object of a derived class fails here though
// findClassGUID would accept it. The object must not be null.
bool_t isExactly(const IObject* p_object, const GUID_t& p_classGUID) {
  return p_object->getClassGUID() == p_classGUID ? TRUE : FALSE;
}

// An element or attribute of an exact class is one of that class's interface: the interfaces
// derive from one another in a single line, so the cast needs no run-time search, which is what
// every element of every frame would otherwise pay.
template <typename I, typename B>
I* asExactly(B* p_object) {
  // Nothing is checked here: the caller must have matched the class GUID first, as
  // zor_drawElement2D does, or the result is undefined. Null stays null.
  return static_cast<I*>(p_object);
}

// Parts made without the in-place search have no field pointer, and the same rectangle is then
// asked of the reserved interface.
const Rect<float>& secondaryRectOf(const Element2DParts& p_parts) {
  return p_parts.m_fields2D != nullptr ? p_parts.m_fields2D->m_secondaryRect : p_parts.m_reserved->getSecondaryRect();
}

const Matrix3x3<float>& elementMatrixOf(const Element2DParts& p_parts) {
  return p_parts.m_fields2D != nullptr ? p_parts.m_fields2D->m_elementMatrix : p_parts.m_reserved->getElementMatrix();
}

// The rectangle an element is placed by: its own "cropRect", or the one the compositor computed.
Rect<float> placedRect(const Element2DDrawing& p_drawing, const Element2DParts& p_parts, const Rect<float>& p_crop) {
  // With the other placement the crop doubles as the position, so the element is drawn at its own
  // coordinates.
  return p_drawing.m_placement == Element2DPlacementEnum::COMPUTED_RECT ? secondaryRectOf(p_parts) : p_crop;
}

void drawShape(const Element2DDrawing& p_drawing, IElement2D<float>* p_element, const Element2DParts& p_parts) {
  // Unlike the other draw functions this one needs a searching cast: it is reached through
  // findClassGUID, which accepts derived classes. zor_getElement2DShape knows exact classes, so a
  // shape element of some further class gets null and is not drawn.
  IShapeElement2D<float>* element = dynamic_cast<IShapeElement2D<float>*>(p_element);
  Shape2D<float>* shape = zor_getElement2DShape(p_element);
  if (element == nullptr || shape == nullptr) {
    return;
  }
  const Element2DAttributes attributes = zor_getElement2DAttributes(p_parts);
  // Prepared ahead of the path buffer, so an element with nothing to draw with returns before any
  // rebuild and keeps its graphics-updated flag for a later draw.
  IDrawingAttribute* fill = zor_prepareElement2DAttribute(p_drawing, attributes, Element2DRoleEnum::FILL);
  IDrawingAttribute* stroke = zor_prepareElement2DAttribute(p_drawing, attributes, Element2DRoleEnum::STROKE);
  if (fill == nullptr && stroke == nullptr) {
    return;
  }
  // A changed shape raises the graphics-updated flag, a layout that moved it the transform-changed one.
  if (element->getDevicePathBuffer(FALSE) == nullptr || p_element->isTransformChanged() ||
      p_element->isGraphicsUpdated()) {
    // The old buffer goes first, so a failed creation leaves none rather than a stale one.
    element->setDevicePathBuffer(nullptr);
    Rect<float> box = zor_getShape2DBox(shape);
    // A circle placed by the compositor is built for the computed rectangle instead of its
    // diameter box; other shapes keep their own box and rely on the element matrix.
    if (p_drawing.m_placement == Element2DPlacementEnum::COMPUTED_RECT &&
        isExactly(p_element, ZOR_CIRCLE_ELEMENT_2D_CLASS_GUID)) {
      box = secondaryRectOf(p_parts);
    }
    IDevicePathBuffer* buffer = p_drawing.m_context->createDevicePathBufferFromShape2D(shape, box);
    if (buffer != nullptr) {
      element->setDevicePathBuffer(buffer);
      // The element holds its own reference after the set, so the creation reference is dropped.
      buffer->release();
    }
    // Cleared even if creation failed, since the missing buffer alone makes the next draw try
    // again. The transform-changed flag, the other trigger, is left to zor_drawElement2D.
    p_element->setGraphicsUpdated(FALSE);
  }
  p_drawing.m_context->cmdDraw2DPathBuffer(element->getDevicePathBuffer(FALSE), &elementMatrixOf(p_parts), nullptr,
                                           fill, stroke);
}

void drawLine(const Element2DDrawing& p_drawing, IElement2D<float>* p_element, const Element2DParts& p_parts) {
  ILineElement2D<float>* line = asExactly<ILineElement2D<float>>(p_element);
  IDrawingAttribute* stroke =
      line != nullptr
          ? zor_prepareElement2DAttribute(p_drawing, zor_getElement2DAttributes(p_parts), Element2DRoleEnum::STROKE)
          : nullptr;
  // A line is drawn with its stroke alone, so without one there is no command, whatever the other
  // slots hold.
  if (stroke == nullptr) {
    return;
  }
  const Rect<float>& crop = line->getCropRect();
  // The line runs from the rectangle's origin to its opposite corner: x 10, y 20, width 30, height
  // 5 gives (10, 20) to (40, 25).
  const Rect<float> ends = placedRect(p_drawing, p_parts, crop);
  p_drawing.m_context->cmdDraw2DLine(crop, Vector2<float>(ends.x, ends.y),
                                     Vector2<float>(ends.x + ends.width, ends.y + ends.height), line->getSkew(),
                                     line->isBezier(), &elementMatrixOf(p_parts), nullptr, stroke);
}

void drawRect(const Element2DDrawing& p_drawing, IElement2D<float>* p_element, const Element2DParts& p_parts) {
  IRectElement2D<float>* rect = asExactly<IRectElement2D<float>>(p_element);
  if (rect == nullptr) {
    return;
  }
  const Element2DAttributes attributes = zor_getElement2DAttributes(p_parts);
  IDrawingAttribute* fill = zor_prepareElement2DAttribute(p_drawing, attributes, Element2DRoleEnum::FILL);
  IDrawingAttribute* stroke = zor_prepareElement2DAttribute(p_drawing, attributes, Element2DRoleEnum::STROKE);
  // One usable role is enough; the other goes to the command as null.
  if (fill == nullptr && stroke == nullptr) {
    return;
  }
  const Rect<float>& crop = rect->getCropRect();
  // Crop and placement go in as a pair. With the computed placement they can differ, say a crop of
  // 50 by 50 placed in 100 by 100; otherwise both are the crop.
  p_drawing.m_context->cmdDraw2DRect(crop, placedRect(p_drawing, p_parts, crop), &elementMatrixOf(p_parts),
                                     nullptr, fill, stroke);
}

// Takes the computed rectangle without asking for the placement, so it must be called for
// COMPUTED_RECT alone; zor_drawElement2D sees to that.
void drawFramedRect(const Element2DDrawing& p_drawing, IElement2D<float>* p_element, const Element2DParts& p_parts) {
  IFramedRectElement2D<float>* framed = asExactly<IFramedRectElement2D<float>>(p_element);
  if (framed == nullptr) {
    return;
  }
  const Element2DAttributes attributes = zor_getElement2DAttributes(p_parts);
  IDrawingAttribute* fill = zor_prepareElement2DAttribute(p_drawing, attributes, Element2DRoleEnum::FILL);
  IDrawingAttribute* stroke = zor_prepareElement2DAttribute(p_drawing, attributes, Element2DRoleEnum::STROKE);
  if (fill == nullptr && stroke == nullptr) {
    return;
  }
  // A layout setting, not a drawing one: it is read from the 2D fields when they are at hand and
  // from the element otherwise.
  const bool_t stretch =
      p_parts.m_fields2D != nullptr ? p_parts.m_fields2D->m_stretchToBoundary : p_element->isStretchToBoundary();
  p_drawing.m_context->cmdDraw2DFramedRect(secondaryRectOf(p_parts), stretch, framed->getCropRect(),
                                           framed->getOverRect(), framed->getOuterRect(), framed->getInnerRect(),
                                           framed->getFilledRect(), elementMatrixOf(p_parts), fill, stroke);
}

typedef TextElement2DFields::RootEnum TextRoot;

// Writes one layout result into a field of a text element; a field the element does not have, or
// of another type, is left alone. The names carry no node selector, so the element's own path
// lookup is asked straight away, which is where its general lookup ends for such a name.
template <typename F>
void storeFeedback(IElement* p_text, TextRoot p_field, F p_change) {
  // Each text command of each frame writes all of these fields: their names are made once.
  VariableReference* reference = p_text->getVariableReferenceByPath(TextElement2DFields::rootName(p_field));
  // The lookup hands over a reference that must be released whether or not the change took. The
  // result of p_change is ignored, so a value of the wrong type passes without a report.
  if (reference != nullptr) {
    (void)p_change(reference);
    reference->release();
  }
}

// The layout results of a text command, copied into every text element that p_path names below
// p_object (the ancestor the drawn element gives its results to), where the widget owning that
// look reads them back: the caret's place, the character under the pointer, the line counts.
void storeTextFeedback(const IObject* p_object, const String& p_path, const Draw2DTextFeedback& p_feedback) {
  // Besides an empty target, this turns away objects outside the 2D element classes, before the
  // path is parsed.
  if (p_object == nullptr || p_path.getLength() == 0 ||
      !p_object->findClassGUID(ZOR_ELEMENT_2D_CLASS_GUID)) {
    return;
  }
  Pair<unsigned int, unsigned int> range;
  static const String s_nodes("nodes");
  // One parse gives both the name and the index range that limits the search below. An empty name
  // ends the call with nothing written.
  const String name = p_path.parseBracketsStringAndIndexRange(s_nodes, '[', ']', &range);
  if (name.getLength() == 0) {
    return;
  }
  const IElement* owner = dynamic_cast<const IElement*>(p_object);
  IListOfObjects* found =
      owner != nullptr ? owner->findElementsByNameAndIndexRange(name, range.m_first, range.m_second, TRUE, nullptr)
                       : nullptr;
  if (found == nullptr) {
    return;
  }
  const Draw2DTextFeedback& f = p_feedback;
  for (auto it = found->begin(); it != found->end(); ++it) {
    IObject* entry = *it;
    // The search goes by name, so it can also return elements of other classes; those, and classes
    // derived from the text element, are passed over.
    if (entry == nullptr || !isExactly(entry, ZOR_TEXT_ELEMENT_2D_CLASS_GUID)) {
      continue;
    }
    IElement* text = dynamic_cast<IElement*>(entry);
    if (text == nullptr) {
      continue;
    }
    // The thirteen writes are independent of one another: a field that one element lacks does not
    // hold back the rest.
    storeFeedback(text, TextRoot::TEMP_SOLVED_RECT,
                  [&](VariableReference* r) { return r->changeValueRectFloat(f.m_textArea); });
    storeFeedback(text, TextRoot::TEMP_SOLVED_TRANSFORM,
                  [&](VariableReference* r) { return r->changeValueMatrix3x3Float(f.m_transform); });
    storeFeedback(text, TextRoot::TEMP_MAX_TEXT_WIDTH,
                  [&](VariableReference* r) { return r->changeValueUInt32(static_cast<uint32_t>(f.m_textWidth)); });
    storeFeedback(text, TextRoot::TEMP_SCREEN_LINES,
                  [&](VariableReference* r) { return r->changeValueUInt32(static_cast<uint32_t>(f.m_visibleLines)); });
    storeFeedback(text, TextRoot::TEMP_TOTAL_LINES,
                  [&](VariableReference* r) { return r->changeValueUInt32(static_cast<uint32_t>(f.m_lines)); });
    storeFeedback(text, TextRoot::TEMP_CURSOR_X_SCREEN,
                  [&](VariableReference* r) { return r->changeValueFloat(f.m_cursorPosition.x); });
    storeFeedback(text, TextRoot::TEMP_CURSOR_Y_SCREEN,
                  [&](VariableReference* r) { return r->changeValueFloat(f.m_cursorPosition.y); });
    storeFeedback(text, TextRoot::TEMP_CURSOR_X_RELATIVE,
                  [&](VariableReference* r) { return r->changeValueFloat(f.m_cursorRelativePosition.x); });
    storeFeedback(text, TextRoot::TEMP_CURSOR_Y_RELATIVE,
                  [&](VariableReference* r) { return r->changeValueFloat(f.m_cursorRelativePosition.y); });
    storeFeedback(text, TextRoot::TEMP_CURSOR_Y_LINES,
                  [&](VariableReference* r) { return r->changeValueUInt32(static_cast<uint32_t>(f.m_cursorLine)); });
    storeFeedback(text, TextRoot::TEMP_CURSOR_FEEDBACK,
                  [&](VariableReference* r) { return r->changeValueBool(f.m_cursorFound); });
    // -2, no character, keeps its bits.
    storeFeedback(text, TextRoot::TEMP_POINTER_ON_CHAR,
                  [&](VariableReference* r) { return r->changeValueUInt32(static_cast<uint32_t>(f.m_pointerPosition)); });
    storeFeedback(text, TextRoot::TEMP_POINTER_FEEDBACK,
                  [&](VariableReference* r) { return r->changeValueBool(f.m_pointerQueryHandled); });
  }
  // The returns above come before a list exists and the loop has no early exit, so this is the one
  // release it needs. A new return inside the loop would leak it.
  found->release();
}

void drawText(const Element2DDrawing& p_drawing, IElement2D<float>* p_element, const Element2DParts& p_parts) {
  ITextElement2D<float>* text = asExactly<ITextElement2D<float>>(p_element);
  if (text == nullptr) {
    return;
  }
  const Element2DAttributes attributes = zor_getElement2DAttributes(p_parts);
  IDrawingAttribute* fill = zor_prepareElement2DAttribute(p_drawing, attributes, Element2DRoleEnum::FILL);
  IDrawingAttribute* stroke = zor_prepareElement2DAttribute(p_drawing, attributes, Element2DRoleEnum::STROKE);
  IDrawingAttribute* cursor = zor_prepareElement2DAttribute(p_drawing, attributes, Element2DRoleEnum::CURSOR);
  IDrawingAttribute* selection = zor_prepareElement2DAttribute(p_drawing, attributes, Element2DRoleEnum::SELECTION);
  // Any one of the four roles is enough, so a text with just a cursor or a selection attribute
  // still issues its command.
  if (fill == nullptr && stroke == nullptr && cursor == nullptr && selection == nullptr) {
    return;
  }
  const Rect<float> bounds = placedRect(p_drawing, p_parts, text->getCropRect());
  // The attributes carry the scaling as a double, while the text commands take it as a float.
  const float scale = static_cast<float>(attributes.m_displayScaling);
  // The ancestor that receives the layout results; the text command holds it until it is composed.
  const String& feedbackPath = p_element->getGraphicsFeedbackPath();
  IObject* feedbackObject = nullptr;
  // An empty path means no results are wanted, and the parent count is then not read.
  if (feedbackPath.getLength() != 0) {
    ITreeNodeListOfObjects* ancestor = p_element->getParent(p_element->getGraphicsFeedbackParentCount());
    if (ancestor != nullptr) {
      feedbackObject = ancestor;
      // The reference from getParent is given back at once, so feedbackObject is an uncounted
      // pointer for the rest of this function and must not be kept beyond it.
      ancestor->release();
    }
  }
  // Object and callback are set together: without an ancestor the command gets null for both, even
  // if the element names a path.
  Draw2DTextFeedback_FUNC feedback = feedbackObject != nullptr ? &storeTextFeedback : nullptr;
  // Text held by reference wins over the element's own text. The command then receives the pointer
  // to the string, not a string value; the remaining arguments are the same in both calls.
  String* shared = text->getTextByRef();
  if (shared != nullptr) {
    p_drawing.m_context->cmdDraw2DTextByRef(shared, text->getIndentation(), text->getFont(), text->getPage(), bounds,
                                            scale, &elementMatrixOf(p_parts), nullptr, fill, stroke, cursor, selection,
                                            feedback, feedbackObject, feedbackPath, p_drawing.m_query);
  } else {
    p_drawing.m_context->cmdDraw2DText(text->getText(), text->getIndentation(), text->getFont(), text->getPage(),
                                       bounds, scale, &elementMatrixOf(p_parts), nullptr, fill, stroke, cursor, selection,
                                       feedback, feedbackObject, feedbackPath, p_drawing.m_query);
  }
}

}  // namespace

// For callers that have an element but no parts: it goes through the interface each time, where
// secondaryRectOf can read the field.
const Rect<float>& zor_getComputedRect(const IElement2D<float>* p_element) {
  return p_element->getElement2DReserved()->getSecondaryRect();
}

// The result borrows the element's slot array and takes no reference, so use it at once and do not
// keep it across a change to the element's attributes.
Element2DAttributes zor_getElement2DAttributes(const Element2DParts& p_parts) {
  Element2DAttributes attributes;
  const IArrayOfObjects* slots =
      p_parts.m_fields != nullptr ? p_parts.m_fields->m_graphicsAttributes : p_parts.m_element->getGraphicsAttributes();
  if (slots != nullptr) {
    attributes.m_count = slots->getSize();
    // An empty array is turned into null slots, so a missing array and an empty one look alike to
    // zor_prepareElement2DAttribute.
    attributes.m_slots = attributes.m_count != 0 ? slots->getData() : nullptr;
  }
  attributes.m_displayScaling = static_cast<double>(
      p_parts.m_fields2D != nullptr ? p_parts.m_fields2D->m_displayScaling : p_parts.m_reserved->getDisplayScaling());
  return attributes;
}

// Null stands for a missing slot, a class that is not a drawing attribute and a failed material
// update alike, so callers can treat it as a role that is not drawn. Otherwise the result is the
// slot's own object with no added reference; callers must not release it.
IDrawingAttribute* zor_prepareElement2DAttribute(const Element2DDrawing& p_drawing,
                                                 const Element2DAttributes& p_attributes, Element2DRoleEnum p_role) {
  // The slots are read as an array: every drawn class keeps a slot for each role it is drawn with,
  // and an element's slots never hold more than its class keeps, so a role's index in the array is
  // what the element's getGraphicsAttribute answers, without its search for the slots per role.
  const uint32_t index = static_cast<uint32_t>(p_role);
  // With 2 slots, a role of index 3 is out of range and yields null, just like an empty slot.
  IObject* slot = p_attributes.m_slots != nullptr && index < p_attributes.m_count ? p_attributes.m_slots[index] : nullptr;
  if (slot == nullptr) {
    return nullptr;
  }
  // This module's own drawing attribute, which nearly every slot holds, is told by one cast that
  // also reaches its display scaling; any other class is found by its class GUID.
  DrawingAttribute* own = zor_cachedCast<DrawingAttribute>(slot);
  IDrawingAttribute* drawing = own;
  if (own == nullptr) {
    IGraphicsAttribute* attribute = zor_cachedCast<IGraphicsAttribute>(slot);
    // The exact match is what makes the unchecked cast below valid; a class derived from the
    // drawing attribute is refused.
    if (attribute == nullptr || !isExactly(attribute, ZOR_DRAWING_ATTRIBUTE_CLASS_GUID)) {
      return nullptr;
    }
    drawing = asExactly<IDrawingAttribute>(attribute);
  }
  const char* name = zor_getElement2DRoleName(p_role);
  // The level's direct update needs both this module's attribute and a level in the drawing. If
  // either is missing, the engine's general update does the work from the interface.
  const bool_t updated =
      own != nullptr && p_drawing.m_level != nullptr
          ? p_drawing.m_level->updateOwnMaterialAttribute(
                own, static_cast<const ObjectLevelStateT<MaterialGraphicsAttributeLevel>&>(*own).getLevelState(), name)
          : p_drawing.m_engine->updateMaterialAssociatedToAttribute(drawing, name);
  // Leaves the display scaling untouched, as an attribute whose material could not be updated is
  // not drawn.
  if (!updated) {
    return nullptr;
  }
  // Written at each preparation, because the attribute takes the scaling of the element being
  // drawn. Both branches store the same value and differ just in how they reach it.
  if (own != nullptr) {
    own->setDisplayScaling(p_attributes.m_displayScaling);
  } else {
    zor_setDrawingAttributeDisplayScaling(drawing, p_attributes.m_displayScaling);
  }
  return drawing;
}

// The box starts at (0, 0) whatever the shape's position: a circle of radius 5 gives 10 by 10, an
// ellipse with axes 3 and 4 gives 6 by 8. A null shape or another class falls through each cast to
// the default rectangle.
Rect<float> zor_getShape2DBox(const Shape2D<float>* p_shape) {
  if (const Rectangle<float>* rectangle = dynamic_cast<const Rectangle<float>*>(p_shape)) {
    return Rect<float>(0, 0, rectangle->width, rectangle->height);
  }
  if (const Circle<float>* circle = dynamic_cast<const Circle<float>*>(p_shape)) {
    return Rect<float>(0, 0, circle->radius * 2, circle->radius * 2);
  }
  if (const Ellipse<float>* ellipse = dynamic_cast<const Ellipse<float>*>(p_shape)) {
    return Rect<float>(0, 0, ellipse->axis.x * 2, ellipse->axis.y * 2);
  }
  // The box of the whole ellipse the arc lies on, however little of it the arc covers.
  if (const Arc<float>* arc = dynamic_cast<const Arc<float>*>(p_shape)) {
    return Rect<float>(0, 0, arc->axis.x * 2, arc->axis.y * 2);
  }
  if (const ExtSpline2D<float>* spline = dynamic_cast<const ExtSpline2D<float>*>(p_shape)) {
    return Rect<float>(0, 0, spline->width, spline->height);
  }
  if (const Path2D<float>* path = dynamic_cast<const Path2D<float>*>(p_shape)) {
    return Rect<float>(0, 0, path->width, path->height);
  }
  if (const Graph2D<float>* graph = dynamic_cast<const Graph2D<float>*>(p_shape)) {
    return Rect<float>(0, 0, graph->width, graph->height);
  }
  return Rect<float>();
}

// The class is settled by comparing GUIDs, so one cast runs per call and not one for each class.
// The shape is returned without an added reference. A new shape element needs a branch here, and
// its shape one in zor_getShape2DBox, or it is not drawn or gets the default box.
Shape2D<float>* zor_getElement2DShape(IElement2D<float>* p_element) {
  const GUID_t& guid = p_element->getClassGUID();
  if (guid == ZOR_RECTANGLE_ELEMENT_2D_CLASS_GUID) {
    IRectangleElement2D<float>* e = dynamic_cast<IRectangleElement2D<float>*>(p_element);
    return e != nullptr ? e->getRoundedRectangle() : nullptr;
  }
  if (guid == ZOR_CIRCLE_ELEMENT_2D_CLASS_GUID) {
    ICircleElement2D<float>* e = dynamic_cast<ICircleElement2D<float>*>(p_element);
    return e != nullptr ? e->getCircle() : nullptr;
  }
  if (guid == ZOR_ELLIPSE_ELEMENT_2D_CLASS_GUID) {
    IEllipseElement2D<float>* e = dynamic_cast<IEllipseElement2D<float>*>(p_element);
    return e != nullptr ? e->getEllipse() : nullptr;
  }
  if (guid == ZOR_ARC_ELEMENT_2D_CLASS_GUID) {
    IArcElement2D<float>* e = dynamic_cast<IArcElement2D<float>*>(p_element);
    return e != nullptr ? e->getArc() : nullptr;
  }
  if (guid == ZOR_SPLINE_ELEMENT_2D_CLASS_GUID) {
    ISplineElement2D<float>* e = dynamic_cast<ISplineElement2D<float>*>(p_element);
    return e != nullptr ? e->getExtSpline2D() : nullptr;
  }
  if (guid == ZOR_PATH_ELEMENT_2D_CLASS_GUID) {
    IPathElement2D<float>* e = dynamic_cast<IPathElement2D<float>*>(p_element);
    return e != nullptr ? e->getPath2D() : nullptr;
  }
  if (guid == ZOR_GRAPH_ELEMENT_2D_CLASS_GUID) {
    IGraphElement2D<float>* e = dynamic_cast<IGraphElement2D<float>*>(p_element);
    return e != nullptr ? e->getGraph2D() : nullptr;
  }
  return nullptr;
}

// The parts take no reference, and their pointers lead into the element, so the element must
// outlive them. Element2DPartsList adds the reference that makes keeping them possible.
Element2DParts zor_getElement2DParts(IElement2D<float>* p_element, bool_t p_inPlace) {
  Element2DParts parts;
  parts.m_element = p_element;
  parts.m_flags = p_element->getElementReserved();
  parts.m_reserved = p_element->getElement2DReserved();
  parts.m_class = &p_element->getClassGUID();
  // The field pointers stay empty here, which sends each reader to the interface calls; the
  // results are the same.
  if (!p_inPlace) {
    return parts;
  }
  const Element2DFieldsInPlace<float> fields =
      zor_findElement2DFieldsInPlace<float>(p_element, parts.m_reserved, parts.m_flags);
  // The two pointers are set separately and tested separately by their readers, so one may be
  // found without the other.
  parts.m_fields2D = fields.m_fields2D;
  parts.m_fields = fields.m_fields;
  return parts;
}

Element2DPartsList::Element2DPartsList() {
  // Frames draw lists of much the same length: the buffer is kept when one is shorter.
  (void)m_parts.setAllocationModel(ArrayBase::ALLOC_CONDITION_GROW_ONLY, ArrayBase::ALLOC_STEP_POWER_OF_TWO);
}

// Must run before at, with the number of elements about to be drawn. Going from 5 to 3 releases
// the elements in slots 3 and 4 and then cuts the array. Growing adds slots that at fills on first
// use. FALSE means the array could not be resized.
bool_t Element2DPartsList::fit(size_t p_count) {
  for (size_t i = p_count; i < m_parts.getSize(); ++i) {
    IElement2D<float>* element = m_parts[i].m_element;
    // The slot is emptied before the release, so it does not hold a dangling pointer while the
    // element goes away.
    m_parts[i] = Element2DParts();
    if (element != nullptr) {
      element->release();
    }
  }
  if (p_count < m_parts.getSize()) {
    return m_parts.resize(p_count);
  }
  return p_count == m_parts.getSize() || m_parts.resize(p_count) ? TRUE : FALSE;
}

// Parts are reused as long as the same element comes at the same index, which saves the search for
// its fields. Comparing pointers is enough because the slot holds a reference: a live element's
// address cannot pass to another. The index must lie below the count given to fit and is not
// checked here.
const Element2DParts& Element2DPartsList::at(size_t p_index, IElement2D<float>* p_element) {
  Element2DParts& parts = m_parts[p_index];
  if (parts.m_element != p_element) {
    IElement2D<float>* previous = parts.m_element;
    // The new element is held before its parts are stored, and the previous one is released after
    // the slot no longer points to it.
    p_element->addRef();
    parts = zor_getElement2DParts(p_element, TRUE);
    if (previous != nullptr) {
      previous->release();
    }
  }
  return parts;
}

// Releases each element still held; fit has to be called again before the next at.
void Element2DPartsList::clear() {
  (void)fit(0);
}

// For a single draw: no fields are searched for and no reference is taken, so the caller keeps the
// element alive during the call.
void zor_drawElement2D(const Element2DDrawing& p_drawing, IElement2D<float>* p_element) {
  zor_drawElement2D(p_drawing, zor_getElement2DParts(p_element, FALSE));
}

void zor_drawElement2D(const Element2DDrawing& p_drawing, const Element2DParts& p_parts) {
  IElement2D<float>* element = p_parts.m_element;
  const bool_t visible =
      p_parts.m_fields != nullptr ? p_parts.m_fields->m_stateFlag2 : UnfoldedElementFlags::isVisible(p_parts.m_flags);
  // Returns before the transform-changed flag is cleared, so a shape moved while hidden still
  // rebuilds its path buffer once it is shown.
  if (!visible) {
    return;
  }
  const GUID_t& guid = *p_parts.m_class;
  const bool_t canvas = p_drawing.m_placement == Element2DPlacementEnum::COMPUTED_RECT ? TRUE : FALSE;
  // None of the exact classes is a shape element, so they are told apart before the search of
  // the class chain that finds the shapes.
  if (guid == ZOR_LINE_ELEMENT_2D_CLASS_GUID) {
    drawLine(p_drawing, element, p_parts);
  } else if (guid == ZOR_RECT_ELEMENT_2D_CLASS_GUID) {
    drawRect(p_drawing, element, p_parts);
  } else if (guid == ZOR_FRAMED_RECT_ELEMENT_2D_CLASS_GUID) {
    // Outside the computed placement a framed rectangle is skipped without a command, since it is
    // placed by the computed rectangle alone.
    if (canvas) {
      drawFramedRect(p_drawing, element, p_parts);
    }
  } else if (guid == ZOR_TEXT_ELEMENT_2D_CLASS_GUID) {
    drawText(p_drawing, element, p_parts);
  } else if (element->findClassGUID(ZOR_SHAPE_ELEMENT_2D_CLASS_GUID)) {
    drawShape(p_drawing, element, p_parts);
  }
  // Must stay after the drawing, because drawShape reads this flag to decide on a rebuild. It is
  // cleared for visible elements of classes that draw nothing as well.
  if (p_parts.m_fields != nullptr) {
    p_parts.m_fields->m_transformChanged = FALSE;
  } else {
    element->setTransformChanged(FALSE);
  }
}

}  // namespace zor
