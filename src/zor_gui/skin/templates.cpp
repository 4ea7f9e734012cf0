#include "zor_gui/skin/templates.h"

#include <cstddef>
#include <initializer_list>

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

// A button's caption, font and colour; "Caption_*" leaves the grey pair its fixed colours.
const skin::AspectVariableRow kButtonTextVariables[] = {
    {"Text_String", VT::ZOR_VARIABLE_STRING, "nodes[%s_Caption*].text"},
    {"Text_Color", VT::ZOR_VARIABLE_COLOR_RGBA_FLOAT, "nodes[%s_Caption_*].graphicsAttributes[fill].uniforms[0]"},
    {"Text_Font_Family", VT::ZOR_VARIABLE_STRING, "nodes[%s_Caption*].font.family"},
    {"Text_Font_Size", VT::ZOR_VARIABLE_FLOAT, "nodes[%s_Caption*].font.size"},
    {"Text_Font_Bold", VT::ZOR_VARIABLE_BOOL, "nodes[%s_Caption*].font.bold"},
    {"Text_Font_Italic", VT::ZOR_VARIABLE_BOOL, "nodes[%s_Caption*].font.italic"},
    {"Text_Font_Underline", VT::ZOR_VARIABLE_BOOL, "nodes[%s_Caption*].font.underline"},
    {"Text_Font_StrikeOut", VT::ZOR_VARIABLE_BOOL, "nodes[%s_Caption*].font.strikeOut"},
    {"Text_Font_Raster", VT::ZOR_VARIABLE_BOOL, "nodes[%s_Caption*].font.raster"},
};

// The icon of each action and state the button widget knows, the image and its sub-image; the
// "OutOfFocus" keys name no state these templates build.
#define ZOR_BUTTON_ICON_ROWS(p_name, p_key)                                                                  \
  {"Icon_" p_name "Image", VT::ZOR_VARIABLE_GUID,                                                           \
   "nodes[%s_IconRect_" p_key "*].graphicsAttributes[fill].textureSlots[0]"},                               \
      {"Icon_" p_name "Image_SubImageID", VT::ZOR_VARIABLE_UINT32,                                          \
       "nodes[%s_IconRect_" p_key "*].graphicsAttributes[fill].subImageIDSlots[0]"}
const skin::AspectVariableRow kButtonIconImageVariables[] = {
    ZOR_BUTTON_ICON_ROWS("", "Normal-Normal"),
    ZOR_BUTTON_ICON_ROWS("OutOfFocus_", "OutOfFocus-Normal"),
    ZOR_BUTTON_ICON_ROWS("MouseOn_", "MouseOn-Normal"),
    ZOR_BUTTON_ICON_ROWS("Click_", "Click-Normal"),
    ZOR_BUTTON_ICON_ROWS("Gray_", "Gray-Normal"),
    ZOR_BUTTON_ICON_ROWS("Selected_", "Normal-Check"),
    ZOR_BUTTON_ICON_ROWS("Selected_OutOfFocus_", "OutOfFocus-Check"),
    ZOR_BUTTON_ICON_ROWS("Selected_MouseOn_", "MouseOn-Check"),
    ZOR_BUTTON_ICON_ROWS("Selected_Click_", "Click-Check"),
    ZOR_BUTTON_ICON_ROWS("Selected_Gray_", "Gray-Check"),
};
#undef ZOR_BUTTON_ICON_ROWS

const skin::AspectVariableRow kButtonIconVisibleVariables[] = {
    {"Icon_Image_Visible", VT::ZOR_VARIABLE_BOOL, "nodes[%s_IconRect_*].visible"},
};

const skin::AspectVariableRow kButtonIconSizeVariables[] = {
    {"Icon_Width", VT::ZOR_VARIABLE_FLOAT, "nodes[%s_IconRect_*].boundary.width"},
    {"Icon_Height", VT::ZOR_VARIABLE_FLOAT, "nodes[%s_IconRect_*].boundary.height"},
};

struct VariableTable {
  const skin::AspectVariableRow* m_rows;
  size_t m_count;
};

template <size_t N>
VariableTable table(const skin::AspectVariableRow (&p_rows)[N]) {
  return VariableTable{p_rows, N};
}

// The eight states of a button, in the order they are filed: the cell's column follows the action,
// its row the state.
struct ButtonState {
  const char* m_aspect;
  float m_column;
  float m_row;
  bool_t m_gray;
};

const ButtonState kButtonStates[] = {
    {"Normal-Normal-Normal", 0, 0, FALSE}, {"MouseOn-Normal-Normal", 1, 0, FALSE},
    {"Click-Normal-Normal", 2, 0, FALSE},  {"Gray-Normal-Normal", 3, 0, TRUE},
    {"Normal-Check-Normal", 0, 1, FALSE},  {"MouseOn-Check-Normal", 1, 1, FALSE},
    {"Click-Check-Normal", 2, 1, FALSE},   {"Gray-Check-Normal", 3, 1, TRUE},
};

