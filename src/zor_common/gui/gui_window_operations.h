// The title and background fields that the form window, the frame window and the frame box share,
// in key order: "title", "titleColor" (written as "Title_Color", red, green and blue only),
// "titleFont" (the seven "Title_Font_..." variables and one derived from the size: "Title_Font_Height"
// = 1.4 x the size for the windows, "Title_Font_HalfSize" = 0.5 x the size + 1 for the box),
// "backgroundColor", "backgroundImageID" and "backgroundType".
#pragma once

#include "zor_common/gui/gui_operations.h"

#define ZOR_GUI_TITLE_OPERATIONS(X)                              \
  ZOR_GUI_TEXT_OPERATIONS(X, Title)                              \
  ZOR_GUI_RECORD_OPERATIONS(X, ColorRGBA<float>, TitleColor)     \
  ZOR_GUI_RECORD_OPERATIONS(X, FontDescription, TitleFont)       \
  ZOR_GUI_BACKGROUND_OPERATIONS(X)
