// The three menu item looks: an entry of a drop-down menu, the same entry with a colour swatch,
// and an entry of a menu bar. Each aspect's layer carries aspect variables that reach its nodes;
// the template variables reach those aspect variables by aspect family.
#include "zor_common/base/log.h"
#include "zor_common/project/item_boundary.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_gui/aspect_templates/aspect_template_builder.h"
#include "zor_gui/aspect_templates/aspect_templates.h"
#include "zor_gui/skin/looks.h"

namespace zor {

namespace {

using aspect_templates::AspectRow;
using aspect_templates::kNone;
using aspect_templates::LayerCall;
using aspect_templates::VariableRow;
using VT = VariableTypeEnum;
using VC = VariableCategoryEnum;

// Flags: check, gray, parent; the materials in parameter order.
IElement2D<float>* menuItemLayer(const LayerCall& p_call) {
  // The row's material indices 0 to 3 arrive here in order as background, icon, text and sign, so
  // the slots are read by position. The row ("Gray", "Check", "Normal"), for example, carries the
  // flags TRUE, TRUE, FALSE and asks for a grayed, checked entry without a sub-menu sign.
  return createSingleRowMenuItemAspect(p_call.m_prefix, p_call.m_aspectName, p_call.m_materials[0],
                                       p_call.m_materials[1], p_call.m_materials[2], p_call.m_materials[3],
                                       p_call.m_flags[0], p_call.m_flags[1], p_call.m_flags[2]);
}
// The swatch row has no check image: its check flag is never set.
IElement2D<float>* colorMenuItemLayer(const LayerCall& p_call) {
  // This look shares kMenuItemAspects with the plain menu item, so its "Check" rows do arrive with
  // flag 0 set; the literal FALSE is what drops it. A "Check" layer therefore gets the same
  // materials and flags as the "Normal" one of the same action, and only its aspect name and the
  // "Selected_" colours set it apart.
  return createColorMenuItemAspect(p_call.m_prefix, p_call.m_aspectName, p_call.m_materials[0],
                                   p_call.m_materials[1], p_call.m_materials[2], p_call.m_materials[3], FALSE,
                                   p_call.m_flags[1], p_call.m_flags[2]);
}
// Bar rows fill only the first two material slots, background and text, and leave the others at
// kNone, so nothing past slot 1 may be read here. Of the flags only gray is passed on, since check
// and parent are FALSE in every bar row.
IElement2D<float>* menuBarItemLayer(const LayerCall& p_call) {
  return createMenuBarItemAspect(p_call.m_prefix, p_call.m_aspectName, p_call.m_materials[0], p_call.m_materials[1],
                                 p_call.m_flags[1]);
}

// The first three fields form the aspect key in the order the families below match it, as in
// "MouseOn|Check|Normal". All rectangle indices are kNone because buildMenuItemLook passes no
// rectangles. The material indices 0 to 3 need a four-entry material array from each look that
// uses these rows.
#define ZOR_ITEM(p_action, p_state, p_feature, p_check, p_gray, p_parent)                               \
  {p_action, p_state, p_feature, {kNone, kNone, kNone, kNone, kNone}, {0, 1, 2, 3, kNone, kNone}, \
   {p_check, p_gray, p_parent, FALSE}, nullptr}
// The MouseOn layers are the Normal ones: only the colour variables tell them apart.
const AspectRow kMenuItemAspects[] = {
    ZOR_ITEM("Normal", "Normal", "Normal", FALSE, FALSE, FALSE),
    ZOR_ITEM("Gray", "Normal", "Normal", FALSE, TRUE, FALSE),
    ZOR_ITEM("MouseOn", "Normal", "Normal", FALSE, FALSE, FALSE),
    ZOR_ITEM("Normal", "Check", "Normal", TRUE, FALSE, FALSE),
    ZOR_ITEM("Gray", "Check", "Normal", TRUE, TRUE, FALSE),
    ZOR_ITEM("MouseOn", "Check", "Normal", TRUE, FALSE, FALSE),
    ZOR_ITEM("Normal", "Normal", "Parent", FALSE, FALSE, TRUE),
    ZOR_ITEM("Gray", "Normal", "Parent", FALSE, TRUE, TRUE),
    ZOR_ITEM("MouseOn", "Normal", "Parent", FALSE, FALSE, TRUE),
};
// A menu bar opens no sub-menu; its materials are the background's and the text's.
#define ZOR_BAR_ITEM(p_action, p_state, p_gray)                                                          \
  {p_action, p_state, "Normal", {kNone, kNone, kNone, kNone, kNone}, {0, 1, kNone, kNone, kNone, kNone}, \
   {FALSE, p_gray, FALSE, FALSE}, nullptr}
// Three actions times two states. The "Check" rows carry the same flags as the "Normal" rows of
// their action, so a checked bar item differs only through the "Selected_" colour variables.
const AspectRow kMenuBarItemAspects[] = {
    ZOR_BAR_ITEM("Normal", "Normal", FALSE), ZOR_BAR_ITEM("Gray", "Normal", TRUE),
    ZOR_BAR_ITEM("MouseOn", "Normal", FALSE), ZOR_BAR_ITEM("Normal", "Check", FALSE),
    ZOR_BAR_ITEM("Gray", "Check", TRUE), ZOR_BAR_ITEM("MouseOn", "Check", FALSE),
};
#undef ZOR_BAR_ITEM
#undef ZOR_ITEM

// ---- Aspect variables of the content roots (temporary; "Icon_Color" the one exception) ----

#define ZOR_NODE(p_name, p_type, p_category, p_path) \
  {p_name, VT::p_type, VC::ZOR_VARIABLE_CATEGORY_##p_category, TRUE, {p_path, nullptr}}
// A caption field and the same field of the shortcut.
#define ZOR_BOTH(p_prefix, p_name, p_type, p_category, p_field)                                     \
  {p_name, VT::p_type, VC::ZOR_VARIABLE_CATEGORY_##p_category, TRUE,                                \
   {"nodes[" p_prefix "_Caption*]." p_field, "nodes[" p_prefix "_Shortcut*]." p_field}}
// Each row has two paths, so one write sets the caption and the shortcut together; neither has a
// font or colour variable of its own. The prefix is joined to its neighbours at compile time and
// must be a string literal: "MenuItemAspect" gives "nodes[MenuItemAspect_Caption*].font.size".
#define ZOR_FONT_ROWS(p_prefix)                                                                   \
  ZOR_BOTH(p_prefix, "Text_Font_Family", ZOR_VARIABLE_STRING, STRING, "font.family"),             \
      ZOR_BOTH(p_prefix, "Text_Font_Size", ZOR_VARIABLE_FLOAT, SCALAR, "font.size"),              \
      ZOR_BOTH(p_prefix, "Text_Font_Bold", ZOR_VARIABLE_BOOL, BOOL, "font.bold"),                 \
      ZOR_BOTH(p_prefix, "Text_Font_Italic", ZOR_VARIABLE_BOOL, BOOL, "font.italic"),             \
      ZOR_BOTH(p_prefix, "Text_Font_Underline", ZOR_VARIABLE_BOOL, BOOL, "font.underline"),       \
      ZOR_BOTH(p_prefix, "Text_Font_StrikeOut", ZOR_VARIABLE_BOOL, BOOL, "font.strikeOut"),       \
      ZOR_BOTH(p_prefix, "Text_Font_Raster", ZOR_VARIABLE_BOOL, BOOL, "font.raster"),             \
      ZOR_BOTH(p_prefix, "Text_Color", ZOR_VARIABLE_COLOR_RGBA_FLOAT, COLOR,                      \
               "graphicsAttributes[fill].uniforms[0]")
// Both names are also the targets of the colour families further down, so renaming one here means
// renaming it there, or the template variable no longer finds it.
#define ZOR_BACKGROUND_ROWS(p_prefix)                                                              \
  ZOR_NODE("Background_Color", ZOR_VARIABLE_COLOR_RGBA_FLOAT, COLOR,                               \
           "nodes[" p_prefix "_BackgroundColorRect*].graphicsAttributes[fill].uniforms[0]"),       \
      ZOR_NODE("Background_Color_Hidden", ZOR_VARIABLE_BOOL, BOOL, "nodes[" p_prefix "_BackgroundColorRect*].hidden")
// The rows shared by the two drop-down looks. The shortcut's width is read from its solved
// rectangle, a result of layout, while its offset goes to the x of its boundary, an input to
// layout. The prefix must be the layer prefix the look hands to buildMenuItemLook, as the node
// patterns start with it.
#define ZOR_ROW_HEAD(p_prefix)                                                                       \
  ZOR_NODE("Text_String", ZOR_VARIABLE_STRING, STRING, "nodes[" p_prefix "_Caption*].text"),         \
      ZOR_NODE("Temp_ContentRect", ZOR_VARIABLE_RECT_FLOAT, RECT, "nodes[" p_prefix "_Container*].contentRect"), \
      ZOR_NODE("Shortcut_Text_String", ZOR_VARIABLE_STRING, STRING, "nodes[" p_prefix "_Shortcut*].text"),       \
      ZOR_NODE("Temp_ShortcutWidth", ZOR_VARIABLE_FLOAT, SCALAR, "nodes[" p_prefix "_Shortcut*].solvedRect.width"), \
      ZOR_NODE("Shortcut_Offset_X", ZOR_VARIABLE_FLOAT, SCALAR, "nodes[" p_prefix "_Shortcut*].boundary.x"),    \
      ZOR_FONT_ROWS(p_prefix), ZOR_BACKGROUND_ROWS(p_prefix)
// Sizes go to the icon node's boundary, whether that node shows an image or a plain swatch colour,
// which is why both drop-down looks can share these rows.
#define ZOR_ICON_SIZE_ROWS(p_prefix)                                                                   \
  ZOR_NODE("Icon_Width", ZOR_VARIABLE_FLOAT, SCALAR, "nodes[" p_prefix "_IconRect*].boundary.width"), \
      ZOR_NODE("Icon_Height", ZOR_VARIABLE_FLOAT, SCALAR, "nodes[" p_prefix "_IconRect*].boundary.height")

// These names are what the template variables aim at: "aspects[...].Icon_Image" works only because
// each aspect declares "Icon_Image" here. The image and its sub-image use the same slot 0 and
// belong together.
const VariableRow kMenuItemContentVariables[] = {
    ZOR_ROW_HEAD("MenuItemAspect"),
    ZOR_NODE("Icon_Image", ZOR_VARIABLE_GUID, OBJECT_GUID,
             "nodes[MenuItemAspect_IconRect*].graphicsAttributes[fill].textureSlots[0]"),
    ZOR_NODE("Icon_Image_SubImageID", ZOR_VARIABLE_UINT32, SCALAR,
             "nodes[MenuItemAspect_IconRect*].graphicsAttributes[fill].subImageIDSlots[0]"),
    ZOR_ICON_SIZE_ROWS("MenuItemAspect"),
};
// The swatch's colour is kept when the template is written: the one declaration of a root that
// is not temporary.
const VariableRow kColorMenuItemContentVariables[] = {
    ZOR_ROW_HEAD("ColorMenuItemAspect"),
    {"Icon_Color", VT::ZOR_VARIABLE_COLOR_RGBA_FLOAT, VC::ZOR_VARIABLE_CATEGORY_COLOR, FALSE,
     {"nodes[ColorMenuItemAspect_IconRect*].graphicsAttributes[fill].uniforms[0]", nullptr}},
    ZOR_ICON_SIZE_ROWS("ColorMenuItemAspect"),
};
// "Temp_ContentRect" reaches the bar layer's client area; the shortcut paths find no node there.
const VariableRow kMenuBarItemContentVariables[] = {
    ZOR_NODE("Text_String", ZOR_VARIABLE_STRING, STRING, "nodes[MenuItemAspect_Caption*].text"),
    ZOR_NODE("Temp_ContentRect", ZOR_VARIABLE_RECT_FLOAT, RECT, "nodes[WidgetClientViewRect].contentRect"),
    ZOR_FONT_ROWS("MenuItemAspect"),
    ZOR_BACKGROUND_ROWS("MenuItemAspect"),
};
#undef ZOR_ICON_SIZE_ROWS
#undef ZOR_ROW_HEAD
#undef ZOR_BACKGROUND_ROWS
#undef ZOR_FONT_ROWS
#undef ZOR_BOTH
#undef ZOR_NODE

// ---- Template variables: each reaches the aspect variable of its last name ----

#define ZOR_ALL(p_name, p_type, p_category) \
  {p_name, VT::p_type, VC::ZOR_VARIABLE_CATEGORY_##p_category, FALSE, {"aspects[*]." p_name, nullptr}}
// The family picks the aspects and the target names the variable inside them. "MouseOn_Text_Color"
// with the family "MouseOn|Normal|*" becomes "aspects[MouseOn|Normal|*].Text_Color", which in the
// drop-down looks reaches both the "Normal" and the "Parent" feature.
#define ZOR_FAMILY(p_name, p_type, p_category, p_family, p_target) \
  {p_name, VT::p_type, VC::ZOR_VARIABLE_CATEGORY_##p_category, FALSE, {"aspects[" p_family "]." p_target, nullptr}}
// Used by all three looks, so each content table has to declare both names.
#define ZOR_TEXT_HEAD                                                                                    \
  ZOR_ALL("Text_String", ZOR_VARIABLE_STRING, STRING), ZOR_ALL("Temp_ContentRect", ZOR_VARIABLE_RECT_FLOAT, RECT)
// Kept apart from the text head because the menu bar look declares no shortcut variables.
#define ZOR_SHORTCUT_ROWS                                                                     \
  ZOR_ALL("Shortcut_Text_String", ZOR_VARIABLE_STRING, STRING),                               \
      ZOR_ALL("Temp_ShortcutWidth", ZOR_VARIABLE_FLOAT, SCALAR), ZOR_ALL("Shortcut_Offset_X", ZOR_VARIABLE_FLOAT, SCALAR)
// Fonts go to every aspect at once and cannot vary by state. "Text_Color" is missing on purpose:
// it is set per family in ZOR_COLOUR_ROWS.
#define ZOR_FONT_ALL                                                                                             \
  ZOR_ALL("Text_Font_Family", ZOR_VARIABLE_STRING, STRING), ZOR_ALL("Text_Font_Size", ZOR_VARIABLE_FLOAT, SCALAR), \
      ZOR_ALL("Text_Font_Bold", ZOR_VARIABLE_BOOL, BOOL), ZOR_ALL("Text_Font_Italic", ZOR_VARIABLE_BOOL, BOOL),    \
      ZOR_ALL("Text_Font_Underline", ZOR_VARIABLE_BOOL, BOOL),                                                 \
      ZOR_ALL("Text_Font_StrikeOut", ZOR_VARIABLE_BOOL, BOOL), ZOR_ALL("Text_Font_Raster", ZOR_VARIABLE_BOOL, BOOL)
// The prefix appears only in the template variable's name, never in the target, because each
// aspect declares its colours without a state. None of the families below names "Gray", so these
// variables leave the gray aspects' colours alone.
#define ZOR_COLOURS(p_prefix, p_family)                                                                         \
  ZOR_FAMILY(p_prefix "Text_Color", ZOR_VARIABLE_COLOR_RGBA_FLOAT, COLOR, p_family, "Text_Color"),               \
      ZOR_FAMILY(p_prefix "Background_Color", ZOR_VARIABLE_COLOR_RGBA_FLOAT, COLOR, p_family, "Background_Color"), \
      ZOR_FAMILY(p_prefix "Background_Color_Hidden", ZOR_VARIABLE_BOOL, BOOL, p_family, "Background_Color_Hidden")
// "Text_Color" keeps its text as written, without the "|" before the "*": the "*" takes the rest
// of the aspect key, so it reaches the same aspects as "Normal|Normal|*".
#define ZOR_COLOUR_ROWS                                                                                           \
  ZOR_FAMILY("Text_Color", ZOR_VARIABLE_COLOR_RGBA_FLOAT, COLOR, "Normal|Normal*", "Text_Color"),                \
      ZOR_FAMILY("Background_Color", ZOR_VARIABLE_COLOR_RGBA_FLOAT, COLOR, "Normal|Normal|*", "Background_Color"), \
      ZOR_FAMILY("Background_Color_Hidden", ZOR_VARIABLE_BOOL, BOOL, "Normal|Normal|*", "Background_Color_Hidden"), \
      ZOR_COLOURS("OutOfFocus_", "OutOfFocus|Normal|*"), ZOR_COLOURS("MouseOn_", "MouseOn|Normal|*"),            \
      ZOR_COLOURS("Selected_", "Normal|Check|*"), ZOR_COLOURS("Selected_OutOfFocus_", "OutOfFocus|Check|*"),     \
      ZOR_COLOURS("Selected_MouseOn_", "MouseOn|Check|*")
// Families this look has no aspect of (OutOfFocus, Click) are declared all the same.
#define ZOR_ICON_IMAGE(p_prefix, p_family)                                                                    \
  ZOR_FAMILY("Icon_" p_prefix "Image", ZOR_VARIABLE_GUID, OBJECT_GUID, p_family, "Icon_Image"),               \
      ZOR_FAMILY("Icon_" p_prefix "Image_SubImageID", ZOR_VARIABLE_UINT32, SCALAR, p_family, "Icon_Image_SubImageID")
// One icon size serves every state, so swapping the image by state does not change the space set
// aside for it.
#define ZOR_ICON_SIZE_ALL ZOR_ALL("Icon_Width", ZOR_VARIABLE_FLOAT, SCALAR), ZOR_ALL("Icon_Height", ZOR_VARIABLE_FLOAT, SCALAR)

// Unlike the size, the icon image is set per state. Writing "Icon_Image" changes only the
// "Normal|Normal|*" aspects; a grayed entry takes its image from "Icon_Gray_Image", and a checked
// one from "Icon_Selected_Image".
const VariableRow kMenuItemVariables[] = {
    ZOR_TEXT_HEAD,
    ZOR_SHORTCUT_ROWS,
    ZOR_FONT_ALL,
    ZOR_COLOUR_ROWS,
    ZOR_ICON_IMAGE("", "Normal|Normal|*"),
    ZOR_ICON_IMAGE("OutOfFocus_", "OutOfFocus|Normal|*"),
    ZOR_ICON_IMAGE("MouseOn_", "MouseOn|Normal|*"),
    ZOR_ICON_IMAGE("Click_", "Click|Normal|*"),
    ZOR_ICON_IMAGE("Gray_", "Gray|Normal|*"),
    ZOR_ICON_IMAGE("Selected_", "Normal|Check|*"),
    ZOR_ICON_IMAGE("Selected_OutOfFocus_", "OutOfFocus|Check|*"),
    ZOR_ICON_IMAGE("Selected_MouseOn_", "MouseOn|Check|*"),
    ZOR_ICON_IMAGE("Selected_Click_", "Click|Check|*"),
    ZOR_ICON_IMAGE("Selected_Gray_", "Gray|Check|*"),
    ZOR_ICON_SIZE_ALL,
};
// The swatch colour goes to all aspects through a single variable, where the plain menu item has
// an image variable for each state.
const VariableRow kColorMenuItemVariables[] = {
    ZOR_TEXT_HEAD,
    ZOR_SHORTCUT_ROWS,
    ZOR_FONT_ALL,
    ZOR_COLOUR_ROWS,
    ZOR_ALL("Icon_Color", ZOR_VARIABLE_COLOR_RGBA_FLOAT, COLOR),
    ZOR_ICON_SIZE_ALL,
};
// No shortcut or icon rows here, in step with kMenuBarItemContentVariables, which declares no such
// aspect variables.
const VariableRow kMenuBarItemVariables[] = {
    ZOR_TEXT_HEAD,
    ZOR_FONT_ALL,
    ZOR_COLOUR_ROWS,
};
#undef ZOR_ICON_SIZE_ALL
#undef ZOR_ICON_IMAGE
#undef ZOR_COLOUR_ROWS
#undef ZOR_COLOURS
#undef ZOR_FONT_ALL
#undef ZOR_SHORTCUT_ROWS
#undef ZOR_TEXT_HEAD
#undef ZOR_FAMILY
#undef ZOR_ALL

// Used twice: as the lower size limit of the item boundary on both axes, and as the size field of
// the look's rows. Changing it moves both.
constexpr float kMinSize = 8.0f;
constexpr float kMaxSize = 65536.0f;

// What the looks vary is the fixed size, the column fit, the content flag and three margins; the
// rest is the same for all.
ItemBoundary<float> itemBoundary(const RectSize<float>& p_fixedSize, bool_t p_fitColumnWidth, bool_t p_addContent,
                                 float p_marginLeft, float p_marginRight, float p_marginTop) {
  // p_addContent fills two neighbouring flags, so a look cannot turn on one without the other.
  // Items are placed at the left and top, and both axes share the same limits.
  return ItemBoundary<float>(p_fixedSize, p_fitColumnWidth, FALSE, p_addContent, p_addContent,
                             HorizontalPlacementEnum::LEFT, VerticalPlacementEnum::TOP, p_marginLeft, p_marginRight,
                             p_marginTop, 0.0f, kMinSize, kMaxSize, kMinSize, kMaxSize);
}

// The three looks differ in their rows only.
ITemplate2D<float>* buildMenuItemLook(const char* p_function, const char* p_layerPrefix,
                                      aspect_templates::LayerBuilder_FUNC p_layer, const AspectRow* p_aspects,
                                      size_t p_aspectCount, aspect_templates::VariableTable p_contentVariables,
                                      const ItemBoundary<float>& p_itemBoundary, IMaterial* const* p_materials,
                                      size_t p_materialCount, aspect_templates::VariableTable p_variables) {
  // The rows hold pointers to this local and to p_itemBoundary, which the callers pass as a
  // temporary. Both live until buildAspectTemplate returns, so the rows must not be kept beyond
  // that call.
  const GUID_t itemClass = ZOR_MENU_ITEM_CLASS_GUID;
  const aspect_templates::LookRows rows = {
      p_function,
      {"menuItemTemplateContent != NULL", "menuItemAspect != NULL", "menuItemTemplate != NULL"},
      "MenuItemTemplateContent",
      kMinSize,
      p_layerPrefix,
      p_layer,
      p_aspects,
      p_aspectCount,
      p_contentVariables,
      ZOR_BUTTON_WIDGET_CLASS_GUID,
      &itemClass,
      &p_itemBoundary,
  };
  // No rectangles, to match the kNone indices in the aspect rows; no look context, because the
  // layer functions here never read one; and no shared bars.
  return aspect_templates::buildAspectTemplate(
      rows, {nullptr, 0, p_materials, p_materialCount, nullptr, nullptr, {p_variables}});
}

// Takes the array by reference so that the count follows the table when rows are added; a plain
// pointer does not compile.
template <size_t N>
size_t countOf(const AspectRow (&)[N]) {
  return N;
}

}  // namespace

// The full drop-down entry: images per state, check and sub-menu signs, and a shortcut text.
zor::ITemplate2D<float>* guiCreateMenuItemAspectTemplate(zor::IMaterial* p_backgroundMaterial,
                                                         zor::IMaterial* p_iconMaterial,
                                                         zor::IMaterial* p_textMaterial,
                                                         zor::IMaterial* p_signMaterial) {
  // The order is fixed by the indices in ZOR_ITEM and by the slots menuItemLayer reads, so all of
  // them must change together.
  IMaterial* const materials[] = {p_backgroundMaterial, p_iconMaterial, p_textMaterial, p_signMaterial};
  // The layer prefix, layer function and content table form a set: the table's paths begin with
  // "MenuItemAspect". The boundary has a fixed size of 0 by 12, fits the column width, adds the
  // content and has no margins.
  return buildMenuItemLook(ZOR_FUNCTION, "MenuItemAspect", &menuItemLayer, kMenuItemAspects,
                           countOf(kMenuItemAspects), aspect_templates::table(kMenuItemContentVariables),
                           itemBoundary(RectSize<float>(0, 12), TRUE, TRUE, 0, 0, 0), materials, 4,
                           aspect_templates::table(kMenuItemVariables));
}

// Reuses the aspect rows of the plain menu item and swaps the prefix, layer function and both
// variable tables.
zor::ITemplate2D<float>* guiCreateColorMenuItemAspectTemplate(zor::IMaterial* p_backgroundMaterial,
                                                              zor::IMaterial* p_iconMaterial,
                                                              zor::IMaterial* p_textMaterial,
                                                              zor::IMaterial* p_signMaterial) {
  // Four entries as for the plain menu item, because the shared rows index 0 to 3.
  IMaterial* const materials[] = {p_backgroundMaterial, p_iconMaterial, p_textMaterial, p_signMaterial};
  // Here the content is not added to the fixed size of 0 by 8, and the margins are 32 on the left
  // and 4 on the right.
  return buildMenuItemLook(ZOR_FUNCTION, "ColorMenuItemAspect", &colorMenuItemLayer, kMenuItemAspects,
                           countOf(kMenuItemAspects), aspect_templates::table(kColorMenuItemContentVariables),
                           itemBoundary(RectSize<float>(0, 8), TRUE, FALSE, 32, 4, 0), materials, 4,
                           aspect_templates::table(kColorMenuItemVariables));
}

// The menu bar entry needs neither an icon nor a sign material, since its rows have no parent
// feature and its layer takes no check flag.
zor::ITemplate2D<float>* guiCreateMenuBarItemAspectTemplate(zor::IMaterial* p_backgroundMaterial,
                                                            zor::IMaterial* p_textMaterial) {
  // The text material sits at index 1 here, not 2 as in the drop-down looks, which is why the bar
  // has its own rows and layer function.
  IMaterial* const materials[] = {p_backgroundMaterial, p_textMaterial};
  // The prefix is "MenuItemAspect" again, so the shared font and background rows find the bar's
  // nodes. The sizing is turned round: a fixed width of 22 plus the content instead of a fit to
  // the column, with a top margin of 2.
  return buildMenuItemLook(ZOR_FUNCTION, "MenuItemAspect", &menuBarItemLayer, kMenuBarItemAspects,
                           countOf(kMenuBarItemAspects), aspect_templates::table(kMenuBarItemContentVariables),
                           itemBoundary(RectSize<float>(22, 0), FALSE, TRUE, 0, 0, 2), materials, 2,
                           aspect_templates::table(kMenuBarItemVariables));
}

}  // namespace zor
