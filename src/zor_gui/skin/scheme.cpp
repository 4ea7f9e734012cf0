/*
 * Supplies the pieces that the default looks are put together from: colours, node names,
 * boundaries, attributes, state aspects and variable descriptors. The helpers that hand an object
 * on follow one pattern: create it, fill it in, give it to its new holder, then release the
 * builder's own reference, so a caller must not use the pointer afterwards. Node names and
 * variable paths meet here: nodeName puts the aspect name last, and createVariableDescriptor puts
 * the root name into a path, so that a path with a wildcard after the part tag finds the node in
 * several states.
 */
#include "zor_gui/skin/scheme.h"

#include "zor_common/graphics/device/i_drawing_attribute.h"
#include "zor_common/graphics/materials/i_material.h"
#include "zor_common/physics/i_hit_test_attribute.h"
#include "zor_common/project/i_element_aspect.h"
#include "zor_common/reflection/class_guids_physics.h"
#include "zor_common/variant/variable_descriptor.h"
#include "zor_common/variant/variable_factories.h"

namespace zor {
namespace skin {

namespace {

// Upper limit for width and height in both boundary builders below. templates.cpp keeps a constant
// of its own with the same value, so a change here does not reach the contents built there.
constexpr float kMaxSize = 65536.0f;

// Divides by 255, so 0 gives 0.0, 153 gives 0.6 and 255 gives 1.0. Nothing is clamped: an argument
// outside 0 to 255 yields a component outside 0 to 1.
ColorRGBA<float> byte(int p_r, int p_g, int p_b) {
  return ColorRGBA<float>(static_cast<float>(p_r) / 255.0f, static_cast<float>(p_g) / 255.0f,
                          static_cast<float>(p_b) / 255.0f, 1.0f);
}

// The words of an aspect name up to the next "-" (the rest when there is none).
String nextWord(const char*& p_cursor) {
  const char* start = p_cursor;
  // Stops at the terminator as well as at a dash, so the last word and an empty string end without
  // reading past the text.
  while (*p_cursor != '\0' && *p_cursor != '-') {
    ++p_cursor;
  }
  String word;
  // The length is counted in bytes. That cuts whole characters, because in UTF-8 the byte of "-"
  // does not occur inside a longer sequence.
  word.pushBackUTF8SubString(start, static_cast<size_t>(p_cursor - start));
  // Steps over the dash so that the next call starts on the next word. At the terminator the
  // cursor stays put, and a further call returns an empty word.
  if (*p_cursor == '-') {
    ++p_cursor;
  }
  return word;
}

}  // namespace

// Returns the attribute with the creation reference still held; a caller adds its uniforms or
// slots and then gives that reference up through attachDrawing.
IDrawingAttribute* createDrawingAttribute(const IMaterial* p_material, const char* p_function) {
  IDrawingAttribute* drawingAttribute = createChecked<IDrawingAttribute>(p_function, "drawingAttribute != NULL");
  drawingAttribute->setEnabled(TRUE);
  // The object pointer is null and the GUID alone identifies the material. The GUID is read from
  // p_material, so it must not be null here.
  drawingAttribute->getMutableMaterial().refObject(nullptr, p_material->getGUID());
  return drawingAttribute;
}

void attachDrawing(IElement* p_node, uint32_t p_index, IDrawingAttribute* p_attribute) {
  p_node->setGraphicsAttribute(p_index, p_attribute);
  // Released after the node has taken the attribute; in the reverse order the last reference could
  // go before the node holds one.
  p_attribute->release();
}

ExtRect<float> anchoredBox(const Rect<float>& p_rect, PositionXAnchorEnum p_xAnchor, PositionYAnchorEnum p_yAnchor,
                           SizeWidthAnchorEnum p_widthAnchor, SizeHeightAnchorEnum p_heightAnchor,
                           const Vector2<float>& p_origin, PositionXAnchorEnum p_originX,
                           PositionYAnchorEnum p_originY) {
  // The numbers after the anchors are minimum width, maximum width, minimum height and maximum
  // height, the same order as in fullBoundary.
  return ExtRect<float>(p_rect, static_cast<unsigned char>(p_xAnchor), static_cast<unsigned char>(p_yAnchor),
                        static_cast<unsigned char>(p_widthAnchor), static_cast<unsigned char>(p_heightAnchor), 0.0f,
                        kMaxSize, 0.0f, kMaxSize,
                        ExtVector2<float>(p_origin, static_cast<unsigned char>(p_originX),
                                          static_cast<unsigned char>(p_originY)));
}

ColorRGBA<float> lightGrey() { return byte(224, 223, 227); }
ColorRGBA<float> textGrey() { return byte(157, 157, 157); }
ColorRGBA<float> black() { return byte(0, 0, 0); }
ColorRGBA<float> white() { return byte(255, 255, 255); }
ColorRGBA<float> selectionBlue() { return byte(153, 201, 239); }
ColorRGBA<float> paleSelection() { return byte(229, 235, 241); }

// The aspect name comes last so that a path such as "nodes[RegularButtonAspect_Caption*].text"
// matches the caption of several states by its leading part.
String nodeName(const String& p_root, const char* p_tag, const String& p_aspect) {
  String name(p_root);
  name += p_tag;
  name += p_aspect;
  return name;
}

ExtRect<float> fullBoundary(const Rect<float>& p_rect, float p_minWidth, float p_minHeight) {
  return ExtRect<float>(p_rect, static_cast<unsigned char>(PositionXAnchorEnum::LEFT),
                        static_cast<unsigned char>(PositionYAnchorEnum::TOP),
                        static_cast<unsigned char>(SizeWidthAnchorEnum::RIGHT),
                        static_cast<unsigned char>(SizeHeightAnchorEnum::BOTTOM), p_minWidth, kMaxSize, p_minHeight,
                        kMaxSize, ExtVector2<float>());
}

// The width and height of the result are differences, not sizes. An inner (3, 3, 10, 10) in an
// outer (0, 0, 16, 16) gives (3, 3, -6, -6), and adding -6 to the parent's 16 gives 10 again.
Rect<float> inset(const Rect<float>& p_inner, const Rect<float>& p_outer) {
  return Rect<float>(p_inner.x - p_outer.x, p_inner.y - p_outer.y, p_inner.width - p_outer.width,
                     p_inner.height - p_outer.height);
}

void attachColour(IElement* p_node, uint32_t p_index, const IMaterial* p_material, const ColorRGBA<float>& p_color,
                  const char* p_function) {
  // Has to come before createDrawingAttribute, which reads the material's GUID. A node whose look
  // has no material for this part simply gets no attribute.
  if (p_material == nullptr) {
    return;
  }
  IDrawingAttribute* drawingAttribute = createDrawingAttribute(p_material, p_function);
  // The attribute keeps the value it is handed.
  drawingAttribute->insertMaterialUniform(0, zor_createVariableValue<ColorRGBA<float>>(String("color"), p_color));
  attachDrawing(p_node, p_index, drawingAttribute);
}

// Unlike attachColour this does not skip a null material, so the caller makes sure there is one.
void attachMaterialOnly(IElement* p_node, uint32_t p_index, const IMaterial* p_material, const char* p_function) {
  attachDrawing(p_node, p_index, createDrawingAttribute(p_material, p_function));
}

void attachTiledImage(IElement* p_node, const IMaterial* p_material, const char* p_function) {
  IDrawingAttribute* drawingAttribute = createDrawingAttribute(p_material, p_function);
  (void)drawingAttribute->setExtendSlot(0, 1);
  (void)drawingAttribute->setFilteringSlot(0, 1);
  attachDrawing(p_node, 0, drawingAttribute);
}

// Physics index 0 is fixed, so a second call for the same node sets the same place again instead
// of adding another word.
void attachHitTest(IElement* p_node, const char* p_event, uint32_t p_eventParent, const char* p_function) {
  IHitTestAttribute* hitTestAttribute = createChecked<IHitTestAttribute>(p_function, "hitTestAttribute != NULL");
  hitTestAttribute->setEventString(String(p_event));
  hitTestAttribute->setEventParent(p_eventParent);
  p_node->setPhysicsAttribute(0, hitTestAttribute);
  hitTestAttribute->release();
}

void pushAndRelease(IElement* p_parent, IElement* p_node) {
  (void)p_parent->pushBack(p_node);
  // The parent holds the node from here on; the caller's pointer no longer carries a reference.
  p_node->release();
}

// Splits the aspect name into its three words: "Gray-Check-Normal" gives action "Gray", state
// "Check" and feature "Normal". A name with fewer dashes leaves the later words empty.
void addStateTree(IMultiAspectElement2D<float>* p_content, IElement2D<float>* p_tree, const String& p_aspect,
                  const char* p_function, const char* p_condition) {
  IElementAspect* aspect = createChecked<IElementAspect>(p_function, p_condition);
  // Points into the buffer of p_aspect, which outlives the three calls below.
  const char* cursor = p_aspect.getData();
  // Three separate statements, because each call moves the shared cursor and the words must be
  // read in this order. As arguments of one call their order of evaluation would not be fixed.
  const String action = nextWord(cursor);
  const String state = nextWord(cursor);
  const String feature = nextWord(cursor);
  aspect->setFeature(feature);
  aspect->setState(state);
  aspect->setAction(action);
  // The layer refers to the tree by GUID, taken while the builder still holds its own reference to
  // the tree.
  aspect->pushBackElementLayer(p_tree->getGUID());
  pushAndRelease(p_content, p_tree);
  (void)p_content->pushBackAspect(aspect);
  aspect->release();
}

// A type without a case of its own falls through to the scalar category without any report, so a
// new type that is not a number needs a case here.
VariableCategoryEnum categoryOf(VariableTypeEnum p_type) {
  switch (p_type) {
    case VariableTypeEnum::ZOR_VARIABLE_BOOL:
      return VariableCategoryEnum::ZOR_VARIABLE_CATEGORY_BOOL;
    case VariableTypeEnum::ZOR_VARIABLE_STRING:
      return VariableCategoryEnum::ZOR_VARIABLE_CATEGORY_STRING;
    case VariableTypeEnum::ZOR_VARIABLE_RECT_FLOAT:
      return VariableCategoryEnum::ZOR_VARIABLE_CATEGORY_RECT;
    case VariableTypeEnum::ZOR_VARIABLE_COLOR_RGBA_FLOAT:
      return VariableCategoryEnum::ZOR_VARIABLE_CATEGORY_COLOR;
    case VariableTypeEnum::ZOR_VARIABLE_GUID:
      return VariableCategoryEnum::ZOR_VARIABLE_CATEGORY_OBJECT_GUID;
    case VariableTypeEnum::ZOR_VARIABLE_STRING_REFERENCE:
      return VariableCategoryEnum::ZOR_VARIABLE_CATEGORY_UNKNOWN;
    default:
      // The numbers of every other type the looks declare (uint8, int32, uint32, float, 3 × 3
      // matrix) are scalars to an editor.
      return VariableCategoryEnum::ZOR_VARIABLE_CATEGORY_SCALAR;
  }
}

// With the root "RegularButtonAspect", "nodes[%s_Caption*].text" becomes
// "nodes[RegularButtonAspect_Caption*].text". A path without "%s" is kept as it is.
VariableDescriptor* createVariableDescriptor(const AspectVariableRow& p_row, const String& p_root,
                                             bool_t p_temporary) {
  VariableDescriptor* descriptor = new VariableDescriptor(p_row.m_type, categoryOf(p_row.m_type), p_temporary);
  descriptor->setName(String(p_row.m_name));
  String path(p_row.m_path);
  path.replaceString(String("%s"), p_root, FALSE);
  descriptor->pushBackPropagationPath(path);
  return descriptor;
}

void addTemplateVariables(ITemplate2D<float>* p_template, const AspectVariableRow* p_rows, size_t p_count,
                          const String& p_root) {
  for (size_t i = 0; i < p_count; ++i) {
    VariableDescriptor* descriptor = createVariableDescriptor(p_rows[i], p_root, FALSE);
    (void)p_template->insertVariableDescriptor(descriptor);
    // The template has taken the descriptor by now, so the count from its creation is given back.
    descriptor->release();
  }
}

// The length 13 is repeated in the header and both must change together. Too few rows would still
// compile and leave null names at the end. The names are also the targets of the "aspects[...]"
// paths in templates.cpp, so a renamed row must be renamed there too.
const AspectVariableRow kItemTextVariables[13] = {
    {"Text_String", VariableTypeEnum::ZOR_VARIABLE_STRING, "nodes[%s_Caption*].text"},
    {"Text_X", VariableTypeEnum::ZOR_VARIABLE_FLOAT, "nodes[%s_Caption*].boundary.x"},
    {"Temp_ContentRect", VariableTypeEnum::ZOR_VARIABLE_RECT_FLOAT, "nodes[%s_Container*].contentRect"},
    {"Text_Font_Family", VariableTypeEnum::ZOR_VARIABLE_STRING, "nodes[%s_Caption*].font.family"},
    {"Text_Font_Size", VariableTypeEnum::ZOR_VARIABLE_FLOAT, "nodes[%s_Caption*].font.size"},
    {"Text_Font_Bold", VariableTypeEnum::ZOR_VARIABLE_BOOL, "nodes[%s_Caption*].font.bold"},
    {"Text_Font_Italic", VariableTypeEnum::ZOR_VARIABLE_BOOL, "nodes[%s_Caption*].font.italic"},
    {"Text_Font_Underline", VariableTypeEnum::ZOR_VARIABLE_BOOL, "nodes[%s_Caption*].font.underline"},
    {"Text_Font_StrikeOut", VariableTypeEnum::ZOR_VARIABLE_BOOL, "nodes[%s_Caption*].font.strikeOut"},
    {"Text_Font_Raster", VariableTypeEnum::ZOR_VARIABLE_BOOL, "nodes[%s_Caption*].font.raster"},
    {"Text_Color", VariableTypeEnum::ZOR_VARIABLE_COLOR_RGBA_FLOAT,
     "nodes[%s_Caption*].graphicsAttributes[fill].uniforms[0]"},
    {"Background_Color", VariableTypeEnum::ZOR_VARIABLE_COLOR_RGBA_FLOAT,
     "nodes[%s_BackgroundColorRect*].graphicsAttributes[fill].uniforms[0]"},
    {"Background_Color_Hidden", VariableTypeEnum::ZOR_VARIABLE_BOOL, "nodes[%s_BackgroundColorRect*].hidden"},
};

// The size goes to the "_IconRect" node. "_IconRect*" does not match a name that goes on with
// "_IconImageRect", so a picture inside the box is left alone.
const AspectVariableRow kItemIconSizeVariables[2] = {
    {"Icon_Width", VariableTypeEnum::ZOR_VARIABLE_FLOAT, "nodes[%s_IconRect*].boundary.width"},
    {"Icon_Height", VariableTypeEnum::ZOR_VARIABLE_FLOAT, "nodes[%s_IconRect*].boundary.height"},
};

void addContentVariables(IMultiAspectElement2D<float>* p_content, const AspectVariableRow* p_rows, size_t p_count,
                         const String& p_root) {
  for (size_t i = 0; i < p_count; ++i) {
    // TRUE marks the variable as temporary, the one difference in the descriptor from those that
    // addTemplateVariables makes.
    VariableDescriptor* descriptor = createVariableDescriptor(p_rows[i], p_root, TRUE);
    (void)p_content->pushBackVariableDescriptor(descriptor);
    descriptor->release();
  }
}

}  // namespace skin
}  // namespace zor
