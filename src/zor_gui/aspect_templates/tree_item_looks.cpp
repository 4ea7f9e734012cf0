// The single-row tree item and the parent property item: one row drawn in 24 aspects (four
// actions, two states, three parent signs) by the tree row layer. The two looks share their rows
// and differ only in the node prefix, the root's name, the item class and the condition texts.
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

// Flags: gray, parent sign, mouse on, open; the look's context is the sign set flag. The state
// never enters the layer: a Check row is drawn as the Normal one and told apart by its colours.
IElement2D<float>* treeItemLayer(const LayerCall& p_call) {
  // The context is an untyped pointer, so this cast has to agree with what buildRowLook passes:
  // the address of its own bool_t parameter. There is no null test, which means this layer can be
  // used only by a look that supplies a context.
  const bool_t secondSignSet = *static_cast<const bool_t*>(p_call.m_look);
  // The FALSE between the materials and the flags is the same for all 24 rows. The rest comes from
  // the row: for a MouseOn action with the ParentClosed feature the four flags are FALSE, TRUE,
  // TRUE, FALSE, that is not gray, with a sign, mouse on, not open.
  return createSingleRowTreeViewItemAspect(p_call.m_prefix, p_call.m_aspectName, p_call.m_materials[0],
                                           p_call.m_materials[1], p_call.m_materials[2], p_call.m_materials[3],
                                           FALSE, p_call.m_flags[0], p_call.m_flags[1], p_call.m_flags[2],
                                           p_call.m_flags[3], secondSignSet);
}

// Fills in what all rows have in common. The five rect slots are kNone because these looks pass no
// rects, the materials are taken in the order of the array in buildRowLook, and the closing
// nullptr leaves the row without the string that the text box rows carry there.
#define ZOR_ROW(p_action, p_state, p_feature, p_gray, p_parent, p_mouseOn, p_open)                          \
  {p_action, p_state, p_feature, {kNone, kNone, kNone, kNone, kNone}, {0, 1, 2, 3, kNone, kNone}, \
   {p_gray, p_parent, p_mouseOn, p_open}, nullptr}
// Gives the four action rows for one state and one sign. Normal and OutOfFocus carry the same
// flags and so are drawn alike; they are separate rows so that the variables can give each its own
// colours and icon.
#define ZOR_ACTIONS(p_state, p_feature, p_parent, p_open)                                               \
  ZOR_ROW("Normal", p_state, p_feature, FALSE, p_parent, FALSE, p_open),                                \
      ZOR_ROW("Gray", p_state, p_feature, TRUE, p_parent, FALSE, p_open),                               \
      ZOR_ROW("OutOfFocus", p_state, p_feature, FALSE, p_parent, FALSE, p_open),                        \
      ZOR_ROW("MouseOn", p_state, p_feature, FALSE, p_parent, TRUE, p_open)
// Gives twelve rows for a state, three features by four actions. The open flag means something
// only beside a parent sign, so the feature without a sign sets both to FALSE.
#define ZOR_FEATURES(p_state)                                                                          \
  ZOR_ACTIONS(p_state, "Normal", FALSE, FALSE), ZOR_ACTIONS(p_state, "ParentOpen", TRUE, TRUE),         \
      ZOR_ACTIONS(p_state, "ParentClosed", TRUE, FALSE)
// Rows 0 to 11 are the Normal state and rows 12 to 23 the Check state. Within a state the feature
// changes every four rows and the action on each row, so Gray, Check, ParentOpen is row 12 + 4 + 1
// = 17.
const AspectRow kTreeItemAspects[] = {ZOR_FEATURES("Normal"), ZOR_FEATURES("Check")};
#undef ZOR_FEATURES
#undef ZOR_ACTIONS
#undef ZOR_ROW

// ---- Aspect variables of the root: each reaches the nodes of the prefix in every aspect ----