// The assembly every button template shares: p_buildState builds a state's tree from its aspect
// name, cell and grey flag; p_function is the public builder's signature for a failed creation.
template <typename BuildState>
ITemplate2D<float>* buildButtonTemplate(const char* p_function, const char* p_root, const char* p_contentName,
                                        const Rect<float>& p_firstCell, BuildState p_buildState,
                                        std::initializer_list<VariableTable> p_variables) {
  IMultiAspectElement2D<float>* buttonTemplateContent =
      skin::createChecked<IMultiAspectElement2D<float>>(p_function, "buttonTemplateContent != NULL");
  const String root(p_root);
  for (const ButtonState& state : kButtonStates) {
    const String aspect(state.m_aspect);
    const Rect<float> cell(p_firstCell.x + state.m_column * p_firstCell.width,
                           p_firstCell.y + state.m_row * p_firstCell.height, p_firstCell.width, p_firstCell.height);
    IElement2D<float>* tree = p_buildState(root, aspect, cell, state.m_gray);
    skin::addStateTree(buttonTemplateContent, tree, aspect, p_function, "buttonAspect != NULL");
  }
  buttonTemplateContent->setName(String(p_contentName));
  buttonTemplateContent->setBoundary(contentBoundary(SizeWidthAnchorEnum::RIGHT, SizeHeightAnchorEnum::BOTTOM));
  buttonTemplateContent->setStretchToBoundary(FALSE);
  ITemplate2D<float>* buttonTemplate = skin::createChecked<ITemplate2D<float>>(p_function, "buttonTemplate != NULL");
  buttonTemplate->setCompatibleClassGUID(ZOR_BUTTON_WIDGET_CLASS_GUID);
  buttonTemplate->setContent(buttonTemplateContent);
  buttonTemplateContent->release();
  for (const VariableTable& variables : p_variables) {
    skin::addTemplateVariables(buttonTemplate, variables.m_rows, variables.m_count, root);
  }
  return buttonTemplate;
}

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
                             sizeof(kTextBoxItemVariables) / sizeof(kTextBoxItemVariables[0]), String());
  return textBoxTemplate;
}

ITemplate2D<float>* guiCreateRegularButtonAspectTemplate(const Rect<float>& p_firstCell, const Rect<float>& p_innerRect,
                                                         const Rect<float>& p_outerRect, IMaterial* p_frameMaterial,
                                                         IMaterial* p_iconMaterial, IMaterial* p_captionMaterial) {
  return buildButtonTemplate(
      ZOR_FUNCTION, "RegularButtonAspect", "RegularButtonTemplateContent", p_firstCell,
      [&](const String& p_root, const String& p_aspect, const Rect<float>& p_cell, bool_t p_gray) {
        // A 16 × 16 icon, centred.
        return createResizableButtonAspect(p_root, p_aspect, p_cell, p_innerRect, p_outerRect, Vector2<float>(0, 0),
                                           Rect<float>(0, 0, 16, 16), p_frameMaterial, p_iconMaterial,
                                           p_captionMaterial, p_gray);
      },
      {table(kButtonTextVariables), table(kButtonIconImageVariables), table(kButtonIconVisibleVariables),
       table(kButtonIconSizeVariables)});
}

ITemplate2D<float>* guiCreateIconButtonAspectTemplate(const Rect<float>& p_firstCell, const Rect<float>& p_innerRect,
                                                      const Rect<float>& p_outerRect, IMaterial* p_frameMaterial,
                                                      IMaterial* p_iconMaterial) {
  // The regular button's content name: a widget reads both kinds alike.
  return buildButtonTemplate(
      ZOR_FUNCTION, "IconButtonAspect", "RegularButtonTemplateContent", p_firstCell,
      [&](const String& p_root, const String& p_aspect, const Rect<float>& p_cell, bool_t) {
        return createIconButtonAspect(p_root, p_aspect, p_cell, p_innerRect, p_outerRect, p_frameMaterial,
                                      p_iconMaterial);
      },
      {table(kButtonIconImageVariables), table(kButtonIconSizeVariables)});
}

ITemplate2D<float>* guiCreateCheckButtonAspectTemplate(const Rect<float>& p_firstCell,
                                                       const Rect<float>& p_placementRect,
                                                       IMaterial* p_pictureMaterial, IMaterial* p_captionMaterial) {
  return buildButtonTemplate(
      ZOR_FUNCTION, "BoxButtonAspect", "BoxButtonTemplateContent", p_firstCell,
      [&](const String& p_root, const String& p_aspect, const Rect<float>& p_cell, bool_t p_gray) {
        return createNonResizableButtonAspect(p_root, p_aspect, p_cell, p_placementRect, FALSE, 0,
                                              p_pictureMaterial, p_captionMaterial, p_gray);
      },
      {table(kButtonTextVariables)});
}

}  // namespace zor
