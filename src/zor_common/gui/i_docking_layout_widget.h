// IDockingLayoutWidget<T>: a layout split by horizontal and vertical separators. Its fields, in
// key order: "thickness" (the aspect variable "Thickness"), "hSeparators" and "vSeparators" (the
// separators' anchored positions; only the first 16 of each reach the aspect, as "HSeparator1" to
// "HSeparator16" and "VSeparator1" to "VSeparator16", while the arrays may hold more). The
// operations list the separators first. Its operations follow IWidget's and their order is frozen.
#pragma once

#include "zor_common/containers/array.h"
#include "zor_common/gui/gui_operations.h"
#include "zor_common/gui/i_widget.h"
#include "zor_common/layout/ext_position.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

template <typename T>
using DockingLayoutWidgetReserved = ObjectReserved;

// A separator setter changes nothing for an array equal to the stored one while unchanged values
// are skipped; otherwise it stores a copy and writes the first 16 positions unless the aspect
// update is locked. The mutable forms write nothing.
#define ZOR_DOCKING_LAYOUT_WIDGET_OPERATIONS(X)                          \
  ZOR_GUI_RECORD_OPERATIONS(X, Array<ExtPositionY<T>>, HSeparators)      \
  ZOR_GUI_RECORD_OPERATIONS(X, Array<ExtPositionX<T>>, VSeparators)      \
  ZOR_GUI_RECORD_OPERATIONS(X, T, Thickness)                             \
  X(PLAIN, DockingLayoutWidgetReserved<T>*, getDockingLayoutWidgetReserved, (), (), const)

ZOR_DECLARE_TEMPLATE_INTERFACE(IDockingLayoutWidget, IWidget<T>, ZOR_DOCKING_LAYOUT_WIDGET_OPERATIONS)

}  // namespace zor

ZOR_TEMPLATE_INTERFACE_TRAITS_BY_GUID(IDockingLayoutWidget, "DockingLayoutWidget", Gui, DOCKING_LAYOUT_WIDGET)
