// The closed combo box's look: three border features (a framed body, none, a one-unit line of the
// text material) times four actions, each drawn by the combo box layer with the drop-down button
// cut from its action's cell of the button grid, and the variables that show the selected item's
// caption, font and icon and the background.
#include "zor_common/base/log.h"
#include "zor_common/math/vector2.h"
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

// The call's rectangles by index: the body's four, the thin line's inset, then the button cell of
// the Normal, MouseOn and Click actions.
enum : uint8_t { CROP = 0, CLIENT = 1, INNER = 2, OUTER = 3, THIN = 4, CELL_0 = 5, CELL_1 = 6, CELL_2 = 7 };
enum : uint8_t { FRAME = 0, BUTTON = 1, GRAY_BUTTON = 2, TEXT = 3 };

// What every aspect draws alike.
struct ComboBoxLook {
  Rect<float> m_buttonInnerRect;
  Rect<float> m_buttonOuterRect;
  IMaterial* m_iconColorMaterial;
  IMaterial* m_iconImageMaterial;
  IMaterial* m_textMaterial;
  IMaterial* m_colorMaterial;
  IMaterial* m_imageMaterial;
};

// The arrow's picture in the button material's texture and where it sits from the button's middle.
const Rect<float> kArrowRect(24.0f, 49.0f, 9.0f, 9.0f);
const Vector2<float> kArrowOffset(-1.0f, 1.0f);

// Rectangles: crop, client, inner, outer, button cell. Materials: frame, button. Flags: thin
// border, gray.
IElement2D<float>* comboBoxLayer(const LayerCall& p_call) {
  const ComboBoxLook& look = *static_cast<const ComboBoxLook*>(p_call.m_look);
  return createResizableComboBoxAspect(p_call.m_prefix, p_call.m_aspectName, p_call.m_rects[0], p_call.m_rects[1],
                                       p_call.m_rects[2], p_call.m_rects[3], p_call.m_rects[4],
                                       look.m_buttonInnerRect, look.m_buttonOuterRect, kArrowOffset, kArrowRect,
                                       p_call.m_flags[0], p_call.m_materials[0], p_call.m_materials[1],
                                       look.m_iconColorMaterial, look.m_iconImageMaterial, look.m_textMaterial,
                                       look.m_colorMaterial, look.m_imageMaterial, p_call.m_flags[1]);
}

// Every feature crops the body from p_cropRect and takes p_outerRect as the outer edge.
#define ZOR_ASPECT(p_action, p_feature, p_client, p_inner, p_frame, p_cell, p_button, p_thin, p_gray)     \
  {p_action, "Normal", p_feature, {CROP, p_client, p_inner, OUTER, p_cell},                              \
   {p_frame, p_button, kNone, kNone, kNone, kNone}, {p_thin, p_gray, FALSE, FALSE}, nullptr}
#define ZOR_FEATURE(p_feature, p_client, p_inner, p_frame, p_thin)                                      \
  ZOR_ASPECT("Normal", p_feature, p_client, p_inner, p_frame, CELL_0, BUTTON, p_thin, FALSE),          \
      ZOR_ASPECT("MouseOn", p_feature, p_client, p_inner, p_frame, CELL_1, BUTTON, p_thin, FALSE),     \
      ZOR_ASPECT("Click", p_feature, p_client, p_inner, p_frame, CELL_2, BUTTON, p_thin, FALSE),       \
      ZOR_ASPECT("Gray", p_feature, p_client, p_inner, p_frame, CELL_0, GRAY_BUTTON, p_thin, TRUE)
// The Gray aspects show the Normal button cell, drawn by the gray button material.
const AspectRow kComboBoxAspects[] = {
    ZOR_FEATURE("Normal", CLIENT, INNER, FRAME, FALSE),
    ZOR_FEATURE("NoBorder", OUTER, OUTER, kNone, FALSE),
    ZOR_FEATURE("ThinBorder", THIN, THIN, TEXT, TRUE),
};
#undef ZOR_FEATURE
#undef ZOR_ASPECT

