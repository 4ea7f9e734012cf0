// IProgressBarWidget<T>: a progress bar; it keeps nothing of its own. Its operations follow
// IWidget's and their order is frozen.
#pragma once

#include "zor_common/gui/i_widget.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

template <typename T>
using ProgressBarWidgetReserved = ObjectReserved;

#define ZOR_PROGRESS_BAR_WIDGET_OPERATIONS(X) X(PLAIN, ProgressBarWidgetReserved<T>*, getProgressBarWidgetReserved, (), (), const)

ZOR_DECLARE_TEMPLATE_INTERFACE(IProgressBarWidget, IWidget<T>, ZOR_PROGRESS_BAR_WIDGET_OPERATIONS)

}  // namespace zor

ZOR_TEMPLATE_INTERFACE_TRAITS_BY_GUID(IProgressBarWidget, "ProgressBarWidget", Gui, PROGRESS_BAR_WIDGET)
