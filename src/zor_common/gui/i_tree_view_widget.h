// ITreeViewWidget<T>: a list view whose items form a tree, drawn with indented rows or in the
// explorer style; the menu box and the property view derive from it. Its field "treeBehavior"
// is written as "ContainerView_TreeViewMode": 1 for INDENTATION, 2 for EXPLORER, and 0 with the
// WARN "Unsupported TreeViewWidget behavior:%d" for a value outside the enumeration, which is kept.
// Its operations follow IListViewWidget's and their order is frozen.
#pragma once

#include "zor_common/gui/gui_operations.h"
#include "zor_common/gui/i_list_view_widget.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

template <typename T>
using TreeViewWidgetReserved = ObjectReserved;

#define ZOR_TREE_VIEW_WIDGET_OPERATIONS(X)                                     \
  /* updateUnfoldedAspect then writes "ContainerView_TreeViewMode". */         \
  ZOR_GUI_WIDGET_ASPECT_REDECLARED_OPERATIONS(X)                               \
  ZOR_GUI_VALUE_OPERATIONS(X, TreeViewWidgetBehaviorEnum, TreeBehavior)        \
  X(PLAIN, TreeViewWidgetReserved<T>*, getTreeViewWidgetReserved, (), (), const)

ZOR_DECLARE_TEMPLATE_INTERFACE(ITreeViewWidget, IListViewWidget<T>, ZOR_TREE_VIEW_WIDGET_OPERATIONS)

}  // namespace zor

ZOR_TEMPLATE_INTERFACE_TRAITS_BY_GUID(ITreeViewWidget, "TreeViewWidget", Gui, TREE_VIEW_WIDGET)
