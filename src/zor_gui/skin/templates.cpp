/*
 * Builds the templates that draw buttons, text boxes, picture boxes, list items, separators and
 * step bars. Most public builders give assembleTemplate a table of states, a function that builds
 * the tree of one state, and tables of variables; it files one tree per state in a content and
 * then hands content and variables to a template. The separator and the step bar have no states
 * and are put together by hand. Variables find their nodes by name patterns, so root names, state
 * names and table paths must be changed together. The returned template carries its creation
 * reference, which passes to the caller.
 */
#include "zor_gui/skin/templates.h"

#include <cstddef>
#include <initializer_list>

#include "zor_common/layout/layout_enums.h"
#include "zor_common/project/i_rect_element_2d.h"
#include "zor_common/project/item_boundary.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_common/gui/i_button_widget.h"
#include "zor_gui/skin/look_parts.h"
#include "zor_gui/skin/looks.h"
#include "zor_gui/skin/scheme.h"

namespace zor {

namespace {

using VT = VariableTypeEnum;

// Every size limit of the looks' contents and state roots.
constexpr float kMinSize = 8.0f;
constexpr float kMaxSize = 65536.0f;

// The rectangle is empty, so the size comes from the anchors and the limits. Contents pass RIGHT
// and BOTTOM to cover their parent, while the trees of text box and picture box states pass
// NEXT_LEFT and NEXT_TOP. The one minimum counts for width and height alike.
ExtRect<float> contentBoundary(SizeWidthAnchorEnum p_widthAnchor, SizeHeightAnchorEnum p_heightAnchor,
                               float p_minSize = kMinSize) {
  return ExtRect<float>(Rect<float>(), static_cast<unsigned char>(PositionXAnchorEnum::LEFT),
                        static_cast<unsigned char>(PositionYAnchorEnum::TOP), static_cast<unsigned char>(p_widthAnchor),
                        static_cast<unsigned char>(p_heightAnchor), p_minSize, kMaxSize, p_minSize, kMaxSize,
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
  // Used twice: addStateTree splits it into action, state and feature, and the look builder
  // receives it for the names of its nodes, which the variable paths match.
  const char* m_aspect;
  bool_t m_gray;
  // Handed to the look builder; the disabled state is the one that has it off.
  bool_t m_cursor;
  // Set for the out-of-focus state, the one whose selection colour has a variable of its own,
  // "Text_Selection_OutOfFocus_Color".
  bool_t m_paleSelection;
  const char* m_feedbackPath;
};

// The words "OutOfFocus-Normal" also stand in the path of "Text_Selection_OutOfFocus_Color" above;
// renaming the state here without that path would leave the variable without a node.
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

// The icon images a button widget sets, by prefix, with the action and the state each names; the
// button templates build no "OutOfFocus" state and the list items no "Click" one, so those
// select nothing there.
#define ZOR_ICON_STATES(p_row)                                                                         \
  p_row("", "Normal", "Normal") p_row("OutOfFocus_", "OutOfFocus", "Normal")                            \
      p_row("MouseOn_", "MouseOn", "Normal") p_row("Click_", "Click", "Normal")                         \
          p_row("Gray_", "Gray", "Normal") p_row("Selected_", "Normal", "Check")                        \
              p_row("Selected_OutOfFocus_", "OutOfFocus", "Check") p_row("Selected_MouseOn_", "MouseOn", "Check") \
                  p_row("Selected_Click_", "Click", "Check") p_row("Selected_Gray_", "Gray", "Check")

// A button reaches the icon of the state's tree directly.
#define ZOR_BUTTON_ICON_ROWS(p_name, p_action, p_state)                                                      \
  {"Icon_" p_name "Image", VT::ZOR_VARIABLE_GUID,                                                           \
   "nodes[%s_IconRect_" p_action "-" p_state "*].graphicsAttributes[fill].textureSlots[0]"},                \
      {"Icon_" p_name "Image_SubImageID", VT::ZOR_VARIABLE_UINT32,                                          \
       "nodes[%s_IconRect_" p_action "-" p_state "*].graphicsAttributes[fill].subImageIDSlots[0]"},
// Ten prefixes with two rows each make 20 variables. The entry "Selected_MouseOn_", "MouseOn",
// "Check" yields "Icon_Selected_MouseOn_Image" and "Icon_Selected_MouseOn_Image_SubImageID", both
// on "nodes[%s_IconRect_MouseOn-Check*]". The macros put the comma after each row, so none stands
// between the uses.
const skin::AspectVariableRow kButtonIconImageVariables[] = {ZOR_ICON_STATES(ZOR_BUTTON_ICON_ROWS)};
#undef ZOR_BUTTON_ICON_ROWS

// A table of its own because the icon button takes the icon's images and size but not this switch;
// the regular and the tool bar button take all three.
const skin::AspectVariableRow kButtonIconVisibleVariables[] = {
    {"Icon_Image_Visible", VT::ZOR_VARIABLE_BOOL, "nodes[%s_IconRect_*].visible"},
};

// One size for the icons of all states: the pattern ends right after "_IconRect_" and so does not
// look at the aspect name.
const skin::AspectVariableRow kButtonIconSizeVariables[] = {
    {"Icon_Width", VT::ZOR_VARIABLE_FLOAT, "nodes[%s_IconRect_*].boundary.width"},
    {"Icon_Height", VT::ZOR_VARIABLE_FLOAT, "nodes[%s_IconRect_*].boundary.height"},
};

// Gives tables of different lengths one common type, so that they can stand together in an
// initializer list. It points at the table and copies no rows.
struct VariableTable {
  const skin::AspectVariableRow* m_rows;
  size_t m_count;
};

// Takes the length from the array's type, so a row added to a table reaches the templates with no
// count to adjust. A plain pointer does not compile here.
template <size_t N>
VariableTable table(const skin::AspectVariableRow (&p_rows)[N]) {
  return VariableTable{p_rows, N};
}

// The eight states of a button, in the order they are filed: the cell's column follows the action,
// its row the state.
struct ButtonState {
  const char* m_aspect;
  // Counted in cells from the first one, not in texture units; buildButtonTemplate multiplies it
  // by the cell's width. It is a float for that product.
  float m_column;
  float m_row;
  // Tells the look builder to draw the caption and other parts in their disabled form; the icon
  // button ignores it and relies on the cell alone.
  bool_t m_gray;
};

// The picture must hold four columns by two rows of equal cells, starting at the first cell:
// columns for rest, mouse on, click and grey, rows for unchecked and checked.
const ButtonState kButtonStates[] = {
    {"Normal-Normal-Normal", 0, 0, FALSE}, {"MouseOn-Normal-Normal", 1, 0, FALSE},
    {"Click-Normal-Normal", 2, 0, FALSE},  {"Gray-Normal-Normal", 3, 0, TRUE},
    {"Normal-Check-Normal", 0, 1, FALSE},  {"MouseOn-Check-Normal", 1, 1, FALSE},
    {"Click-Check-Normal", 2, 1, FALSE},   {"Gray-Check-Normal", 3, 1, TRUE},
};

// The conditions a failed creation of a template's content, of one of its aspects and of the
// template itself is reported with.
struct TemplateConditions {
  // These texts are reported and not evaluated; the test itself is the null check in
  // createChecked. The builder's signature logged beside them tells apart the templates that share
  // one set.
  const char* m_content;
  const char* m_aspect;
  const char* m_template;
};

// Shared by the regular, icon, check, window and scroll bar buttons.
const TemplateConditions kButtonConditions = {"buttonTemplateContent != NULL", "buttonAspect != NULL",
                                              "buttonTemplate != NULL"};
const TemplateConditions kTextBoxConditions = {"textBoxTemplateContent != NULL", "textBoxAspect != NULL",
                                               "textBoxTemplate != NULL"};
const TemplateConditions kListItemConditions = {"listItemTemplateContent != NULL", "listItemAspect != NULL",
                                                "listItemTemplate != NULL"};

// What a template suggests for the items of a list view it draws.
struct ItemLook {
  // Set on the template together with the suggested boundary. Builders that pass a null ItemLook
  // leave both settings untouched.
  GUID_t m_itemClassGUID;
  ItemBoundary<float> m_suggestedBoundary;
};

// The assembly every aspect template shares, in the order a content must see it: p_declare
// declares the content's own variables before any aspect takes their table, p_buildState builds
// the tree of each state of p_states, filed under its aspect name; then the content is named and
// bounded and the template takes it and the variables of p_variables ("%s" standing for p_root).
// p_function is the public builder's signature for a failed creation.
template <typename State, size_t N, typename Declare, typename BuildState>
ITemplate2D<float>* assembleTemplate(const char* p_function, const TemplateConditions& p_conditions,
                                     const char* p_root, const char* p_contentName, const State (&p_states)[N],
                                     Declare p_declare, BuildState p_buildState, const GUID_t& p_classGUID,
                                     const ItemLook* p_itemLook, std::initializer_list<VariableTable> p_variables,
                                     float p_contentMinSize = kMinSize) {
  IMultiAspectElement2D<float>* content =
      skin::createChecked<IMultiAspectElement2D<float>>(p_function, p_conditions.m_content);
  // One root name serves the node names, through p_buildState, and the variable paths, through
  // addTemplateVariables. That is what makes the two match.
  const String root(p_root);
  p_declare(content);
  // States are filed in table order, and each call of p_buildState must return a new tree.
  for (const State& state : p_states) {
    const String aspect(state.m_aspect);
    // addStateTree takes over the reference that p_buildState returns, so there is nothing to
    // release here, and the tree may not be used after this call.
    skin::addStateTree(content, p_buildState(root, aspect, state), aspect, p_function, p_conditions.m_aspect);
  }
  content->setName(String(p_contentName));
  // The content covers whatever it is placed in. The minimum is 8 unless a builder passes another,
  // as the scroll bar buttons do with 0.
  content->setBoundary(contentBoundary(SizeWidthAnchorEnum::RIGHT, SizeHeightAnchorEnum::BOTTOM, p_contentMinSize));
  content->setStretchToBoundary(FALSE);
  ITemplate2D<float>* made = skin::createChecked<ITemplate2D<float>>(p_function, p_conditions.m_template);
  made->setCompatibleClassGUID(p_classGUID);
  // Null for templates that do not draw items of a list view.
  if (p_itemLook != nullptr) {
    made->setCompatibleItemClassGUID(p_itemLook->m_itemClassGUID);
    made->setSuggestedItemBoundary(p_itemLook->m_suggestedBoundary);
  }
  made->setContent(content);
  // The template holds the content by now; this gives back the reference from the creation at the
  // top.
  content->release();
  // Tables are added in the order listed. An empty list is allowed and gives a template without
  // variables, as for window and scroll bar buttons.
  for (const VariableTable& variables : p_variables) {
    skin::addTemplateVariables(made, variables.m_rows, variables.m_count, root);
  }
  // The creation reference is not released here but goes out with the pointer, so the caller has
  // to release it.
  return made;
}

// Stands in as p_declare for contents without variables of their own, which spares
// assembleTemplate a special case.
void declareNothing(IMultiAspectElement2D<float>*) {}

// A button template: p_buildState builds a state's tree from its aspect name, cell and grey flag.
template <typename BuildState>
ITemplate2D<float>* buildButtonTemplate(const char* p_function, const char* p_root, const char* p_contentName,
                                        const Rect<float>& p_firstCell, BuildState p_buildState,
                                        std::initializer_list<VariableTable> p_variables) {
  // The function captures its surroundings by reference. That holds because assembleTemplate calls
  // it during this call and does not store it.
  return assembleTemplate(
      p_function, kButtonConditions, p_root, p_contentName, kButtonStates, declareNothing,
      [&](const String& p_rootName, const String& p_aspect, const ButtonState& p_state) {
        // With a first cell of (10, 20, 24, 24), "Click-Check-Normal" in column 2 and row 1 gets
        // (10 + 2 × 24, 20 + 1 × 24, 24, 24) = (58, 44, 24, 24).
        const Rect<float> cell(p_firstCell.x + p_state.m_column * p_firstCell.width,
                               p_firstCell.y + p_state.m_row * p_firstCell.height, p_firstCell.width,
                               p_firstCell.height);
        return p_buildState(p_rootName, p_aspect, cell, p_state.m_gray);
      },
      ZOR_BUTTON_WIDGET_CLASS_GUID, nullptr, p_variables);
}

// The eight states of a list item, in the order they are filed: unselected ("Normal") and
// selected ("Check"), each resting, grey, out of focus and under the mouse; none pressed.
struct ListItemState {
  const char* m_aspect;
  // Set in the two "Gray" rows. List items have no cell in a picture, so this flag and the aspect
  // name are what tells the look builder one state from another.
  bool_t m_gray;
};

// The template variables below select these aspects by action and state, such as
// "aspects[MouseOn|Check|*]", so a renamed state must be renamed in the macro uses as well.
const ListItemState kListItemStates[] = {
    {"Normal-Normal-Normal", FALSE},     {"Gray-Normal-Normal", TRUE},     {"OutOfFocus-Normal-Normal", FALSE},
    {"MouseOn-Normal-Normal", FALSE},    {"Normal-Check-Normal", FALSE},   {"Gray-Check-Normal", TRUE},
    {"OutOfFocus-Check-Normal", FALSE},  {"MouseOn-Check-Normal", FALSE},
};

// The list items' template variables: each lands in the aspect variable of its own last name, in
// every aspect ("*") or in those of one action and state; the container view sets the colours and
// the button the rest.
#define ZOR_SHARED_ROW(p_name, p_type) {p_name, p_type, "aspects[*]." p_name},
// Makes three rows for one pair of action and state. "Selected_MouseOn_", "MouseOn", "Check" gives
// "Selected_MouseOn_Text_Color" on "aspects[MouseOn|Check|*].Text_Color", and the two background
// rows likewise. The table has no group for "Gray", so these variables do not reach the colours of
// disabled items.
#define ZOR_COLOUR_GROUP(p_prefix, p_action, p_state)                                                            \
  {p_prefix "Text_Color", VT::ZOR_VARIABLE_COLOR_RGBA_FLOAT, "aspects[" p_action "|" p_state "|*].Text_Color"}, \
      {p_prefix "Background_Color", VT::ZOR_VARIABLE_COLOR_RGBA_FLOAT,                                         \
       "aspects[" p_action "|" p_state "|*].Background_Color"},                                                \
      {p_prefix "Background_Color_Hidden", VT::ZOR_VARIABLE_BOOL,                                              \
       "aspects[" p_action "|" p_state "|*].Background_Color_Hidden"},
// The path ends in the content's own variable "Icon_Image", not in a node, and that variable's
// path then leads to the node. The content therefore has to declare it. Action and state are
// joined by "|" here, while node names join them by "-".
#define ZOR_LIST_ICON_ROWS(p_name, p_action, p_state)                                                      \
  {"Icon_" p_name "Image", VT::ZOR_VARIABLE_GUID, "aspects[" p_action "|" p_state "|*].Icon_Image"},      \
      {"Icon_" p_name "Image_SubImageID", VT::ZOR_VARIABLE_UINT32,                                        \
       "aspects[" p_action "|" p_state "|*].Icon_Image_SubImageID"},
// Ten shared rows, six colour groups of three, ten icon states of two and the two icon sizes make
// 50 variables. Each macro ends its rows with a comma, so a use followed by a comma of its own
// would not compile.
const skin::AspectVariableRow kListItemVariables[] = {
    ZOR_SHARED_ROW("Text_String", VT::ZOR_VARIABLE_STRING) ZOR_SHARED_ROW("Text_X", VT::ZOR_VARIABLE_FLOAT)
    ZOR_SHARED_ROW("Temp_ContentRect", VT::ZOR_VARIABLE_RECT_FLOAT)
    ZOR_SHARED_ROW("Text_Font_Family", VT::ZOR_VARIABLE_STRING)
    ZOR_SHARED_ROW("Text_Font_Size", VT::ZOR_VARIABLE_FLOAT)
    ZOR_SHARED_ROW("Text_Font_Bold", VT::ZOR_VARIABLE_BOOL)
    ZOR_SHARED_ROW("Text_Font_Italic", VT::ZOR_VARIABLE_BOOL)
    ZOR_SHARED_ROW("Text_Font_Underline", VT::ZOR_VARIABLE_BOOL)
    ZOR_SHARED_ROW("Text_Font_StrikeOut", VT::ZOR_VARIABLE_BOOL)
    ZOR_SHARED_ROW("Text_Font_Raster", VT::ZOR_VARIABLE_BOOL)
    ZOR_COLOUR_GROUP("", "Normal", "Normal") ZOR_COLOUR_GROUP("OutOfFocus_", "OutOfFocus", "Normal")
    ZOR_COLOUR_GROUP("MouseOn_", "MouseOn", "Normal") ZOR_COLOUR_GROUP("Selected_", "Normal", "Check")
    ZOR_COLOUR_GROUP("Selected_OutOfFocus_", "OutOfFocus", "Check")
    ZOR_COLOUR_GROUP("Selected_MouseOn_", "MouseOn", "Check")
    ZOR_ICON_STATES(ZOR_LIST_ICON_ROWS)
    ZOR_SHARED_ROW("Icon_Width", VT::ZOR_VARIABLE_FLOAT) ZOR_SHARED_ROW("Icon_Height", VT::ZOR_VARIABLE_FLOAT)
};
#undef ZOR_LIST_ICON_ROWS
#undef ZOR_COLOUR_GROUP
#undef ZOR_SHARED_ROW
#undef ZOR_ICON_STATES

// The icon item shows its image in the picture inside the icon box; the box takes the size.
const skin::AspectVariableRow kIconItemImageVariables[] = {
    {"Icon_Image", VT::ZOR_VARIABLE_GUID, "nodes[%s_IconImageRect*].graphicsAttributes[fill].textureSlots[0]"},
    {"Icon_Image_SubImageID", VT::ZOR_VARIABLE_UINT32,
     "nodes[%s_IconImageRect*].graphicsAttributes[fill].subImageIDSlots[0]"},
};

// A list item template: the states of kListItemStates built by p_buildLook (one of the view item
// looks), the content's variables declared by p_declare.
template <typename Declare, typename BuildLook>
ITemplate2D<float>* buildListItemTemplate(const char* p_function, const char* p_root, const char* p_contentName,
                                          Declare p_declare, BuildLook p_buildLook, const ItemBoundary<float>& p_boundary,
                                          IMaterial* p_backgroundMaterial, IMaterial* p_iconMaterial,
                                          IMaterial* p_captionMaterial) {
  // A local is enough, since assembleTemplate copies nothing out of it but the two values it sets
  // on the template before returning.
  const ItemLook itemLook = {ZOR_LIST_ITEM_CLASS_GUID, p_boundary};
  return assembleTemplate(
      p_function, kListItemConditions, p_root, p_contentName, kListItemStates, p_declare,
      [&](const String& p_rootName, const String& p_aspect, const ListItemState& p_state) {
        // The looks for list items must share this parameter order: root, aspect, background, icon
        // and caption material, grey flag.
        return p_buildLook(p_rootName, p_aspect, p_backgroundMaterial, p_iconMaterial, p_captionMaterial,
                           p_state.m_gray);
      },
      ZOR_BUTTON_WIDGET_CLASS_GUID, &itemLook, {table(kListItemVariables)});
}

// The item kinds differ in three settings. Single-row items pass a fixed size of 0 × 0 with both
// flags on; icon items pass 80 × 100 with both off. Placement at the top left and the limits are
// common to them.
ItemBoundary<float> itemBoundary(const RectSize<float>& p_fixedSize, bool_t p_fitColumnWidth,
                                 bool_t p_addContentHeight) {
  return ItemBoundary<float>(p_fixedSize, p_fitColumnWidth, FALSE, FALSE, p_addContentHeight,
                             HorizontalPlacementEnum::LEFT, VerticalPlacementEnum::TOP, 0.0f, 0.0f, 0.0f, 0.0f,
                             kMinSize, kMaxSize, 24.0f, kMaxSize);
}

}  // namespace

ITemplate2D<float>* guiCreateTextBoxItemAspectTemplate(const Rect<float>&, const Rect<float>&,
                                                       const Rect<float>& p_outerRect, IMaterial*,
                                                       IMaterial* p_frameMaterial,
                                                       IMaterial* p_colorBackgroundMaterial,
                                                       IMaterial* p_imageBackgroundMaterial,
                                                       IMaterial* p_cursorMaterial, IMaterial* p_selectionMaterial) {
  // Unclamped: a rectangle under 2 wide or high hands a negative inner size on.
  const Rect<float> inner(p_outerRect.x + 1.0f, p_outerRect.y + 1.0f, p_outerRect.width - 2.0f,
                          p_outerRect.height - 2.0f);
  // The paths in kTextBoxItemVariables spell "TextBoxAspect" out instead of using "%s", so a new
  // root name must be changed in that table and in the states' feedback paths too.
  return assembleTemplate(
      ZOR_FUNCTION, kTextBoxConditions, "TextBoxAspect", "TextBoxTemplateContent", kTextBoxItemStates, declareNothing,
      [&](const String& p_root, const String& p_aspect, const TextBoxItemState& p_state) {
        // The border is one unit wide on each side: an outer rectangle of (0, 0, 100, 20) leaves
        // (1, 1, 98, 18) inside. All three states share these rectangles and materials and differ
        // by their flags and feedback path.
        IElement2D<float>* tree = createResizableTextBoxItemAspect(
            p_root, p_aspect, inner, p_outerRect, p_frameMaterial, p_frameMaterial, p_colorBackgroundMaterial,
            p_imageBackgroundMaterial, p_cursorMaterial, p_selectionMaterial, p_state.m_gray, p_state.m_cursor,
            p_state.m_paleSelection, String(p_state.m_feedbackPath));
        // Each state sizes itself after the row's next neighbours, not after the look builder's root.
        tree->setBoundary(contentBoundary(SizeWidthAnchorEnum::NEXT_LEFT, SizeHeightAnchorEnum::NEXT_TOP));
        // The tree goes out with its reference, which addStateTree gives up once the content holds
        // the tree.
        return tree;
      },
      ZOR_TEXT_BOX_WIDGET_CLASS_GUID, nullptr, {table(kTextBoxItemVariables)});
}

// p_firstCell is the picture of the resting, unchecked state, and the other seven cells are
// counted from it. The inner and outer rectangles are the same for all eight states.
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

// There is no caption, so the text variables are left out, and the grey flag is dropped: the
// disabled state shows through its own cell in column 3.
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

// Draws a picture of fixed size, placed by p_placementRect, with a caption next to the state
// handling shared by the other buttons. There is no separate icon, so the caption's variables are
// the only ones declared.
ITemplate2D<float>* guiCreateCheckButtonAspectTemplate(const Rect<float>& p_firstCell,
                                                       const Rect<float>& p_placementRect,
                                                       IMaterial* p_pictureMaterial, IMaterial* p_captionMaterial) {
  return buildButtonTemplate(
      ZOR_FUNCTION, "BoxButtonAspect", "BoxButtonTemplateContent", p_firstCell,
      [&](const String& p_root, const String& p_aspect, const Rect<float>& p_cell, bool_t p_gray) {
        // FALSE and 0 because the cell already picks out the state's picture. The window button
        // passes TRUE and an index instead, with the same rectangle for all its states.
        return createNonResizableButtonAspect(p_root, p_aspect, p_cell, p_placementRect, FALSE, 0,
                                              p_pictureMaterial, p_captionMaterial, p_gray);
      },
      {table(kButtonTextVariables)});
}

ITemplate2D<float>* guiCreateSingleRowListItemAspectTemplate(IMaterial* p_backgroundMaterial, IMaterial* p_iconMaterial,
                                                             IMaterial* p_captionMaterial) {
  // As wide as its column, as high as its content.
  return buildListItemTemplate(
      ZOR_FUNCTION, "SingleRowViewItemAspect", "SingleRowListItemTemplateContent",
      [](IMultiAspectElement2D<float>* p_content) {
        // The root is written out again because this function captures nothing. It must equal the
        // root given above, or the content's variables would name nodes that do not exist.
        createItemAspectVariables(String("SingleRowViewItemAspect"), p_content);
      },
      &createSingleRowViewItemAspect, itemBoundary(RectSize<float>(0.0f, 0.0f), TRUE, TRUE), p_backgroundMaterial,
      p_iconMaterial, p_captionMaterial);
}

// Differs from the single-row template in the look, in the fixed item size of 80 × 100 and in
// declaring its variables table by table, since its image sits on another node.
ITemplate2D<float>* guiCreateIconListItemAspectTemplate(IMaterial* p_backgroundMaterial, IMaterial* p_iconMaterial,
                                                        IMaterial* p_captionMaterial) {
  return buildListItemTemplate(
      ZOR_FUNCTION, "IconViewItemAspect", "IconListItemTemplateContent",
      [](IMultiAspectElement2D<float>* p_content) {
        // The item-row variables with its own image and without an indent.
        const String root("IconViewItemAspect");
        // The declarations keep this order: text, image, size. Together they must provide the
        // names that kListItemVariables ends its paths with, such as "Text_X" or "Icon_Image".
        skin::addContentVariables(p_content, skin::kItemTextVariables, root);
        // Declares "Icon_Image" and "Icon_Image_SubImageID" on the "_IconImageRect" node, while
        // the size declared next goes to the "_IconRect" box.
        skin::addContentVariables(p_content, kIconItemImageVariables, root);
        skin::addContentVariables(p_content, skin::kItemIconSizeVariables, root);
      },
      &createIconViewItemAspect, itemBoundary(RectSize<float>(80.0f, 100.0f), FALSE, FALSE), p_backgroundMaterial,
      p_iconMaterial, p_captionMaterial);
}

namespace {

// The states of a window button and the highest row of its grid each may show.
struct WindowButtonState {
  const char* m_aspect;
  // The row the state asks for. The builder lowers it to the last row of the grid when the picture
  // has fewer rows.
  uint32_t m_maxRow;
};
// Rows 0 to 3 stand for rest, mouse on, click and grey.
const WindowButtonState kWindowButtonStates[] = {
    {"Normal-Normal-Normal", 0}, {"MouseOn-Normal-Normal", 1}, {"Click-Normal-Normal", 2}, {"Gray-Normal-Normal", 3}};
// The same states plus one for a window out of focus, which shares row 3 with the grey state. It
// is a separate array because assembleTemplate files every state of the array it is given.
const WindowButtonState kWindowButtonFocusStates[] = {{"Normal-Normal-Normal", 0},
                                                      {"MouseOn-Normal-Normal", 1},
                                                      {"Click-Normal-Normal", 2},
                                                      {"Gray-Normal-Normal", 3},
                                                      {"OutOfFocus-Normal-Normal", 3}};

// A scroll bar button's state and its cell, in cells from the first one.
struct ScrollBarButtonState {
  const char* m_aspect;
  float m_column;
  float m_row;
  // Chooses the grey frame material instead of the normal one. The look builder's own grey flag
  // stays off for these buttons.
  bool_t m_gray;
};
// The grey state uses the resting cell again, since its different appearance comes from the
// material and not from another place in the texture.
const ScrollBarButtonState kScrollBarButtonStates[] = {{"Normal-Normal-Normal", 0, 0, FALSE},
                                                       {"MouseOn-Normal-Normal", 1, 0, FALSE},
                                                       {"Click-Normal-Normal", 2, 0, FALSE},
                                                       {"Gray-Normal-Normal", 0, 0, TRUE}};
// The kind with no mouse-on picture, its states one above the other.
const ScrollBarButtonState kColumnScrollBarButtonStates[] = {{"Normal-Normal-Normal", 0, 0, FALSE},
                                                             {"Click-Normal-Normal", 0, 2, FALSE},
                                                             {"Gray-Normal-Normal", 0, 0, TRUE}};

// Where a scroll bar button's pictures lie in the frame texture, by kind and variant.
struct ScrollBarButtonCells {
  // Edge length of the square cell, which is also the step from one state's cell to the next.
  float m_size;
  // Width of the frame on each side. The inner part is the size less twice this: 16 and 3 leave
  // 10, 17 and 1 leave 15.
  float m_frame;
  // Top left corner of the resting state's cell; the columns and rows of the state tables count
  // from here.
  Vector2<float> m_first;
  // The icon's place in the texture, given directly and not in cells. Kind 3 leaves it empty.
  Rect<float> m_icon;
  Vector2<float> m_iconOffset;
};

// Kind and variant together choose one entry. For kinds 1 and 2 both variants share the frame
// cells at (0, 32) and differ in the icon; for kinds 0 and 3 the frame cells differ as well.
ScrollBarButtonCells scrollBarButtonCells(uint32_t p_kind, bool_t p_variant) {
  // Compares with FALSE so that any value other than FALSE counts as the variant.
  const bool variant = p_variant != FALSE;
  switch (p_kind) {
    case 0:
      return variant ? ScrollBarButtonCells{16, 3, {0, 0}, {65, 0, 7, 8}, {-1, 0}}
                     : ScrollBarButtonCells{16, 3, {0, 16}, {65, 17, 8, 7}, {0, 0}};
    case 1:
      return variant ? ScrollBarButtonCells{16, 3, {0, 32}, {14, 49, 9, 9}, {0, 1}}
                     : ScrollBarButtonCells{16, 3, {0, 32}, {0, 49, 6, 9}, {0, 0}};
    case 2:
      return variant ? ScrollBarButtonCells{16, 3, {0, 32}, {24, 49, 9, 9}, {0, 1}}
                     : ScrollBarButtonCells{16, 3, {0, 32}, {7, 49, 6, 9}, {0, 0}};
    // Goes with kColumnScrollBarButtonStates. The click cell lies two rows down, at y = 0 + 2 × 17
    // = 34 for the variant and at 17 + 34 = 51 otherwise.
    case 3:
      return variant ? ScrollBarButtonCells{17, 1, {48, 0}, {}, {0, 0}}
                     : ScrollBarButtonCells{17, 1, {48, 17}, {}, {0, 0}};
    // A kind outside 0 to 3 is not reported. It yields size 0, so the cells and rectangles derived
    // from it are empty.
    default:
      return ScrollBarButtonCells{0, 0, {0, 0}, {}, {0, 0}};
  }
}

// A template over the array's length, because the two state tables hold four and three states.
template <typename State, size_t N>
ITemplate2D<float>* buildScrollBarButton(const char* p_function, const State (&p_states)[N],
                                         const ScrollBarButtonCells& p_cells, IMaterial* p_frameMaterial,
                                         IMaterial* p_grayFrameMaterial) {
  const float s = p_cells.m_size;
  const float t = p_cells.m_frame;
  // The empty list means no variables, and the closing 0.0f replaces the usual minimum of 8, so
  // the button may shrink to nothing.
  return assembleTemplate(
      p_function, kButtonConditions, "ScrollBarAspect", "ScrollBarButtonTemplateContent", p_states, declareNothing,
      [&](const String& p_root, const String& p_aspect, const ScrollBarButtonState& p_state) {
        // For kind 0 without the variant the first cell is at (0, 16); the mouse-on state in
        // column 1 then gets (0 + 1 × 16, 16, 16, 16).
        const Rect<float> cell(p_cells.m_first.x + p_state.m_column * s, p_cells.m_first.y + p_state.m_row * s, s, s);
        // With size 16 and frame 3 the inner rectangle is (3, 3, 10, 10) within (0, 0, 16, 16).
        // The icon and caption materials are null, and the grey state is expressed by the frame
        // material alone.
        return createResizableButtonAspect(p_root, p_aspect, cell, Rect<float>(t, t, s - 2 * t, s - 2 * t),
                                           Rect<float>(0, 0, s, s), p_cells.m_iconOffset, p_cells.m_icon,
                                           p_state.m_gray ? p_grayFrameMaterial : p_frameMaterial, nullptr, nullptr,
                                           FALSE);
      },
      ZOR_BUTTON_WIDGET_CLASS_GUID, nullptr, {}, 0.0f);
}

// Ends the build with p_condition when p_value is missing: the builders take the program's own
// values, and a missing one would otherwise surface as a bad cell or a null access frames later.
void requireGiven(bool p_given, const char* p_function, const char* p_condition) {
  // zor_failAssertion ends the process, so the code after a call may rely on the condition. The
  // condition is evaluated before the call, which matters when one check depends on an earlier
  // one.
  if (!p_given) {
    zor_failAssertion(ZOR_MODULE_NAME, p_function, p_condition);
  }
}

}  // namespace

// Shows one column of a grid of pictures: the column chooses the button and the row its state.
// Both are limited to the grid, so a picture with fewer rows still serves all states.
ITemplate2D<float>* guiCreateWindowButtonAspectTemplate(const Rect<float>& p_pictureRect,
                                                        const Rect<float>& p_placementRect, uint32_t p_columnCount,
                                                        uint32_t p_rowCount, IMaterial* p_material, uint32_t p_column,
                                                        bool_t p_outOfFocus) {
  // A count of 0 would wrap the last column or row round to a cell far outside the grid.
  requireGiven(p_columnCount != 0, ZOR_FUNCTION, "p_columnCount != 0");
  // The row limit in buildState subtracts 1 from this unsigned count, so the check has to come
  // first.
  requireGiven(p_rowCount != 0, ZOR_FUNCTION, "p_rowCount != 0");
  requireGiven(p_material != nullptr, ZOR_FUNCTION, "p_material != NULL");
  // A column past the end takes the last one: column 9 of 4 becomes 3.
  const uint32_t column = p_column > p_columnCount - 1 ? p_columnCount - 1 : p_column;
  const Rect<float>& a = p_pictureRect;
  // The rectangle is moved by its own width and height: (0, 0, 18, 18) becomes (18, 18, 18, 18).
  // It is the same for all states, which differ by the index passed below.
  const Rect<float> picture(a.x + a.width, a.y + a.height, a.width, a.height);
  auto buildState = [&](const String& p_root, const String& p_aspect, const WindowButtonState& p_state) {
    // With two rows, the click state asks for row 2 and the grey state for row 3, and both get row
    // 1.
    const uint32_t row = p_state.m_maxRow < p_rowCount - 1 ? p_state.m_maxRow : p_rowCount - 1;
    // Cells are numbered along the rows: row 2 and column 1 in a grid of 4 columns give 2 × 4 + 1
    // = 9. There is no caption material and no grey flag, as the picture's row carries the state.
    return createNonResizableButtonAspect(p_root, p_aspect, picture, p_placementRect, TRUE,
                                          row * p_columnCount + column, p_material, nullptr, FALSE);
  };
  // Two calls instead of one with a chosen table, because the arrays have different lengths and so
  // different types.
  if (p_outOfFocus) {
    return assembleTemplate(ZOR_FUNCTION, kButtonConditions, "WindowButtonAspect", "WindowButtonTemplateContent",
                            kWindowButtonFocusStates, declareNothing, buildState, ZOR_BUTTON_WIDGET_CLASS_GUID,
                            nullptr, {});
  }
  return assembleTemplate(ZOR_FUNCTION, kButtonConditions, "WindowButtonAspect", "WindowButtonTemplateContent",
                          kWindowButtonStates, declareNothing, buildState, ZOR_BUTTON_WIDGET_CLASS_GUID, nullptr, {});
}

// The kind settles both the cells in the texture and the table of states, so the two have to be
// chosen from the same value.
ITemplate2D<float>* guiCreateScrollBarButtonAspectTemplate(IMaterial* p_frameMaterial,
                                                           IMaterial* p_grayFrameMaterial, uint32_t p_kind,
                                                           bool_t p_variant) {
  requireGiven(p_frameMaterial != nullptr, ZOR_FUNCTION, "p_frameMaterial != NULL");
  // Needed for every kind, since both state tables contain a grey state that uses it.
  requireGiven(p_grayFrameMaterial != nullptr, ZOR_FUNCTION, "p_grayFrameMaterial != NULL");
  const ScrollBarButtonCells cells = scrollBarButtonCells(p_kind, p_variant);
  // Kind 3 is the one with its states in a column and without a mouse-on state; the others,
  // unknown kinds included, use the table laid out in a row.
  if (p_kind == 3) {
    return buildScrollBarButton(ZOR_FUNCTION, kColumnScrollBarButtonStates, cells, p_frameMaterial,
                                p_grayFrameMaterial);
  }
  return buildScrollBarButton(ZOR_FUNCTION, kScrollBarButtonStates, cells, p_frameMaterial, p_grayFrameMaterial);
}

// Builds an invisible container that covers the separator's area and, inside it, the visible line.
// The container carries the hit test, so the pointer finds the separator beside the thin line too.
ITemplate2D<float>* guiCreateSeparatorAspectTemplate(IMaterial* p_aspectMaterial, bool_t p_vertical) {
  requireGiven(p_aspectMaterial != nullptr, ZOR_FUNCTION, "p_aspectMaterial != NULL");
  // The container and the line get the same name.
  const String name(p_vertical ? "VSeparatorAspect" : "HSeparatorAspect");
  IRectElement2D<float>* separatorContent =
      skin::createChecked<IRectElement2D<float>>(ZOR_FUNCTION, "separatorContent != NULL");
  separatorContent->setName(name);
  separatorContent->setCropRect(Rect<float>(0.0f, 0.0f, 100.0f, 100.0f));
  // A minimum of 0 instead of 8, so that the separator may be laid out thinner than other
  // contents.
  separatorContent->setBoundary(contentBoundary(SizeWidthAnchorEnum::RIGHT, SizeHeightAnchorEnum::BOTTOM, 0.0f));
  separatorContent->setStretchToBoundary(FALSE);
  skin::attachHitTest(separatorContent, "SeparatorContainer", 1, ZOR_FUNCTION);
  // A line 2 units thick whatever the display scaling, as long as the separator.
  IRectElement2D<float>* rectElement2D = skin::createChecked<IRectElement2D<float>>(ZOR_FUNCTION, "rectElement2D != NULL");
  rectElement2D->setName(name);
  rectElement2D->setCropRect(Rect<float>(0.0f, 0.0f, 100.0f, 100.0f));
  if (p_vertical) {
    // The width stays at 2 and is anchored at the centre, while the BOTTOM anchor lets the height
    // follow the container.
    rectElement2D->setBoundary(skin::anchoredBox(Rect<float>(0.0f, 0.0f, 2.0f, 0.0f), PositionXAnchorEnum::CENTER,
                                                 PositionYAnchorEnum::TOP, SizeWidthAnchorEnum::WIDTH,
                                                 SizeHeightAnchorEnum::BOTTOM, Vector2<float>(),
                                                 PositionXAnchorEnum::LEFT, PositionYAnchorEnum::TOP));
    // Switched off for the width alone, so the thickness ignores display scaling. The horizontal
    // line does the same for its height.
    rectElement2D->setDisplayScalingWidth(FALSE);
  } else {
    rectElement2D->setBoundary(skin::anchoredBox(Rect<float>(0.0f, 0.0f, 0.0f, 2.0f), PositionXAnchorEnum::LEFT,
                                                 PositionYAnchorEnum::CENTER, SizeWidthAnchorEnum::RIGHT,
                                                 SizeHeightAnchorEnum::HEIGHT, Vector2<float>(),
                                                 PositionXAnchorEnum::LEFT, PositionYAnchorEnum::TOP));
    rectElement2D->setDisplayScalingHeight(FALSE);
  }
  rectElement2D->setStretchToBoundary(FALSE);
  // Reads the material's GUID without a test of its own, which is why the material is checked at
  // the top.
  skin::attachMaterialOnly(rectElement2D, 0, p_aspectMaterial, ZOR_FUNCTION);
  skin::pushAndRelease(separatorContent, rectElement2D);
  ITemplate2D<float>* separatorTemplate =
      skin::createChecked<ITemplate2D<float>>(ZOR_FUNCTION, "separatorTemplate != NULL");
  separatorTemplate->setCompatibleClassGUID(ZOR_SEPARATOR_WIDGET_CLASS_GUID);
  // Lets the template serve list items as well as the separator widget.
  separatorTemplate->setCompatibleItemClassGUID(ZOR_LIST_ITEM_CLASS_GUID);
  separatorTemplate->setContent(separatorContent);
  // Given back once the template holds the content; the line inside is held by the content.
  separatorContent->release();
  return separatorTemplate;
}

namespace {

// The picture box's states: three frames, each resting, grey and out of focus.
enum class PictureFrame { NINE_PART, NONE, THIN };
// There is no grey flag: the states of one frame kind get the same arguments apart from the aspect
// name.
struct PictureBoxState {
  const char* m_aspect;
  PictureFrame m_frame;
};
// The last word of the name tells the frame: "Normal" for the nine-part one, "NoBorder" for none
// and "ThinBorder" for the thin one. Name and frame value must agree, as nothing checks them
// against each other.
const PictureBoxState kPictureBoxStates[] = {
    {"Normal-Normal-Normal", PictureFrame::NINE_PART},   {"Gray-Normal-Normal", PictureFrame::NINE_PART},
    {"OutOfFocus-Normal-Normal", PictureFrame::NINE_PART}, {"Normal-Normal-NoBorder", PictureFrame::NONE},
    {"Gray-Normal-NoBorder", PictureFrame::NONE},        {"OutOfFocus-Normal-NoBorder", PictureFrame::NONE},
    {"Normal-Normal-ThinBorder", PictureFrame::THIN},    {"Gray-Normal-ThinBorder", PictureFrame::THIN},
    {"OutOfFocus-Normal-ThinBorder", PictureFrame::THIN},
};

const TemplateConditions kPictureBoxConditions = {"pictureBoxTemplateContent != NULL", "pictureBoxAspect != NULL",
                                                  "pictureBoxTemplate != NULL"};

// The names the picture box widget sets its backgrounds by, each reaching every state.
const skin::AspectVariableRow kPictureBoxVariables[] = {
    {"Background_Color", VT::ZOR_VARIABLE_COLOR_RGBA_FLOAT,
     "nodes[PictureBoxAspect_ColorBackground_*].graphicsAttributes[fill].uniforms[0]"},
    {"Background_Color_Hidden", VT::ZOR_VARIABLE_BOOL, "nodes[PictureBoxAspect_ColorBackground_*].hidden"},
    {"Background_Image", VT::ZOR_VARIABLE_GUID,
     "nodes[PictureBoxAspect_ImageBackground_*].graphicsAttributes[fill].textureSlots[0]"},
    {"Background_Image_SubImageID", VT::ZOR_VARIABLE_UINT32,
     "nodes[PictureBoxAspect_ImageBackground_*].graphicsAttributes[fill].subImageIDSlots[0]"},
    {"Background_Image_Hidden", VT::ZOR_VARIABLE_BOOL, "nodes[PictureBoxAspect_ImageBackground_*].hidden"},
    {"Background_Image_Stretch", VT::ZOR_VARIABLE_BOOL, "nodes[PictureBoxAspect_ImageBackground_*].stretchToBoundary"},
    {"Background_Image_WidthAnchor", VT::ZOR_VARIABLE_UINT8,
     "nodes[PictureBoxAspect_ImageBackground_*].boundary.widthAnchor"},
    {"Background_Image_HeightAnchor", VT::ZOR_VARIABLE_UINT8,
     "nodes[PictureBoxAspect_ImageBackground_*].boundary.heightAnchor"},
};

}  // namespace

// All nine states come from one look builder. The frame kind decides the inner rectangle and the
// frame's material, while the two background materials are the same throughout.
ITemplate2D<float>* guiCreatePictureBoxAspectTemplate(const Rect<float>& p_frameSourceRect,
                                                      const Rect<float>& p_innerRect, const Rect<float>& p_outerRect,
                                                      IMaterial* p_frameMaterial, IMaterial* p_colorBackgroundMaterial,
                                                      IMaterial* p_imageBackgroundMaterial) {
  // Unclamped, like the text box item's.
  const Rect<float> thinInner(p_outerRect.x + 1.0f, p_outerRect.y + 1.0f, p_outerRect.width - 2.0f,
                              p_outerRect.height - 2.0f);
  return assembleTemplate(
      ZOR_FUNCTION, kPictureBoxConditions, "PictureBoxAspect", "PictureBoxTemplateContent", kPictureBoxStates,
      declareNothing,
      [&](const String& p_root, const String& p_aspect, const PictureBoxState& p_state) {
        // Nine-part: the given inner rectangle and the frame material. Thin: the outer rectangle
        // less one unit per side, so (0, 0, 50, 40) gives (1, 1, 48, 38), drawn with the colour
        // background material. None: the whole outer rectangle and a null frame material.
        const bool nine = p_state.m_frame == PictureFrame::NINE_PART;
        const bool thin = p_state.m_frame == PictureFrame::THIN;
        IElement2D<float>* tree = createResizablePictureBoxAspect(
            p_root, p_aspect, p_frameSourceRect, nine ? p_innerRect : (thin ? thinInner : p_outerRect), p_outerRect,
            thin ? TRUE : FALSE, nine ? p_frameMaterial : (thin ? p_colorBackgroundMaterial : nullptr),
            p_colorBackgroundMaterial, p_imageBackgroundMaterial);
        // Replaces the boundary set by the look builder, as the text box item does, so that the
        // state sizes itself by its next neighbours.
        tree->setBoundary(contentBoundary(SizeWidthAnchorEnum::NEXT_LEFT, SizeHeightAnchorEnum::NEXT_TOP));
        return tree;
      },
      ZOR_PICTURE_BOX_WIDGET_CLASS_GUID, nullptr, {table(kPictureBoxVariables)});
}

namespace {

// The tool bar button's states: no frame at rest or disabled unless checked.
struct ToolBarButtonState {
  const char* m_aspect;
  int m_frame;  // 0 none, 1 the pointer's frame, 2 the pressed and checked frame
  bool_t m_gray;
};
// Checked states use frame 2 whatever the action, so moving the mouse over a checked button does
// not change its frame.
const ToolBarButtonState kToolBarButtonStates[] = {
    {"Normal-Normal-Normal", 0, FALSE}, {"MouseOn-Normal-Normal", 1, FALSE}, {"Click-Normal-Normal", 2, FALSE},
    {"Gray-Normal-Normal", 0, TRUE},    {"Normal-Check-Normal", 2, FALSE},   {"MouseOn-Check-Normal", 2, FALSE},
    {"Click-Check-Normal", 2, FALSE},   {"Gray-Check-Normal", 2, TRUE},
};

const TemplateConditions kToolBarButtonConditions = {"toolBarButtonTemplateContent != NULL",
                                                     "toolBarButtonAspect != NULL", "toolBarButtonTemplate != NULL"};

}  // namespace

// Takes the regular button's variable tables, so its look must name its caption and icon nodes
// with the same part tags for the paths to find them.
ITemplate2D<float>* guiCreateToolBarButtonAspectTemplate(const Rect<float>& p_frameSourceRect,
                                                         const Rect<float>& p_clientRect,
                                                         const Rect<float>& p_innerRect,
                                                         const Rect<float>& p_outerRect,
                                                         IMaterial* p_mouseOnFrameMaterial,
                                                         IMaterial* p_clickFrameMaterial, IMaterial*,
                                                         IMaterial* p_iconMaterial, IMaterial* p_captionMaterial) {
  // Every state's caption takes this material.
  requireGiven(p_captionMaterial != nullptr, ZOR_FUNCTION, "p_captionMaterial != NULL");
  // Indexed by m_frame, so the order must follow the numbers explained there. Entry 0 is null and
  // stands for a state without a frame.
  IMaterial* const frames[] = {nullptr, p_mouseOnFrameMaterial, p_clickFrameMaterial};
  return assembleTemplate(
      ZOR_FUNCTION, kToolBarButtonConditions, "ToolBarButtonAspect", "ToolBarButtonTemplateContent",
      kToolBarButtonStates, declareNothing,
      [&](const String& p_root, const String& p_aspect, const ToolBarButtonState& p_state) {
        return createToolBarButtonAspect(p_root, p_aspect, p_frameSourceRect, p_clientRect, p_innerRect, p_outerRect,
                                         frames[p_state.m_frame], p_iconMaterial, p_captionMaterial, p_state.m_gray);
      },
      ZOR_BUTTON_WIDGET_CLASS_GUID, nullptr,
      {table(kButtonTextVariables), table(kButtonIconImageVariables), table(kButtonIconVisibleVariables),
       table(kButtonIconSizeVariables)});
}

// Places two buttons, each made from a template of its own, in one content. p_buttonTemplates must
// hold at least two entries: the add button's first, then the sub button's.
ITemplate2D<float>* guiCreateStepBarAspectTemplate(ITemplate2D<float>** p_buttonTemplates, bool_t p_vertical) {
  // Comes first because the next two checks read through this pointer.
  requireGiven(p_buttonTemplates != nullptr, ZOR_FUNCTION, "p_buttonTemplates != NULL");
  requireGiven(p_buttonTemplates[0] != nullptr, ZOR_FUNCTION, "p_buttonTemplates[0] != NULL");
  requireGiven(p_buttonTemplates[1] != nullptr, ZOR_FUNCTION, "p_buttonTemplates[1] != NULL");
  IElement2D<float>* stepBarTemplateContent =
      skin::createChecked<IElement2D<float>>(ZOR_FUNCTION, "stepBarTemplateContent != NULL");
  stepBarTemplateContent->setName(String("StepBarAspect"));
  // The minimum of 1 applies to the bar as a whole; each button below has its own minimum of 8.
  ExtRect<float> contentBox = contentBoundary(SizeWidthAnchorEnum::RIGHT, SizeHeightAnchorEnum::BOTTOM, 1.0f);
  stepBarTemplateContent->setBoundary(contentBox);
  stepBarTemplateContent->setStretchToBoundary(FALSE);
  // The add button takes the upper or left half, the sub button the lower or right one.
  struct Half {
    const char* m_name;
    // Text reported when the button cannot be created; it is not evaluated.
    const char* m_condition;
    PositionXAnchorEnum m_x;
    PositionYAnchorEnum m_y;
    SizeWidthAnchorEnum m_width;
    SizeHeightAnchorEnum m_height;
  };
  typedef PositionXAnchorEnum X;
  typedef PositionYAnchorEnum Y;
  typedef SizeWidthAnchorEnum W;
  typedef SizeHeightAnchorEnum H;
  // The order matches p_buttonTemplates, since one index serves both. In a vertical bar 40 high
  // the add button reaches from the top to the centre, 0 to 20, and the sub button from the centre
  // to the bottom, 20 to 40; a horizontal bar is divided the same way across its width.
  const Half halves[2] = {
      p_vertical ? Half{"SmallChangeAddButton", "stepBarButtons[0] != NULL", X::LEFT, Y::TOP, W::RIGHT, H::CENTER}
                 : Half{"SmallChangeAddButton", "stepBarButtons[0] != NULL", X::LEFT, Y::TOP, W::CENTER, H::BOTTOM},
      p_vertical ? Half{"SmallChangeSubButton", "stepBarButtons[1] != NULL", X::LEFT, Y::CENTER, W::RIGHT, H::BOTTOM}
                 : Half{"SmallChangeSubButton", "stepBarButtons[1] != NULL", X::CENTER, Y::TOP, W::RIGHT, H::BOTTOM},
  };
  for (size_t i = 0; i < 2; ++i) {
    IButtonWidget<float>* button = skin::createTemplateButton(p_buttonTemplates[i], ZOR_FUNCTION, halves[i].m_condition);
    button->setName(String(halves[i].m_name));
    button->setEventParentCount(1);
    // The rectangle is empty, so the place and size of the half come from its four anchors.
    button->setBoundary(ExtRect<float>(Rect<float>(), static_cast<unsigned char>(halves[i].m_x),
                                       static_cast<unsigned char>(halves[i].m_y),
                                       static_cast<unsigned char>(halves[i].m_width),
                                       static_cast<unsigned char>(halves[i].m_height), kMinSize, kMaxSize, kMinSize,
                                       kMaxSize, ExtVector2<float>()));
    // The content holds the button from here on. Name, event count and boundary are therefore set
    // before this call.
    skin::pushAndRelease(stepBarTemplateContent, button);
  }
  ITemplate2D<float>* stepBarWindowTemplate =
      skin::createChecked<ITemplate2D<float>>(ZOR_FUNCTION, "stepBarWindowTemplate != NULL");
  // The step bar is a look for the scroll bar widget, not for a widget class of its own.
  stepBarWindowTemplate->setCompatibleClassGUID(ZOR_SCROLL_BAR_WIDGET_CLASS_GUID);
  stepBarWindowTemplate->setContent(stepBarTemplateContent);
  // The template holds the content now, and through it both buttons; the caller receives the
  // template's own reference.
  stepBarTemplateContent->release();
  return stepBarWindowTemplate;
}

}  // namespace zor
