// The enumerations of the display and window interfaces: the kind of display server, the standard
// pointer shapes, button changes to inject, the keyboard section of a simulated key, the
// decoration zone a drag starts on, and why a layout change failed. All are passed as 32-bit
// integers.
#pragma once

#include <cstdint>

namespace zor {

// 1 is returned by no class.
enum class SystemDisplayTypeEnum : int32_t { NONE = 0, X11 = 2, WAYLAND = 3 };

// 16 is not assigned; a value without a shape shows the default arrow.
enum class SystemPointerCursorEnum : int32_t {
  DEFAULT = 0,
  APP_STARTING = 1,
  ARROW = 2,
  CROSS = 3,
  HELP = 4,
  ICON = 5,
  NO = 6,
  SIZE = 7,
  SIZE_ALL = 8,
  SIZE_NESW = 9,
  SIZE_NS = 10,
  SIZE_NWSE = 11,
  SIZE_WE = 12,
  UP_ARROW = 13,
  WAIT = 14,
  NORMAL = 15,
  IBEAM = 17,
};

// NONE leaves the button as it is.
enum class InputPressStateEnum : int32_t { NONE = 0, PRESSED = 1, RELEASED = 2 };

// MAIN is what the viewer sends with its key events; NUMPAD names the numeric keypad's keys.
enum class KeyboardSectionEnum : int32_t { MAIN = 0, NUMPAD = 1 };

enum class DecorationZoneEnum : int32_t {
  NONE = 0,
  CAPTION = 1,
  LEFT = 2,
  TOP = 3,
  RIGHT = 4,
  BOTTOM = 5,
  TOP_LEFT = 6,
  BOTTOM_LEFT = 7,
  TOP_RIGHT = 8,
  BOTTOM_RIGHT = 9,
};

// The reasons are given by the layout managers that report them; NONE is no failure.
enum class ChangeDisplayLayoutErrorTypeEnum : int32_t { NONE = 0 };

}  // namespace zor
