// IButtonWidget<T>: push, option, check, selection and exit buttons. Its fields, in key order:
// "text", "textColor", "textFont", "shortcutText", "iconSize", "iconColor", the ten icon images
// "iconImageID" to "iconSelectedGrayImageID", "behavior" and "status". A setter stores the value
// and writes the aspect variables of its field ("Text_String", "Text_Color", the seven
// "Text_Font_..." variables, "Shortcut_Text_String", "Icon_Width" and "Icon_Height" with "Text_X"
// 6 for an icon of non-zero width, "Icon_Color"); an image setter only flags its state's image for
// updateButtonAspect. T is used only in the icon size. Its operations follow IWidget's and their
// order is frozen.
#pragma once

#include "zor_common/gui/gui_operations.h"
#include "zor_common/gui/i_widget.h"
#include "zor_common/layout/rect_size.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

template <typename T>
using ButtonWidgetReserved = ObjectReserved;

#define ZOR_BUTTON_WIDGET_OPERATIONS(X)                                                                     \
  ZOR_GUI_TEXT_OPERATIONS(X, Text)                                                                          \
  ZOR_GUI_RECORD_OPERATIONS(X, ColorRGBA<float>, TextColor)                                                 \
  ZOR_GUI_RECORD_OPERATIONS(X, FontDescription, TextFont)                                                   \
  ZOR_GUI_TEXT_OPERATIONS(X, ShortcutText)                                                                  \
  ZOR_GUI_RECORD_OPERATIONS(X, RectSize<T>, IconSize)                                                       \
  ZOR_GUI_RECORD_OPERATIONS(X, ColorRGBA<float>, IconColor)                                                 \
  ZOR_GUI_ICON_IMAGE_OPERATIONS(X)                                                                          \
  /* Writes the flagged images state by state ("Icon_Image" with "Icon_Image_Visible" and */               \
  /* "Icon_Image_SubImageID", then "Icon_<State>_Image" ...); a state without an image takes the */        \
  /* selected or the matching unselected state's, else the normal one. Nothing while the aspect */         \
  /* update is locked. */                                                                                   \
  X(PLAIN, void, updateButtonAspect, (), (), )                                                              \
  ZOR_GUI_VALUE_OPERATIONS(X, ButtonWidgetBehaviorEnum, Behavior)                                           \
  ZOR_GUI_VALUE_OPERATIONS(X, ButtonWidgetStatusEnum, Status)                                               \
  /* Checks or unchecks the button among its sibling buttons (a separator widget ends a group), */         \
  /* or among its container's list items (a separator item ends a group), as its behaviour and */          \
  /* p_mode say. */                                                                                         \
  X(PLAIN, void, setChecked, (bool_t p_checked, SelectionModeEnum p_mode), (p_checked, p_mode), )           \
  X(PLAIN, ButtonWidgetReserved<T>*, getButtonWidgetReserved, (), (), const)

ZOR_DECLARE_TEMPLATE_INTERFACE(IButtonWidget, IWidget<T>, ZOR_BUTTON_WIDGET_OPERATIONS)

}  // namespace zor

ZOR_TEMPLATE_INTERFACE_TRAITS_BY_GUID(IButtonWidget, "ButtonWidget", Gui, BUTTON_WIDGET)
