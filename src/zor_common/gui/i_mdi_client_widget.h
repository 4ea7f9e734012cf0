// IMdiClientWidget<T>: a multiple-document client area; it keeps nothing of its own. Its operations
// follow IWidget's and their order is frozen.
#pragma once

#include "zor_common/gui/i_widget.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

template <typename T>
using MdiClientWidgetReserved = ObjectReserved;

#define ZOR_MDI_CLIENT_WIDGET_OPERATIONS(X) X(PLAIN, MdiClientWidgetReserved<T>*, getMdiClientWidgetReserved, (), (), const)

ZOR_DECLARE_TEMPLATE_INTERFACE(IMdiClientWidget, IWidget<T>, ZOR_MDI_CLIENT_WIDGET_OPERATIONS)

}  // namespace zor

ZOR_TEMPLATE_INTERFACE_TRAITS_BY_GUID(IMdiClientWidget, "MdiClientWidget", Gui, MDI_CLIENT_WIDGET)