#define ZOR_NODE(p_name, p_type, p_category, p_path) \
  {p_name, VT::p_type, VC::ZOR_VARIABLE_CATEGORY_##p_category, TRUE, {p_path, nullptr}}
// Builds the path to a field of the caption nodes. The prefix is joined in by literal
// concatenation, so it must be a string literal and cannot be read from RowLook at run time; that
// is why each look has its own array below.
#define ZOR_CAPTION(p_prefix, p_name, p_type, p_category, p_field) \
  ZOR_NODE(p_name, p_type, p_category, "nodes[" p_prefix "_Caption*]." p_field)
// The 18 variables that each aspect's root offers. Their names are the targets of the template
// variables further down, so renaming one here means changing the matching ZOR_ALL or ZOR_FAMILY
// row as well, or that row would lead nowhere.
#define ZOR_ROW_VARIABLES(p_prefix)                                                                               \
  ZOR_CAPTION(p_prefix, "Text_String", ZOR_VARIABLE_STRING, STRING, "text"),                                      \
      ZOR_CAPTION(p_prefix, "Text_X", ZOR_VARIABLE_FLOAT, SCALAR, "boundary.x"),                                  \
      ZOR_NODE("Temp_ContentRect", ZOR_VARIABLE_RECT_FLOAT, RECT, "nodes[" p_prefix "_Container*].contentRect"),  \
      ZOR_CAPTION(p_prefix, "Text_Font_Family", ZOR_VARIABLE_STRING, STRING, "font.family"),                      \
      ZOR_CAPTION(p_prefix, "Text_Font_Size", ZOR_VARIABLE_FLOAT, SCALAR, "font.size"),                           \
      ZOR_CAPTION(p_prefix, "Text_Font_Bold", ZOR_VARIABLE_BOOL, BOOL, "font.bold"),                              \
      ZOR_CAPTION(p_prefix, "Text_Font_Italic", ZOR_VARIABLE_BOOL, BOOL, "font.italic"),                          \
      ZOR_CAPTION(p_prefix, "Text_Font_Underline", ZOR_VARIABLE_BOOL, BOOL, "font.underline"),                    \
      ZOR_CAPTION(p_prefix, "Text_Font_StrikeOut", ZOR_VARIABLE_BOOL, BOOL, "font.strikeOut"),                    \
      ZOR_CAPTION(p_prefix, "Text_Font_Raster", ZOR_VARIABLE_BOOL, BOOL, "font.raster"),                          \
      ZOR_CAPTION(p_prefix, "Text_Color", ZOR_VARIABLE_COLOR_RGBA_FLOAT, COLOR,                                   \
                  "graphicsAttributes[fill].uniforms[0]"),                                                        \
      ZOR_NODE("Background_Color", ZOR_VARIABLE_COLOR_RGBA_FLOAT, COLOR,                                          \
               "nodes[" p_prefix "_BackgroundColorRect*].graphicsAttributes[fill].uniforms[0]"),                  \
      ZOR_NODE("Background_Color_Hidden", ZOR_VARIABLE_BOOL, BOOL,                                                \
               "nodes[" p_prefix "_BackgroundColorRect*].hidden"),                                                \
      ZOR_NODE("Icon_Image", ZOR_VARIABLE_GUID, OBJECT_GUID,                                                      \
               "nodes[" p_prefix "_IconRect*].graphicsAttributes[fill].textureSlots[0]"),                         \
      ZOR_NODE("Icon_Image_SubImageID", ZOR_VARIABLE_UINT32, SCALAR,                                              \
               "nodes[" p_prefix "_IconRect*].graphicsAttributes[fill].subImageIDSlots[0]"),                      \
      ZOR_NODE("Icon_Width", ZOR_VARIABLE_FLOAT, SCALAR, "nodes[" p_prefix "_IconRect*].boundary.width"),         \
      ZOR_NODE("Icon_Height", ZOR_VARIABLE_FLOAT, SCALAR, "nodes[" p_prefix "_IconRect*].boundary.height"),       \
      ZOR_NODE("Indent", ZOR_VARIABLE_FLOAT, SCALAR, "nodes[" p_prefix "_IndentRect*].boundary.x")
// The prefix must be the same text as m_prefix in guiCreateSingleRowTreeItemAspectTemplate,
// because the nodes are found by that name.
const VariableRow kTreeItemContentVariables[] = {ZOR_ROW_VARIABLES("SingleRowTreeViewItemAspect")};
// The same rows for the nodes of the property item, tied in the same way to m_prefix in
// guiCreateParentPropertyItemAspectTemplate.
const VariableRow kParentPropertyItemContentVariables[] = {ZOR_ROW_VARIABLES("ParentPropertyItemAspect")};
#undef ZOR_ROW_VARIABLES
#undef ZOR_CAPTION
#undef ZOR_NODE

// ---- Template variables: each reaches the aspect variable of its last name ----

#define ZOR_ALL(p_name, p_type, p_category) \
  {p_name, VT::p_type, VC::ZOR_VARIABLE_CATEGORY_##p_category, FALSE, {"aspects[*]." p_name, nullptr}}
// The family names an action and a state and the star leaves the feature open, so "MouseOn|Normal"
// reaches three aspects: without a sign, open and closed. The variable's own name and its target
// are separate arguments because the first carries a family prefix, as in "MouseOn_Text_Color",
// and the second does not.
#define ZOR_FAMILY(p_name, p_type, p_category, p_family, p_target) \
  {p_name, VT::p_type, VC::ZOR_VARIABLE_CATEGORY_##p_category, FALSE, {"aspects[" p_family "|*]." p_target, nullptr}}
// Declares the text colour, the background colour and the background's hidden switch for one
// family. An empty p_prefix gives the plain names, which belong to the Normal action in the Normal
// state.
#define ZOR_COLOURS(p_prefix, p_family)                                                                          \
  ZOR_FAMILY(p_prefix "Text_Color", ZOR_VARIABLE_COLOR_RGBA_FLOAT, COLOR, p_family, "Text_Color"),               \
      ZOR_FAMILY(p_prefix "Background_Color", ZOR_VARIABLE_COLOR_RGBA_FLOAT, COLOR, p_family, "Background_Color"), \
      ZOR_FAMILY(p_prefix "Background_Color_Hidden", ZOR_VARIABLE_BOOL, BOOL, p_family, "Background_Color_Hidden")
// The Click families have no aspect in these looks; they are declared for the widget all the same.
#define ZOR_ICON_IMAGE(p_prefix, p_family)                                                                    \
  ZOR_FAMILY("Icon_" p_prefix "Image", ZOR_VARIABLE_GUID, OBJECT_GUID, p_family, "Icon_Image"),               \
      ZOR_FAMILY("Icon_" p_prefix "Image_SubImageID", ZOR_VARIABLE_UINT32, SCALAR, p_family, "Icon_Image_SubImageID")
// Serves both looks, since these paths name aspects and aspect variables but no node prefix. It
// holds 51 variables: 13 that reach all 24 aspects, 18 colour rows for six families and 20 icon
// rows for ten. The "Selected_" names stand for the Check state. The Gray families have icon rows
// but no colour rows, so a gray row's colours cannot be set through this table.
const VariableRow kTreeItemVariables[] = {
    ZOR_ALL("Text_String", ZOR_VARIABLE_STRING, STRING),
    ZOR_ALL("Text_X", ZOR_VARIABLE_FLOAT, SCALAR),
    ZOR_ALL("Temp_ContentRect", ZOR_VARIABLE_RECT_FLOAT, RECT),
    ZOR_ALL("Text_Font_Family", ZOR_VARIABLE_STRING, STRING),
    ZOR_ALL("Text_Font_Size", ZOR_VARIABLE_FLOAT, SCALAR),
    ZOR_ALL("Text_Font_Bold", ZOR_VARIABLE_BOOL, BOOL),
    ZOR_ALL("Text_Font_Italic", ZOR_VARIABLE_BOOL, BOOL),
    ZOR_ALL("Text_Font_Underline", ZOR_VARIABLE_BOOL, BOOL),
    ZOR_ALL("Text_Font_StrikeOut", ZOR_VARIABLE_BOOL, BOOL),
    ZOR_ALL("Text_Font_Raster", ZOR_VARIABLE_BOOL, BOOL),
    ZOR_COLOURS("", "Normal|Normal"),
    ZOR_COLOURS("OutOfFocus_", "OutOfFocus|Normal"),
    ZOR_COLOURS("MouseOn_", "MouseOn|Normal"),
    ZOR_COLOURS("Selected_", "Normal|Check"),
    ZOR_COLOURS("Selected_OutOfFocus_", "OutOfFocus|Check"),
    ZOR_COLOURS("Selected_MouseOn_", "MouseOn|Check"),
    ZOR_ICON_IMAGE("", "Normal|Normal"),
    ZOR_ICON_IMAGE("OutOfFocus_", "OutOfFocus|Normal"),
    ZOR_ICON_IMAGE("MouseOn_", "MouseOn|Normal"),
    ZOR_ICON_IMAGE("Click_", "Click|Normal"),
    ZOR_ICON_IMAGE("Gray_", "Gray|Normal"),
    ZOR_ICON_IMAGE("Selected_", "Normal|Check"),
    ZOR_ICON_IMAGE("Selected_OutOfFocus_", "OutOfFocus|Check"),
    ZOR_ICON_IMAGE("Selected_MouseOn_", "MouseOn|Check"),
    ZOR_ICON_IMAGE("Selected_Click_", "Click|Check"),
    ZOR_ICON_IMAGE("Selected_Gray_", "Gray|Check"),
    ZOR_ALL("Icon_Width", ZOR_VARIABLE_FLOAT, SCALAR),
    ZOR_ALL("Icon_Height", ZOR_VARIABLE_FLOAT, SCALAR),
    ZOR_ALL("Indent", ZOR_VARIABLE_FLOAT, SCALAR),
};
#undef ZOR_ICON_IMAGE
#undef ZOR_COLOURS
#undef ZOR_FAMILY
#undef ZOR_ALL

// What tells the two looks apart.
struct RowLook {
  // Start of the node names; it has to be the same literal that m_contentVariables was built with.
  const char* m_prefix;
  // Name given to the root of the template's content.
  const char* m_contentName;
  // The builder receives the address of this member, so the RowLook must stay alive until the
  // build has returned.
  GUID_t m_itemClass;
  // Condition texts in a fixed order: the content, the aspect, then the template.
  aspect_templates::Conditions m_conditions;
  // A view of one of the constant arrays above, not a copy that this struct would own.
  aspect_templates::VariableTable m_contentVariables;
};

// The background and the caption are referred to by GUID in every aspect; the icon and the sign
// may be left out.
ITemplate2D<float>* buildRowLook(const char* p_function, const RowLook& p_look, IMaterial* p_backgroundMaterial,
                                 IMaterial* p_iconMaterial, IMaterial* p_textMaterial, IMaterial* p_signMaterial,
                                 bool_t p_secondSignSet) {
  // The test stops at the first failure, so when both materials are null only the background is
  // named. The icon and sign materials are passed on untested, since null is allowed for them.
  if (!aspect_templates::requireParameter(p_backgroundMaterial, p_function, "p_backgroundMaterial") ||
      !aspect_templates::requireParameter(p_textMaterial, p_function, "p_textMaterial")) {
    // Nothing has been created yet, so there is nothing to release. The callers return this null
    // as it is.
    return nullptr;
  }
  // Rows 24 and up: at least one row high, the width the column gives.
  const ItemBoundary<float> itemBoundary(RectSize<float>(0.0f, 0.0f), TRUE, FALSE, FALSE, TRUE,
                                         HorizontalPlacementEnum::LEFT, VerticalPlacementEnum::TOP, 0.0f, 0.0f, 0.0f,
                                         0.0f, 8.0f, 65536.0f, 24.0f, 65536.0f);
  // Unlike the text box, these looks fill the content variable table and supply an item class and
  // an item boundary. The widget class is the button's in both looks; only the item class differs.
  // The last two entries are addresses of the caller's RowLook and of a local, so they hold only
  // during the build.
  const aspect_templates::LookRows rows = {
      p_function,
      p_look.m_conditions,
      p_look.m_contentName,
      8.0f,
      p_look.m_prefix,
      &treeItemLayer,
      kTreeItemAspects,
      sizeof(kTreeItemAspects) / sizeof(kTreeItemAspects[0]),
      p_look.m_contentVariables,
      ZOR_BUTTON_WIDGET_CLASS_GUID,
      &p_look.m_itemClass,
      &itemBoundary,
  };
  // The order has to agree with the indexes 0 to 3 in ZOR_ROW and with the argument order in
  // treeItemLayer.
  IMaterial* const materials[] = {p_backgroundMaterial, p_iconMaterial, p_textMaterial, p_signMaterial};
  // No rects and no shared bars, but a context: the address of p_secondSignSet, which
  // treeItemLayer reads back. A value set on the template travels in two steps. For example,
  // "Selected_MouseOn_Text_Color" leads to "Text_Color" of the three MouseOn and Check aspects,
  // and from there to the fill colour of their caption nodes.
  return aspect_templates::buildAspectTemplate(
      rows, {nullptr, 0, materials, 4, &p_secondSignSet, nullptr, {aspect_templates::table(kTreeItemVariables)}});
}

}  // namespace

// Returns null when the background or the text material is null. The icon and sign materials may
// be null, and p_secondSignSet holds for all 24 aspects of the template.
zor::ITemplate2D<float>* guiCreateSingleRowTreeItemAspectTemplate(zor::IMaterial* p_backgroundMaterial,
                                                                  zor::IMaterial* p_iconMaterial,
                                                                  zor::IMaterial* p_textMaterial,
                                                                  zor::IMaterial* p_signMaterial,
                                                                  bool_t p_secondSignSet) {
  // The root keeps the list item's name, as the tree view's items expect.
  const RowLook look = {"SingleRowTreeViewItemAspect",
                        "SingleRowListItemTemplateContent",
                        ZOR_TREE_ITEM_CLASS_GUID,
                        {"treeItemTemplateContent != NULL", "treeItemAspect != NULL", "treeItemTemplate != NULL"},
                        aspect_templates::table(kTreeItemContentVariables)};
  // ZOR_FUNCTION is written here rather than in buildRowLook so that the name handed down belongs
  // to this public function and not to the shared helper. The local look outlives the call, as the
  // addresses taken from it require.
  return buildRowLook(ZOR_FUNCTION, look, p_backgroundMaterial, p_iconMaterial, p_textMaterial, p_signMaterial,
                      p_secondSignSet);
}

// Takes the same arguments, with the same null rules, as the single-row tree item, and is drawn by
// the same layer from the same 24 rows.
zor::ITemplate2D<float>* guiCreateParentPropertyItemAspectTemplate(zor::IMaterial* p_backgroundMaterial,
                                                                   zor::IMaterial* p_iconMaterial,
                                                                   zor::IMaterial* p_textMaterial,
                                                                   zor::IMaterial* p_signMaterial,
                                                                   bool_t p_secondSignSet) {
  // The prefix and the content variables must be changed together: pairing this prefix with the
  // tree item's table would still compile, but the variables would then look for nodes under the
  // other name.
  const RowLook look = {
      "ParentPropertyItemAspect",
      "ParentPropertyItemTemplateContent",
      ZOR_PROPERTY_ITEM_CLASS_GUID,
      {"propertyItemTemplateContent != NULL", "propertyItemAspect != NULL", "propertyItemTemplate != NULL"},
      aspect_templates::table(kParentPropertyItemContentVariables)};
  // The result, null included, goes to the caller unchanged.
  return buildRowLook(ZOR_FUNCTION, look, p_backgroundMaterial, p_iconMaterial, p_textMaterial, p_signMaterial,
                      p_secondSignSet);
}

}  // namespace zor
