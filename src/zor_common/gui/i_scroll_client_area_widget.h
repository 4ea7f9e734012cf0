// IScrollClientAreaWidget<T>: a framed container whose content is shifted by an offset position,
// with optional horizontal and vertical scroll bars that may hide themselves. Its fields, in key
// order: "backgroundColor", "backgroundImageID", "backgroundType", "border", "hScroll" and
// "vScroll" ("HScrollBar_Hidden" and "VScrollBar_Hidden", the negated values), their auto-hide
// flags and "mouseWheel" (only stored), and "innerBorder". The offsets and the inner border are of
// type T. Its operations follow IWidget's and their order is frozen.
#pragma once

#include "zor_common/gui/gui_operations.h"
#include "zor_common/gui/i_widget.h"
#include "zor_common/layout/rect_size.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

template <typename T>
using ScrollClientAreaWidgetReserved = ObjectReserved;

#define ZOR_SCROLL_CLIENT_AREA_WIDGET_OPERATIONS(X)                                                          \
  /* updateUnfoldedAspect then writes the whole client-area aspect. */                                       \
  ZOR_GUI_WIDGET_ASPECT_REDECLARED_OPERATIONS(X)                                                              \
  ZOR_GUI_BACKGROUND_OPERATIONS(X)                                                                            \
  /* The setter stores even an unchanged value and always selects the aspect state. */                      \
  ZOR_GUI_BORDER_OPERATIONS(X)                                                                                \
  ZOR_VIEW_ITEM_FLAG_OPERATIONS(X, HScroll)                                                                   \
  ZOR_VIEW_ITEM_FLAG_OPERATIONS(X, HScrollAutoHide)                                                           \
  /* Writes "HScrollBar_Hidden" as the negated p_show and stores nothing. */                                 \
  X(PLAIN, void, showHScrollBar, (bool_t p_show), (p_show), )                                                 \
  ZOR_VIEW_ITEM_FLAG_OPERATIONS(X, VScroll)                                                                   \
  ZOR_VIEW_ITEM_FLAG_OPERATIONS(X, VScrollAutoHide)                                                           \
  X(PLAIN, void, showVScrollBar, (bool_t p_show), (p_show), )                                                 \
  /* The setter assigns, then runs updateUnfoldedAspect. */                                                  \
  ZOR_GUI_RECORD_OPERATIONS(X, RectSize<T>, InnerBorder)                                                      \
  ZOR_VIEW_ITEM_FLAG_OPERATIONS(X, MouseWheel)                                                                \
  /* The content's offset is clamped to [0, max(0, E - S)] in its direction, S the container's */            \
  /* size on screen and E the content extent with the inner border, both from the last aspect */             \
  /* update: never negative, 0 when the content fits. An unchanged offset is skipped while */                \
  /* unchanged values are skipped; with p_updateScrollBar "HScrollBar_Value" ("VScrollBar_Value") */         \
  /* is written first, then "ClientView_OffsetPosition_X" ("..._Y"). */                                      \
  X(PLAIN, const T&, getOffsetPositionX, (), (), const)                                                       \
  X(PLAIN, T&, getMutableOffsetPositionX, (), (), )                                                           \
  X(PLAIN, void, setOffsetPositionX, (const T& p_offset, bool_t p_updateScrollBar), (p_offset, p_updateScrollBar), ) \
  X(PLAIN, const T&, getOffsetPositionY, (), (), const)                                                       \
  X(PLAIN, T&, getMutableOffsetPositionY, (), (), )                                                           \
  X(PLAIN, void, setOffsetPositionY, (const T& p_offset, bool_t p_updateScrollBar), (p_offset, p_updateScrollBar), ) \
  X(PLAIN, ScrollClientAreaWidgetReserved<T>*, getScrollClientAreaWidgetReserved, (), (), const)

ZOR_DECLARE_TEMPLATE_INTERFACE(IScrollClientAreaWidget, IWidget<T>, ZOR_SCROLL_CLIENT_AREA_WIDGET_OPERATIONS)

}  // namespace zor

ZOR_TEMPLATE_INTERFACE_TRAITS_BY_GUID(IScrollClientAreaWidget, "ScrollClientAreaWidget", Gui, SCROLL_CLIENT_AREA_WIDGET)
