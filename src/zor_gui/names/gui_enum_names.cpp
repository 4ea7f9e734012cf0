#include "zor_gui/names/gui_enum_names.h"

namespace {

using zor::bool_t;
using zor::String;

const char* const UNKNOWN_NAME = "Unknown";

const char* const SELECTION_MODE_NAMES[] = {"NONE", "CONTROL", "SHIFT"};
const char* const BORDER_TYPE_NAMES[] = {"NONE", "NORMAL", "THIN"};
const char* const BUTTON_WIDGET_BEHAVIOR_NAMES[] = {"NORMAL", "OPTION", "CHECK", "SELECTION", "EXIT"};
const char* const BUTTON_WIDGET_STATUS_NAMES[] = {"NORMAL", "CHECK"};
const char* const FORM_WINDOW_WIDGET_STATUS_NAMES[] = {"NORMAL", "MINIMIZED", "MAXIMIZED"};
const char* const LIST_ITEM_BEHAVIOR_NAMES[] = {"NORMAL", "OPTION", "CHECK", "SELECTION", "SEPARATOR"};
const char* const LIST_ITEM_STATUS_NAMES[] = {"NORMAL", "CHECK"};
const char* const LIST_VIEW_WIDGET_BEHAVIOR_NAMES[] = {"ICONS", "ROWS", "ROWS_COLUMNS"};
const char* const SCROLL_BAR_WIDGET_BEHAVIOR_NAMES[] = {"BEHAVIOR_H", "BEHAVIOR_V"};
const char* const SCROLL_BAR_WIDGET_BEHAVIOR_TEXTS[] = {"H", "V"};
const char* const TEXT_BOX_WIDGET_BEHAVIOR_NAMES[] = {
    "SINGLELINE",     "MULTILINE",      "NUMERIC",           "PASSWORD",       "PIN",
    "FILENAME",       "ELLIPSIS",       "COLOR_RGB_REG",     "COLOR_RGB_HEX",  "COLOR_RGB_REG_HEX",
    "COLOR_RGBA_REG", "COLOR_RGBA_HEX", "COLOR_RGBA_REG_HEX"};
const char* const TREE_VIEW_WIDGET_BEHAVIOR_NAMES[] = {"INDENTATION", "EXPLORER"};
const char* const TEXT_INDENTATION_NAMES[] = {"LEFT", "CENTER", "RIGHT", "JUSTIFIED"};

template <typename E, unsigned int N>
const char* getName(E p_value, const char* const (&p_names)[N]) {
  const int32_t value = static_cast<int32_t>(p_value);
  return (value >= 0 && static_cast<uint32_t>(value) < N) ? p_names[value] : UNKNOWN_NAME;
}

template <unsigned int N>
void appendNames(zor::List<String>& p_list, const char* const (&p_names)[N]) {
  for (unsigned int i = 0; i < N; ++i) {
    p_list.pushBack(String(p_names[i]));
  }
}

// The row of a value is its index: a lookup reads the table and writes only the caller's
// arguments.
template <unsigned int N>
bool_t convertByTable(const char* const (&p_texts)[N], String& p_text, uint8_t& p_value, bool_t p_textToValue) {
  static_assert(N <= 256, "a one-byte enumeration");
  if (p_textToValue) {
    for (unsigned int i = 0; i < N; ++i) {
      if (p_text == p_texts[i]) {
        p_value = static_cast<uint8_t>(i);
        return TRUE;
      }
    }
    return FALSE;
  }
  if (p_value >= N) {
    return FALSE;
  }
  p_text = String(p_texts[p_value]);
  return TRUE;
}

}  // namespace

#define ZOR_GUI_ENUM_NAME_FUNCTIONS(p_name, p_enum, p_names)                          \
  const char* zor_get##p_name##String(zor::p_enum p_value) { return getName(p_value, p_names); } \
  void zor_get##p_name##Strings(zor::List<zor::String>& p_list) { appendNames(p_list, p_names); }

