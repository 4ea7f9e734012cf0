// The names of the gui enumerations (gui/gui_enums.h) and the one converter set through which the
// text formats store them by name while raw and zbf store the byte. Every widget, item and column
// hands the converter of its field to the serializers, so one enumeration has one converter
// whichever class writes it.
//
// The converters are constant tables: nothing is filled on first use and nothing is locked, so
// any number of threads convert at once and agree. A text is matched exactly (case-sensitive);
// a text or value without a row answers FALSE, the other argument left as it was, and the text
// serializers then store and read the number ("7", "0x2"), so an unknown byte survives a round
// trip.
//
// The background type and the vertical placement convert through the project layer's converters
// (zor_convertBackgroundTypeEnum, zor_convertVerticalPlacementEnum), the ellipsis type through the
// text records' (which the ellipsis converter below answers with).
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/list.h"
#include "zor_common/gui/gui_enums.h"
#include "zor_common/layout/layout_enums.h"
#include "zor_common/project/project_enums.h"
#include "zor_common/records/text_enums.h"
#include "zor_common/text/string.h"

namespace zor {

// The text box's and tool bar's ellipsis kind is the text page's: one enumeration.
using EllipsisTypeEnum = TextEllipsisTypeEnum;

}  // namespace zor

// Name functions: constant texts that live as long as the program, "Unknown" for a number
// without a name (compared at its full width). The scroll bar's are "BEHAVIOR_H" and
// "BEHAVIOR_V"; its files hold "H" and "V".
const char* zor_getSelectionModeString(zor::SelectionModeEnum p_value);
const char* zor_getWidgetBorderString(zor::BorderTypeEnum p_value);
const char* zor_getButtonWidgetBehaviorString(zor::ButtonWidgetBehaviorEnum p_value);
const char* zor_getButtonWidgetStatusString(zor::ButtonWidgetStatusEnum p_value);
const char* zor_getFormWindowWidgetStatusString(zor::FormWindowWidgetStatusEnum p_value);
const char* zor_getListItemBehaviorString(zor::ListItemBehaviorEnum p_value);
const char* zor_getListItemStatusString(zor::ListItemStatusEnum p_value);
const char* zor_getListViewWidgetBehaviorString(zor::ListViewWidgetBehaviorEnum p_value);
const char* zor_getScrollBarWidgetBehaviorString(zor::ScrollBarWidgetBehaviorEnum p_value);
const char* zor_getTextBoxWidgetBehaviorString(zor::TextBoxWidgetBehaviorEnum p_value);
const char* zor_getTreeViewWidgetBehaviorString(zor::TreeViewWidgetBehaviorEnum p_value);

// Name lists: append every name in value order; entries already in the list stay in front.
void zor_getSelectionModeStrings(zor::List<zor::String>& p_names);
void zor_getWidgetBorderStrings(zor::List<zor::String>& p_names);
void zor_getButtonWidgetBehaviorStrings(zor::List<zor::String>& p_names);
void zor_getButtonWidgetStatusStrings(zor::List<zor::String>& p_names);
void zor_getFormWindowWidgetStatusStrings(zor::List<zor::String>& p_names);
void zor_getListItemBehaviorStrings(zor::List<zor::String>& p_names);
void zor_getListItemStatusStrings(zor::List<zor::String>& p_names);
void zor_getListViewWidgetBehaviorStrings(zor::List<zor::String>& p_names);
void zor_getScrollBarWidgetBehaviorStrings(zor::List<zor::String>& p_names);
void zor_getTextBoxWidgetBehaviorStrings(zor::List<zor::String>& p_names);
void zor_getTreeViewWidgetBehaviorStrings(zor::List<zor::String>& p_names);

// Converters (zor::EnumTextConverterFunction): with p_textToValue the name in p_text gives
// p_value, otherwise p_value gives its name.
zor::bool_t zor_convertBorderTypeEnum(zor::String& p_text, uint8_t& p_value, zor::bool_t p_textToValue);
zor::bool_t zor_convertButtonWidgetBehaviorEnum(zor::String& p_text, uint8_t& p_value, zor::bool_t p_textToValue);
zor::bool_t zor_convertButtonWidgetStatusEnum(zor::String& p_text, uint8_t& p_value, zor::bool_t p_textToValue);
zor::bool_t zor_convertFormWindowWidgetStatusEnum(zor::String& p_text, uint8_t& p_value, zor::bool_t p_textToValue);
zor::bool_t zor_convertListItemBehaviorEnum(zor::String& p_text, uint8_t& p_value, zor::bool_t p_textToValue);
zor::bool_t zor_convertListItemStatusEnum(zor::String& p_text, uint8_t& p_value, zor::bool_t p_textToValue);
zor::bool_t zor_convertListViewWidgetBehaviorEnum(zor::String& p_text, uint8_t& p_value, zor::bool_t p_textToValue);
zor::bool_t zor_convertScrollBarWidgetBehaviorEnum(zor::String& p_text, uint8_t& p_value, zor::bool_t p_textToValue);
zor::bool_t zor_convertTextBoxWidgetBehaviorEnum(zor::String& p_text, uint8_t& p_value, zor::bool_t p_textToValue);
zor::bool_t zor_convertTreeViewWidgetBehaviorEnum(zor::String& p_text, uint8_t& p_value, zor::bool_t p_textToValue);
zor::bool_t zor_convertTextIndentationEnum(zor::String& p_text, uint8_t& p_value, zor::bool_t p_textToValue);
zor::bool_t zor_convertEllipsisTypeEnum(zor::String& p_text, uint8_t& p_value, zor::bool_t p_textToValue);
