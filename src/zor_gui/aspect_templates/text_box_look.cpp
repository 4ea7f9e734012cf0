// The text box's look: three border features (a framed border, none, a thin line of the text
// material) times three actions, each drawn by the text box layer, with the optional bars shared
// by every aspect and the variables the widget drives and reads its text node by.
#include "zor_common/base/log.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_gui/aspect_templates/aspect_template_builder.h"
#include "zor_gui/aspect_templates/aspect_templates.h"
#include "zor_gui/aspect_templates/text_box_rows.h"
#include "zor_gui/skin/looks.h"

namespace zor {

namespace {

using aspect_templates::AspectRow;
using aspect_templates::kNone;
using aspect_templates::LayerCall;
using aspect_templates::VariableRow;
using VT = VariableTypeEnum;
using VC = VariableCategoryEnum;

// Positions in the rects array that guiCreateTextBoxAspectTemplate fills, so the two orders must
// stay equal. The first three are the caller's crop, inner and outer rects; THIN is the extra one
// worked out there from the outer rect.
enum : uint8_t { CROP = 0, INNER = 1, OUTER = 2, THIN = 3 };
// Positions in the materials array of guiCreateTextBoxAspectTemplate. The aspect rows store these
// numbers instead of pointers, which lets the table be constant while the materials change with
// each call.
enum : uint8_t { FRAME = 0, TEXT = 1, COLOR = 2, IMAGE = 3, CURSOR = 4, SELECTION = 5 };

// Flags: thin border, gray, cursor enabled, out of focus.
IElement2D<float>* textBoxLayer(const LayerCall& p_call) {
  // The rects and materials arrive already picked by the row, so index 1 means "the row's second
  // choice", not the caller's inner rect: for a thin border row it is the THIN rect, for a
  // borderless row the outer one. Mind the argument order too: flag 0 goes between the rects and
  // the materials, while flags 1 to 3 follow the materials.
  return createResizableTextBoxAspect(p_call.m_prefix, p_call.m_aspectName, p_call.m_rects[0], p_call.m_rects[1],
                                      p_call.m_rects[2], p_call.m_flags[0], p_call.m_materials[0],
                                      p_call.m_materials[1], p_call.m_materials[2], p_call.m_materials[3],
                                      p_call.m_materials[4], p_call.m_materials[5], p_call.m_flags[1],
                                      p_call.m_flags[2], p_call.m_flags[3], p_call.m_text);
}

// Each of these three macros expands to two neighbouring row fields, five rect slots and then six
// material slots. The layer reads only the first three rect slots, so the last two stay kNone.
// Here the picks are the caller's own rects in order, with the frame material in front.
#define ZOR_FRAMED {CROP, INNER, OUTER, kNone, kNone}, {FRAME, TEXT, COLOR, IMAGE, CURSOR, SELECTION}
// The outer rect stands in for the inner one as well, which leaves no gap between the two where a
// frame could show, and the frame slot names no material.
#define ZOR_BORDERLESS {CROP, OUTER, OUTER, kNone, kNone}, {kNone, TEXT, COLOR, IMAGE, CURSOR, SELECTION}
// The inner rect is the inset one at index 3, and the frame slot repeats the TEXT material, so the
// thin line changes with the text material and the caller's frame material plays no part. Rows
// using this macro must also set their first flag to TRUE.
#define ZOR_THIN {CROP, THIN, OUTER, kNone, kNone}, {TEXT, TEXT, COLOR, IMAGE, CURSOR, SELECTION}
// Disabled text feeds nothing back and shows no cursor.
const AspectRow kTextBoxAspects[] = {
    {"Normal", "Normal", "Normal", ZOR_FRAMED, {FALSE, FALSE, TRUE, FALSE}, "nodes[TextBoxAspect_Text*]"},
    {"Gray", "Normal", "Normal", ZOR_FRAMED, {FALSE, TRUE, FALSE, FALSE}, ""},
    {"OutOfFocus", "Normal", "Normal", ZOR_FRAMED, {FALSE, FALSE, FALSE, TRUE}, "nodes[TextBoxAspect_Text*]"},
    {"Normal", "Normal", "NoBorder", ZOR_BORDERLESS, {FALSE, FALSE, TRUE, FALSE}, "nodes[TextBoxAspect_Text*]"},
    {"Gray", "Normal", "NoBorder", ZOR_BORDERLESS, {FALSE, TRUE, FALSE, FALSE}, ""},
    {"OutOfFocus", "Normal", "NoBorder", ZOR_BORDERLESS, {FALSE, FALSE, FALSE, TRUE}, "nodes[TextBoxAspect_Text*]"},
    {"Normal", "Normal", "ThinBorder", ZOR_THIN, {TRUE, FALSE, TRUE, FALSE}, "nodes[TextBoxAspect_Text*]"},
    {"Gray", "Normal", "ThinBorder", ZOR_THIN, {TRUE, TRUE, FALSE, FALSE}, ""},
    {"OutOfFocus", "Normal", "ThinBorder", ZOR_THIN, {TRUE, FALSE, FALSE, TRUE}, "nodes[TextBoxAspect_Text*]"},
};
#undef ZOR_THIN
#undef ZOR_BORDERLESS
#undef ZOR_FRAMED

// Joins the field to the node pattern by literal concatenation, so p_field has to be a string
// literal: "page.drawCursor" becomes "nodes[TextBoxAspect_Text*].page.drawCursor". With no
// underscore before the star, the pattern takes in the grey text nodes too. Rows that must leave
// them out spell their path in full with ZOR_LOOK_VARIABLE.
#define ZOR_TEXT(p_name, p_type, p_category, p_field) \
  ZOR_LOOK_VARIABLE(p_name, p_type, p_category, "nodes[TextBoxAspect_Text*]." p_field)

// Rows 1 to 32: "TextBoxAspect_Text_*" leaves out the grey text nodes ("_TextGray_").
const VariableRow kTextVariables[] = {
    ZOR_TEXT("Text_String", ZOR_VARIABLE_STRING_REFERENCE, UNKNOWN, "textByRef"),
    ZOR_LOOK_VARIABLE("Text_Color", ZOR_VARIABLE_COLOR_RGBA_FLOAT, COLOR,
            "nodes[TextBoxAspect_Text_*].graphicsAttributes[fill].uniforms[0]"),
    ZOR_TEXT("Text_Font_Family", ZOR_VARIABLE_STRING, STRING, "font.family"),
    ZOR_TEXT("Text_Font_Size", ZOR_VARIABLE_FLOAT, SCALAR, "font.size"),
    ZOR_TEXT("Text_Font_Bold", ZOR_VARIABLE_BOOL, BOOL, "font.bold"),
    ZOR_TEXT("Text_Font_Italic", ZOR_VARIABLE_BOOL, BOOL, "font.italic"),
    ZOR_TEXT("Text_Font_Underline", ZOR_VARIABLE_BOOL, BOOL, "font.underline"),
    ZOR_TEXT("Text_Font_StrikeOut", ZOR_VARIABLE_BOOL, BOOL, "font.strikeOut"),
    ZOR_TEXT("Text_Font_Raster", ZOR_VARIABLE_BOOL, BOOL, "font.raster"),
    ZOR_TEXT("SkipPosition_X", ZOR_VARIABLE_UINT32, SCALAR, "page.skipPosition.x"),
    ZOR_TEXT("SkipPosition_Y", ZOR_VARIABLE_UINT32, SCALAR, "page.skipPosition.y"),
    ZOR_TEXT("Cursor_Color", ZOR_VARIABLE_COLOR_RGBA_FLOAT, COLOR, "graphicsAttributes[cursor].uniforms[0]"),
    ZOR_TEXT("Cursor_PositionInBytes", ZOR_VARIABLE_UINT32, SCALAR, "page.cursorPositionInBytes"),
    ZOR_TEXT("Cursor_Draw", ZOR_VARIABLE_BOOL, BOOL, "page.drawCursor"),
    ZOR_LOOK_VARIABLE("Text_Selection_Color", ZOR_VARIABLE_COLOR_RGBA_FLOAT, COLOR,
            "nodes[TextBoxAspect_Text_*].graphicsAttributes[selection].uniforms[0]"),
    ZOR_LOOK_VARIABLE("Text_Selection_OutOfFocus_Color", ZOR_VARIABLE_COLOR_RGBA_FLOAT, COLOR,
            "nodes[TextBoxAspect_Text_OutOfFocus-Normal*].graphicsAttributes[selection].uniforms[0]"),
    ZOR_TEXT("Text_Selection_StartPositionInBytes", ZOR_VARIABLE_UINT32, SCALAR, "page.textSelectionStartPositionInBytes"),
    ZOR_TEXT("Text_Selection_EndPositionInBytes", ZOR_VARIABLE_UINT32, SCALAR, "page.textSelectionEndPositionInBytes"),
    ZOR_TEXT("Indentation", ZOR_VARIABLE_INT32, SCALAR, "indentation"),
    ZOR_TEXT("VerticalPlacement", ZOR_VARIABLE_INT32, SCALAR, "page.vPlacement"),
    ZOR_TEXT("PageType", ZOR_VARIABLE_INT32, SCALAR, "page.pageType"),
    ZOR_TEXT("MarginNewline", ZOR_VARIABLE_BOOL, BOOL, "page.marginNewline"),
    ZOR_TEXT("MarginMaxNewlines", ZOR_VARIABLE_UINT32, SCALAR, "page.marginMaxNewlines"),
    ZOR_TEXT("EllipsisType", ZOR_VARIABLE_INT32, SCALAR, "page.ellipsisType"),
    ZOR_TEXT("EllipsisLength", ZOR_VARIABLE_UINT32, SCALAR, "page.ellipsisLength"),
    ZOR_TEXT("PasswordDisplayCharacter", ZOR_VARIABLE_STRING, STRING, "page.passwordDisplayCharacter"),
    ZOR_TEXT("LineCounter", ZOR_VARIABLE_BOOL, BOOL, "page.lineCounter"),
    ZOR_LOOK_VARIABLE("Background_Color", ZOR_VARIABLE_COLOR_RGBA_FLOAT, COLOR,
            "nodes[TextBoxAspect_ColorBackground_*].graphicsAttributes[fill].uniforms[0]"),
    ZOR_LOOK_VARIABLE("Background_Color_Hidden", ZOR_VARIABLE_BOOL, BOOL, "nodes[TextBoxAspect_ColorBackground_*].hidden"),
    ZOR_LOOK_VARIABLE("Background_Image", ZOR_VARIABLE_GUID, OBJECT_GUID,
            "nodes[TextBoxAspect_ImageBackground_*].graphicsAttributes[fill].textureSlots[0]"),
    ZOR_LOOK_VARIABLE("Background_Image_SubImageID", ZOR_VARIABLE_UINT32, SCALAR,
            "nodes[TextBoxAspect_ImageBackground_*].graphicsAttributes[fill].subImageIDSlots[0]"),
    ZOR_LOOK_VARIABLE("Background_Image_Hidden", ZOR_VARIABLE_BOOL, BOOL, "nodes[TextBoxAspect_ImageBackground_*].hidden"),
};

// Rows 33 to 40, each group only with its bar.
const VariableRow kHorizontalBarVariables[] = {
    ZOR_LOOK_VARIABLE("HScrollBar_Enabled", ZOR_VARIABLE_BOOL, BOOL, "nodes[TextHScrollBar].enabled"),
    ZOR_LOOK_VARIABLE("HScrollBar_Hidden", ZOR_VARIABLE_BOOL, BOOL, "nodes[TextHScrollBar].hidden"),
    ZOR_LOOK_VARIABLE("HScrollBar_Max", ZOR_VARIABLE_FLOAT, SCALAR, "nodes[TextHScrollBar].max"),
    ZOR_LOOK_VARIABLE("HScrollBar_Value", ZOR_VARIABLE_FLOAT, SCALAR, "nodes[TextHScrollBar].value"),
};
// The same four fields as the horizontal group, kept in an array of its own so that either bar can
// be present without the other. The node name in these paths must equal the second name given to
// SharedBars below, or the variables would point at no node.
const VariableRow kVerticalBarVariables[] = {
    ZOR_LOOK_VARIABLE("VScrollBar_Enabled", ZOR_VARIABLE_BOOL, BOOL, "nodes[TextVScrollBar].enabled"),
    ZOR_LOOK_VARIABLE("VScrollBar_Hidden", ZOR_VARIABLE_BOOL, BOOL, "nodes[TextVScrollBar].hidden"),
    ZOR_LOOK_VARIABLE("VScrollBar_Max", ZOR_VARIABLE_FLOAT, SCALAR, "nodes[TextVScrollBar].max"),
    ZOR_LOOK_VARIABLE("VScrollBar_Value", ZOR_VARIABLE_FLOAT, SCALAR, "nodes[TextVScrollBar].value"),
};

// Rows 41 to 53: what the text node measured while it was drawn.
const VariableRow kMeasuredVariables[] = {
    ZOR_TEXT("Temp_SolvedRect", ZOR_VARIABLE_RECT_FLOAT, RECT, "tempSolvedRect"),
    ZOR_TEXT("Temp_SolvedTransform", ZOR_VARIABLE_MATRIX3x3_FLOAT, SCALAR, "tempSolvedTransform"),
    ZOR_TEXT("Temp_MaxTextWidth", ZOR_VARIABLE_UINT32, SCALAR, "tempMaxTextWidth"),
    ZOR_TEXT("Temp_ScreenLines", ZOR_VARIABLE_UINT32, SCALAR, "tempScreenLines"),
    ZOR_TEXT("Temp_TotalLines", ZOR_VARIABLE_UINT32, SCALAR, "tempTotalLines"),
    ZOR_TEXT("Temp_CursorXPositionInScreenCoords", ZOR_VARIABLE_FLOAT, SCALAR, "tempCursorXPositionInScreenCoords"),
    ZOR_TEXT("Temp_CursorYPositionInScreenCoords", ZOR_VARIABLE_FLOAT, SCALAR, "tempCursorYPositionInScreenCoords"),
    ZOR_TEXT("Temp_CursorXPositionInRelativeCoords", ZOR_VARIABLE_FLOAT, SCALAR,
             "tempCursorXPositionInRelativeCoords"),
    ZOR_TEXT("Temp_CursorYPositionInRelativeCoords", ZOR_VARIABLE_FLOAT, SCALAR,
             "tempCursorYPositionInRelativeCoords"),
    ZOR_TEXT("Temp_CursorYPositionInLines", ZOR_VARIABLE_UINT32, SCALAR, "tempCursorYPositionInLines"),
    ZOR_TEXT("Temp_CursorFeedback", ZOR_VARIABLE_BOOL, BOOL, "tempCursorFeedback"),
    ZOR_TEXT("Temp_PointerOnCharInBytes", ZOR_VARIABLE_UINT32, SCALAR, "tempPointerOnCharInBytes"),
    ZOR_TEXT("Temp_PointerFeedback", ZOR_VARIABLE_BOOL, BOOL, "tempPointerFeedback"),
};
#undef ZOR_TEXT

}  // namespace

// Hands out views of the constant arrays above, which live as long as the program, so the caller
// owns and frees nothing. The two scroll bar groups are not part of the result; a look that has
// bars brings its own rows for them and places them between m_text and m_measured.
aspect_templates::TextBoxRows aspect_templates::textBoxRows() {
  // The division gives nine, the number of rows, and follows the table when rows are added. It
  // works only where the array itself is visible, which is why the count travels with the pointer.
  return {kTextBoxAspects, sizeof(kTextBoxAspects) / sizeof(kTextBoxAspects[0]), table(kTextVariables),
          table(kMeasuredVariables)};
}

// Turns the arguments into the indexed arrays that the aspect rows choose from, then leaves the
// building to buildAspectTemplate and returns its result unchanged. Either scroll bar template may
// be null, which also drops that bar's four variables. The materials are passed on without a check
// here.
zor::ITemplate2D<float>* guiCreateTextBoxAspectTemplate(
    const zor::Rect<float>& p_cropRect, const zor::Rect<float>& p_innerRect, const zor::Rect<float>& p_outerRect,
    zor::IMaterial* p_frameMaterial, zor::IMaterial* p_textMaterial, zor::IMaterial* p_colorMaterial,
    zor::IMaterial* p_imageMaterial, zor::IMaterial* p_cursorMaterial, zor::IMaterial* p_selectionMaterial,
    zor::ITemplate2D<float>* p_hScrollBarTemplate, zor::ITemplate2D<float>* p_vScrollBarTemplate) {
  // The name "TextBoxAspect" has to match the start of the node patterns in the variable tables,
  // since those find the nodes by name. The content variable table is empty because this look's
  // variables point straight at nodes, and the last two entries are null because a text box is no
  // item: it has neither an item class nor an item boundary.
  const aspect_templates::LookRows rows = {
      ZOR_FUNCTION,
      {"textBoxTemplateContent != NULL", "textBoxAspect != NULL", "textBoxTemplate != NULL"},
      "TextBoxTemplateContent",
      8.0f,
      "TextBoxAspect",
      &textBoxLayer,
      kTextBoxAspects,
      sizeof(kTextBoxAspects) / sizeof(kTextBoxAspects[0]),
      {nullptr, 0},
      ZOR_TEXT_BOX_WIDGET_CLASS_GUID,
      nullptr,
      nullptr,
  };
  // The order is that of CROP, INNER, OUTER and THIN. The fourth rect is derived from the outer
  // one, so a caller never supplies it, even though three of the nine aspects use it.
  const Rect<float> rects[] = {p_cropRect, p_innerRect, p_outerRect, aspect_templates::thinInset(p_outerRect)};
  // The order is that of FRAME to SELECTION; swapping two entries would compile and draw with the
  // wrong materials.
  IMaterial* const materials[] = {p_frameMaterial,  p_textMaterial,   p_colorMaterial,
                                  p_imageMaterial,  p_cursorMaterial, p_selectionMaterial};
  // The text is laid out to the width its layer leaves, so a bar alone bounds the layer too.
  const aspect_templates::SharedBars bars = {{"TextHScrollBar", "TextVScrollBar"},
                                             {p_hScrollBarTemplate, p_vScrollBarTemplate},
                                             TRUE};
  // An empty table stands in for a missing bar's group, so the measured variables stay the fourth
  // group whichever bars exist. Both bars give 32 + 4 + 4 + 13 = 53 variables, one bar 49 and no
  // bar 45.
  const aspect_templates::VariableTable none = {nullptr, 0};
  // The counts 4 and 6 are written by hand and must follow the two arrays above. The null after
  // them is the look's context, which textBoxLayer does not read. The rows, rects, materials and
  // bars are locals passed by address, so those pointers are good only until this call returns.
  return aspect_templates::buildAspectTemplate(
      rows, {rects, 4, materials, 6, nullptr, &bars,
             {aspect_templates::table(kTextVariables),
              p_hScrollBarTemplate != nullptr ? aspect_templates::table(kHorizontalBarVariables) : none,
              p_vScrollBarTemplate != nullptr ? aspect_templates::table(kVerticalBarVariables) : none,
              aspect_templates::table(kMeasuredVariables)}});
}

}  // namespace zor
