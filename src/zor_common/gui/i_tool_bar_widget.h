// IToolBarWidget<T>: a framed bar with a background colour or image. Its fields, in key order:
// "backgroundColor", "backgroundImageID", "backgroundType" and "border". Its operations follow
// IWidget's and their order is frozen.
#pragma once

#include "zor_common/gui/gui_operations.h"
#include "zor_common/gui/i_widget.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

template <typename T>
using ToolBarWidgetReserved = ObjectReserved;

#define ZOR_TOOL_BAR_WIDGET_OPERATIONS(X)                                                   \
  /* setFeedbackValue answers TRUE also for the five "Background_..." variables, which */  \
  /* updateUnfoldedAspect then writes with the border. */                                   \
  ZOR_GUI_WIDGET_ASPECT_REDECLARED_OPERATIONS(X)                                             \
  ZOR_GUI_BACKGROUND_OPERATIONS(X)                                                           \
  /* The setter stores even an unchanged value and always selects the aspect state. */      \
  ZOR_GUI_BORDER_OPERATIONS(X)                                                               \
  X(PLAIN, ToolBarWidgetReserved<T>*, getToolBarWidgetReserved, (), (), const)

ZOR_DECLARE_TEMPLATE_INTERFACE(IToolBarWidget, IWidget<T>, ZOR_TOOL_BAR_WIDGET_OPERATIONS)

}  // namespace zor

ZOR_TEMPLATE_INTERFACE_TRAITS_BY_GUID(IToolBarWidget, "ToolBarWidget", Gui, TOOL_BAR_WIDGET)