ZOR_GUI_ENUM_NAME_FUNCTIONS(SelectionMode, SelectionModeEnum, SELECTION_MODE_NAMES)
ZOR_GUI_ENUM_NAME_FUNCTIONS(WidgetBorder, BorderTypeEnum, BORDER_TYPE_NAMES)
ZOR_GUI_ENUM_NAME_FUNCTIONS(ButtonWidgetBehavior, ButtonWidgetBehaviorEnum, BUTTON_WIDGET_BEHAVIOR_NAMES)
ZOR_GUI_ENUM_NAME_FUNCTIONS(ButtonWidgetStatus, ButtonWidgetStatusEnum, BUTTON_WIDGET_STATUS_NAMES)
ZOR_GUI_ENUM_NAME_FUNCTIONS(FormWindowWidgetStatus, FormWindowWidgetStatusEnum, FORM_WINDOW_WIDGET_STATUS_NAMES)
ZOR_GUI_ENUM_NAME_FUNCTIONS(ListItemBehavior, ListItemBehaviorEnum, LIST_ITEM_BEHAVIOR_NAMES)
ZOR_GUI_ENUM_NAME_FUNCTIONS(ListItemStatus, ListItemStatusEnum, LIST_ITEM_STATUS_NAMES)
ZOR_GUI_ENUM_NAME_FUNCTIONS(ListViewWidgetBehavior, ListViewWidgetBehaviorEnum, LIST_VIEW_WIDGET_BEHAVIOR_NAMES)
ZOR_GUI_ENUM_NAME_FUNCTIONS(ScrollBarWidgetBehavior, ScrollBarWidgetBehaviorEnum, SCROLL_BAR_WIDGET_BEHAVIOR_NAMES)
ZOR_GUI_ENUM_NAME_FUNCTIONS(TextBoxWidgetBehavior, TextBoxWidgetBehaviorEnum, TEXT_BOX_WIDGET_BEHAVIOR_NAMES)
ZOR_GUI_ENUM_NAME_FUNCTIONS(TreeViewWidgetBehavior, TreeViewWidgetBehaviorEnum, TREE_VIEW_WIDGET_BEHAVIOR_NAMES)
#undef ZOR_GUI_ENUM_NAME_FUNCTIONS

#define ZOR_GUI_ENUM_CONVERTER(p_enum, p_texts)                                                          \
  zor::bool_t zor_convert##p_enum(zor::String& p_text, uint8_t& p_value, zor::bool_t p_textToValue) { \
    return convertByTable(p_texts, p_text, p_value, p_textToValue);                                    \
  }

ZOR_GUI_ENUM_CONVERTER(BorderTypeEnum, BORDER_TYPE_NAMES)
ZOR_GUI_ENUM_CONVERTER(ButtonWidgetBehaviorEnum, BUTTON_WIDGET_BEHAVIOR_NAMES)
ZOR_GUI_ENUM_CONVERTER(ButtonWidgetStatusEnum, BUTTON_WIDGET_STATUS_NAMES)
ZOR_GUI_ENUM_CONVERTER(FormWindowWidgetStatusEnum, FORM_WINDOW_WIDGET_STATUS_NAMES)
ZOR_GUI_ENUM_CONVERTER(ListItemBehaviorEnum, LIST_ITEM_BEHAVIOR_NAMES)
ZOR_GUI_ENUM_CONVERTER(ListItemStatusEnum, LIST_ITEM_STATUS_NAMES)
ZOR_GUI_ENUM_CONVERTER(ListViewWidgetBehaviorEnum, LIST_VIEW_WIDGET_BEHAVIOR_NAMES)
ZOR_GUI_ENUM_CONVERTER(ScrollBarWidgetBehaviorEnum, SCROLL_BAR_WIDGET_BEHAVIOR_TEXTS)
ZOR_GUI_ENUM_CONVERTER(TextBoxWidgetBehaviorEnum, TEXT_BOX_WIDGET_BEHAVIOR_NAMES)
ZOR_GUI_ENUM_CONVERTER(TreeViewWidgetBehaviorEnum, TREE_VIEW_WIDGET_BEHAVIOR_NAMES)
ZOR_GUI_ENUM_CONVERTER(TextIndentationEnum, TEXT_INDENTATION_NAMES)
#undef ZOR_GUI_ENUM_CONVERTER

zor::bool_t zor_convertEllipsisTypeEnum(zor::String& p_text, uint8_t& p_value, zor::bool_t p_textToValue) {
  return zor_convertTextEllipsisTypeName(p_text, p_value, p_textToValue);
}
