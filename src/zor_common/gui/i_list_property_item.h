// IListPropertyItem<T>: a property chosen from a list of items. Its fields, in key order:
// "selectedName" and "selectedIndex" (only stored), "selectedColor" and "selectedText" (these set
// the item modified) and "listItems" (written as a "ListOfObjects" object). Its widget takes
// "Name_Text", "Value_Text" = "selectedText", "Value_Icon_Color", "Value_Icon_Width" and
// "Value_Icon_Height" from "iconSize", and "Value_ListItems" = the item list. Its operations
// follow IPropertyItem's and their order is frozen.
#pragma once

#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/gui/gui_operations.h"
#include "zor_common/gui/i_property_item.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/project/view_element_reserved.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

template <typename T>
using ListPropertyItemReserved = ViewLevelReserved;

#define ZOR_LIST_PROPERTY_ITEM_OPERATIONS(X)                                             \
  ZOR_GUI_ITEM_ELEMENT_REDECLARED_OPERATIONS(X)                                          \
  ZOR_GUI_TEXT_OPERATIONS(X, SelectedName)                                               \
  ZOR_GUI_VALUE_OPERATIONS(X, uint32_t, SelectedIndex)                                   \
  ZOR_GUI_RECORD_OPERATIONS(X, ColorRGBA<float>, SelectedColor)                          \
  ZOR_GUI_TEXT_OPERATIONS(X, SelectedText)                                               \
  /* Null without a list; no reference for the caller. */                                \
  X(PLAIN, IListOfObjects*, getListItems, (), (), const)                                 \
  /* Created empty when missing; sets the item modified; p_addRef adds a reference. */   \
  X(PLAIN, IListOfObjects*, getMutableListItems, (bool_t p_addRef), (p_addRef), )        \
  /* Releases the list, when one is held, and sets the item modified. */                \
  X(PLAIN, void, clearListItems, (), (), )                                               \
  X(PLAIN, ListPropertyItemReserved<T>*, getListPropertyItemReserved, (), (), const)

ZOR_DECLARE_TEMPLATE_INTERFACE(IListPropertyItem, IPropertyItem<T>, ZOR_LIST_PROPERTY_ITEM_OPERATIONS)

}  // namespace zor

ZOR_TEMPLATE_INTERFACE_TRAITS_BY_GUID(IListPropertyItem, "ListPropertyItem", Gui, LIST_PROPERTY_ITEM)
