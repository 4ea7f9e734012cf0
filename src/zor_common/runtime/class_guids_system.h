// The class-GUID rows of the system module's classes: class name, constant name (ZOR_<name>_CLASS_GUID) and
// text, in the framework's class order. A value once given never changes; a new class of the
// module is appended with a value of its own. Included by the code that names these classes.
#pragma once

#include "zor_common/runtime/class_guids.h"

#define ZOR_CLASS_GUID_ROWS_SYSTEM(p_entry) \
  p_entry(ClipboardManager, CLIPBOARD_MANAGER, "96145373-339f-4c3e-8490-9cf033aa4e6b") \
  p_entry(DisplayLayoutManager, DISPLAY_LAYOUT_MANAGER, "3cd8aeb4-48eb-43df-add8-b7986012cccd") \
  p_entry(ScreenData, SCREEN_DATA, "ac7f4fbd-44b5-4bd0-9880-326c78e52966") \
  p_entry(PointerCursorData, POINTER_CURSOR_DATA, "4729afa3-e4a6-42ad-b4cd-2fc7c9d7d1d2") \
  p_entry(ScreenCapture, SCREEN_CAPTURE, "70a9f344-d825-4c46-bc0f-337b9be56d25") \
  p_entry(SystemDisplay, SYSTEM_DISPLAY, "a613f80a-8dd8-4428-849a-45c391105511") \
  p_entry(Window, WINDOW, "e1ea79eb-b482-49d0-b0fd-42a2179bcdd8")

ZOR_DECLARE_MODULE_CLASS_GUIDS(System, ZOR_CLASS_GUID_ROWS_SYSTEM)
