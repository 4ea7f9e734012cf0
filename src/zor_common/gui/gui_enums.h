// The enumerations that the widgets, items and columns hold, each in 32 bits and serialized as one
// byte. The background type is the project's (project/project_enums.h), the ellipsis type, the
// text indentation and the vertical placement are the text and layout values'.
#pragma once

#include <cstdint>

#include "zor_common/project/project_enums.h"

namespace zor {

enum class ButtonWidgetBehaviorEnum : int32_t { NORMAL = 0, OPTION = 1, CHECK = 2, SELECTION = 3, EXIT = 4 };
enum class ButtonWidgetStatusEnum : int32_t { NORMAL = 0, CHECK = 1 };
// How a click on a selection button or item joins the selection: alone, toggled, or as the range
// from the last selected one.
enum class SelectionModeEnum : int32_t { NONE = 0, CONTROL = 1, SHIFT = 2 };
enum class BorderTypeEnum : int32_t { NONE = 0, NORMAL = 1, THIN = 2 };
enum class ListItemBehaviorEnum : int32_t { NORMAL = 0, OPTION = 1, CHECK = 2, SELECTION = 3, SEPARATOR = 4 };
enum class ListItemStatusEnum : int32_t { NORMAL = 0, CHECK = 1 };
enum class ListViewWidgetBehaviorEnum : int32_t { ICONS = 0, ROWS = 1, ROWS_COLUMNS = 2 };
enum class FormWindowWidgetStatusEnum : int32_t { NORMAL = 0, MINIMIZED = 1, MAXIMIZED = 2 };
enum class TextBoxWidgetBehaviorEnum : int32_t {
  SINGLELINE = 0,
  MULTILINE = 1,
  NUMERIC = 2,
  PASSWORD = 3,
  PIN = 4,
  FILENAME = 5,
  ELLIPSIS = 6,
  COLOR_RGB_REG = 7,
  COLOR_RGB_HEX = 8,
  COLOR_RGB_REG_HEX = 9,
  COLOR_RGBA_REG = 10,
  COLOR_RGBA_HEX = 11,
  COLOR_RGBA_REG_HEX = 12
};
// Named "H" and "V" in files.
enum class ScrollBarWidgetBehaviorEnum : int32_t { BEHAVIOR_H = 0, BEHAVIOR_V = 1 };
enum class TreeViewWidgetBehaviorEnum : int32_t { INDENTATION = 0, EXPLORER = 1 };

}  // namespace zor
