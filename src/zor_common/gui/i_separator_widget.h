// ISeparatorWidget<T>: a separator, which ends a group of option buttons among its siblings; it
// keeps nothing of its own and adds nothing to the widget's aspect. Its operations follow IWidget's
// and their order is frozen.
#pragma once

#include "zor_common/gui/gui_operations.h"
#include "zor_common/gui/i_widget.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

template <typename T>
using SeparatorWidgetReserved = ObjectReserved;

#define ZOR_SEPARATOR_WIDGET_OPERATIONS(X)                        \
  ZOR_GUI_WIDGET_ASPECT_REDECLARED_OPERATIONS(X)    \
  X(PLAIN, SeparatorWidgetReserved<T>*, getSeparatorWidgetReserved, (), (), const)

ZOR_DECLARE_TEMPLATE_INTERFACE(ISeparatorWidget, IWidget<T>, ZOR_SEPARATOR_WIDGET_OPERATIONS)

}  // namespace zor

ZOR_TEMPLATE_INTERFACE_TRAITS_BY_GUID(ISeparatorWidget, "SeparatorWidget", Gui, SEPARATOR_WIDGET)
