// What every default look shares: object creation that ends the process when a factory answers
// null, naming the builder that asked; node names (root + part tag + aspect name); the boundaries,
// colours and attributes the looks give their nodes; the state aspects a content files its trees
// under; and the declarations of aspect variables from tables of name, type and path.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/application/object_factory_slots_project.h"
#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/math/color.h"
#include "zor_common/layout/ext_rect.h"
#include "zor_common/layout/layout_enums.h"
#include "zor_common/math/vector2.h"
#include "zor_common/layout/rect.h"
#include "zor_common/project/i_element_2d.h"
#include "zor_common/project/i_multi_aspect_element_2d.h"
#include "zor_common/project/i_template_2d.h"
#include "zor_common/reflection/variable_category_enum.h"
#include "zor_common/reflection/variable_type_enum.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/text/string.h"
#include "zor_common/variant/variable_descriptor.h"

namespace zor {

class IDrawingAttribute;
class IMaterial;

namespace skin {

// The looks' colours, exact 8-bit fractions with alpha 1.
ColorRGBA<float> lightGrey();
ColorRGBA<float> textGrey();
ColorRGBA<float> black();
ColorRGBA<float> white();
ColorRGBA<float> selectionBlue();
ColorRGBA<float> paleSelection();

// A new object of interface I, or the failed assertion "assert(<p_condition>)" logged under
// "gui" with p_function (the builder's signature) and the end of the process: no builder answers
// null or hands out part of a look.
template <typename I>
I* createChecked(const char* p_function, const char* p_condition) {
  I* object = zor_createObject<I>();
  if (object == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, p_function, p_condition);
  }
  return object;
}

// p_root + p_tag + p_aspect ("RegularButtonAspect" "_Caption_" "Normal-Normal-Normal").
String nodeName(const String& p_root, const char* p_tag, const String& p_aspect);

// Covers the parent: rectangle p_rect, LEFT, TOP, RIGHT, BOTTOM, minimum p_minWidth × p_minHeight,
// maximum 65536 × 65536, the default origin.
ExtRect<float> fullBoundary(const Rect<float>& p_rect = Rect<float>(), float p_minWidth = 0.0f,
                            float p_minHeight = 0.0f);
// The place that p_inner takes in p_outer, as the offset the compositor adds to the parent.
Rect<float> inset(const Rect<float>& p_inner, const Rect<float>& p_outer);

// Covers p_rect with the anchors given, limits 0 to 65536, and the origin p_origin anchored by
// p_originX and p_originY.
ExtRect<float> anchoredBox(const Rect<float>& p_rect, PositionXAnchorEnum p_xAnchor, PositionYAnchorEnum p_yAnchor,
                           SizeWidthAnchorEnum p_widthAnchor, SizeHeightAnchorEnum p_heightAnchor,
                           const Vector2<float>& p_origin, PositionXAnchorEnum p_originX,
                           PositionYAnchorEnum p_originY);

// A drawing attribute, enabled, that refers to p_material by its GUID alone; the caller attaches it
// with attachDrawing.
IDrawingAttribute* createDrawingAttribute(const IMaterial* p_material, const char* p_function);
// p_node takes the attribute at p_index; the builder's reference is released.
void attachDrawing(IElement* p_node, uint32_t p_index, IDrawingAttribute* p_attribute);
// A drawing attribute at p_index that refers to p_material by its GUID alone (the look never keeps
// a material alive) with the uniform "color" = p_color; nothing when p_material is null.
void attachColour(IElement* p_node, uint32_t p_index, const IMaterial* p_material, const ColorRGBA<float>& p_color,
                  const char* p_function);
// A drawing attribute at p_index that refers to p_material and sets nothing else (a nine-part frame).
void attachMaterialOnly(IElement* p_node, uint32_t p_index, const IMaterial* p_material, const char* p_function);
// A drawing attribute at "fill" that repeats p_material's texture with linear filtering.
void attachTiledImage(IElement* p_node, const IMaterial* p_material, const char* p_function);
// The hit-test word p_event at physics index 0; p_eventParent is the node's depth below the
// look's root plus one.
void attachHitTest(IElement* p_node, const char* p_event, uint32_t p_eventParent, const char* p_function);
// p_parent takes the node and its own reference; the builder's is released.
void pushAndRelease(IElement* p_parent, IElement* p_node);

// Files p_tree under the aspect named p_aspect ("action-state-feature") in p_content: the tree
// becomes the content's last child and the aspect's one element layer. Both references of the
// builder are released. p_condition is the builder's text for a failed aspect creation.
void addStateTree(IMultiAspectElement2D<float>* p_content, IElement2D<float>* p_tree, const String& p_aspect,
                  const char* p_function, const char* p_condition);

// The category a look declares a variable of type p_type with.
VariableCategoryEnum categoryOf(VariableTypeEnum p_type);

// One aspect variable: its name, type and one propagation path; "%s" in the path stands for the
// root name where a table is shared by several roots.
struct AspectVariableRow {
  const char* m_name;
  VariableTypeEnum m_type;
  const char* m_path;
};

// A new descriptor of p_row, its path's "%s" replaced by p_root; the caller holds its count.
VariableDescriptor* createVariableDescriptor(const AspectVariableRow& p_row, const String& p_root,
                                             bool_t p_temporary);
// The template's variables, temporary false, in table order, "%s" standing for p_root.
void addTemplateVariables(ITemplate2D<float>* p_template, const AspectVariableRow* p_rows, size_t p_count,
                          const String& p_root);

// The content's own variables, temporary true, in table order, "%s" standing for p_root; declared
// before any aspect is added, since an aspect takes the content's table when it is filed.
void addContentVariables(IMultiAspectElement2D<float>* p_content, const AspectVariableRow* p_rows, size_t p_count,
                         const String& p_root);
template <size_t N>
void addContentVariables(IMultiAspectElement2D<float>* p_content, const AspectVariableRow (&p_rows)[N],
                         const String& p_root) {
  addContentVariables(p_content, p_rows, N, p_root);
}

// The item-row variables every item look's content declares, "%s" standing for its root name:
// text, font, colours and background first, then (after the icon image, which goes where each
// look draws its icon) the icon's size.
extern const AspectVariableRow kItemTextVariables[13];
extern const AspectVariableRow kItemIconSizeVariables[2];

}  // namespace skin
}  // namespace zor