#define ZOR_ICONS(p_name, p_field)                                                                         \
  {p_name, VT::ZOR_VARIABLE_FLOAT, VC::ZOR_VARIABLE_CATEGORY_SCALAR, FALSE,                                \
   {"nodes[ComboBoxAspect_SelectedItemIconColorRect_*]." p_field,                                         \
    "nodes[ComboBoxAspect_SelectedItemIconImageRect_*]." p_field}}
#define ZOR_FONT(p_name, p_type, p_category, p_field) \
  ZOR_LOOK_VARIABLE(p_name, p_type, p_category, "nodes[ComboBoxAspect_SelectedItemCaption*].font." p_field)
// The text and its colour reach the plain caption only ("_SelectedItemCaption_"); the font
// reaches the grey pair as well.
const VariableRow kComboBoxVariables[] = {
    ZOR_LOOK_VARIABLE("SelectedItem_Text_String", ZOR_VARIABLE_STRING, STRING,
            "nodes[ComboBoxAspect_SelectedItemCaption_*].text"),
    ZOR_FONT("SelectedItem_Text_Font_Family", ZOR_VARIABLE_STRING, STRING, "family"),
    ZOR_FONT("SelectedItem_Text_Font_Size", ZOR_VARIABLE_FLOAT, SCALAR, "size"),
    ZOR_FONT("SelectedItem_Text_Font_Bold", ZOR_VARIABLE_BOOL, BOOL, "bold"),
    ZOR_FONT("SelectedItem_Text_Font_Italic", ZOR_VARIABLE_BOOL, BOOL, "italic"),
    ZOR_FONT("SelectedItem_Text_Font_Underline", ZOR_VARIABLE_BOOL, BOOL, "underline"),
    ZOR_FONT("SelectedItem_Text_Font_StrikeOut", ZOR_VARIABLE_BOOL, BOOL, "strikeOut"),
    ZOR_FONT("SelectedItem_Text_Font_Raster", ZOR_VARIABLE_BOOL, BOOL, "raster"),
    ZOR_LOOK_VARIABLE("SelectedItem_Text_Color", ZOR_VARIABLE_COLOR_RGBA_FLOAT, COLOR,
            "nodes[ComboBoxAspect_SelectedItemCaption_*].graphicsAttributes[fill].uniforms[0]"),
    ZOR_LOOK_VARIABLE("SelectedItem_Icon_Color", ZOR_VARIABLE_COLOR_RGBA_FLOAT, COLOR,
            "nodes[ComboBoxAspect_SelectedItemIconColorRect_*].graphicsAttributes[fill].uniforms[0]"),
    ZOR_LOOK_VARIABLE("SelectedItem_Icon_Color_Hidden", ZOR_VARIABLE_BOOL, BOOL,
            "nodes[ComboBoxAspect_SelectedItemIconColorRect_*].hidden"),
    ZOR_LOOK_VARIABLE("SelectedItem_Icon_Image", ZOR_VARIABLE_GUID, OBJECT_GUID,
            "nodes[ComboBoxAspect_SelectedItemIconImageRect_*].graphicsAttributes[fill].textureSlots[0]"),
    ZOR_LOOK_VARIABLE("SelectedItem_Icon_Image_SubImageID", ZOR_VARIABLE_UINT32, SCALAR,
            "nodes[ComboBoxAspect_SelectedItemIconImageRect_*].graphicsAttributes[fill].subImageIDSlots[0]"),
    ZOR_LOOK_VARIABLE("SelectedItem_Icon_Image_Hidden", ZOR_VARIABLE_BOOL, BOOL,
            "nodes[ComboBoxAspect_SelectedItemIconImageRect_*].hidden"),
    ZOR_ICONS("SelectedItem_Icon_X", "boundary.x"),
    ZOR_ICONS("SelectedItem_Icon_Width", "boundary.width"),
    ZOR_ICONS("SelectedItem_Icon_Height", "boundary.height"),
    ZOR_LOOK_VARIABLE("Background_Color_Hidden", ZOR_VARIABLE_BOOL, BOOL, "nodes[ComboBoxAspect_ColorBackground_*].hidden"),
    ZOR_LOOK_VARIABLE("Background_Color", ZOR_VARIABLE_COLOR_RGBA_FLOAT, COLOR,
            "nodes[ComboBoxAspect_ColorBackground_*].graphicsAttributes[fill].uniforms[0]"),
    ZOR_LOOK_VARIABLE("Background_Image", ZOR_VARIABLE_GUID, OBJECT_GUID,
            "nodes[ComboBoxAspect_ImageBackground_*].graphicsAttributes[fill].textureSlots[0]"),
    ZOR_LOOK_VARIABLE("Background_Image_SubImageID", ZOR_VARIABLE_UINT32, SCALAR,
            "nodes[ComboBoxAspect_ImageBackground_*].graphicsAttributes[fill].subImageIDSlots[0]"),
    ZOR_LOOK_VARIABLE("Background_Image_Hidden", ZOR_VARIABLE_BOOL, BOOL, "nodes[ComboBoxAspect_ImageBackground_*].hidden"),
};
#undef ZOR_FONT
#undef ZOR_ICONS

