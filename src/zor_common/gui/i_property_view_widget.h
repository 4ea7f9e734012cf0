// IPropertyViewWidget<T>: a tree view of property items; it keeps nothing of its own and adds
// nothing to the tree view's aspect. Its operations follow ITreeViewWidget's and their order is
// frozen.
#pragma once

#include "zor_common/gui/gui_operations.h"
#include "zor_common/gui/i_tree_view_widget.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

template <typename T>
using PropertyViewWidgetReserved = ObjectReserved;

#define ZOR_PROPERTY_VIEW_WIDGET_OPERATIONS(X)                        \
  ZOR_GUI_WIDGET_ASPECT_REDECLARED_OPERATIONS(X)    \
  X(PLAIN, PropertyViewWidgetReserved<T>*, getPropertyViewWidgetReserved, (), (), const)

ZOR_DECLARE_TEMPLATE_INTERFACE(IPropertyViewWidget, ITreeViewWidget<T>, ZOR_PROPERTY_VIEW_WIDGET_OPERATIONS)

}  // namespace zor

ZOR_TEMPLATE_INTERFACE_TRAITS_BY_GUID(IPropertyViewWidget, "PropertyViewWidget", Gui, PROPERTY_VIEW_WIDGET)
