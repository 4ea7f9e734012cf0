#include "zor_gui/skin/templates.h"

#include <cstddef>

#include "zor_common/layout/layout_enums.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_gui/skin/looks.h"
#include "zor_gui/skin/scheme.h"

namespace zor {

namespace {

using VT = VariableTypeEnum;

// Every size limit of the looks' contents and state roots.
constexpr float kMinSize = 8.0f;
constexpr float kMaxSize = 65536.0f;

ExtRect<float> contentBoundary(SizeWidthAnchorEnum p_widthAnchor, SizeHeightAnchorEnum p_heightAnchor) {
  return ExtRect<float>(Rect<float>(), static_cast<unsigned char>(PositionXAnchorEnum::LEFT),
                        static_cast<unsigned char>(PositionYAnchorEnum::TOP), static_cast<unsigned char>(p_widthAnchor),
                        static_cast<unsigned char>(p_heightAnchor), kMinSize, kMaxSize, kMinSize, kMaxSize,
                        ExtVector2<float>());
}

// The variables through which the text box widget drives its look and reads back its text's
// measurements. "TextBoxAspect_Text_*" leaves out the grey text of the disabled state.
const skin::AspectVariableRow kTextBoxItemVariables[] = {
    {"Text_String", VT::ZOR_VARIABLE_STRING_REFERENCE, "nodes[TextBoxAspect_Text*].textByRef"},
    {"Text_Color", VT::ZOR_VARIABLE_COLOR_RGBA_FLOAT, "nodes[TextBoxAspect_Text_*].graphicsAttributes[fill].uniforms[0]"},
    {"Text_Font_Family", VT::ZOR_VARIABLE_STRING, "nodes[TextBoxAspect_Text*].font.family"},
    {"Text_Font_Size", VT::ZOR_VARIABLE_FLOAT, "nodes[TextBoxAspect_Text*].font.size"},
    {"Text_Font_Bold", VT::ZOR_VARIABLE_BOOL, "nodes[TextBoxAspect_Text*].font.bold"},
    {"Text_Font_Italic", VT::ZOR_VARIABLE_BOOL, "nodes[TextBoxAspect_Text*].font.italic"},
    {"Text_Font_Underline", VT::ZOR_VARIABLE_BOOL, "nodes[TextBoxAspect_Text*].font.underline"},
    {"Text_Font_StrikeOut", VT::ZOR_VARIABLE_BOOL, "nodes[TextBoxAspect_Text*].font.strikeOut"},
    {"Text_Font_Raster", VT::ZOR_VARIABLE_BOOL, "nodes[TextBoxAspect_Text*].font.raster"},
    {"SkipPosition_X", VT::ZOR_VARIABLE_UINT32, "nodes[TextBoxAspect_Text*].page.skipPosition.x"},
    {"SkipPosition_Y", VT::ZOR_VARIABLE_UINT32, "nodes[TextBoxAspect_Text*].page.skipPosition.y"},
    {"Cursor_Color", VT::ZOR_VARIABLE_COLOR_RGBA_FLOAT,
     "nodes[TextBoxAspect_Text*].graphicsAttributes[cursor].uniforms[0]"},
    {"Cursor_PositionInBytes", VT::ZOR_VARIABLE_UINT32, "nodes[TextBoxAspect_Text*].page.cursorPositionInBytes"},
    {"Cursor_Draw", VT::ZOR_VARIABLE_BOOL, "nodes[TextBoxAspect_Text*].page.drawCursor"},
    {"Text_Selection_Color", VT::ZOR_VARIABLE_COLOR_RGBA_FLOAT,
     "nodes[TextBoxAspect_Text_*].graphicsAttributes[selection].uniforms[0]"},
    {"Text_Selection_OutOfFocus_Color", VT::ZOR_VARIABLE_COLOR_RGBA_FLOAT,
     "nodes[TextBoxAspect_Text_OutOfFocus-Normal*].graphicsAttributes[selection].uniforms[0]"},
    {"Text_Selection_StartPositionInBytes", VT::ZOR_VARIABLE_UINT32,
     "nodes[TextBoxAspect_Text*].page.textSelectionStartPositionInBytes"},
    {"Text_Selection_EndPositionInBytes", VT::ZOR_VARIABLE_UINT32,
     "nodes[TextBoxAspect_Text*].page.textSelectionEndPositionInBytes"},
    {"Indentation", VT::ZOR_VARIABLE_INT32, "nodes[TextBoxAspect_Text*].indentation"},
    {"VerticalPlacement", VT::ZOR_VARIABLE_INT32, "nodes[TextBoxAspect_Text*].page.vPlacement"},
    {"PageType", VT::ZOR_VARIABLE_INT32, "nodes[TextBoxAspect_Text*].page.pageType"},
    {"MarginNewline", VT::ZOR_VARIABLE_BOOL, "nodes[TextBoxAspect_Text*].page.marginNewline"},
    {"MarginMaxNewlines", VT::ZOR_VARIABLE_UINT32, "nodes[TextBoxAspect_Text*].page.marginMaxNewlines"},
    {"EllipsisType", VT::ZOR_VARIABLE_INT32, "nodes[TextBoxAspect_Text*].page.ellipsisType"},
    {"EllipsisLength", VT::ZOR_VARIABLE_UINT32, "nodes[TextBoxAspect_Text*].page.ellipsisLength"},
    {"PasswordDisplayCharacter", VT::ZOR_VARIABLE_STRING, "nodes[TextBoxAspect_Text*].page.passwordDisplayCharacter"},
    {"LineCounter", VT::ZOR_VARIABLE_BOOL, "nodes[TextBoxAspect_Text*].page.lineCounter"},
    {"Background_Color", VT::ZOR_VARIABLE_COLOR_RGBA_FLOAT,
     "nodes[TextBoxAspect_ColorBackground_*].graphicsAttributes[fill].uniforms[0]"},
    {"Background_Color_Hidden", VT::ZOR_VARIABLE_BOOL, "nodes[TextBoxAspect_ColorBackground_*].hidden"},
    {"Background_Image", VT::ZOR_VARIABLE_GUID,
     "nodes[TextBoxAspect_ImageBackground_*].graphicsAttributes[fill].textureSlots[0]"},
    {"Background_Image_SubImageID", VT::ZOR_VARIABLE_UINT32,
     "nodes[TextBoxAspect_ImageBackground_*].graphicsAttributes[fill].subImageIDSlots[0]"},
    {"Background_Image_Hidden", VT::ZOR_VARIABLE_BOOL, "nodes[TextBoxAspect_ImageBackground_*].hidden"},
    {"Temp_SolvedRect", VT::ZOR_VARIABLE_RECT_FLOAT, "nodes[TextBoxAspect_Text*].tempSolvedRect"},
    {"Temp_SolvedTransform", VT::ZOR_VARIABLE_MATRIX3x3_FLOAT, "nodes[TextBoxAspect_Text*].tempSolvedTransform"},
    {"Temp_MaxTextWidth", VT::ZOR_VARIABLE_UINT32, "nodes[TextBoxAspect_Text*].tempMaxTextWidth"},
    {"Temp_ScreenLines", VT::ZOR_VARIABLE_UINT32, "nodes[TextBoxAspect_Text*].tempScreenLines"},
    {"Temp_TotalLines", VT::ZOR_VARIABLE_UINT32, "nodes[TextBoxAspect_Text*].tempTotalLines"},
    {"Temp_CursorXPositionInScreenCoords", VT::ZOR_VARIABLE_FLOAT,
     "nodes[TextBoxAspect_Text*].tempCursorXPositionInScreenCoords"},
    {"Temp_CursorYPositionInScreenCoords", VT::ZOR_VARIABLE_FLOAT,
     "nodes[TextBoxAspect_Text*].tempCursorYPositionInScreenCoords"},
    {"Temp_CursorXPositionInRelativeCoords", VT::ZOR_VARIABLE_FLOAT,
     "nodes[TextBoxAspect_Text*].tempCursorXPositionInRelativeCoords"},
    {"Temp_CursorYPositionInRelativeCoords", VT::ZOR_VARIABLE_FLOAT,
     "nodes[TextBoxAspect_Text*].tempCursorYPositionInRelativeCoords"},
    {"Temp_CursorYPositionInLines", VT::ZOR_VARIABLE_UINT32, "nodes[TextBoxAspect_Text*].tempCursorYPositionInLines"},
    {"Temp_CursorFeedback", VT::ZOR_VARIABLE_BOOL, "nodes[TextBoxAspect_Text*].tempCursorFeedback"},
    {"Temp_PointerOnCharInBytes", VT::ZOR_VARIABLE_UINT32, "nodes[TextBoxAspect_Text*].tempPointerOnCharInBytes"},
    {"Temp_PointerFeedback", VT::ZOR_VARIABLE_BOOL, "nodes[TextBoxAspect_Text*].tempPointerFeedback"},
};

// One state of the text box item: its aspect name, its flags and the path its text feeds back by.
struct TextBoxItemState {
  const char* m_aspect;
  bool_t m_gray;
  bool_t m_cursor;
  bool_t m_paleSelection;
  const char* m_feedbackPath;
};

const TextBoxItemState kTextBoxItemStates[] = {
    {"Normal-Normal-ThinBorder", FALSE, TRUE, FALSE, "nodes[TextBoxAspect_Text*]"},
    // Disabled text measures nothing the widget reads.
    {"Gray-Normal-ThinBorder", TRUE, FALSE, FALSE, ""},
    {"OutOfFocus-Normal-ThinBorder", FALSE, FALSE, TRUE, "nodes[TextBoxAspect_Text*]"},
};

}  // namespace

ITemplate2D<float>* guiCreateTextBoxItemAspectTemplate(const Rect<float>&, const Rect<float>&,
                                                       const Rect<float>& p_outerRect, IMaterial*,
                                                       IMaterial* p_frameMaterial,
                                                       IMaterial* p_colorBackgroundMaterial,
                                                       IMaterial* p_imageBackgroundMaterial,
                                                       IMaterial* p_cursorMaterial, IMaterial* p_selectionMaterial) {
  IMultiAspectElement2D<float>* textBoxTemplateContent =
      skin::createChecked<IMultiAspectElement2D<float>>(ZOR_FUNCTION, "textBoxTemplateContent != NULL");
  const String root("TextBoxAspect");
  // Unclamped: a rectangle under 2 wide or high hands a negative inner size on.
  const Rect<float> inner(p_outerRect.x + 1.0f, p_outerRect.y + 1.0f, p_outerRect.width - 2.0f,
                          p_outerRect.height - 2.0f);
  for (const TextBoxItemState& state : kTextBoxItemStates) {
    const String aspect(state.m_aspect);
    IElement2D<float>* tree = createResizableTextBoxItemAspect(
        root, aspect, inner, p_outerRect, p_frameMaterial, p_frameMaterial, p_colorBackgroundMaterial,
        p_imageBackgroundMaterial, p_cursorMaterial, p_selectionMaterial, state.m_gray, state.m_cursor,
        state.m_paleSelection, String(state.m_feedbackPath));
    // Each state sizes itself after the row's next neighbours, not after the look builder's root.
    tree->setBoundary(contentBoundary(SizeWidthAnchorEnum::NEXT_LEFT, SizeHeightAnchorEnum::NEXT_TOP));
    skin::addStateTree(textBoxTemplateContent, tree, aspect, ZOR_FUNCTION, "textBoxAspect != NULL");
  }
  textBoxTemplateContent->setName(String("TextBoxTemplateContent"));
  textBoxTemplateContent->setBoundary(contentBoundary(SizeWidthAnchorEnum::RIGHT, SizeHeightAnchorEnum::BOTTOM));
  textBoxTemplateContent->setStretchToBoundary(FALSE);
  ITemplate2D<float>* textBoxTemplate =
      skin::createChecked<ITemplate2D<float>>(ZOR_FUNCTION, "textBoxTemplate != NULL");
  textBoxTemplate->setCompatibleClassGUID(ZOR_TEXT_BOX_WIDGET_CLASS_GUID);
  textBoxTemplate->setContent(textBoxTemplateContent);
  textBoxTemplateContent->release();
  skin::addTemplateVariables(textBoxTemplate, kTextBoxItemVariables,
                             sizeof(kTextBoxItemVariables) / sizeof(kTextBoxItemVariables[0]));
  return textBoxTemplate;
}

}  // namespace zor
