// IViewColumn<T>: one column of a container view, matched by name by the items' column; it has
// a width, two flags, the template that draws its header and the values of that template's
// variables, and makes the instance element that shows it as an item does.
//
// The class answers "float" or "double" as its template type name, as the project table's other
// class templates do, so a stored "ViewColumn{double}" reads back as a double column.
//
// Setters set the dirty flag of the column's outermost object. The name and width setters change
// nothing for an equal value (a NaN width never equals, so it is stored again); the flag setters
// set the dirty flag also for an unchanged flag. Its operations follow IObject's and their order
// is frozen.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/project/i_view_item.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/text/string.h"

namespace zor {

template <typename T>
using ViewColumnReserved = ObjectReserved;

#define ZOR_VIEW_COLUMN_OPERATIONS(X)                                            \
  X(PLAIN, const String&, getName, (), (), const)                                \
  X(PLAIN, void, setName, (const String& p_name), (p_name), )                    \
  /* 200 by default; not reachable by path. */                                   \
  X(PLAIN, const T&, getWidth, (), (), const)                                    \
  X(PLAIN, T&, getMutableWidth, (), (), )                                        \
  X(PLAIN, void, setWidth, (const T& p_width), (p_width), )                      \
  ZOR_VIEW_ITEM_FLAG_OPERATIONS(X, Visible)                                      \
  ZOR_VIEW_ITEM_FLAG_OPERATIONS(X, Hidden)                                       \
  ZOR_VIEW_ASPECT_VARIABLE_OPERATIONS(X)                                         \
  ZOR_VIEW_ASPECT_TEMPLATE_OPERATIONS(X)                                         \
  ZOR_VIEW_INSTANCE_ELEMENT_OPERATIONS(X)                                        \
  X(PLAIN, ViewColumnReserved<T>*, getViewColumnReserved, (), (), const)

ZOR_DECLARE_TEMPLATE_INTERFACE(IViewColumn, IObject, ZOR_VIEW_COLUMN_OPERATIONS)

}  // namespace zor

ZOR_TEMPLATE_INTERFACE_TRAITS(IViewColumn, "ViewColumn", Project, VIEW_COLUMN)
