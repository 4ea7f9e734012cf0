// The system module's classes, one row each (the kinds: reflection/class_guids.h), in the order of
// its table's slots. A GUID once given never changes, and a slot keeps its number: new rows are
// appended. Included by the code that names these classes.
#pragma once

#include "zor_common/reflection/class_guids.h"

#define ZOR_CLASS_GUID_ROWS_SYSTEM(p_row) \
  p_row(GUID_ONLY, ClipboardManager, CLIPBOARD_MANAGER, "96145373-339f-4c3e-8490-9cf033aa4e6b") \
  p_row(GUID_ONLY, DisplayLayoutManager, DISPLAY_LAYOUT_MANAGER, "3cd8aeb4-48eb-43df-add8-b7986012cccd") \
  p_row(GUID_ONLY, ScreenData, SCREEN_DATA, "ac7f4fbd-44b5-4bd0-9880-326c78e52966") \
  p_row(GUID_ONLY, PointerCursorData, POINTER_CURSOR_DATA, "4729afa3-e4a6-42ad-b4cd-2fc7c9d7d1d2") \
  p_row(GUID_ONLY, ScreenCapture, SCREEN_CAPTURE, "70a9f344-d825-4c46-bc0f-337b9be56d25") \
  p_row(GUID_ONLY, SystemDisplay, SYSTEM_DISPLAY, "a613f80a-8dd8-4428-849a-45c391105511") \
  p_row(GUID_ONLY, Window, WINDOW, "e1ea79eb-b482-49d0-b0fd-42a2179bcdd8")

ZOR_DECLARE_MODULE_CLASS_GUIDS(System, ZOR_CLASS_GUID_ROWS_SYSTEM)
