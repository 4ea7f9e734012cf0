// The system module's classes, one row each (the kinds: reflection/class_guids.h), in the order of
// its table's slots. A GUID once given never changes, and a slot keeps its number: new rows are
// appended. Included by the code that names these classes.
//
// The table holds the module's fourteen cross-module functions and no creation slot: the system
// interfaces' wrappers create their inner objects by class GUID. The registered rows come in the
// module's registration order (the audio capture base, which the sample rows list, first).
#pragma once

#include "zor_common/reflection/class_guids.h"

#define ZOR_CLASS_GUID_ROWS_SYSTEM(p_row) \
  p_row(FUNCTION, StartSystemDisplay, START_SYSTEM_DISPLAY, "") \
  p_row(FUNCTION, OpenFileDialogBox, OPEN_FILE_DIALOG_BOX, "") \
  p_row(FUNCTION, OpenMultiFileDialogBox, OPEN_MULTI_FILE_DIALOG_BOX, "") \
  p_row(FUNCTION, SaveFileDialogBox, SAVE_FILE_DIALOG_BOX, "") \
  p_row(FUNCTION, ChooseColor, CHOOSE_COLOR, "") \
  p_row(FUNCTION, ChooseFont, CHOOSE_FONT, "") \
  p_row(FUNCTION, GetFontDataFromDescription, GET_FONT_DATA_FROM_DESCRIPTION, "") \
  p_row(FUNCTION, SendSAS, SEND_SAS, "") \
  p_row(FUNCTION, CreateFontFaceFromDescription, CREATE_FONT_FACE_FROM_DESCRIPTION, "") \
  p_row(FUNCTION, DeleteFontFace, DELETE_FONT_FACE, "") \
  p_row(FUNCTION, SetFontSize, SET_FONT_SIZE, "") \
  p_row(FUNCTION, SetCharSize, SET_CHAR_SIZE, "") \
  p_row(FUNCTION, GetFontSizeMetrics, GET_FONT_SIZE_METRICS, "") \
  p_row(FUNCTION, ConvertGlyphToBitmap, CONVERT_GLYPH_TO_BITMAP, "") \
  p_row(BASE, ClipboardManager, CLIPBOARD_MANAGER, "96145373-339f-4c3e-8490-9cf033aa4e6b") \
  p_row(BY_NAME, PulseAudioCapture, PULSE_AUDIO_CAPTURE, "e7cdf04d-ea31-4a25-8f72-2960c5e58857") \
  p_row(BY_GUID, DisplayLayoutManager, DISPLAY_LAYOUT_MANAGER, "3cd8aeb4-48eb-43df-add8-b7986012cccd") \
  p_row(BY_GUID, ScreenData, SCREEN_DATA, "ac7f4fbd-44b5-4bd0-9880-326c78e52966") \
  p_row(BY_GUID, PointerCursorData, POINTER_CURSOR_DATA, "4729afa3-e4a6-42ad-b4cd-2fc7c9d7d1d2") \
  p_row(BY_GUID, ScreenCapture, SCREEN_CAPTURE, "70a9f344-d825-4c46-bc0f-337b9be56d25") \
  p_row(BY_GUID, SystemDisplay, SYSTEM_DISPLAY, "a613f80a-8dd8-4428-849a-45c391105511") \
  p_row(BY_GUID, Window, WINDOW, "e1ea79eb-b482-49d0-b0fd-42a2179bcdd8") \
  p_row(BY_NAME, X11SystemDisplay, X11_SYSTEM_DISPLAY, "806966a0-08e7-4b8b-bf56-409c8ed75988") \
  p_row(BY_NAME, X11Window, X11_WINDOW, "4c9df96b-3b3d-4875-925b-487b7f37ac59") \
  p_row(BY_NAME, XlibClipboardManager, XLIB_CLIPBOARD_MANAGER, "c9f3a523-61a1-4cbc-b101-622f9c2f2bcb") \
  p_row(BY_NAME, XlibDisplayLayoutManager, XLIB_DISPLAY_LAYOUT_MANAGER, "8d8d0731-8a1a-45bd-865d-f01fcdf1bcf9") \
  p_row(BY_NAME, XlibScreenCapture, XLIB_SCREEN_CAPTURE, "3dd45888-3150-4283-8539-6a5b7ffb06e0") \
  p_row(BY_NAME, WaylandSystemDisplay, WAYLAND_SYSTEM_DISPLAY, "8dc176ff-d9be-4379-9aa5-1d24f9e86474") \
  p_row(BY_NAME, WaylandWindow, WAYLAND_WINDOW, "17d9dcd2-9bcb-4fa1-bbff-69298088ee74") \
  p_row(BY_NAME, WaylandScreenCapture, WAYLAND_SCREEN_CAPTURE, "ea8c10e0-82a7-46e6-8b1d-9fbb120647dd") \
  p_row(BY_NAME, WaylandClipboardManager, WAYLAND_CLIPBOARD_MANAGER, "89f0dbdb-d6b1-48cf-b3a5-882a96f3a938") \
  p_row(BY_NAME, WaylandDisplayLayoutManager, WAYLAND_DISPLAY_LAYOUT_MANAGER, "8d049121-d4ea-4970-94e5-5892a5341177")

ZOR_DECLARE_MODULE_CLASS_GUIDS(System, ZOR_CLASS_GUID_ROWS_SYSTEM)