// Cell k of row 2 of the button grid whose first cell is p_cell.
Rect<float> buttonCell(const Rect<float>& p_cell, float p_column) {
  return Rect<float>(p_cell.x + p_column * p_cell.width, p_cell.y + 2.0f * p_cell.height, p_cell.width,
                     p_cell.height);
}

}  // namespace

zor::ITemplate2D<float>* guiCreateComboBoxAspectTemplate(
    const zor::Rect<float>& p_cropRect, const zor::Rect<float>& p_clientRect, const zor::Rect<float>& p_innerRect,
    const zor::Rect<float>& p_outerRect, const zor::Rect<float>& p_buttonCellRect,
    const zor::Rect<float>& p_buttonInnerRect, const zor::Rect<float>& p_buttonOuterRect,
    zor::IMaterial* p_frameMaterial, zor::IMaterial* p_buttonMaterial, zor::IMaterial* p_grayButtonMaterial,
    zor::IMaterial* p_iconColorMaterial, zor::IMaterial* p_iconImageMaterial, zor::IMaterial* p_textMaterial,
    zor::IMaterial* p_colorMaterial, zor::IMaterial* p_imageMaterial) {
  // Every caption is drawn by the text material, which the layer cannot do without.
  if (!aspect_templates::requireParameter(p_textMaterial, ZOR_FUNCTION, "p_textMaterial")) {
    return nullptr;
  }
  const aspect_templates::LookRows rows = {
      ZOR_FUNCTION,
      {"comboBoxTemplateContent != NULL", "comboBoxAspect != NULL", "comboBoxTemplate != NULL"},
      "ComboBoxTemplateContent",
      8.0f,
      "ComboBoxAspect",
      &comboBoxLayer,
      kComboBoxAspects,
      sizeof(kComboBoxAspects) / sizeof(kComboBoxAspects[0]),
      {nullptr, 0},
      ZOR_COMBO_BOX_WIDGET_CLASS_GUID,
      nullptr,
      nullptr,
  };
  const Rect<float> rects[] = {p_cropRect,
                               p_clientRect,
                               p_innerRect,
                               p_outerRect,
                               aspect_templates::shrunk(p_outerRect, 1.0f, 1.0f, 2.0f),
                               buttonCell(p_buttonCellRect, 0.0f),
                               buttonCell(p_buttonCellRect, 1.0f),
                               buttonCell(p_buttonCellRect, 2.0f)};
  IMaterial* const materials[] = {p_frameMaterial, p_buttonMaterial, p_grayButtonMaterial, p_textMaterial};
  const ComboBoxLook look = {p_buttonInnerRect, p_buttonOuterRect, p_iconColorMaterial, p_iconImageMaterial,
                             p_textMaterial,    p_colorMaterial,     p_imageMaterial};
  return aspect_templates::buildAspectTemplate(
      rows, {rects, 8, materials, 4, &look, nullptr, {aspect_templates::table(kComboBoxVariables)}});
}

}  // namespace zor
